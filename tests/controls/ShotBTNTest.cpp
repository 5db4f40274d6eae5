/*
 * Checks the fire button, which keeps a static pressed state and raises one static event in each
 * frame it fires and another in each frame it is released. A finger, a key or the pad can hold it,
 * and a rule installed by the fixture tells it whether the player's car is wrecked. Every `down`,
 * `move`, `up` and `step` runs a frame, so tests count events by wrapping those calls in
 * `counted()`.
 */
#include "ControlsFixture.h"

#include "controls/ControlsHooks.h"
#include "controls/ShotBTN.h"
#include "controls/TouchInput.h"
#include "platform/ui/UiCollider.h"

#include <functional>

namespace wa::test {
namespace {

class ShotBTNTest : public ControlsFixture {
protected:
    ShotBTNTest() {
        make("Touch").addComponent<TouchInput>();
        ShotBTN::isPressShot.add([this] { ++shots; });
        ShotBTN::isEndPressShot.add([this] { ++ends; });
        // The rule reads `wrecked` each time it is asked, so a test wrecks or restores the car
        // just by changing the flag.
        destroyedRule =
            ControlsHooks::of(h.engine).playerCarDestroyed.install([this] { return wrecked; });
    }
    HookToken destroyedRule;
    ShotBTN& makeFire() {
        GameObject& o = make("Fire", nullptr, {400, -200});
        o.addComponent<UiCollider>(); // with no widget: its own 100 × 100 square
        return o.addComponent<ShotBTN>();
    }
    // Made by a member initialiser, so the button exists before the constructor body adds the
    // dispatcher and the listeners.
    ShotBTN& fire = makeFire();
    Vec2 on() const { return screenOf(fire.gameObject()); }
    // The button reaches 50 to each side, so 300 to the left is well clear of it.
    Vec2 off() const { return on() + Vec2(-300, 0); }
    // Zeroes both counters first, so only events from the given frames are counted.
    void counted(const std::function<void()>& frame) {
        shots = ends = 0;
        frame();
    }

    int shots = 0, ends = 0;
    bool wrecked = false;
};

TEST_F(ShotBTNTest, AHeldFingerFiresEveryFrameAndLiftingReleases) {
    step();
    counted([&] { down(on()); });
    EXPECT_TRUE(ShotBTN::isPress);
    EXPECT_TRUE(fire.mobilePress);
    EXPECT_EQ(shots, 1);
    // Three frames, three shots: a small move inside the square counts as holding.
    counted([&] {
        step();
        step();
        move(on() + Vec2(10, 10));
    });
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(ends, 0);
    counted([&] { up(on()); });
    EXPECT_FALSE(ShotBTN::isPress);
    EXPECT_FALSE(fire.mobilePress);
    // At least one, because the touch message and the button's own frame may both report the
    // release.
    EXPECT_GE(ends, 1);
    EXPECT_EQ(shots, 0);
}

TEST_F(ShotBTNTest, ReleasedButtonRepeatsTheReleaseOnlyWhileSomeoneListensToShots) {
    step();
    counted([&] {
        step();
        step();
    });
    EXPECT_EQ(ends, 2);
    // The release listener stays, yet it hears nothing once the shot event has no listeners.
    ShotBTN::isPressShot.clear();
    counted([&] {
        step();
        step();
    });
    EXPECT_EQ(ends, 0);
}

TEST_F(ShotBTNTest, SlidingOffTheButtonReleasesIt) {
    step();
    down(on());
    counted([&] { move(off()); });
    EXPECT_FALSE(ShotBTN::isPress);
    EXPECT_FALSE(fire.mobilePress);
    EXPECT_GE(ends, 1);
    counted([&] { step(); }); // the finger still down elsewhere does not fire
    EXPECT_EQ(shots, 0);
    up(off());
}

TEST_F(ShotBTNTest, AWreckedPlayerCarCannotFireUntilItIsBack) {
    step();
    wrecked = true;
    counted([&] {
        down(on());
        step();
    });
    EXPECT_FALSE(ShotBTN::isPress);
    EXPECT_EQ(shots, 0);
    EXPECT_GE(ends, 2); // the touch and the frame both release

    wrecked = false; // the car is reset; the finger still held fires again
    // No new press is needed: the finger never left, and holding is enough to fire.
    counted([&] { step(); });
    EXPECT_TRUE(ShotBTN::isPress);
    EXPECT_EQ(shots, 1);

    wrecked = true; // destroyed while firing: released in that frame
    counted([&] { step(); });
    EXPECT_FALSE(ShotBTN::isPress);
    EXPECT_FALSE(fire.mobilePress);
    up(on());
}

// Called directly with no frame in between, so exactly one release is counted. With the car intact
// the call changes nothing.
TEST_F(ShotBTNTest, DestroyPlayerStateReleasesOnlyAWreck) {
    step();
    down(on());
    fire.DestroyPlayerState();
    EXPECT_TRUE(ShotBTN::isPress);
    wrecked = true;
    counted([&] { fire.DestroyPlayerState(); });
    EXPECT_FALSE(ShotBTN::isPress);
    EXPECT_FALSE(fire.mobilePress);
    EXPECT_EQ(ends, 1);
    up(on());
}

TEST_F(ShotBTNTest, KeysAndPadFireWhenNoFingerHoldsTheButton) {
    struct Device {
        const char* name;
        std::function<void(Input&, bool)> hold;
        bool fires;
    };
    // The trigger needs a real pull: 0.8 fires and 0.1 does not. L stands for a key that is not
    // bound to firing.
    const Device devices[] = {
        {"T", [](Input& in, bool on) { in.keyChanged(Key::T, on); }, true},
        {"space", [](Input& in, bool on) { in.keyChanged(Key::Space, on); }, true},
        {"pad A",
         [](Input& in, bool on) {
             in.padConnectedChanged(true);
             in.padButtonChanged(PadButton::A, on);
         },
         true},
        {"pad right trigger",
         [](Input& in, bool on) {
             in.padConnectedChanged(true);
             in.padAxisChanged(PadAxis::RightTrigger, on ? 0.8f : 0);
         },
         true},
        {"pad right trigger barely",
         [](Input& in, bool on) {
             in.padConnectedChanged(true);
             in.padAxisChanged(PadAxis::RightTrigger, on ? 0.1f : 0);
         },
         false},
        {"L", [](Input& in, bool on) { in.keyChanged(Key::L, on); }, false},
    };
    step();
    for (const Device& d : devices) {
        SCOPED_TRACE(d.name);
        feed.next([&d](Input& in) { d.hold(in, true); });
        counted([&] {
            step();
            step();
        });
        EXPECT_EQ(ShotBTN::isPress, d.fires);
        // Over two frames a firing device gives two shots and no release, and any other gives two
        // releases and no shot.
        EXPECT_EQ(shots, d.fires ? 2 : 0);
        EXPECT_EQ(ends, d.fires ? 0 : 2);
        // Let go before the next device, or its hold would make that one appear to fire.
        feed.next([&d](Input& in) { d.hold(in, false); });
        step();
        EXPECT_FALSE(ShotBTN::isPress);
    }
}

TEST_F(ShotBTNTest, AFingerOnTheButtonOverridesTheKeyAndItsReleaseStillFiresByKey) {
    step();
    queueKey(Key::T, true);
    // The key queued above and the finger arrive in the same frame.
    down(on());
    EXPECT_TRUE(fire.mobilePress);
    up(on()); // the finger's release wins in its frame ...
    EXPECT_FALSE(ShotBTN::isPress);
    counted([&] { step(); }); // ... and the held key fires again from the next
    EXPECT_TRUE(ShotBTN::isPress);
    EXPECT_EQ(shots, 1);
    queueKey(Key::T, false);
    step();
}

TEST_F(ShotBTNTest, AWeaponClearingIsPressSeesItSetAgainWhileHeld) {
    step();
    down(on());
    // `isPress` is open to writing from outside, so the button must set it again in each held
    // frame and not just on the press.
    ShotBTN::isPress = false; // a rocket launcher after its shot
    step();
    EXPECT_TRUE(ShotBTN::isPress);
    up(on());
}

TEST_F(ShotBTNTest, SwitchedOffWhileHeldItLeavesNothingHeld) {
    step();
    down(on());
    fire.gameObject().setActive(false);
    // Checked without running a frame: switching off has to clear the state at once, since a
    // button that is off gets no release message.
    EXPECT_FALSE(ShotBTN::isPress);
    EXPECT_FALSE(fire.mobilePress);
    up(on());
}

} // namespace
} // namespace wa::test
