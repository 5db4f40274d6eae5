// The HUD's restart and menu controls in a real battle: a click on each button, its key and
// its pad button do the control's action; the buttons keep clear of the rest of the HUD at
// every aspect.
#include "controls/Controls.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/Widget.h"
#include "profile/Layers.h"
#include "shell/LoadingScene.h"
#include "support/InputFeeder.h"
#include "support/ScreenRect.h"

#include "BattleFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace wa::test {
namespace {

class MatchControlsTest : public BattleFixture {
protected:
    MatchControlsTest() {
        Input& in = h.engine.addService(std::make_unique<Input>());
        feed = &h.engine.addService(std::make_unique<InputFeeder>(in));
        h.engine.registerScene("LoadingScene", [](Scene&) {});
        loadArena(0);
    }

    Camera& hud() { return *dashboard().mainCam2D->getComponent<Camera>(); }
    // One of the HUD's match buttons, or null when the HUD has none of that name.
    GameObject* button(const char* name) {
        GameObject* row = dashboard().gameObject().findChild("MatchButtons");
        return row ? row->findChild(name) : nullptr;
    }
    // The screen box of an object's widget.
    Box box(const GameObject& o) {
        const Widget& w = *o.getComponent<Widget>();
        const Vec2 a(hud().worldToScreenPoint(o.transformPoint(Vec3(w.rectMin(), 0))));
        const Vec2 b(hud().worldToScreenPoint(o.transformPoint(Vec3(w.rectMax(), 0))));
        return {glm::min(a, b), glm::max(a, b)};
    }
    // A finger down and up on the middle of a button, as a player taps it.
    void tap(const GameObject& b) {
        const Box at = box(b);
        const Vec2 p = (at.min + at.max) * 0.5f;
        feed->next([p](Input& in) { in.touchDown(0, p); });
        h.step();
        feed->next([p](Input& in) { in.touchUp(0, p); });
        h.step();
    }
    // The car taken off the slots (held still, so only a restart can bring it back).
    void carAwayFromTheSlots() {
        GameObject& car = player();
        car.getComponent<Rigidbody>()->setKinematic(true);
        car.setPosition(car.position() + Vec3(9, 0, 9));
        ASSERT_FALSE(onSomeSlot(car));
    }
    // Whether the action did what leaving for the menu does.
    bool leftForTheMenu() {
        return h.engine.activeSceneName() == "LoadingScene" &&
               LoadingScene::sceneName == "MainMenu" && h.engine.time().timeScale() == 1;
    }

    InputFeeder* feed = nullptr;
};

TEST_F(MatchControlsTest, TheRestartButtonPutsTheCarBackWreckedOrNot) {
    for (bool wrecked : {false, true}) {
        SCOPED_TRACE(wrecked);
        health(player()).TakeDamage(wrecked ? 1e5f : 300);
        const float hpBefore = hp(player());
        carAwayFromTheSlots();
        GameObject* restart = button("Restart");
        ASSERT_NE(restart, nullptr);
        tap(*restart);
        EXPECT_TRUE(onSomeSlot(player()));
        EXPECT_FLOAT_EQ(hp(player()), hpBefore) << "no healing";
        EXPECT_EQ(health(player()).isDestroy, wrecked);
        EXPECT_EQ(h.engine.activeSceneName(), "battle");
    }
}

TEST_F(MatchControlsTest, TheMenuButtonLeavesTheMatchThroughTheLoadingScreen) {
    h.engine.time().setTimeScale(0); // even from a halted game
    GameObject* menu = button("Menu");
    ASSERT_NE(menu, nullptr);
    tap(*menu);
    h.step();
    EXPECT_TRUE(leftForTheMenu());
}

TEST_F(MatchControlsTest, KeysAndPadButtonsWorkTheControls) {
    struct Case {
        const char* name;
        std::function<void(Input&, bool)> press;
        bool restarts; // else: leaves for the menu
    };
    const Case cases[] = {
        {"R", [](Input& in, bool on) { in.keyChanged(Key::R, on); }, true},
        {"pad Y",
         [](Input& in, bool on) {
             in.padConnectedChanged(true);
             in.padButtonChanged(PadButton::Y, on);
         },
         true},
        {"Escape", [](Input& in, bool on) { in.keyChanged(Key::Escape, on); }, false},
        {"pad Back",
         [](Input& in, bool on) {
             in.padConnectedChanged(true);
             in.padButtonChanged(PadButton::Back, on);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadArena(0);
        carAwayFromTheSlots();
        feed->next([&c](Input& in) { c.press(in, true); });
        h.step();
        feed->next([&c](Input& in) { c.press(in, false); });
        h.step();
        EXPECT_EQ(leftForTheMenu(), !c.restarts);
        if (c.restarts) {
            EXPECT_TRUE(onSomeSlot(player()));
        }
    }
}

// Every scheme at 4:3, 16:9 and 21:9: the buttons are on screen, apart from each other, from
// the radar, the health bar and every piece of the scheme (clock, kill counter, joystick,
// pedals, fire button), and a tap on each reaches it.
TEST_F(MatchControlsTest, AtEveryAspectTheButtonsKeepClearOfTheHud) {
    const Vec2 screens[] = {{960, 720}, {1280, 720}, {1680, 720}, {2560, 1440}};
    GameObject& dash = dashboard().gameObject();
    std::vector<const GameObject*> fixed{dash.findChild("Radar")->findChild("disc")};
    for (const char* part : {"icon", "back", "slider"})
        fixed.push_back(dashboard().playerHealthSlider->findChild(part));
    Controls& controls = *dash.findChild("Controls")->getComponent<Controls>();
    ASSERT_NE(button("Restart"), nullptr);
    ASSERT_NE(button("Menu"), nullptr);
    UiModule& ui = *h.engine.service<UiModule>();
    Screen* screen = h.engine.service<Screen>();
    ASSERT_NE(screen, nullptr);
    for (Vec2 size : screens)
        for (int scheme = 0; scheme < static_cast<int>(controls.controlsList.size()); ++scheme) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " scheme " << scheme);
            screen->width = static_cast<int>(size.x);
            screen->height = static_cast<int>(size.y);
            controls.ChangeControlOnPauseId(scheme);
            h.step();
            std::vector<const GameObject*> others = fixed;
            std::vector<Widget*> pieces;
            controls.controlsList[static_cast<std::size_t>(scheme)]->getComponentsInChildren(
                pieces);
            for (const Widget* w : pieces)
                others.push_back(&w->gameObject());
            ASSERT_GT(others.size(), fixed.size() + 4);
            const Box restart = box(*button("Restart")), menu = box(*button("Menu"));
            EXPECT_FALSE(restart.overlaps(menu));
            for (const char* name : {"Restart", "Menu"}) {
                const Box b = box(*button(name));
                EXPECT_GE(b.min.x, 0);
                EXPECT_GE(b.min.y, 0);
                EXPECT_LE(b.max.x, size.x);
                EXPECT_LE(b.max.y, size.y);
                for (const GameObject* o : others)
                    EXPECT_FALSE(b.overlaps(box(*o))) << name << " and " << o->path();
                UiHit hit;
                ASSERT_TRUE(
                    ui.raycast(&hud(), (b.min + b.max) * 0.5f, Layers::mask(Layers::kUI), hit));
                EXPECT_EQ(hit.object, button(name));
            }
        }
}

} // namespace
} // namespace wa::test
