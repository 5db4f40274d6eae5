// SpriteAtlas: named sprites packed into one RGBA texture image.
// Provides: building the atlas from vector-drawn sprite definitions (ShapeCanvas), lookup
// by name once (a Sprite value is then used per frame), each sprite's texture rectangle,
// natural size in virtual pixels and nine-slice borders.
// Does not: create the GPU texture (UiModule does, through Canvas2D).
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/ShapeCanvas.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wa {

class SpriteAtlas;

// A sprite of an atlas; the null sprite draws nothing.
struct Sprite {
    const SpriteAtlas* atlas = nullptr;
    int index = -1;
    explicit operator bool() const { return atlas && index >= 0; }
    bool operator==(const Sprite&) const = default;
    const std::string& name() const;
};

struct SpriteInfo {
    std::string name;
    Vec2 uvMin{0}, uvMax{0}; // uv of the bottom-left and top-right corner (v = 0 is the top row)
    Vec2 size{0};            // natural size, virtual pixels
    Vec4 border{0};          // nine-slice borders left, bottom, right, top, virtual pixels
};

// How a sprite is drawn, for the atlas builder.
struct SpriteDef {
    std::string name;
    Vec2 size;      // virtual pixels
    Vec4 border{0}; // nine-slice borders, virtual pixels
    std::function<void(ShapeCanvas&)> draw;
};

class SpriteAtlas {
public:
    // Texture pixels per virtual pixel: one texel per screen pixel at 1080p.
    static constexpr float kScale = 1.5f;

    // Packs and draws the definitions; a definition that does not fit is left out with
    // a false result (and the rest still built).
    bool build(const std::vector<SpriteDef>& defs, int textureSize);

    Sprite find(std::string_view name) const;
    const SpriteInfo& info(int index) const { return sprites_[static_cast<std::size_t>(index)]; }
    std::size_t size() const { return sprites_.size(); }
    // A texel that is pure white and opaque: untextured quads sample it.
    Vec2 whiteUv() const { return whiteUv_; }

    int textureSize() const { return texSize_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; } // RGBA8, top row first

private:
    std::vector<SpriteInfo> sprites_;
    std::vector<std::uint8_t> pixels_;
    int texSize_ = 0;
    Vec2 whiteUv_{0};
};

} // namespace wa
