/*
 * Holds text and its style, lays it out on demand and emits one quad per visible glyph. Setters
 * mark the layout dirty when a value really changes; prepare() redoes it if needed and takes the
 * widget's size from it. fill() only reads that result, so prepare() must run first.
 */
#include "platform/ui/Label.h"

#include "platform/ui/UiGeometry.h"
#include "platform/ui/UiModule.h"

#include <cmath>

namespace wa {

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    dirty_ = true;
}

void Label::setFont(const Font& font) {
    if (font == font_) return;
    font_ = font;
    dirty_ = true;
}

void Label::setFontSize(float px) {
    if (px == fontSize_) return;
    fontSize_ = px;
    dirty_ = true;
}

void Label::setLanguage(std::string_view code) {
    if (code == language_) return;
    language_ = code;
    dirty_ = true;
}

void Label::setAlignment(TextAlign a) {
    if (a == align_) return;
    align_ = a;
    dirty_ = true;
}

void Label::setMaxWidth(float px) {
    if (px == maxWidth_) return;
    maxWidth_ = px;
    dirty_ = true;
}

// Effects reuse the finished glyph positions, so no new layout is needed.
void Label::setEffect(Effect effect, Vec4 color, Vec2 distance) {
    effect_ = effect;
    effectColor_ = color;
    effectDistance_ = distance;
}

void Label::prepare(UiModule& ui, float pixelScale) {
    // Comparing the resolved language means a switch of interface language also refreshes labels
    // without their own code.
    const std::string& language = language_.empty() ? ui.language() : language_;
    // A changed atlas generation invalidates the stored texture coordinates even when the text is
    // the same.
    if (!dirty_ && pixelScale == laidOutScale_ && language == laidOutLanguage_ &&
        layout_.atlasGeneration == ui.glyphAtlas().generation())
        return;
    TextStyle style;
    style.font = font_ ? &font_ : &ui.defaultFont();
    style.fontSize = fontSize_;
    style.language = language;
    style.maxWidth = maxWidth_;
    style.align = align_;
    style.pixelScale = pixelScale;
    ui.textLayout().layout(text_, style, layout_);
    laidOutScale_ = pixelScale;
    laidOutLanguage_ = language;
    dirty_ = false;
    ++layouts_;
    // Rounds up so the whole-number size still covers the text: 100.2 becomes 101.
    width_ = static_cast<int>(std::ceil(layout_.size.x));
    height_ = static_cast<int>(std::ceil(layout_.size.y));
}

void Label::glyphs(UiGeometry& g, Vec2 offset, const Vec4& c) const {
    for (const TextGlyph& q : layout_.glyphs)
        if (q.max.x > q.min.x) g.quad(q.min + offset, q.max + offset, q.uvMin, q.uvMax, c);
}

void Label::fill(UiGeometry& g, UiModule& ui) const {
    // The block's top left relative to the object's origin, from the pivot.
    const Vec2 size(static_cast<float>(width_), static_cast<float>(height_));
    // y grows upwards: a 100×30 block with pivot (0.5, 0.5) starts at (-50, 15).
    const Vec2 topLeft(-pivot.x * size.x, (1 - pivot.y) * size.y);
    if (effect_ != Effect::None) {
        // The effect fades with the label: 0.6 at label alpha 0.5 gives 0.3.
        const Vec4 ec(Vec3(effectColor_), effectColor_.a * color.a);
        if (effect_ == Effect::Shadow) {
            glyphs(g, topLeft + effectDistance_, ec);
        } else {
            // The signs do not matter, as the four copies go to all diagonals.
            const Vec2 d = glm::abs(effectDistance_);
            for (Vec2 o : {Vec2(d.x, d.y), Vec2(-d.x, d.y), Vec2(d.x, -d.y), Vec2(-d.x, -d.y)})
                glyphs(g, topLeft + o, ec);
        }
    }
    // Drawn after the effects so the text lies on top of them.
    glyphs(g, topLeft, color);
    if (showCaret) {
        const Vec2 uv = ui.glyphAtlas().whiteUv();
        // Falls back to the font size while the layout has no line height, so an empty field can
        // still show a caret.
        const float h = layout_.lineHeight > 0 ? layout_.lineHeight : fontSize_;
        const Vec2 base = topLeft + (layout_.glyphs.empty() ? Vec2(0, -h) : layout_.caret);
        g.quad(base + Vec2(1, 0), base + Vec2(3, h * 0.9f), uv, uv, color);
    }
}

} // namespace wa
