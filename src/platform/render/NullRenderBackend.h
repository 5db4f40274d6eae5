// NullRenderBackend: the backend of headless runs and tests. The service still does all
// the scene and camera work (culling, visibility, batching); this only draws nothing.
#pragma once

#include "platform/render/NullCanvas2D.h"
#include "platform/render/RenderBackend.h"

namespace wa {

class NullRenderBackend final : public RenderBackend {
public:
    const char* name() const override { return "null"; }
    bool drawsImages() const override { return false; }
    Canvas2D& canvas() override { return canvas_; }
    TextureId createSurfaceTexture(int width, int height, const std::uint8_t* rgba) override {
        return canvas_.createTexture(width, height, rgba);
    }
    void drawableSize(int&, int&) const override {}
    void beginFrame() override { canvas_.beginFrame(); }
    void draw(const FrameDrawList&) override {}
    bool present(const std::string& screenshotPath, std::string& error) override {
        if (screenshotPath.empty()) return true;
        error = "a headless run draws no image";
        return false;
    }

private:
    NullCanvas2D canvas_;
};

} // namespace wa
