// Canvas2D: what the HUD needs from the renderer: textures and batches of 2D triangles
// drawn over the 3D image in submission order.
// Coordinates are screen pixels with (0,0) at the bottom left; colours are linear RGBA
// multiplied with the texture. One draw() is one draw call.
// Implemented by the OpenGL backend and by the null backend (which only counts).
#pragma once

#include "platform/core/Math.h"

#include <cstddef>
#include <cstdint>

namespace wa {

struct TextureId {
    std::uint32_t id = 0; // 0: none (draws untextured, white)
    explicit operator bool() const { return id != 0; }
    bool operator==(const TextureId&) const = default;
};

struct Vertex2D {
    Vec2 position; // pixels
    Vec2 uv;
    Vec4 color;
};

class Canvas2D {
public:
    virtual ~Canvas2D() = default;
    // RGBA8 pixels, rows from top to bottom as images are stored; v = 0 is the top row.
    virtual TextureId createTexture(int width, int height, const std::uint8_t* rgba) = 0;
    virtual void updateTexture(TextureId texture, int x, int y, int width, int height,
                               const std::uint8_t* rgba) = 0;
    // Triangles (3 vertices each) with one texture, in one draw call.
    virtual void draw(TextureId texture, const Vertex2D* vertices, std::size_t count) = 0;
    // Optional clipping in screen pixels (scroll views); width <= 0 switches it off.
    virtual void setClip(int x, int y, int width, int height) = 0;
    virtual std::size_t drawCallsThisFrame() const = 0;
};

} // namespace wa
