// GlCanvas2D: the OpenGL canvas. One shader, one streaming vertex buffer reused every
// frame, and the texture table that 3D materials share.
#pragma once

#include "platform/render/Canvas2D.h"
#include "platform/render/GlProgram.h"

#include <memory>
#include <string>
#include <vector>

namespace wa {

class GlCanvas2D final : public Canvas2D {
public:
    GlCanvas2D() = default;
    ~GlCanvas2D() override;
    bool init(std::string& error);
    // The context is gone: GL objects are not deleted.
    void abandon();

    TextureId createTexture(int width, int height, const std::uint8_t* rgba) override;
    void updateTexture(TextureId texture, int x, int y, int width, int height,
                       const std::uint8_t* rgba) override;
    void draw(TextureId texture, const Vertex2D* vertices, std::size_t count) override;
    void setClip(int x, int y, int width, int height) override;
    std::size_t drawCallsThisFrame() const override { return drawCalls_; }

    // Repeating and mipmapped, for 3D surfaces.
    TextureId createSurfaceTexture(int width, int height, const std::uint8_t* rgba);
    void beginFrame(int width, int height);
    void setSurfaceSize(int width, int height); // pixels the canvas spans
    // The GL name of a texture; the white texture for none or an unknown one.
    std::uint32_t glTexture(TextureId texture) const;

private:
    struct Texture {
        std::uint32_t name;
        int width, height;
    };
    TextureId addTexture(int width, int height, const std::uint8_t* rgba, bool surface);

    GlProgram program_;
    int screenLoc_ = -1;
    std::uint32_t vao_ = 0, vbo_ = 0, white_ = 0;
    std::size_t capacity_ = 0, used_ = 0; // vertices in the streaming buffer
    std::vector<Texture> textures_;
    int width_ = 1, height_ = 1;
    bool clip_ = false;
    int clipX_ = 0, clipY_ = 0, clipW_ = 0, clipH_ = 0;
    std::size_t drawCalls_ = 0;
    bool alive_ = true;
};

} // namespace wa
