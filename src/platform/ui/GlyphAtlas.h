// GlyphAtlas: rasterised glyphs packed into one RGBA texture image (white, coverage in
// alpha, so a label's colour tints it).
// Provides: a glyph's texture rectangle and placement, rasterising it with FreeType on
// first use; the region changed since the last upload. When full it starts afresh and
// bumps its generation, so labels lay themselves out again.
// Does not: create the GPU texture (UiModule uploads the dirty region through Canvas2D).
// Depends on: FreeType (through FontLibrary's faces).
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/FontLibrary.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace wa {

struct GlyphEntry {
    Vec2 uvMin{0}, uvMax{0}; // bottom-left and top-right corner
    Vec2 offset{0};          // bitmap bottom-left from the pen position, pixels
    Vec2 size{0};            // bitmap size, pixels (0 for blank glyphs)
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(FontLibrary& fonts, int textureSize = 1024);

    // Null when the glyph cannot be loaded. May reset the atlas (see generation()).
    const GlyphEntry* glyph(int face, std::uint32_t glyphIndex);

    // A texel that is opaque white.
    Vec2 whiteUv() const { return Vec2(2.f / static_cast<float>(size_)); }
    std::uint64_t generation() const { return generation_; }
    int textureSize() const { return size_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; } // RGBA8, top row first
    // Rows changed since the last call of clearDirty(); empty when yMax <= yMin.
    int dirtyMin() const { return dirtyMin_; }
    int dirtyMax() const { return dirtyMax_; }
    void clearDirty() {
        dirtyMin_ = size_;
        dirtyMax_ = 0;
    }

private:
    void reset();

    FontLibrary& fonts_;
    int size_;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::uint64_t, GlyphEntry> entries_;
    int x_ = 0, y_ = 0, shelf_ = 0;
    int dirtyMin_, dirtyMax_;
    std::uint64_t generation_ = 1;
};

} // namespace wa
