// Label: a widget that prints UTF-8 text with a Font, colour, size, alignment and an
// optional wrapping width. The language hint (a word-table code such as "JA"; without
// one, the UI module's interface language) picks the CJK face, so Japanese, Chinese and
// Korean text each use their own. The text is laid out
// again only when something that shapes it changes; the widget's size follows the text.
// Effects (shadow, outline) draw offset copies of the glyphs under them.
#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Widget.h"

#include <string>
#include <string_view>

namespace wa {

class Label : public Widget {
public:
    enum class Effect { None, Shadow, Outline };

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setFont(const Font& font);
    void setFontSize(float virtualPixels);
    const std::string& language() const { return language_; } // empty: the interface's
    void setLanguage(std::string_view code);
    void setAlignment(TextAlign a);
    float maxWidth() const { return maxWidth_; } // 0: one line per paragraph
    void setMaxWidth(float virtualPixels);
    void setEffect(Effect effect, Vec4 color = {0, 0, 0, 0.6f}, Vec2 distance = {1.5f, -1.5f});

    bool showCaret = false; // drawn after the last glyph (text input focus)

    // The last layout; its glyphs are in virtual pixels from the block's top left.
    const TextLayoutResult& layout() const { return layout_; }
    // Times the text was shaped, for checks that unchanged text is not shaped again.
    int layoutCount() const { return layouts_; }

    // Labels never shrink below their text; an explicit size is ignored (text decides).
    void setWidth(int) override {}
    void setHeight(int) override {}

    int textureSlot() const override { return 1; }
    void prepare(UiModule& ui, float pixelScale) override;
    void fill(UiGeometry& g, UiModule& ui) const override;

private:
    void glyphs(UiGeometry& g, Vec2 offset, const Vec4& color) const;

    std::string text_, language_, laidOutLanguage_;
    Font font_;
    float fontSize_ = 24, maxWidth_ = 0;
    TextAlign align_ = TextAlign::Left;
    Effect effect_ = Effect::None;
    Vec4 effectColor_{0, 0, 0, 0.6f};
    Vec2 effectDistance_{1.5f, -1.5f};
    TextLayoutResult layout_;
    float laidOutScale_ = 0;
    bool dirty_ = true;
    int layouts_ = 0;
};

} // namespace wa
