/*
 * Checks the control schemes as laid out in the battle HUD: what each one holds, where it sits on
 * screens of several shapes, and how fingers, keys and window events reach it. The base class
 * builds the HUD and measures widgets in screen pixels; a derived one adds the SDL pump, so that
 * taps travel the whole way from event to control. Pedal values are read from VehicleSettings and
 * change over time, so the tests let the engine run before comparing them.
 */
#include "ControlsFixture.h"
#include "support/ScreenRect.h"

#include "controls/Joystick.h"
#include "controls/PedalTouch.h"
#include "controls/ShotBTN.h"
#include "controls/TouchInput.h"
#include "platform/input/SdlInputPump.h"
#include "platform/ui/UiCollider.h"
#include "platform/ui/Widget.h"
#include "platform/vehicle/PedalButton.h"
#include "platform/vehicle/VehicleSettings.h"
#include "scenes/hud/ControlsHud.h"
#include "support/SdlEvents.h"

#include <algorithm>
#include <vector>

namespace wa::test {
namespace {

class ControlsHudTest : public ControlsFixture {
protected:
    Controls& controls = buildControlsHud(root.gameObject());

    GameObject& scheme(int i) const { return *controls.controlsList[static_cast<std::size_t>(i)]; }
    // The screen box of an object's widget.
    Box box(const GameObject& o) const {
        // Two opposite corners of the widget's local rectangle go through the object's transform
        // and the camera. Sorting them by component keeps min below max even if the transform
        // flips an axis; two corners are enough only while the object is not rotated.
        const Widget& w = *o.getComponent<Widget>();
        const Vec2 a = screenAt(o.transformPoint(Vec3(w.rectMin(), 0)));
        const Vec2 b = screenAt(o.transformPoint(Vec3(w.rectMax(), 0)));
        return {glm::min(a, b), glm::max(a, b)};
    }
    // What can be pressed in the active scheme: fire, pedals and a fixed joystick's base.
    std::vector<GameObject*> buttons(int i) const {
        // box() reads a Widget from each object returned here, so whatever is added must carry
        // one.
        std::vector<GameObject*> out;
        std::vector<ShotBTN*> fire;
        std::vector<PedalTouch*> pedals;
        std::vector<Joystick*> sticks;
        scheme(i).getComponentsInChildren(fire);
        scheme(i).getComponentsInChildren(pedals);
        scheme(i).getComponentsInChildren(sticks);
        for (auto* f : fire)
            out.push_back(&f->gameObject());
        for (auto* p : pedals)
            out.push_back(&p->gameObject());
        // A fixed joystick has a base with a lasting place. A floating one appears under the
        // thumb, so its resting Hint stands for it.
        for (auto* j : sticks)
            out.push_back(j->joysticStatic ? j->myJoystick.get()
                                           : j->gameObject().findChild("Hint"));
        return out;
    }
};

TEST_F(ControlsHudTest, EachSchemeHoldsTheControlsOfItsKind) {
    struct Want {
        int sticks, fixedSticks, fire;
        std::vector<PedalKind> pedals;
    };
    // Rows follow the scheme index. Scheme 3 has no gas pedal, since it drives with automatic gas.
    const Want want[kControlSchemeCount] = {
        {1, 0, 1, {}},
        {1, 0, 1, {}},
        {0, 0, 1, {PedalKind::Left, PedalKind::Right, PedalKind::Brake, PedalKind::Gas}},
        {0, 0, 1, {PedalKind::Left, PedalKind::Right, PedalKind::Brake}},
        {1, 1, 1, {}},
        {1, 1, 1, {}},
    };
    // Stops the test before the loop could index past the end of a shorter list.
    ASSERT_EQ(controls.controlsList.size(), static_cast<std::size_t>(kControlSchemeCount));
    for (int i = 0; i < kControlSchemeCount; ++i) {
        SCOPED_TRACE(i);
        std::vector<Joystick*> sticks;
        std::vector<ShotBTN*> fire;
        std::vector<PedalButton*> pedals;
        scheme(i).getComponentsInChildren(sticks, true);
        scheme(i).getComponentsInChildren(fire, true);
        scheme(i).getComponentsInChildren(pedals, true);
        EXPECT_EQ(static_cast<int>(sticks.size()), want[i].sticks);
        int fixed = 0;
        // The flag counts as 0 or 1, so the sum is the number of fixed joysticks.
        for (auto* j : sticks)
            fixed += j->joysticStatic;
        EXPECT_EQ(fixed, want[i].fixedSticks);
        EXPECT_EQ(static_cast<int>(fire.size()), want[i].fire);
        std::vector<PedalKind> kinds;
        for (auto* p : pedals)
            kinds.push_back(p->kind);
        // Compared as whole lists, so the order of the pedals in the hierarchy counts as well as
        // their kinds.
        EXPECT_EQ(kinds, want[i].pedals);
        const auto* type = scheme(i).getComponent<TypeControls>();
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(type->activeKillEnemiesLabel);
        EXPECT_TRUE(type->activeTimerLabel);
    }
}

TEST_F(ControlsHudTest, AtEveryAspectTheControlsStayOnScreenApartAndReachable) {
    // The widths over heights are about 1.78, 1.33 and 2.33, then 1.78 again with twice the
    // pixels, which tells a fault of shape from one of scale.
    const Vec2 screens[] = {{1280, 720}, {960, 720}, {1680, 720}, {2560, 1440}};
    UiModule& ui = *h.engine.service<UiModule>();
    step();
    for (Vec2 size : screens) {
        root.camera()->setScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
        for (int i = 0; i < kControlSchemeCount; ++i) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " scheme " << i);
            controls.ChangeControlOnPauseId(i);
            // A frame passes after the new size and scheme, before anything is measured.
            step();
            const std::vector<GameObject*> all = buttons(i);
            // The inner loop starts at a + 1, so each pair is compared once: scheme 2, with fire
            // and four pedals, gives 10 pairs.
            for (std::size_t a = 0; a < all.size(); ++a) {
                const Box b = box(*all[a]);
                EXPECT_GE(b.min.x, 0);
                EXPECT_GE(b.min.y, 0);
                EXPECT_LE(b.max.x, size.x);
                EXPECT_LE(b.max.y, size.y);
                for (std::size_t k = a + 1; k < all.size(); ++k)
                    EXPECT_FALSE(b.overlaps(box(*all[k])))
                        << all[a]->name() << " and " << all[k]->name();
                // A thumb on the middle of it reaches this control, not another one.
                UiHit hit;
                ASSERT_TRUE(ui.raycast(root.camera(), (b.min + b.max) * 0.5f,
                                       Layers::mask(Layers::kUI), hit));
                // The raycast names the object that holds the collider. Where the measured picture
                // has none of its own, the parent is expected to hold it.
                const GameObject* owner =
                    all[a]->getComponent<UiCollider>() ? all[a] : all[a]->parent();
                EXPECT_EQ(hit.object, owner) << all[a]->name();
            }
        }
    }
}

TEST_F(ControlsHudTest, AThumbAnywhereLowOnItsHalfPicksUpTheFloatingJoystick) {
    step();
    controls.ChangeControlOnPauseId(0); // the right thumb's joystick
    step();
    // Right of the middle of a 1280 pixel wide screen (640) and in its lower half, as y grows
    // upwards.
    const Vec2 spot(1000, 300);
    down(spot);
    Joystick& j = *Joystick::Instance;
    EXPECT_TRUE(j._isPressed);
    EXPECT_TRUE(j.myJoystick->activeSelf());
    // The base must appear under the thumb, to within half a pixel, not at its resting place.
    EXPECT_NEAR(glm::distance(screenAt(j.myJoystick->position()), spot), 0, 0.5f);
    // A drag of 90 pixels straight up is enough for the full impulse of 1.
    move(spot + Vec2(0, 90));
    EXPECT_EQ(j.impulse, 1);
    up(spot + Vec2(0, 90));
    down({300, 300}); // the left half is not this joystick's
    EXPECT_FALSE(j._isPressed);
    up({300, 300});
}

TEST_F(ControlsHudTest, KeysPressThePedalsAsFingersDo) {
    step();
    controls.ChangeControlOnPauseId(2);
    step();
    GameObject& gas = *scheme(2).findChild("Gas");
    GameObject& brake = *scheme(2).findChild("Brake");
    const VehicleSettings& v = VehicleSettings::of(h.engine);
    down(screenOf(gas));
    // A pedal moves towards its end value over time; half a second is enough to reach 1.
    h.run(0.5);
    EXPECT_NEAR(v.pedal(PedalKind::Gas), 1, 1e-5);
    move(screenOf(brake)); // slides onto the brake
    // Short on purpose: the brake has begun to rise and the gas to fall, so only the direction of
    // each is checked.
    h.run(0.1);
    EXPECT_GT(v.pedal(PedalKind::Brake), 0.f);
    EXPECT_LT(v.pedal(PedalKind::Gas), 1.f);
    up(screenOf(brake));
    // After a full second both have fallen to exactly 0, so the keys below start from rest.
    h.run(1);
    EXPECT_EQ(v.pedal(PedalKind::Gas), 0.f);
    EXPECT_EQ(v.pedal(PedalKind::Brake), 0.f);

    queueKey(Key::Up, true);
    h.run(0.5);
    EXPECT_NEAR(v.pedal(PedalKind::Gas), 1, 1e-5);
    // Both changes are queued for the same frame: Up goes as A comes, and the steering pedal must
    // follow.
    queueKey(Key::Up, false);
    queueKey(Key::A, true);
    h.run(0.5);
    EXPECT_NEAR(v.pedal(PedalKind::Left), 1, 1e-5);
    queueKey(Key::A, false);
    step();
}

// Clicks and taps as the window system delivers them: SDL events through the input pump.
class ControlsHudFromSdl : public ControlsHudTest {
protected:
    // Writes to the same Input as the fixture's feeder, so SDL events and fed changes end up in
    // one place.
    SdlInputPump& pump = h.engine.addService(std::make_unique<SdlInputPump>(h.engine, input));
};

TEST_F(ControlsHudFromSdl, AClickOrTapWithinOneFrameFiresOnceAndNudgesThePedal) {
    int shots = 0;
    ShotBTN::isPressShot.add([&] { ++shots; });
    step();
    controls.ChangeControlOnPauseId(2);
    step();
    GameObject& fire = *scheme(2).findChild("Fire");
    GameObject& gas = *scheme(2).findChild("Gas");
    const VehicleSettings& v = VehicleSettings::of(h.engine);
    for (sdl::Pointer via : {sdl::Pointer::Mouse, sdl::Pointer::Finger}) {
        SCOPED_TRACE(sdl::pointerName(via));
        shots = 0;
        // Press and release are both waiting before the frame starts, so the control never sees a
        // frame with the pointer held down.
        ASSERT_TRUE(sdl::pushTap(via, screenOf(fire)));
        step();
        EXPECT_TRUE(ShotBTN::isPress); // for the weapons' poll in this frame
        h.run(0.5);
        EXPECT_EQ(shots, 1);
        EXPECT_FALSE(ShotBTN::isPress);

        ASSERT_TRUE(sdl::pushTap(via, screenOf(gas)));
        // The pedal rises and falls back within these frames, so the peak is kept; the last value
        // alone would be 0 whether or not the tap had any effect.
        float most = 0;
        for (int f = 0; f < 30; ++f) {
            step();
            most = std::max(most, v.pedal(PedalKind::Gas));
        }
        EXPECT_GT(most, 0.f);
        EXPECT_EQ(v.pedal(PedalKind::Gas), 0.f);
    }
}

} // namespace
} // namespace wa::test
