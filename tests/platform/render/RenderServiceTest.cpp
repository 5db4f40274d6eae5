/*
 * Checks what the render service does per frame through its statistics, with no image drawn. Tests
 * fill a scene with cameras, cubes, lights or canvas code, step the engine once, and read the draw
 * calls counted for that frame. The step also sorts the cameras and passes them the screen size,
 * so changes to the scene show up only after it. The last tests cover refused screenshots and
 * settings kept per scene.
 */
#include "RenderFixture.h"
#include "platform/render/Light.h"
#include "platform/render/NullCanvas2D.h"

#include <filesystem>

namespace wa {
namespace {

using RenderServiceTest = test::RenderFixture;

TEST_F(RenderServiceTest, OneDrawCallPerMaterialAndMesh) {
    Camera& cam = addCamera({0, 5, -20}, {0, 0, 0});
    // Has the same default values as the fixture's grey, yet is batched apart from it: batches go
    // by the material object, not by its contents.
    auto red = std::make_shared<Material>();
    auto wheel = std::make_shared<const Mesh>(makeCylinder(0.4f, 0.3f));
    for (int i = 0; i < 6; ++i)
        addCube({i * 2.f - 5, 0, 0});
    for (int i = 0; i < 3; ++i)
        addCube({i * 2.f - 3, 2, 0}, nullptr, red);
    for (int i = 0; i < 4; ++i) {
        GameObject& o = h.scene().createObject("wheel");
        o.setPosition({i * 1.f, -2, 0});
        o.addComponent<MeshRenderer>(wheel, red);
    }
    h.step();
    const RenderStats& s = render.stats();
    // The three batches are cubes in grey (6), cubes in red (3) and wheels in red (4), 13
    // renderers in all. The sky makes the fourth call in the total.
    EXPECT_EQ(s.meshDrawCalls, 3);
    EXPECT_EQ(s.renderersDrawn, 13);
    EXPECT_EQ(s.skyDrawCalls, 1);
    EXPECT_EQ(s.shadowDrawCalls, 0); // no sun
    EXPECT_EQ(s.trianglesDrawn, 9 * 12 + 4 * static_cast<long>(wheel->triangleCount()));
    EXPECT_EQ(s.drawCalls, 4);

    // A second camera that draws over the first without clearing draws the batches again.
    Camera& overlay = addCamera({0, 5, -20}, {0, 0, 0}, 1);
    // Without clearing, this camera draws no sky of its own, so the sky count stays at 1 while the
    // three batches are drawn twice.
    overlay.clearColor = false;
    h.step();
    EXPECT_EQ(render.stats().meshDrawCalls, 6);
    EXPECT_EQ(render.stats().skyDrawCalls, 1);
    EXPECT_EQ(render.stats().cameras, 2);
    cam.drawSky = false;
    h.step();
    EXPECT_EQ(render.stats().skyDrawCalls, 0);
}

TEST_F(RenderServiceTest, SunCastsShadowsFromWhatLiesAroundTheMainCamera) {
    addCamera({0, 5, -20}, {0, 0, 0});
    GameObject& sun = h.scene().createObject("sun");
    sun.setEulerAngles({50, 30, 0});
    Light& light = sun.addComponent<Light>();
    for (int i = 0; i < 3; ++i)
        addCube({i * 2.f, 0, 0});
    addCube({0, 0, 2000}); // far beyond the shadowed range
    h.step();
    EXPECT_EQ(render.sun(), &light);
    // The three nearby cubes share mesh and material and go into the shadow map in one call.
    EXPECT_EQ(render.stats().shadowDrawCalls, 1);
    light.shadows = false;
    h.step();
    EXPECT_EQ(render.stats().shadowDrawCalls, 0);
    light.setEnabled(false);
    h.step();
    // A disabled light no longer counts as the sun, even though its component still exists.
    EXPECT_EQ(render.sun(), nullptr);
}

TEST_F(RenderServiceTest, CamerasDrawInIncreasingDepthAndFollowTheScreen) {
    Camera& a = addCamera({0, 0, 0}, {0, 0, 1}, 2);
    Camera& b = addCamera({0, 0, 0}, {0, 0, 1}, -1);
    Camera& c = addCamera({0, 0, 0}, {0, 0, 1}, 0);
    Camera& d = addCamera({0, 0, 0}, {0, 0, 1}, 0);
    Screen& screen = *h.engine.service<Screen>();
    screen.width = 800;
    screen.height = 600;
    h.step();
    // Cameras of equal depth keep the order in which they were created, so `c` comes before `d`.
    EXPECT_EQ(render.cameras(), (std::vector<Camera*>{&b, &c, &d, &a}));
    for (Camera* cam : render.cameras()) {
        EXPECT_EQ(cam->screenWidth(), 800);
        EXPECT_EQ(cam->screenHeight(), 600);
    }
    // Added after the screen was resized, it must still get the current size at the next step.
    Camera& late = addCamera({0, 0, 0}, {0, 0, 1});
    h.step();
    EXPECT_EQ(late.screenWidth(), 800);
    EXPECT_NEAR(late.aspect(), 800.f / 600.f, 1e-6f);
}

TEST_F(RenderServiceTest, CanvasDrawCallsAreCountedPerFrame) {
    struct Hud : Component {
        Canvas2D* canvas = nullptr;
        int batches = 0;
        void onGui() override {
            const Vertex2D quad[6] = {};
            for (int i = 0; i < batches; ++i)
                canvas->draw({}, quad, 6);
            canvas->draw({}, quad, 0); // empty batches cost nothing
            // Two vertices do not make a triangle, so this batch is not counted either.
            canvas->draw({}, quad, 2);
        }
    };
    Hud& hud = h.scene().createObject("hud").addComponent<Hud>();
    hud.canvas = &render.canvas();
    hud.batches = 3;
    h.step();
    EXPECT_EQ(render.stats().canvasDrawCalls, 3);
    // There is no camera in this scene, so the canvas accounts for the whole total.
    EXPECT_EQ(render.stats().drawCalls, 3);
    hud.batches = 1;
    h.step();
    // One and not four: the count starts afresh each frame.
    EXPECT_EQ(render.stats().canvasDrawCalls, 1);

    // The cast throws if the service uses some other canvas, which ends the test here.
    auto& canvas = dynamic_cast<NullCanvas2D&>(render.canvas());
    const std::uint8_t pixels[64 * 32 * 4] = {};
    const TextureId t = canvas.createTexture(64, 32, pixels);
    EXPECT_EQ(canvas.textureWidth(t), 64);
    EXPECT_EQ(canvas.textureHeight(t), 32);
    // A texture without width is refused with an id that tests false, and an id never handed out,
    // like 99 below, reports a width of zero.
    EXPECT_FALSE(canvas.createTexture(0, 32, pixels));
    EXPECT_EQ(canvas.textureWidth(TextureId{99}), 0);
}

TEST_F(RenderServiceTest, HeadlessScreenshotIsRefusedWithALogLine) {
    std::string logged;
    h.engine.log().setHandler([&](LogLevel level, std::string_view line) {
        // The line arrives as a view, so it is copied into a string to be read after the handler
        // returns.
        if (level == LogLevel::Error) logged = line;
    });
    const auto path = std::filesystem::temp_directory_path() / "wa-headless-shot.png";
    // Removes a file left by an earlier run, which would otherwise make the check for its absence
    // fail.
    std::filesystem::remove(path);
    render.saveScreenshot(path.string());
    h.step();
    EXPECT_NE(logged.find("screenshot"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(render.drawsImages());
}

TEST_F(RenderServiceTest, EachSceneHasItsOwnSettings) {
    RenderSettings& first = RenderSettings::of(h.scene());
    first.fogDensity = 0.02f;
    // Asking twice must give the same object, or the fog density set above would be lost.
    EXPECT_EQ(&RenderSettings::of(h.scene()), &first);
    h.engine.registerScene("other", [](Scene&) {});
    h.engine.loadScene("other");
    // The new scene is current after this step. `first` belongs to the old scene and is not used
    // again.
    h.step();
    // Looked up with module() before of() is called on this scene, so that call cannot be what
    // created the settings.
    EXPECT_NE(h.scene().module<RenderSettings>(), nullptr); // made when the scene was
    EXPECT_FLOAT_EQ(RenderSettings::of(h.scene()).fogDensity, RenderSettings().fogDensity);
}

} // namespace
} // namespace wa
