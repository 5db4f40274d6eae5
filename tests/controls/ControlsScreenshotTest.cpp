// Renders the HUD of every control scheme over the hangar arena, and the pause window's
// scheme buttons, into PNG files (WA_SCREENSHOT_DIR, else ./screenshots). Needs a
// display: skipped without one (run under xvfb-run -s "-screen 0 1280x720x24").
#include "controls/TypeControls.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/render/Window.h"
#include "platform/stack/ServiceStack.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UiModule.h"
#include "profile/Layers.h"
#include "scenes/arenas/ArenaLayout.h"
#include "scenes/arenas/Arenas.h"
#include "scenes/cars/CarTemplates.h"
#include "scenes/hud/ControlsHud.h"
#include "support/ScreenshotWindow.h"
#include "weapons/WeaponDefs.h"

#include "ControlsFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wa::test {
namespace {

// Runs an engine with a real window and renderer on a virtual clock, so the pictures depend on the
// frames stepped and not on the speed of the machine. Input comes only from the feeder.
class ControlsScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string why = test::openScreenshotWindow(window_, windowLog_);
        // A skip leaves SetUp at once, but TearDown still runs. It copes with that, as resetting
        // an empty engine_ does nothing.
        if (!why.empty()) GTEST_SKIP() << why;
        engine_ = std::make_unique<Engine>(clock_, 7);
        ServiceStackDef def = ServiceStackDef::bare();
        def.window = &window_;
        def.input = def.render = def.ui = true; // the test feeds the input: no device events
        const ServiceStack services = addServiceStack(*engine_, def);
        input_ = services.input;
        render_ = services.render;
        feed_ = &engine_->addService(std::make_unique<InputFeeder>(*input_));
        // Whether images can be drawn is known only once the renderer exists, hence a second way
        // to skip after the services are up.
        if (!render_->drawsImages())
            GTEST_SKIP() << test::cannotRender("the renderer draws no images");
        resetControlsStatics();
    }
    void TearDown() override {
        // The engine goes first, taking the scene with it, so the statics are cleared when no
        // control is left to write to them.
        engine_.reset();
        resetControlsStatics();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Time moves only here, by a sixtieth of a second a frame: step(20) is a third of a
            // second.
            clock_.advance(1.0 / 60);
            engine_->frame();
        }
    }
    test::FrameImage shoot(const std::string& file) {
        return test::shootFrame(*render_, window_, file, [this] { step(); });
    }
    // The hangar with the player's car seen from its chase camera, and the HUD root.
    UIRoot& arena() {
        registerArenaScenes(*engine_);
        engine_->loadScene(ArenaScenes::kHangar);
        // The scene is asked for only after a frame has passed since loadScene.
        step();
        Scene& s = *engine_->activeScene();
        std::vector<GameObject*> slots;
        s.findAllWithTag(Tags::kStartPosition, slots);
        // An EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns a reference.
        EXPECT_FALSE(slots.empty());
        GameObject& slot = *slots.front();
        Vec3 ahead = slot.child(0)->position() - slot.position();
        // The slot's first child marks the way ahead. Height is dropped before normalising, so the
        // car stands level: an offset of (3, 1, 4) becomes (0.6, 0, 0.8). The child must not be
        // straight above the slot, or the length would be zero.
        ahead = glm::normalize(Vec3(ahead.x, 0, ahead.z));
        GameObject& car = s.instantiate(carTemplate(2), slot.position(), lookRotation(ahead));
        if (GameObject* gun = car.findChild(kWeaponDefs[0].object)) gun->setActive(true);
        GameObject& cam = s.createObject("Chase Camera");
        // The camera is 7.5 behind and 3.2 up, aimed 6 ahead and 0.8 up, so it drops 2.4 over 13.5
        // and looks down by about 10 degrees.
        cam.setPosition(slot.position() - ahead * 7.5f + Vec3(0, 3.2f, 0));
        cam.lookAt(slot.position() + ahead * 6.f + Vec3(0, 0.8f, 0));
        cam.addComponent<Camera>().fieldOfView = 60;
        return UIRoot::create(s, "UI Root", Layers::kUI);
    }
    Vec2 screenOf(const GameObject& o, Vec2 local = Vec2(0)) {
        // The object must be somewhere under a UIRoot, whose camera turns its place into pixels.
        UIRoot& r = *o.getComponentInParent<UIRoot>();
        return Vec2(r.camera()->worldToScreenPoint(o.transformPoint(Vec3(local, 0))));
    }

    Log windowLog_;
    Window window_;
    VirtualClock clock_;
    // Declared after the log, window and clock, so it is destroyed before them. The raw pointers
    // below point to its services and are dead once it is reset.
    std::unique_ptr<Engine> engine_;
    Input* input_ = nullptr;
    InputFeeder* feed_ = nullptr;
    RenderService* render_ = nullptr;
};

TEST_F(ControlsScreenshots, EverySchemeOverTheArena) {
    UIRoot& hud = arena();
    Controls& controls = buildControlsHud(hud.gameObject());
    step(2);
    // What the battle would have written by now.
    for (const ObjectRef& o : controls.controlsList) {
        const auto& type = *o->getComponent<TypeControls>();
        type.activeTimerLabel->setText("1:24");
        type.activeKillEnemiesLabel->setText("3");
    }
    struct Pose {
        int scheme;
        const char* file;
        Vec2 press, to; // a thumb on the joystick or a pedal (screen pixels), none if zero
        bool fire;
    };
    // The arena without any scheme, to tell the controls from what is behind them.
    controls.gameObject().setActive(false);
    step(2);
    const test::FrameImage bare = shoot("controls-none.png");
    controls.gameObject().setActive(true);
    // The first pose drags 40 pixels right and 60 up, about 72 in all, which shows the floating
    // joystick pushed.
    const Pose poses[] = {
        {0, "controls-joystick-right.png", {1010, 230}, {1050, 290}, false},
        {1, "controls-joystick-left.png", {0, 0}, {0, 0}, true}, // the resting hint
        {2, "controls-pedals.png", {0, 0}, {0, 0}, false},
        {3, "controls-pedals-autogas.png", {0, 0}, {0, 0}, false},
        {4, "controls-joystick-fixed.png", {0, 0}, {0, 0}, false},
        {5, "controls-joystick-fixed-right.png", {0, 0}, {0, 0}, true},
    };
    for (const Pose& p : poses) {
        SCOPED_TRACE(p.file);
        controls.ChangeControlOnPauseId(p.scheme);
        step(2);
        GameObject& scheme = *controls.controlsList[static_cast<std::size_t>(p.scheme)];
        if (p.press != Vec2(0)) {
            // Down and move go in separate frames, so the joystick is first placed at the press
            // and then pushed away from it.
            feed_->next([=](Input& in) { in.touchDown(0, p.press); });
            step();
            feed_->next([=](Input& in) { in.touchMove(0, p.to); });
            step();
        }
        if (p.scheme == 2) { // gas held, steering right
            // Places are worked out now and copied into the lambda, which runs only when the next
            // frame takes its input.
            const Vec2 gas = screenOf(*scheme.findChild("Gas"));
            const Vec2 right = screenOf(*scheme.findChild("SteerRight"));
            feed_->next([=](Input& in) {
                in.touchDown(0, gas);
                in.touchDown(1, right);
            });
            step(3);
        }
        if (p.scheme == 4) { // the fixed joystick pushed up and left by the keys
            feed_->next([](Input& in) {
                in.keyChanged(Key::Up, true);
                in.keyChanged(Key::Left, true);
            });
            step(20);
            // Driven by keys, the controls are out of sight; a tap on a bare spot brings
            // them back, the knob still pushed by the held keys.
            const test::FrameImage hidden = shoot("controls-hidden-by-keys.png");
            EXPECT_LT(
                test::meanDifference(hidden, bare, {screenOf(*scheme.findChild("Fire")), Vec2(24)}),
                0.02f);
            const Vec2 middle(640, 360);
            // Down and up fall in one frame, so no finger stays on the screen for the pictures
            // that follow.
            feed_->next([=](Input& in) {
                in.touchDown(0, middle);
                in.touchUp(0, middle);
            });
            step(2);
        }
        if (p.fire) {
            const Vec2 f = screenOf(*scheme.findChild("Fire"));
            // Finger 5 keeps clear of 0 and 1, which the joystick and pedals use.
            feed_->next([=](Input& in) { in.touchDown(5, f); });
            step(2);
        }
        step(20);
        const test::FrameImage shot = shoot(p.file);
        const GameObject* fire = scheme.findChild("Fire");
        ASSERT_NE(fire, nullptr);
        EXPECT_GT(test::meanDifference(shot, bare, {screenOf(*fire), Vec2(24)}), 0.1f);
        // Lets go of whatever any pose may have held, so that the next starts from rest. The three
        // frames after it let the release take effect.
        feed_->next([](Input& in) {
            for (int finger : {0, 1, 5})
                in.touchUp(finger, Vec2(0));
            in.keyChanged(Key::Up, false);
            in.keyChanged(Key::Left, false);
        });
        step(3);
    }
}

TEST_F(ControlsScreenshots, TheSchemeButtonsOfThePauseWindow) {
    UIRoot& hud = arena();
    Controls& controls = buildControlsHud(hud.gameObject());
    Scene& s = hud.gameObject().scene();
    GameObject& shade = s.createObject("Shade", &hud.gameObject());
    shade.setLayer(Layers::kUI);
    auto& dim = shade.addComponent<AtlasSprite>();
    dim.setSpriteName("white");
    // Larger than the screen, so the dimming has no visible edge.
    dim.setSize(4000, 4000);
    dim.color = {0.02f, 0.03f, 0.06f, 0.6f};
    dim.depth = 10;
    GameObject& window = s.createObject("Window", &hud.gameObject());
    window.setLayer(Layers::kUI);
    auto& frame = window.addComponent<AtlasSprite>();
    frame.setSpriteName("window");
    frame.type = SpriteType::Sliced;
    frame.setSize(780, 380);
    frame.depth = 11;
    GameObject& grid = s.createObject("Schemes", &window);
    grid.setLayer(Layers::kUI);
    buildSchemeChooser(grid, controls);
    // The buttons' pictures are raised by 12, keeping their order among themselves. The shade is
    // at 10 and the window at 11, so a picture that was at 0 or more ends above both.
    for (const ObjectRef& b : controls.changeBtns)
        for (AtlasSprite* s : [&] {
                 std::vector<AtlasSprite*> v;
                 b->getComponentsInChildren(v);
                 return v;
             }())
            s->depth += 12;
    step(2);
    // Chosen after the first frames, so the picture shows one button marked as the current scheme.
    controls.ChangeControlOnPauseId(4);
    step(20);
    shoot("controls-chooser.png");
}

} // namespace
} // namespace wa::test
