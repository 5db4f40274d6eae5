/*
 * Packs drawn sprites into one square RGBA8 image and finds them by name. build clears the
 * previous contents, gives each definition a place on a skyline, draws it on a temporary
 * ShapeCanvas and exports that straight into pixels_. A Sprite is an index into sprites_, so one
 * kept across a rebuild may denote another sprite.
 */
#include "platform/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace wa {

// The null sprite returns a static empty string, so the reference stays valid.
const std::string& Sprite::name() const {
    static const std::string none;
    return *this ? atlas->info(index).name : none;
}

bool SpriteAtlas::build(const std::vector<SpriteDef>& defs, int textureSize) {
    constexpr int kPad = 2; // texels between sprites so bilinear filtering never bleeds
    texSize_ = textureSize;
    pixels_.assign(static_cast<std::size_t>(textureSize * textureSize * 4), 0);
    sprites_.clear();

    // A 4×4 white block in the top-left corner for untextured quads.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 4; ++c)
                pixels_[static_cast<std::size_t>((y * textureSize + x) * 4 + c)] = 255;
    // The middle of the block, two texels from its edges, so bilinear filtering reads white alone.
    whiteUv_ = Vec2(2.f / textureSize, 2.f / textureSize);

    // Skyline packing, tallest first: each sprite goes where it rests lowest.
    std::vector<std::size_t> order(defs.size());
    std::iota(order.begin(), order.end(), 0);
    auto texels = [](float v) { return static_cast<int>(std::ceil(v * kScale)); };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return texels(defs[a].size.y) > texels(defs[b].size.y);
    });
    // Per column, the first free row counted from the top.
    std::vector<int> sky(static_cast<std::size_t>(textureSize), 0);
    for (int x = 0; x < 4 + kPad; ++x)
        sky[static_cast<std::size_t>(x)] = 4 + kPad; // the white block
    bool allFit = true;
    std::vector<SpriteInfo> placed(defs.size());
    std::vector<bool> ok(defs.size(), false);
    for (std::size_t i : order) {
        const SpriteDef& d = defs[i];
        // The padding lies left of and above the sprite. A height of 10 becomes 15 texels plus 2.
        const int w = texels(d.size.x) + kPad, h = texels(d.size.y) + kPad;
        int bestX = -1, bestY = textureSize;
        for (int x = 0; x + w <= textureSize; x += 2) {
            const int y = *std::max_element(sky.begin() + x, sky.begin() + x + w);
            // The strict comparison keeps the leftmost of equally high places.
            if (y < bestY) {
                bestY = y;
                bestX = x;
            }
        }
        // The skyline stays untouched, so a smaller sprite later in the order may still fit.
        if (bestX < 0 || bestY + h > textureSize) {
            allFit = false;
            continue;
        }
        const int x = bestX + kPad, y = bestY + kPad;
        std::fill(sky.begin() + bestX, sky.begin() + bestX + w, bestY + h);
        ShapeCanvas canvas(d.size.x, d.size.y, kScale);
        if (d.draw) d.draw(canvas);
        canvas.exportRgba8(&pixels_[static_cast<std::size_t>((y * textureSize + x) * 4)],
                           textureSize * 4);
        const float ts = static_cast<float>(textureSize);
        SpriteInfo& s = placed[i];
        s.name = d.name;
        s.size = d.size;
        s.border = d.border;
        // v grows downwards, so the bottom-left corner has the larger v.
        s.uvMin =
            Vec2(static_cast<float>(x) / ts, static_cast<float>(y + canvas.pixelHeight()) / ts);
        s.uvMax =
            Vec2(static_cast<float>(x + canvas.pixelWidth()) / ts, static_cast<float>(y) / ts);
        ok[i] = true;
    }
    // Restores definition order; left-out sprites close up, so an index may differ from the
    // position in defs.
    for (std::size_t i = 0; i < defs.size(); ++i)
        if (ok[i]) sprites_.push_back(std::move(placed[i]));
    return allFit;
}

// The first of duplicate names wins; an unknown name gives the null sprite.
Sprite SpriteAtlas::find(std::string_view name) const {
    for (std::size_t i = 0; i < sprites_.size(); ++i)
        if (sprites_[i].name == name) return {this, static_cast<int>(i)};
    return {};
}

} // namespace wa
