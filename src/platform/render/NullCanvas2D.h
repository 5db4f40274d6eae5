// NullCanvas2D: the canvas of headless runs. Draws nothing; counts draw calls and keeps
// the size of every texture, so tests can check what the HUD would draw.
#pragma once

#include "platform/render/Canvas2D.h"

#include <vector>

namespace wa {

class NullCanvas2D final : public Canvas2D {
public:
    TextureId createTexture(int width, int height, const std::uint8_t* rgba) override;
    void updateTexture(TextureId texture, int x, int y, int width, int height,
                       const std::uint8_t* rgba) override;
    void draw(TextureId texture, const Vertex2D* vertices, std::size_t count) override;
    void setClip(int x, int y, int width, int height) override;
    std::size_t drawCallsThisFrame() const override { return drawCalls_; }

    void beginFrame() { drawCalls_ = 0; }
    // Width and height of a texture; 0×0 for an unknown one.
    int textureWidth(TextureId t) const;
    int textureHeight(TextureId t) const;

private:
    struct Size {
        int width, height;
    };
    const Size* find(TextureId t) const;
    std::vector<Size> sizes_;
    std::size_t drawCalls_ = 0;
};

} // namespace wa
