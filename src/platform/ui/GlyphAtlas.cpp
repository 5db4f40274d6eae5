/*
 * Packs glyph bitmaps into one image along shelves, left to right and then downwards. glyph()
 * answers from a cache or renders the glyph, copies its coverage into the alpha bytes and widens
 * the range of dirty rows. When no shelf has room, reset() empties image and cache and raises the
 * generation, which makes earlier entry pointers and texture coordinates stale.
 */
#include "platform/ui/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace wa {

namespace {
// The gap keeps texture filtering from picking up a neighbouring glyph.
constexpr int kPad = 1;
}

GlyphAtlas::GlyphAtlas(FontLibrary& fonts, int textureSize)
    : fonts_(fonts), size_(textureSize), dirtyMin_(textureSize), dirtyMax_(0) {
    reset();
    ++generation_;
}

void GlyphAtlas::reset() {
    // White everywhere so filtering at glyph edges blends towards white, not black.
    pixels_.assign(static_cast<std::size_t>(size_ * size_ * 4), 255);
    for (std::size_t i = 3; i < pixels_.size(); i += 4)
        pixels_[i] = 0;
    // An opaque 4×4 block for untextured quads drawn with the glyphs (carets).
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            pixels_[static_cast<std::size_t>((y * size_ + x) * 4 + 3)] = 255;
    entries_.clear();
    // Starts to the right of the opaque block so that glyphs on this shelf do not overwrite it.
    x_ = 4 + kPad;
    y_ = kPad;
    shelf_ = 0;
    dirtyMin_ = 0;
    dirtyMax_ = size_;
    ++generation_;
}

const GlyphEntry* GlyphAtlas::glyph(int face, std::uint32_t glyphIndex) {
    // The face fills the upper 32 bits: face 3 with glyph 5 gives 0x300000005.
    const std::uint64_t key = (static_cast<std::uint64_t>(face) << 32) | glyphIndex;
    if (auto it = entries_.find(key); it != entries_.end()) return &it->second;
    FT_Face ft = fonts_.face(face).face;
    if (FT_Load_Glyph(ft, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return nullptr;
    const FT_GlyphSlot slot = ft->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    GlyphEntry e;
    // Blank glyphs such as spaces take no room, but are cached with size 0 so they are not loaded
    // again.
    if (w > 0 && h > 0 && bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
        if (w + 2 * kPad > size_ || h + 2 * kPad > size_) return nullptr;
        // At size 1024, x_ 1010 and w 20 need 1031, so a new shelf starts; from y_ 1 with a
        // 30-pixel shelf it begins at 32.
        if (x_ + w + kPad > size_) {
            x_ = kPad;
            y_ += shelf_ + kPad;
            shelf_ = 0;
        }
        if (y_ + h + kPad > size_) {
            reset(); // full: start afresh; labels notice the new generation
            return glyph(face, glyphIndex);
        }
        for (int r = 0; r < h; ++r) {
            const std::uint8_t* src = bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch;
            std::uint8_t* dst = &pixels_[static_cast<std::size_t>(((y_ + r) * size_ + x_) * 4)];
            for (int c = 0; c < w; ++c)
                dst[c * 4 + 3] = src[c];
        }
        const float ts = static_cast<float>(size_);
        // The image is stored top row first, so the glyph's bottom edge has the larger v.
        e.uvMin = Vec2(static_cast<float>(x_) / ts, static_cast<float>(y_ + h) / ts);
        e.uvMax = Vec2(static_cast<float>(x_ + w) / ts, static_cast<float>(y_) / ts);
        e.size = Vec2(static_cast<float>(w), static_cast<float>(h));
        // bitmap_top measures from the baseline up to the top row: 10 with a height of 14 gives
        // -4, below the baseline.
        e.offset =
            Vec2(static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top - h));
        dirtyMin_ = std::min(dirtyMin_, y_);
        dirtyMax_ = std::max(dirtyMax_, y_ + h);
        x_ += w + kPad;
        shelf_ = std::max(shelf_, h);
    }
    return &entries_.emplace(key, e).first->second;
}

} // namespace wa
