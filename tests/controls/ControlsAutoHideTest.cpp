/*
 * Checks that input from the keyboard or a pad puts the on-screen controls out of sight while they
 * go on driving, and that a pointer press brings them back. The fixture builds the HUD, picks
 * scheme 4 and judges visibility mainly by asking the UI raycast what a press would reach. Tests
 * queue input, step a frame and compare. The first one runs many rounds in a single scene, so a
 * round has to release all it pressed before the next begins.
 */
#include "ControlsFixture.h"

#include "controls/ShotBTN.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiCollider.h"
#include "profile/Layers.h"
#include "scenes/hud/ControlsHud.h"

#include <functional>

namespace wa::test {
namespace {

constexpr int kScheme = 4; // the default: a fixed joystick on the left, fire on the right

class ControlsAutoHideTest : public ControlsFixture {
protected:
    // The controls member below is already built when this body runs, since members initialise
    // before it. Choosing by id also stores the scheme, which later checks read back from Prefs.
    ControlsAutoHideTest() {
        controls.ChangeControlOnPauseId(kScheme);
        ShotBTN::isPressShot.add([this] { ++shots; });
        step();
    }
    Controls& controls = buildControlsHud(root.gameObject());
    GameObject& scheme() const { return *controls.controlsList[kScheme]; }
    GameObject& fire() const { return *scheme().findChild("Fire"); }
    GameObject& stick() const { return *scheme().findChild("Joystick"); }
    // What a press at the middle of the object reaches, as the touch dispatcher asks.
    GameObject* reached(const GameObject& o) {
        // A miss returns nullptr, so a hidden control with nothing beneath it reads as null rather
        // than as some other object.
        UiHit hit;
        return ui.raycast(root.camera(), screenOf(o), Layers::mask(Layers::kUI), hit) ? hit.object
                                                                                      : nullptr;
    }
    bool onScreen() {
        // Both controls must be the topmost hit at their own middle and the flag must agree; any
        // one alone could hold while the others are wrong.
        return reached(fire()) == &fire() && reached(stick()) == &stick() &&
               !controls.autoHide.hidden();
    }
    int activeScheme() const {
        int found = -1;
        // Gives the highest active index, or -1 if none is on. Hiding must leave the scheme's
        // object active, so the tests expect 4 even while nothing can be pressed.
        for (int i = 0; i < static_cast<int>(controls.controlsList.size()); ++i)
            if (controls.controlsList[static_cast<std::size_t>(i)]->activeSelf()) found = i;
        return found;
    }
    // The queued change is applied by the frame that step runs, so on return the game has already
    // seen it.
    void feedNow(const std::function<void(Input&)>& fn) {
        feed.next(fn);
        step();
    }

    int shots = 0;
};

struct Drive {
    const char* name;
    std::function<void(Input&)> push, letGo;
    bool fires; // else it steers
};

// Each push has a letGo that undoes it completely, as the rounds share one scene. The first entry,
// the Up key, is also used by index in the later tests.
const Drive kDrives[] = {
    {"arrow key", [](Input& in) { in.keyChanged(Key::Up, true); },
     [](Input& in) { in.keyChanged(Key::Up, false); }, false},
    {"fire key", [](Input& in) { in.keyChanged(Key::Space, true); },
     [](Input& in) { in.keyChanged(Key::Space, false); }, true},
    {"pad stick",
     [](Input& in) {
         // The pad connects before its axis moves, and letGo centres the axis before
         // disconnecting, so every change arrives while the pad is there.
         in.padConnectedChanged(true);
         in.padAxisChanged(PadAxis::LeftY, 0.9f);
     },
     [](Input& in) {
         in.padAxisChanged(PadAxis::LeftY, 0);
         in.padConnectedChanged(false);
     },
     false},
    {"pad button",
     [](Input& in) {
         in.padConnectedChanged(true);
         in.padButtonChanged(PadButton::A, true);
     },
     [](Input& in) {
         in.padButtonChanged(PadButton::A, false);
         in.padConnectedChanged(false);
     },
     true},
};

TEST_F(ControlsAutoHideTest, KeysOrAPadHideTheControlsWhichStillDriveAndAPressBringsThemBack) {
    struct Press {
        const char* name;
        int finger; // 0: the mouse
        bool onFire;
    };
    const Press presses[] = {{"mouse on the fire button", 0, true},
                             {"finger on the joystick", 1, false}};
    for (const Drive& d : kDrives)
        for (const Press& p : presses) {
            SCOPED_TRACE(testing::Message() << d.name << ", then " << p.name);
            ASSERT_TRUE(onScreen());
            // Taken while the controls are drawn, as the measure for the hidden frame below.
            const std::size_t shownVertices = ui.verticesLastFrame();

            feedNow(d.push);
            // One more frame with the input still held, so the vertex count belongs to a frame
            // after the one that took the input.
            step();
            EXPECT_TRUE(controls.autoHide.hidden());
            EXPECT_EQ(reached(fire()), nullptr);
            EXPECT_EQ(reached(stick()), nullptr);
            // Fewer vertices show that the controls are no longer drawn, not merely that they
            // ignore presses.
            EXPECT_LT(ui.verticesLastFrame(), shownVertices);
            // Out of sight, the controls still take the keys and the pad.
            if (d.fires)
                EXPECT_TRUE(ShotBTN::isPress);
            else
                EXPECT_GT(Joystick::Instance->impulse, 0.5);
            EXPECT_EQ(activeScheme(), kScheme);
            EXPECT_EQ(Prefs::GetIntPrefs(Prefs::activeControl), kScheme);
            feedNow(d.letGo);
            EXPECT_TRUE(controls.autoHide.hidden()); // letting go does not bring them back

            // The press that brings them back works as any press on that control.
            shots = 0;
            // The joystick is touched 60 units above its middle, so the press alone is already a
            // push up and yDirection must be 1 without any move.
            const Vec2 at = p.onFire ? screenOf(fire()) : screenOf(stick(), {0, 60});
            down(at, p.finger);
            EXPECT_TRUE(onScreen());
            if (p.onFire) {
                EXPECT_TRUE(ShotBTN::isPress);
                EXPECT_EQ(shots, 1);
            } else {
                EXPECT_TRUE(Joystick::Instance->_isPressed);
                EXPECT_EQ(Joystick::Instance->yDirection, 1);
            }
            up(at, p.finger);
            step();
            EXPECT_EQ(activeScheme(), kScheme);
            EXPECT_EQ(Prefs::GetIntPrefs(Prefs::activeControl), kScheme);
        }
}

TEST_F(ControlsAutoHideTest, KeysStillHeldWhenAPressBroughtThemBackDoNotHideThemAgain) {
    feedNow(kDrives[0].push);
    ASSERT_TRUE(controls.autoHide.hidden());
    // The middle of the HUD root lies away from both controls, so this press only brings them
    // back. Up stays held throughout.
    const Vec2 bare = screenOf(root.gameObject());
    down(bare);
    up(bare);
    step();
    EXPECT_TRUE(onScreen());
    feedNow([](Input& in) { in.keyChanged(Key::Left, true); }); // a new key: hidden again
    EXPECT_TRUE(controls.autoHide.hidden());
    feedNow([](Input& in) {
        in.keyChanged(Key::Left, false);
        in.keyChanged(Key::Up, false);
    });
}

TEST_F(ControlsAutoHideTest, HiddenTheyLeaveAPressToTheHudButtonBelowAndComeBackAfterIt) {
    GameObject& o = make("Below", nullptr);
    // Same place as the fire button but at a lower depth, so which of the two gets the press
    // depends only on whether the controls are shown.
    o.setPosition(fire().position());
    auto& s = o.addComponent<AtlasSprite>();
    s.setSpriteName("button");
    s.setSize(320, 320);
    s.depth = 1; // under the fire button's picture
    o.addComponent<UiCollider>();
    int clicks = 0;
    o.addComponent<Button>().clicked.add([&] { ++clicks; });
    step();
    const Vec2 at = screenOf(fire());

    down(at); // shown, the fire button is on top
    up(at);
    step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(shots, 1);

    feedNow(kDrives[0].push);
    feedNow(kDrives[0].letGo);
    ASSERT_TRUE(controls.autoHide.hidden());
    shots = 0;
    down(at);
    EXPECT_TRUE(controls.autoHide.hidden()); // not while the press is on the button
    up(at);
    // The whole press belongs to the lower button: one click, no shot. The controls return in the
    // frame after the release, so they cannot take over a press in progress.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shots, 0);
    step();
    EXPECT_TRUE(onScreen());
}

} // namespace
} // namespace wa::test
