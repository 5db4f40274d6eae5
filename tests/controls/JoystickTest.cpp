/*
 * Drives the joystick with simulated touches, keys and pad input, and checks what it offers the
 * game: push strength, sideways share, directions, knob and base. The fixture adds the dispatcher
 * that carries touches to the joystick; each test then builds one with `stick()`, steps a frame
 * and sends touches. Positions are written in radii and turned into screen pixels by `at()`, while
 * `knobRel()` turns the knob's place back into radii. The joystick also registers itself in a
 * static `Instance`, so switching it on and off is tested as well as pushing it.
 */
#include "ControlsFixture.h"

#include "controls/Joystick.h"
#include "controls/TouchInput.h"
#include "platform/ui/UiCollider.h"

#include <functional>
#include <optional>

namespace wa::test {
namespace {

constexpr float kRadiusPx = 90; // the default radius, 0.25 HUD units, at 720 pixels high

class JoystickTest : public ControlsFixture {
protected:
    JoystickTest() { make("Touch").addComponent<TouchInput>(); }

    // A joystick at `at` (virtual pixels) with a wide touch area, its base and knob.
    Joystick& stick(bool fixed, Vec2 at = {-300, -100}) {
        GameObject& o = make("Joystick", nullptr, at);
        auto& area = o.addComponent<UiCollider>();
        // With `fitWidget` off the collider keeps the size given here. The area must reach past
        // three radii, the farthest a thumb goes in the table below, and end before five, where
        // the slide-off test expects the thumb to leave it.
        area.fitWidget = false;
        area.size = {600, 600};
        Joystick& j = o.addComponent<Joystick>();
        j.joysticStatic = fixed;
        GameObject& base = make("Base", &o);
        j.myJoystick = base.ref();
        j.stick = make("Knob", &base).ref();
        // A floating joystick starts with its base hidden, so a test can tell that the touch
        // itself showed it.
        if (!fixed) base.setActive(false);
        return j;
    }
    // Screen pixel at `rel` radii from the joystick's origin.
    Vec2 at(const Joystick& j, Vec2 rel) const {
        // Up is positive: a `rel` of (0, -0.5) is 45 pixels below the origin.
        return screenOf(j.gameObject()) + rel * kRadiusPx;
    }
    // Knob offset from `centre` (screen pixels), in radii.
    Vec2 knobRel(const Joystick& j, Vec2 centre) const {
        // The caller gives the centre because a floating joystick's centre is where the thumb
        // landed, not its own position.
        return (screenAt(j.stick->position()) - centre) / kRadiusPx;
    }
};

// One push and the values it must leave. A direction is the sign of the push on that axis, and
// zero counts as +1, so a push straight down gives `xDirection` 1 and `yDirection` -1.
struct StickCase {
    bool fixed;
    Vec2 start, to; // radii from the joystick's origin: where the thumb lands, then moves
    // `impulse` is the length of the push held to 1, and `xImpulse` is its x part held to -1..1 on
    // its own. For a push of (1.2, 1.6) the length is 2, so `impulse` is 1 and `xImpulse` is 1,
    // though the knob stops at (0.6, 0.8).
    double impulse, xImpulse;
    int xDirection, yDirection;
    Vec2 knob; // radii from the joystick's centre
};

TEST_F(JoystickTest, KnobPushFollowsTheThumbUpToTheRadius) {
    const StickCase cases[] = {
        // Floating: the centre is where the thumb landed.
        {false, {1, 1}, {1, 1}, 0, 0, 1, 1, {0, 0}},
        {false, {1, 1}, {1.5f, 1}, 0.5, 0.5, 1, 1, {0.5f, 0}},
        {false, {0, 0}, {0, -0.5f}, 0.5, 0, 1, -1, {0, -0.5f}},
        {false, {0, 0}, {0.3f, 0.4f}, 0.5, 0.3, 1, 1, {0.3f, 0.4f}},
        {false, {0, 0}, {-1, 0}, 1, -1, -1, 1, {-1, 0}},         // on the rim
        {false, {0, 0}, {-2, 0}, 1, -1, -1, 1, {-1, 0}},         // beyond: held at the rim
        {false, {0, 0}, {1.2f, 1.6f}, 1, 1, 1, 1, {0.6f, 0.8f}}, // clamped along the push
        {false, {-1, -1}, {-1, -2}, 1, 0, 1, -1, {0, -1}},       // anywhere on the area
        // Static: the centre is the joystick itself, wherever the thumb lands.
        {true, {0.5f, 0}, {0.5f, 0}, 0.5, 0.5, 1, 1, {0.5f, 0}},
        {true, {2, 2}, {0, -3}, 1, 0, 1, -1, {0, -1}},
        {true, {0, 0}, {0, 0}, 0, 0, 1, 1, {0, 0}},
    };
    for (const StickCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.fixed ? "static " : "floating ") << c.start.x << ","
                                        << c.start.y << " -> " << c.to.x << "," << c.to.y);
        Joystick& j = stick(c.fixed);
        step();
        down(at(j, c.start));
        // When both points are equal the values must come from the landing alone, with no move to
        // help.
        if (c.to != c.start) move(at(j, c.to));
        EXPECT_TRUE(j._isPressed);
        EXPECT_NEAR(j.impulse, c.impulse, 1e-4);
        EXPECT_NEAR(j.xImpulse, c.xImpulse, 1e-4);
        EXPECT_EQ(j.xDirection, c.xDirection);
        EXPECT_EQ(j.yDirection, c.yDirection);
        const Vec2 centre = at(j, c.fixed ? Vec2(0) : c.start);
        const Vec2 knob = knobRel(j, centre);
        EXPECT_NEAR(knob.x, c.knob.x, 1e-3);
        EXPECT_NEAR(knob.y, c.knob.y, 1e-3);
        // Lifting the finger and destroying the joystick leaves the next case with neither a held
        // touch nor a second joystick.
        up(at(j, c.to));
        h.scene().destroy(j.gameObject());
        step();
    }
}

TEST_F(JoystickTest, FloatingBaseJumpsToTheThumbAndHidesWhenLetGo) {
    Joystick& j = stick(false);
    step();
    const Vec2 land = at(j, {-1, 1});
    down(land);
    EXPECT_TRUE(j.myJoystick->activeSelf());
    EXPECT_TRUE(j.stick->activeInHierarchy());
    EXPECT_NEAR(glm::distance(screenAt(j.myJoystick->position()), land), 0, 1e-2);
    // 45 pixels to the left is half a radius, which gives the `xImpulse` of -0.5 expected below.
    // Release clears `impulse` and both directions but not `xImpulse`, so a reader must not take
    // `xImpulse` alone as a sign of a push.
    move(land + Vec2(-kRadiusPx * 0.5f, 0));
    up(land + Vec2(-kRadiusPx * 0.5f, 0));
    EXPECT_FALSE(j.myJoystick->activeSelf());
    EXPECT_FALSE(j._isPressed);
    EXPECT_EQ(j.impulse, 0);
    EXPECT_EQ(j.xDirection, 0);
    EXPECT_EQ(j.yDirection, 0);
    EXPECT_NEAR(j.xImpulse, -0.5, 1e-4); // kept from the last push
}

// Lifting and sliding off both end the push, but only lifting moves the knob back.
TEST_F(JoystickTest, StaticKnobGoesHomeOnReleaseButStaysWhenTheThumbSlidesOff) {
    Joystick& j = stick(true);
    step();
    EXPECT_TRUE(j.myJoystick->activeSelf()); // a static joystick is always shown
    down(at(j, {0, 0}));
    move(at(j, {0, 2}));
    up(at(j, {0, 2}));
    // The knob is a child of the base, so a local position of zero is the centre.
    EXPECT_EQ(j.stick->localPosition(), Vec3(0));
    EXPECT_TRUE(j.myJoystick->activeSelf());

    down(at(j, {0, 0}));
    // Two radii is still on the touch area, so the knob is held at the rim. The exit that follows
    // leaves it there, which is why its x is 1 below and not 5.
    move(at(j, {2, 0}));
    move(at(j, {5, 0})); // off the touch area: the dispatcher says the thumb left
    EXPECT_FALSE(j._isPressed);
    EXPECT_EQ(j.impulse, 0);
    EXPECT_EQ(j.yDirection, 0);
    const Vec2 knob = knobRel(j, at(j, {0, 0}));
    EXPECT_NEAR(knob.x, 1, 1e-3);
    up(at(j, {5, 0}));
}

TEST_F(JoystickTest, FirstSwitchedOnRegistersAndSwitchingOffUnregisters) {
    Joystick& a = stick(true, {-300, 0});
    Joystick& b = stick(true, {300, 0});
    step();
    EXPECT_EQ(Joystick::Instance.get(), &a);
    a.gameObject().setActive(false);
    // The second joystick is still on but does not take over by itself. It registers only when it
    // is switched on while `Instance` is empty, hence the off and on below.
    EXPECT_FALSE(Joystick::Instance);
    b.gameObject().setActive(false);
    b.gameObject().setActive(true);
    EXPECT_EQ(Joystick::Instance.get(), &b);
}

TEST_F(JoystickTest, SwitchedOffInMidPushItComesBackReleased) {
    Joystick& j = stick(true);
    step();
    down(at(j, {0, 1}));
    EXPECT_EQ(j.impulse, 1);
    j.gameObject().setActive(false);
    // The finger lifts while the joystick is off and cannot hear it, so no release message will
    // ever clear the push. The joystick has to drop it by itself.
    up(at(j, {0, 1}));
    j.gameObject().setActive(true);
    step();
    EXPECT_EQ(j.impulse, 0);
    EXPECT_EQ(j.yDirection, 0);
    EXPECT_FALSE(j._isPressed);
}

// Keys and pads push the knob as a thumb at the same place would.
struct DeviceCase {
    const char* name;
    // Puts the device into its held state when given true and back to rest when given false.
    std::function<void(Input&, bool)> hold;
    std::optional<Vec2> thumb; // radii from the centre; none: nothing pushed
};

// Each case records what the device gives, lets the device go, then puts a real touch at the
// matching place and compares the two. The touch is the reference, so no numbers are repeated
// here.
TEST_F(JoystickTest, KeyboardAndGamepadGiveTheValuesOfATouch) {
    auto key = [](Key k) { return [k](Input& in, bool on) { in.keyChanged(k, on); }; };
    auto keys = [](Key a, Key b) {
        return [a, b](Input& in, bool on) {
            in.keyChanged(a, on);
            in.keyChanged(b, on);
        };
    };
    auto pad = [](PadAxis axis, float value) {
        return [axis, value](Input& in, bool on) {
            // The pad is reported connected with each change, so a pad case does not depend on an
            // earlier one.
            in.padConnectedChanged(true);
            in.padAxisChanged(axis, on ? value : 0);
        };
    };
    auto padButton = [](PadButton b) {
        return [b](Input& in, bool on) {
            in.padConnectedChanged(true);
            in.padButtonChanged(b, on);
        };
    };
    // The travel beyond the dead zone of 0.15 is stretched to the full 0..1, so a stick at 0.5
    // pushes 0.35 / 0.85, about 0.41 radii.
    const float share = (0.5f - 0.15f) / 0.85f; // half a stick past the dead zone
    const DeviceCase cases[] = {
        {"up", key(Key::Up), Vec2(0, 1)},
        {"W", key(Key::W), Vec2(0, 1)},
        {"right", key(Key::Right), Vec2(1, 0)},
        {"down", key(Key::Down), Vec2(0, -1)},
        {"up+left", keys(Key::Up, Key::Left), Vec2(-1, 1)},
        {"S+D", keys(Key::S, Key::D), Vec2(1, -1)},
        {"pad stick half right", pad(PadAxis::LeftX, 0.5f), Vec2(share, 0)},
        {"pad stick half down", pad(PadAxis::LeftY, -0.5f), Vec2(0, -share)},
        {"pad stick in the dead zone", pad(PadAxis::LeftX, 0.1f), std::nullopt},
        {"pad left trigger", pad(PadAxis::LeftTrigger, 1), Vec2(0, -1)},
        {"pad left trigger barely", pad(PadAxis::LeftTrigger, 0.2f), std::nullopt},
        {"pad D-pad up", padButton(PadButton::DpadUp), Vec2(0, 1)},
    };
    Joystick& j = stick(true);
    step();
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(c.name);
        feed.next([&c](Input& in) { c.hold(in, true); });
        step();
        // Copied now, because the release in the next frame and the comparison touch overwrite the
        // joystick's fields.
        const double impulse = j.impulse, xImpulse = j.xImpulse;
        const int xDir = j.xDirection, yDir = j.yDirection;
        const bool pressed = j._isPressed;
        const Vec3 knob = j.stick->position();
        feed.next([&c](Input& in) { c.hold(in, false); });
        step();
        // Inside the dead zone there is no thumb position to compare with, so it is enough that
        // nothing was pushed.
        if (!c.thumb) {
            EXPECT_FALSE(pressed);
            EXPECT_EQ(impulse, 0);
            continue;
        }
        EXPECT_TRUE(pressed);
        down(at(j, *c.thumb));
        EXPECT_NEAR(impulse, j.impulse, 1e-4);
        EXPECT_NEAR(xImpulse, j.xImpulse, 1e-4);
        EXPECT_EQ(xDir, j.xDirection);
        EXPECT_EQ(yDir, j.yDirection);
        EXPECT_NEAR(glm::distance(knob, j.stick->position()), 0, 1e-4);
        up(at(j, *c.thumb));
        EXPECT_EQ(j.impulse, 0); // and let go again, as the key was
    }
}

TEST_F(JoystickTest, AThumbWinsOverHeldKeys) {
    Joystick& j = stick(true);
    step();
    queueKey(Key::Right, true);
    step();
    EXPECT_NEAR(j.xImpulse, 1, 1e-4);
    down(at(j, {0, 1}));
    // The key is still down in this further frame, so the thumb must win in each frame and not
    // just on landing.
    step();
    EXPECT_NEAR(j.xImpulse, 0, 1e-4);
    EXPECT_EQ(j.yDirection, 1);
    up(at(j, {0, 1}));
    step();
    EXPECT_NEAR(j.xImpulse, 1, 1e-4); // the key still held pushes again
    EXPECT_TRUE(j._isPressed);
}

} // namespace
} // namespace wa::test
