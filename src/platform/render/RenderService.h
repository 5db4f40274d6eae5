// RenderService: the engine's renderer.
// Provides: cameras drawn in increasing depth into their viewports; mesh renderers culled
// by layer and frustum and batched (one draw call per material and mesh); the sun with a
// shadow map; the scene's sky gradient, ambient light and fog (RenderSettings); particle
// systems simulated each frame and drawn in batches; visibility notifications
// (onBecameVisible / onBecameInvisible) in the visibility phase; the 2D canvas the HUD
// draws through; screenshots; per-frame statistics. Keeps Screen and every camera's
// screen size current with the drawing surface.
// Does not: lay out or draw widgets (platform/ui), read input, own the window.
// Depends on: platform/core; the OpenGL backend on SDL2, libepoxy and libpng.
//
// Two backends behind one interface: OpenGL 3.3 core in a Window, and a null backend for
// headless runs and tests that does the same scene and camera work without drawing.
// Add the service before the first scene is built, and before any service that draws on
// the canvas during render() (modules run in the order services were added).
#pragma once

#include "platform/core/Engine.h"
#include "platform/render/Canvas2D.h"
#include "platform/render/Frustum.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Screen.h"

#include <memory>
#include <string>
#include <vector>

namespace wa {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class Window;

class RenderService : public EngineModule {
public:
    // Headless: the null backend; Screen keeps the size it was given.
    explicit RenderService(Engine& engine);
    // OpenGL 3.3 core in `window`, which must outlive the service. When the context cannot
    // draw (shaders fail), logs why and runs on the null backend.
    RenderService(Engine& engine, Window& window);
    ~RenderService() override;
    RenderService(const RenderService&) = delete;
    RenderService& operator=(const RenderService&) = delete;

    const char* backendName() const { return backend_->name(); }
    bool drawsImages() const { return backend_->drawsImages(); }
    Canvas2D& canvas() { return backend_->canvas(); }
    // A repeating, mipmapped texture for Material::texture (RGBA8, rows top to bottom).
    TextureId createTexture(int width, int height, const std::uint8_t* rgba);
    // Writes the frame's final image (after the HUD and the GUI) as PNG at the end of this
    // frame. Headless runs have no image: the request logs an error.
    void saveScreenshot(std::string path);

    // The last finished frame.
    const RenderStats& stats() const { return stats_; }
    // Enabled cameras in drawing order, as of the last visibility pass.
    const std::vector<Camera*>& cameras() const { return drawOrder_; }
    // The light used as the sun: the first enabled one, the active scene's first.
    Light* sun() const;

    void sceneCreated(Scene& scene) override;
    void frameBegin() override;
    void particles() override;
    void visibility() override;
    void render3D() override;
    void present() override; // after the commit, so a screenshot shows what was stored

private:
    friend class Camera;
    friend class Light;
    friend class MeshRenderer;
    friend class ParticleSystem;

    RenderService(Engine& engine, std::unique_ptr<RenderBackend> backend);
    template <class T> static void addTo(std::vector<T*>& list, T& item);
    template <class T> static void removeFrom(std::vector<T*>& list, T& item);
    void addCamera(Camera& c);
    void removeCamera(Camera& c);
    void addRenderer(MeshRenderer& r);
    void removeRenderer(MeshRenderer& r);
    void addLight(Light& l);
    void removeLight(Light& l);
    void addParticles(ParticleSystem& p);
    void removeParticles(ParticleSystem& p);

    void syncScreen();
    void sortCameras();
    void dispatchVisibility();
    const RenderSettings& activeSettings();
    void buildSun(const RenderSettings& settings);
    void buildShadowBatches();
    void buildCameraPass(std::size_t camera);
    void appendBatches(std::size_t firstItem);
    void packParticles();

    struct DrawItem {
        const Material* material;
        const Mesh* mesh;
        const Mat4* model;
        const Mat4* mapPose; // where the shadow map the cameras read saw it
        float size;
    };
    struct Transition {
        ObjectRef object;
        bool visible;
    };

    Engine& engine_;
    std::unique_ptr<RenderBackend> backend_;
    Screen* screen_ = nullptr;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<ParticleSystem*> particles_;

    // Rebuilt every frame; capacity kept so steady frames allocate nothing.
    std::vector<Camera*> drawOrder_;
    std::vector<Frustum> frustums_;
    std::vector<std::vector<MeshRenderer*>> seen_; // per camera in drawOrder_
    std::vector<Transition> transitions_;
    std::vector<DrawItem> items_;
    std::vector<std::uint32_t> packedOrder_;   // particles_ indices, covering ones first
    std::vector<std::uint32_t> particleFirst_; // per entry of packedOrder_
    FrameDrawList frame_;
    RenderSettings defaultSettings_;
    Material defaultMaterial_;
    RenderStats stats_, building_;
    std::string screenshotPath_;
    int screenW_ = 0, screenH_ = 0;
    bool mapDrawn_ = false; // a shadow map was drawn at the end of the last frame
};

} // namespace wa
