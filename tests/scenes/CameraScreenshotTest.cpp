// The chase camera rendered with the car backed against the hangar's side wall, into
// camera-against-wall.png (WA_SCREENSHOT_DIR, else ./screenshots): the frame shows the car,
// not the inside of the wall. Needs a display: skipped without one (run under
// xvfb-run -s "-screen 0 1280x720x24").
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/render/Window.h"
#include "platform/vehicle/CameraRig.h"
#include "platform/vehicle/CarController.h"
#include "scenes/arenas/Arenas.h"
#include "support/ScreenshotWindow.h"
#include "weapons/WeaponDefs.h"

#include "BackedAgainstScenery.h"

#include <gtest/gtest.h>

#include <memory>

namespace wa::test {
namespace {

TEST(CameraScreenshot, ACarBackedAgainstTheHangarWallStaysInView) {
    Log windowLog;
    Window window; // outlives the engine, whose renderer draws into it
    if (const std::string why = openScreenshotWindow(window, windowLog); !why.empty())
        GTEST_SKIP() << why;
    VirtualClock clock;
    auto engine = std::make_unique<Engine>(clock, 7);
    auto& render = engine->addService(std::make_unique<RenderService>(*engine, window));
    if (!render.drawsImages()) GTEST_SKIP() << cannotRender("the renderer draws no images");
    const auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.advance(1.0 / 60);
            engine->frame();
        }
    };
    registerArenaScenes(*engine);
    engine->loadScene(ArenaScenes::kHangar);
    step(1);
    Scene& s = *engine->activeScene();
    RaycastHit face;
    GameObject* car = parkBackedAgainst(s, {-45, 1, 5}, {-1, 0, 0}, face);
    ASSERT_NE(car, nullptr);
    car->findChild(kWeaponDefs[0].object)->setActive(true);
    GameObject& rigObject = CameraRig::build(s);
    step(1);
    CameraRig& rig = *rigObject.getComponent<CameraRig>();
    rig.setTarget(car->getComponent<CarController>());
    step(60);

    const FrameImage shot = shootFrame(render, window, "camera-against-wall.png", [&] { step(1); });
    ASSERT_FALSE(shot.empty());
    const Camera& view = *rig.camera();
    const Vec3 middle = view.worldToScreenPoint(car->position() + Vec3(0, 0.8f, 0));
    ASSERT_GT(middle.z, 0.f) << "in front of the camera";
    EXPECT_GT(middle.x, 0.f);
    EXPECT_LT(middle.x, static_cast<float>(shot.width));
    EXPECT_GT(middle.y, 0.f);
    EXPECT_LT(middle.y, static_cast<float>(shot.height));
    car->setActive(false);
    const FrameImage empty =
        shootFrame(render, window, "camera-against-wall-no-car.png", [&] { step(1); });
    EXPECT_GT(meanDifference(shot, empty, {Vec2(middle), Vec2(60, 40)}), 0.08f)
        << "the car shows where it stands";
    engine.reset();
}

} // namespace
} // namespace wa::test
