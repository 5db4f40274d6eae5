// Renders a hangar battle, HUD included, into a PNG file (WA_SCREENSHOT_DIR, else
// ./screenshots). Needs a display: skipped without one (run under
// xvfb-run -s "-screen 0 1280x720x24").
#include "battle/Dashboard.h"
#include "battle/Health.h"
#include "battle/Main3D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/render/Window.h"
#include "platform/res/Resources.h"
#include "platform/stack/ServiceStack.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/UiModule.h"
#include "profile/Characteristics.h"
#include "profile/Game.h"
#include "profile/Prefs.h"
#include "scenes/BattleScene.h"
#include "scenes/RunStatics.h"
#include "scenes/arenas/Arenas.h"
#include "support/ScreenshotWindow.h"

#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace wa::test {
namespace {

// Builds a whole engine with a real window, plays a hangar battle on a virtual clock and judges
// the picture by its pixels. After two simulated seconds it arranges a damaged bot and a wreck
// ahead of the player, takes a shot, and measures colour shares inside boxes projected from the
// HUD objects. A second shot without the near bot shows that the bot itself was drawn. Where no
// window opens or the renderer draws no images, the test is skipped.
TEST(BattleScreenshot, AHangarBattleWithItsHud) {
    Window window;
    Log windowLog;
    if (const std::string why = openScreenshotWindow(window, windowLog); !why.empty())
        GTEST_SKIP() << why;
    TempDir dir;
    VirtualClock clock;
    Engine engine(clock, 11);
    ServiceStackDef stack;
    stack.window = &window;
    stack.resources = dir.path();
    stack.input = stack.language = stack.gui = false; // nobody plays; the default language
    const ServiceStack services = addServiceStack(engine, stack);
    ASSERT_TRUE(services.store->open(dir / "profile.db").ok());
    RenderService& render = *services.render;
    if (!render.drawsImages()) GTEST_SKIP() << test::cannotRender("the renderer draws no images");
    Game::Bind(&engine);
    resetRunStatics();
    Characteristics::InitCharacteristic();
    Prefs::SetIntPrefs(Prefs::activeLevel, 0);
    SceneDef def = arenaSceneDef(0);
    def.steps.push_back([](Scene& s) { buildBattleObjects(s); });
    engine.registerScene("battle", def);
    engine.loadScene("battle");
    // Time passes only through clock.advance, so every frame is exactly 1/60 s however slowly the
    // machine renders: 120 frames are two seconds of battle.
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.advance(1.0 / 60);
            engine.frame();
        }
    };
    run(120);
    // A bot close ahead with its bar, and a wreck beside it.
    Main3D& m = *Main3D::Instance.get();
    // Keeps the bots from driving out of the places they are given below.
    m.canMoveBot = false;
    GameObject& player = *m.playerCar.get();
    std::vector<GameObject*> bots;
    // The list can hold empty references and also contains the player, so both are filtered out
    // before bots are picked by index.
    for (const ObjectRef& r : m.carsOnTrack)
        if (r.get() && r.get() != &player) bots.push_back(r.get());
    ASSERT_GE(bots.size(), 2u);
    // Places are given in the player's frame, with z pointing ahead. The velocity is cleared
    // because a car that was already rolling would otherwise carry its speed on from the new spot.
    const auto placeAhead = [&](GameObject& car, Vec3 at) {
        car.setPositionAndRotation(player.transformPoint(at), player.rotation());
        if (auto* rb = car.getComponent<Rigidbody>()) rb->setVelocity(Vec3(0));
    };
    placeAhead(*bots[0], {-2.5f, 0, 14});
    placeAhead(*bots[1], {4, 0, 20});
    bots[1]->getComponent<Health>()->TakeDamage(1e5f, &player);
    bots[0]->getComponent<Health>()->TakeDamage(300, &player);
    // One more second lets the cars settle and the HUD catch up with the damage before the shot.
    run(60);
    const auto frame = [&] {
        clock.advance(1.0 / 60);
        engine.frame();
    };
    const FrameImage shot = shootFrame(render, window, "battle_hangar.png", frame);
    ASSERT_FALSE(shot.empty());

    // The frame shows what the battle put there: the player's full health bar in green, the
    // clock's digits in light ink on their dark plate, and the bot close ahead.
    Dashboard& dash = *Dashboard::Instance.get();
    const Camera& hud = *dash.mainCam2D.get()->getComponent<Camera>();
    const Camera& view = *dash.mainCam3D.get()->getComponent<Camera>();
    // Half sizes are given for a screen 720 pixels high and scaled to the real one: at a height of
    // 1080, {110, 6} becomes {165, 9}.
    const auto onHud = [&](const GameObject& o, Vec2 half) {
        return ScreenBox{Vec2(hud.worldToScreenPoint(o.position())),
                         half * static_cast<float>(hud.screenHeight()) / 720.f};
    };
    const GameObject& fill = *dash.playerHealthSlider.get()->findChild("slider");
    // Green has to lead both red and blue by 0.25, so white or grey pixels do not count. Four
    // fifths of the box must pass, which a partly emptied bar would miss.
    EXPECT_GT(shareOf(shot, onHud(fill, {110, 6}),
                      [](Vec3 c) { return c.g > c.r + 0.25f && c.g > c.b + 0.25f; }),
              0.8f);
    const ScreenBox digits = onHud(dash.activeTimerLabel.get()->gameObject(), {30, 14});
    // Digits are thin strokes, so 5% of light pixels is enough to prove them. The dark share
    // checks the plate behind them; a plain light or plain dark box fails one of the two.
    EXPECT_GT(shareOf(shot, digits, [](Vec3 c) { return luminance(c) > 0.7f; }), 0.05f);
    EXPECT_GT(shareOf(shot, digits, [](Vec3 c) { return luminance(c) < 0.3f; }), 0.3f);
    // The restart and menu buttons: a light icon on each dark plate.
    const GameObject* buttons = dash.gameObject().findChild("MatchButtons");
    ASSERT_NE(buttons, nullptr);
    for (const char* name : {"Restart", "Menu"}) {
        ASSERT_NE(buttons->findChild(name), nullptr) << name;
        const GameObject& b = *buttons->findChild(name);
        const ScreenBox plate = onHud(b, {30, 28});
        EXPECT_GT(shareOf(shot, plate, [](Vec3 c) { return luminance(c) < 0.3f; }), 0.5f) << name;
        // The icon is looked for in a smaller box than the plate, so that the plate's dark margin
        // does not dilute its share of light pixels.
        EXPECT_GT(shareOf(shot, onHud(b, {18, 18}), [](Vec3 c) { return luminance(c) > 0.7f; }),
                  0.15f)
            << name;
    }

    // Aims 0.8 above the car's origin, at the body rather than the ground beneath it. A positive z
    // means the point lies in front of the camera; behind it, the x and y would be meaningless.
    const Vec3 botOnScreen = view.worldToScreenPoint(bots[0]->position() + Vec3(0, 0.8f, 0));
    ASSERT_GT(botOnScreen.z, 0.f);
    // The point was projected beforehand and only one frame passes between the shots, so the
    // difference in this small box comes mainly from the missing bot.
    bots[0]->setActive(false);
    const FrameImage withoutBot = shootFrame(render, window, "battle_hangar_no_bot.png", frame);
    EXPECT_GT(meanDifference(shot, withoutBot, {Vec2(botOnScreen), Vec2(30, 20)}), 0.08f);
    // The statics outlive this test's engine, so they are reset and the binding is cleared before
    // the engine goes out of scope; later tests in the process would otherwise find a dangling
    // pointer.
    resetRunStatics();
    Game::Bind(nullptr);
}

} // namespace
} // namespace wa::test
