// The OpenGL backend in a real window: under a display (Xvfb), else SDL's offscreen
// driver; skipped when neither can give an OpenGL 3.3 context.
#include "EngineHarness.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/RenderService.h"
#include "platform/render/Window.h"
#include "support/ScreenshotWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace wa {
namespace {

namespace fs = std::filesystem;

using test::FrameImage;
using test::readPng;

// Opens a real 320 × 240 window for each test and skips the test if no OpenGL context can be had.
// The engine owns the window as a service, and `window` only points to it. The render service is
// left to the test bodies, since it needs the window to be open first.
struct GlBackendTest : ::testing::Test {
    // The process id keeps test processes running side by side from sharing screenshots and the
    // window state file.
    fs::path dir = fs::temp_directory_path() / ("wa-gl-" + std::to_string(::getpid()));
    test::EngineHarness h;
    Window* window = nullptr;

    void SetUp() override {
        fs::create_directories(dir);
        WindowSettings s;
        s.width = 320;
        s.height = 240;
        s.vsync = false;
        s.stateFile = (dir / "window.txt").string();
        window = &h.engine.addService(std::make_unique<Window>());
        test::ignoreDriverLeaks();
        // An empty string means the window is open; otherwise the text is the reason, which the
        // skip message passes on.
        std::string error = window->open(s, h.engine.log());
        if (!error.empty()) { // no display: try without one
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            error = window->open(s, h.engine.log());
        }
        // Skipping here keeps the test body from running, but TearDown still runs and clears the
        // directory and the hint.
        if (!error.empty()) GTEST_SKIP() << test::cannotRender(error);
    }
    void TearDown() override {
        // SDL hints are global to the process. Without the reset, the next test would begin with
        // the offscreen driver instead of trying the display first.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // With an error code remove_all reports trouble instead of throwing, so a failed clean-up
        // cannot fail the test.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

TEST_F(GlBackendTest, DrawsLitMeshesAndTheCanvasIntoTheScreenshot) {
    RenderService& render = h.engine.addService(std::make_unique<RenderService>(h.engine, *window));
    ASSERT_TRUE(render.drawsImages());
    RenderSettings::of(h.scene()).fog = false;

    GameObject& cam = h.scene().createObject("camera");
    Camera& camera = cam.addComponent<Camera>();
    // No sky, no fog and an unlit material leave plain red, green and blue in the picture, so
    // single pixels can be checked against simple thresholds.
    camera.drawSky = false;
    camera.background = {0, 0, 1, 1};
    auto red = std::make_shared<Material>();
    red->color = {1, 0, 0, 1};
    red->unlit = true;
    GameObject& cube = h.scene().createObject("cube");
    cube.setPosition({0, 0, 5});
    cube.addComponent<MeshRenderer>(std::make_shared<Mesh>(makeBox(Vec3(1))), red);

    struct Overlay : Component {
        Canvas2D* canvas = nullptr;
        void onGui() override {
            const Vec4 g{0, 1, 0, 1};
            // Two triangles that share a diagonal make a 40 × 40 square with one corner at the
            // canvas origin.
            const Vertex2D quad[6] = {{{0, 0}, {0, 0}, g},   {{40, 0}, {0, 0}, g},
                                      {{40, 40}, {0, 0}, g}, {{0, 0}, {0, 0}, g},
                                      {{40, 40}, {0, 0}, g}, {{0, 40}, {0, 0}, g}};
            canvas->draw({}, quad, 6);
        }
    };
    h.scene().createObject("hud").addComponent<Overlay>().canvas = &render.canvas();

    const fs::path shot = dir / "shot.png";
    h.step();
    // The picture is requested between two frames and read only after another step, which gives
    // the request a whole frame in which to be carried out.
    render.saveScreenshot(shot.string());
    h.step();
    const FrameImage image = readPng(shot);
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 240);
    // Image rows count from the top, so row 230 of 240 lies near the bottom edge and inside the
    // green square, which covers the last 40 rows. The pixel (300, 10) is clear of both the cube
    // and the square.
    const Vec4 centre = image.at(160, 120), corner = image.at(300, 10), overlay = image.at(10, 230);
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_LT(centre.b, 0.1f);
    EXPECT_GT(corner.b, 0.9f);
    EXPECT_LT(corner.r, 0.1f);
    EXPECT_GT(overlay.g, 0.9f); // the canvas origin is the bottom left
    EXPECT_EQ(render.stats().meshDrawCalls, 1);
    EXPECT_EQ(render.stats().canvasDrawCalls, 1);
}

TEST_F(GlBackendTest, ARoundCameraDrawsOnlyTheDiscOfItsViewport) {
    RenderService& render = h.engine.addService(std::make_unique<RenderService>(h.engine, *window));
    RenderSettings::of(h.scene()).fog = false;
    Camera& back = h.scene().createObject("back").addComponent<Camera>();
    back.drawSky = false;
    back.background = {0, 0, 1, 1};
    // The right half of the screen, round, with a wall filling its view.
    GameObject& o = h.scene().createObject("round");
    Camera& round = o.addComponent<Camera>();
    // Covers x from 160 to 320 over the full height. The disc takes half the shorter side, 160, as
    // its radius. The higher depth has this camera draw over the one behind.
    round.rect = {0.5f, 0, 0.5f, 1};
    round.depth = 1;
    round.round = true;
    round.drawSky = false;
    round.background = {0, 1, 0, 1};
    auto red = std::make_shared<Material>();
    red->color = {1, 0, 0, 1};
    red->unlit = true;
    GameObject& wall = h.scene().createObject("wall");
    wall.setPosition({0, 0, 3});
    wall.addComponent<MeshRenderer>(std::make_shared<Mesh>(makeBox({0.2f, 0.2f, 0.1f})), red);

    const fs::path shot = dir / "round.png";
    h.step();
    render.saveScreenshot(shot.string());
    h.step();
    const FrameImage image = readPng(shot);
    ASSERT_EQ(image.width, 320);
    // Disc of radius 80 round (240, 120): the wall in the middle, the background inside
    // the rim, the camera behind in the corners of the square.
    const Vec4 middle = image.at(240, 120), inside = image.at(240, 60),
               squareCorner = image.at(170, 10), leftHalf = image.at(60, 120);
    // The pixel at (240, 60) is 60 from the centre and so inside the disc, yet clear of the small
    // wall. The one at (170, 10) is 70 across and 110 up, about 130 away, so it is in the camera's
    // rect but outside its disc.
    EXPECT_GT(middle.r, 0.9f);
    EXPECT_GT(inside.g, 0.9f);
    EXPECT_GT(squareCorner.b, 0.9f) << "outside the disc";
    EXPECT_LT(squareCorner.g, 0.1f);
    EXPECT_GT(leftHalf.b, 0.9f);
}

TEST_F(GlBackendTest, ScreenFollowsTheDrawableAndTheSizeIsRemembered) {
    RenderService& render = h.engine.addService(std::make_unique<RenderService>(h.engine, *window));
    Camera& camera = h.scene().createObject("camera").addComponent<Camera>();
    h.step();
    int w = 0, hgt = 0;
    // The drawable is asked for its size instead of assuming 320 × 240, because on high-density
    // displays it can have more pixels than the window has units.
    window->drawableSize(w, hgt);
    EXPECT_EQ(h.engine.service<Screen>()->width, w);
    EXPECT_EQ(camera.screenHeight(), hgt);
    EXPECT_GT(render.stats().drawCalls, 0);

    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    // The result tells whether the window took the event for itself. The second event differs only
    // in its key, so it shows that other keys are left alone.
    EXPECT_TRUE(window->handleEvent(f11));
    SDL_Event space = f11;
    space.key.keysym.sym = SDLK_SPACE;
    EXPECT_FALSE(window->handleEvent(space));

    window->close();
    // Loaded after close(), from the path given in the settings when the window was opened.
    const WindowState remembered = WindowState::load((dir / "window.txt").string());
    EXPECT_EQ(remembered.width, 320);
    EXPECT_EQ(remembered.height, 240);
    // Compared with the window's own flag and not a fixed value, so the check holds in whichever
    // mode the F11 event left the window.
    EXPECT_EQ(remembered.fullscreen, window->fullscreen());
}

} // namespace
} // namespace wa
