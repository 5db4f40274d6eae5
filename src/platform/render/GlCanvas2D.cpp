/*
 * Draws batches of 2D triangles by appending their vertices to one streaming buffer and issuing a
 * draw call for each batch. init() must succeed before anything is drawn, and beginFrame() then
 * resets the write position, clip and call count for each frame. Texture ids index a table that
 * only grows, so an id stays valid for the canvas's lifetime. Unless abandon() was called, the
 * destructor deletes the GL objects and so needs the context current.
 */
#include "platform/render/GlCanvas2D.h"

#include "platform/render/GlShaders.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace wa {

namespace {
constexpr std::size_t kInitialVertices = 1 << 15;
}

GlCanvas2D::~GlCanvas2D() {
    if (!alive_) {
        // program_ is destroyed after this body runs, and its destructor deletes any GL program it
        // holds, so it has to be told as well.
        program_.abandon();
        return;
    }
    for (const auto& t : textures_)
        glDeleteTextures(1, &t.name);
    if (white_) glDeleteTextures(1, &white_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlCanvas2D::abandon() {
    alive_ = false;
}

bool GlCanvas2D::init(std::string& error) {
    if (!program_.build("canvas", glsl::kCanvasVertex, glsl::kCanvasFragment, error)) return false;
    // Uniforms are written to the current program, so it is bound first. The sampler keeps unit 0
    // from here on, the unit draw() binds its texture to.
    program_.use();
    GlProgram::set(program_.location("uTexture"), 0);
    screenLoc_ = program_.location("uScreen");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    capacity_ = kInitialVertices;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Vertex2D)), nullptr,
                 GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glBindVertexArray(0);

    // One white texel stands in for a missing texture: multiplying by it leaves the vertex colour
    // unchanged, so untextured batches need no second shader.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

TextureId GlCanvas2D::addTexture(int width, int height, const std::uint8_t* rgba, bool surface) {
    // Bad input yields id 0, which later draws as white.
    if (width <= 0 || height <= 0 || !rgba) return {};
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const GLint wrap = surface ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (surface) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    textures_.push_back({name, width, height});
    // The id is the table index plus one, so the first texture gets 1 and 0 stays free for "none".
    return TextureId{static_cast<std::uint32_t>(textures_.size())};
}

TextureId GlCanvas2D::createTexture(int width, int height, const std::uint8_t* rgba) {
    return addTexture(width, height, rgba, false);
}

TextureId GlCanvas2D::createSurfaceTexture(int width, int height, const std::uint8_t* rgba) {
    return addTexture(width, height, rgba, true);
}

void GlCanvas2D::updateTexture(TextureId texture, int x, int y, int width, int height,
                               const std::uint8_t* rgba) {
    if (texture.id == 0 || texture.id > textures_.size() || !rgba) return;
    const Texture& t = textures_[texture.id - 1];
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > t.width || y + height > t.height)
        return; // outside the texture: nothing to write
    glBindTexture(GL_TEXTURE_2D, t.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

std::uint32_t GlCanvas2D::glTexture(TextureId texture) const {
    if (texture.id == 0 || texture.id > textures_.size()) return white_;
    return textures_[texture.id - 1].name;
}

void GlCanvas2D::setSurfaceSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

void GlCanvas2D::beginFrame(int width, int height) {
    setSurfaceSize(width, height);
    drawCalls_ = 0;
    clip_ = false;
    // Writing restarts at the front of the buffer. capacity_ is kept, so growth in one frame
    // serves the later ones.
    used_ = 0;
}

void GlCanvas2D::setClip(int x, int y, int width, int height) {
    // A height of 0 or less switches clipping off too, not just the width.
    clip_ = width > 0 && height > 0;
    clipX_ = x;
    clipY_ = y;
    clipW_ = width;
    clipH_ = height;
}

void GlCanvas2D::draw(TextureId texture, const Vertex2D* vertices, std::size_t count) {
    // Drops an incomplete last triangle: 7 vertices become 6, and 2 become none.
    count -= count % 3;
    if (count == 0 || !vertices) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (used_ + count > capacity_) { // new, larger storage; draws already made keep the old
        // With 32768 vertices of room, 30000 used and 5000 more to come, capacity doubles to 65536
        // and the batch starts at 0. The doubling relies on init() having set a non-zero capacity.
        while (capacity_ < used_ + count)
            capacity_ *= 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Vertex2D)),
                     nullptr, GL_STREAM_DRAW);
        used_ = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(used_ * sizeof(Vertex2D)),
                    static_cast<GLsizeiptr>(count * sizeof(Vertex2D)), vertices);

    // The 3D passes and the GUI change state between draws: set all of it every time.
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Depth writes stay off and blending stays on after this call, so a later 3D pass, or a depth
    // clear, must set its own state.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where the
    // colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (clip_) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(clipX_, clipY_, clipW_, clipH_);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    program_.use();
    GlProgram::set(screenLoc_, Vec2(static_cast<float>(width_), static_cast<float>(height_)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, glTexture(texture));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(used_), static_cast<GLsizei>(count));
    // The next batch goes behind this one, leaving alone vertices the GPU may still be reading.
    used_ += count;
    ++drawCalls_;
    glBindVertexArray(0);
}

} // namespace wa
