// Whether a laid-out glyph shows its character or a missing-glyph box: a box is an
// outline around a hollow middle, where any real glyph of CJK text puts ink.
// Reads the glyphs as the UI draws them, from the glyph atlas.
#pragma once

#include "platform/ui/TextLayout.h"
#include "platform/ui/UiModule.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace wa::test {

// The family of the face a glyph was laid out in ("Noto Sans CJK JP").
inline std::string familyOf(UiModule& ui, const TextGlyph& g) {
    return ui.fonts().face(g.face).face->family_name;
}

// A glyph's bitmap as the atlas holds it, placed at its pen position (y up).
struct GlyphBitmap {
    int left = 0, bottom = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage; // rows from the top

    static GlyphBitmap of(UiModule& ui, int face, std::uint32_t glyph) {
        GlyphBitmap b;
        const GlyphEntry* e = ui.glyphAtlas().glyph(face, glyph);
        if (!e || e->size.x <= 0) return b;
        const int size = ui.glyphAtlas().textureSize();
        const int x0 = static_cast<int>(std::lround(e->uvMin.x * static_cast<float>(size)));
        const int y0 = static_cast<int>(std::lround(e->uvMax.y * static_cast<float>(size)));
        b.left = static_cast<int>(e->offset.x);
        b.bottom = static_cast<int>(e->offset.y);
        b.width = static_cast<int>(e->size.x);
        b.height = static_cast<int>(e->size.y);
        const auto& pixels = ui.glyphAtlas().pixels();
        for (int r = 0; r < b.height; ++r)
            for (int c = 0; c < b.width; ++c)
                b.coverage.push_back(
                    pixels[static_cast<std::size_t>(((y0 + r) * size + x0 + c) * 4 + 3)]);
        return b;
    }
    // Coverage at a pen-relative pixel (x right, y up); 0 outside the bitmap.
    int at(int x, int y) const {
        const int c = x - left, r = bottom + height - 1 - y;
        if (c < 0 || r < 0 || c >= width || r >= height) return 0;
        return coverage[static_cast<std::size_t>(r * width + c)];
    }
};

// Pixels where the glyph has ink and its face's missing-glyph box is hollow: blank inside
// the box's outline, with the outline's ink on both sides in the row and in the column.
// 0 for the box itself.
inline int inkInsideTheBox(UiModule& ui, const TextGlyph& g) {
    const GlyphBitmap box = GlyphBitmap::of(ui, g.face, 0);
    const GlyphBitmap glyph = GlyphBitmap::of(ui, g.face, g.glyph);
    auto inked = [](int coverage) { return coverage >= 128; };
    int ink = 0;
    for (int y = box.bottom; y < box.bottom + box.height; ++y)
        for (int x = box.left; x < box.left + box.width; ++x) {
            if (box.at(x, y) != 0 || !inked(glyph.at(x, y))) continue;
            bool left = false, right = false, below = false, above = false;
            for (int k = box.left; k < x; ++k)
                left = left || inked(box.at(k, y));
            for (int k = x + 1; k < box.left + box.width; ++k)
                right = right || inked(box.at(k, y));
            for (int k = box.bottom; k < y; ++k)
                below = below || inked(box.at(x, k));
            for (int k = y + 1; k < box.bottom + box.height; ++k)
                above = above || inked(box.at(x, k));
            ink += left && right && below && above;
        }
    return ink;
}

} // namespace wa::test
