/*
 * Checks how the touch dispatcher turns fingers into messages for the controls under them. In a
 * frame with touches it looks from the HUD camera through each finger, picks the top collider on
 * its layer mask and sends down, stay or end to the handler there. A control that was touched last
 * time but not now hears an exit. The recorders note what arrives, and the tests compare whole
 * message lists, so order and repeats count too.
 */
#include "ControlsFixture.h"

#include "controls/TouchHandler.h"
#include "controls/TouchInput.h"
#include "platform/ui/UiCollider.h"
#include "profile/Layers.h"

#include <string>
#include <vector>

namespace wa::test {
namespace {

// Writes down the messages its control hears.
struct Recorder : Component, TouchHandler {
    // In order of arrival and never emptied, so later expectations repeat the earlier messages.
    std::vector<std::string> heard;
    Vec3 point{0};
    void OnTouchDown(const Vec3& p) override { note("down", p); }
    void OnTouchStay(const Vec3& p) override { note("stay", p); }
    void OnTouchEnd(const Vec3& p) override { note("end", p); }
    void OnTouchExit(const Vec3& p) override { note("exit", p); }
    void note(const char* what, const Vec3& p) {
        heard.emplace_back(what);
        point = p;
    }
};

using Heard = std::vector<std::string>;

class TouchInputTest : public ControlsFixture {
protected:
    // Kept for the tests that change its mask or camera.
    TouchInput& touch = make("Touch").addComponent<TouchInput>();

    Recorder& control(const char* name, Vec2 at, int layer = Layers::kUI,
                      GameObject* parent = nullptr) {
        GameObject& o = make(name, parent, at);
        o.setLayer(layer);
        auto& c = o.addComponent<UiCollider>();
        c.fitWidget = false;
        // Reaches 100 to each side, so controls at -300 and 300 leave an empty gap between them.
        c.size = {200, 200};
        return o.addComponent<Recorder>();
    }
};

TEST_F(TouchInputTest, EachPhaseBecomesItsMessageWithThePointOnTheControl) {
    Recorder& a = control("a", {-300, 0});
    step();
    const Vec2 p = screenOf(a.gameObject(), {20, -30});
    down(p);
    EXPECT_EQ(a.heard, (Heard{"down"}));
    // The point arrives in world space, so the local offset is transformed before comparing.
    EXPECT_NEAR(glm::distance(a.point, a.gameObject().transformPoint({20, -30, 0})), 0, 1e-5);
    step(); // held still
    move(p + Vec2(10, 0));
    up(p + Vec2(10, 0));
    EXPECT_EQ(a.heard, (Heard{"down", "stay", "stay", "end"}));
    step();
    step(); // frames without touches say nothing
    EXPECT_EQ(a.heard.size(), 4u);
}

TEST_F(TouchInputTest, OnlyCollidersOnTheMaskAreTouchedAndTheTopOneWins) {
    Recorder& low = control("low", {0, 0}, Layers::kUI);
    Recorder& high = control("high", {0, 0}, Layers::kMinimap); // drawn later, so on top
    step();
    const Vec2 p = screenOf(low.gameObject());
    down(p);
    up(p);
    EXPECT_EQ(low.heard, (Heard{"down", "end"}));
    // The upper control is off the default mask, so it neither hears the touch nor shields the one
    // below.
    EXPECT_TRUE(high.heard.empty());

    touch.touchInputMask = Layers::mask(Layers::kUI) | Layers::mask(Layers::kMinimap);
    down(p);
    up(p);
    EXPECT_EQ(low.heard, (Heard{"down", "end", "exit"})); // touched last time, not now
    EXPECT_EQ(high.heard, (Heard{"down", "end"}));
}

TEST_F(TouchInputTest, SlidingFromOneControlToAnotherExitsTheFirstAndHoldsTheSecond) {
    Recorder& a = control("a", {-300, 0});
    Recorder& b = control("b", {300, 0});
    step();
    down(screenOf(a.gameObject()));
    move(screenOf(b.gameObject()));
    EXPECT_EQ(a.heard, (Heard{"down", "exit"}));
    // The finger began elsewhere, so this control hears a stay without a down. A handler must be
    // able to start from a stay.
    EXPECT_EQ(b.heard, (Heard{"stay"}));
    move(screenOf(b.gameObject()) + Vec2(400, 0)); // onto empty screen
    EXPECT_EQ(b.heard, (Heard{"stay", "exit"}));
    up(screenOf(b.gameObject()) + Vec2(400, 0));
    // Leaving is told once: the later moves and the lift add nothing to the first control.
    EXPECT_EQ(a.heard.size(), 2u);
}

TEST_F(TouchInputTest, TwoFingersHoldTwoControlsAndLiftSeparately) {
    Recorder& a = control("a", {-300, 0});
    Recorder& b = control("b", {300, 0});
    step();
    // Both fingers land in one frame. Their ids, 0 and 3, need not be consecutive.
    feed.next([&](Input& in) {
        in.touchDown(0, screenOf(a.gameObject()));
        in.touchDown(3, screenOf(b.gameObject()));
    });
    step();
    up(screenOf(b.gameObject()), 3);
    step();
    // The first control hears a stay in the frame that lifts the other finger and another in the
    // frame after. That last frame still has a touch, so it also brings the second control's exit.
    EXPECT_EQ(a.heard, (Heard{"down", "stay", "stay"}));
    EXPECT_EQ(b.heard, (Heard{"down", "end", "exit"})); // the late exit of a lifted finger
}

TEST_F(TouchInputTest, AControlLetGoHearsItsLateExitOnlyWithTheNextTouch) {
    Recorder& a = control("a", {-300, 0});
    step();
    down(screenOf(a.gameObject()));
    up(screenOf(a.gameObject()));
    step();
    // The frame just run had no touches, so the exit is still owed. A handler cannot count on it
    // coming soon after the end.
    EXPECT_EQ(a.heard, (Heard{"down", "end"}));
    down(screenOf(a.gameObject()) + Vec2(600, 0)); // somewhere empty
    EXPECT_EQ(a.heard, (Heard{"down", "end", "exit"}));
    up(screenOf(a.gameObject()) + Vec2(600, 0));
}

TEST_F(TouchInputTest, SwitchedOffHandlersAndControlsHearNothing) {
    Recorder& a = control("a", {0, 0});
    step();
    // Only the handler is off here; its collider can still be hit.
    a.setEnabled(false);
    down(screenOf(a.gameObject()));
    up(screenOf(a.gameObject()));
    EXPECT_TRUE(a.heard.empty());
    a.setEnabled(true);
    a.gameObject().setActive(false); // its collider goes with it
    down(screenOf(a.gameObject()));
    up(screenOf(a.gameObject()));
    EXPECT_TRUE(a.heard.empty());
}

TEST_F(TouchInputTest, RaysStartFromTheHudCameraOnly) {
    Recorder& mine = control("mine", {0, 0});
    UIRoot& other = UIRoot::create(h.scene(), "Other", Layers::kUI, 20); // drawn on top
    Recorder& theirs = control("theirs", {0, 0}, Layers::kUI, &other.gameObject());
    step();
    // Both controls sit at the centre of their own root, so this one pixel fits either camera.
    const Vec2 p = screenOf(mine.gameObject());
    down(p);
    up(p);
    EXPECT_EQ(mine.heard, (Heard{"down", "end"}));
    EXPECT_TRUE(theirs.heard.empty());

    // With the camera changed, the same pixel now reaches the other root's control.
    touch.mainCam2D = other.camera()->gameObject().ref();
    down(p);
    up(p);
    EXPECT_EQ(theirs.heard, (Heard{"down", "end"}));
}

} // namespace
} // namespace wa::test
