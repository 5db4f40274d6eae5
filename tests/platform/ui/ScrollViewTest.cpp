/*
 * Checks how a clipped strip of entries scrolls when it is dragged, flung, centred on an entry or
 * wrapped around. The fixture builds a view with a grid of entries below it; a test then presses,
 * moves and releases the pointer, or shifts the content from code, and measures where the entries
 * end up. Momentum, spring-back and centring take time, so the tests run further frames after a
 * release before they measure. The last fixture sends SDL events through the input pump instead of
 * calling the pointer helpers.
 */
#include "UiTestKit.h"

#include "platform/input/SdlInputPump.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiCollider.h"
#include "platform/ui/WrapContent.h"
#include "support/SdlEvents.h"

#include <cmath>
#include <vector>

namespace wa::test {
namespace {

// A horizontal strip: a clipped view 600×200 with a grid of `n` entries 320 apart.
class Strip : public UiFixture {
protected:
    // Null until build() has run, so a test calls build() before anything else.
    ScrollView* view = nullptr;
    GameObject* grid = nullptr;
    std::vector<GameObject*> entries;

    // Meant to be called once per test, as entries are appended to the list. With buttons, the
    // entries get colliders of their own, so a press lands on an entry lying over the view's
    // collider.
    void build(int n, bool withButtons = false) {
        GameObject& v = make("view");
        auto& p = v.addComponent<Panel>();
        p.clipping = true;
        p.clipSize = {600, 200};
        v.addComponent<Widget>().setSize(600, 200);
        v.addComponent<UiCollider>();
        view = &v.addComponent<ScrollView>();
        grid = &make("grid", &v);
        // Entry i sits at 320 * i and is 160 wide, which leaves gaps of 160. Three entries span
        // 800 units, more than the 600 of the view.
        for (int i = 0; i < n; ++i) {
            GameObject& e = make(("entry" + std::to_string(i)).c_str(), grid,
                                 {320.f * static_cast<float>(i), 0});
            e.addComponent<AtlasSprite>().setSpriteName("weapon_saw");
            e.getComponent<AtlasSprite>()->setSize(160, 100);
            if (withButtons) {
                e.addComponent<UiCollider>();
                e.addComponent<Button>();
            }
            entries.push_back(&e);
        }
        step();
    }
    // Distance of an entry from the view's centre, in the view's units.
    float offCentre(const GameObject& e) const {
        // Going through the view's own transform takes out the scale of the UI root, so results
        // compare directly with sizes such as 320 or 260.
        return view->gameObject().inverseTransformPoint(e.position()).x;
    }
    // The number of steps sets the speed at release: 240 in 4 steps is 60 a move, 300 in 30 steps
    // is 10. The last move lands exactly on the end point, so the release adds no motion.
    void drag(Vec2 from, Vec2 to, int steps = 6) {
        down(from);
        for (int i = 1; i <= steps; ++i)
            move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        up(to);
    }
};

TEST_F(Strip, DragMovesTheContentAlongItsAxisOnly) {
    build(3);
    // Without this the view could pull the content back to its bounds and change the offset being
    // measured.
    view->restrictWithinPanel = false;
    const Vec2 c = screenOf(view->gameObject());
    drag(c, c + Vec2(-200, 80));
    EXPECT_NEAR(view->offset().x, -200, 1e-3f);
    EXPECT_EQ(view->offset().y, 0);
    // World positions include the root's scale. Unchanged spacing shows that the entries moved as
    // one.
    EXPECT_NEAR(entries[1]->position().x - entries[0]->position().x,
                320 * root.gameObject().localScale().x, 1e-5f);
}

TEST_F(Strip, MomentumCarriesOnAfterReleaseThenStops) {
    build(6);
    view->restrictWithinPanel = false;
    const Vec2 c = screenOf(view->gameObject());
    drag(c, c + Vec2(-240, 0), 4);
    const float atRelease = view->offset().x;
    h.run(3);
    EXPECT_LT(view->offset().x, atRelease - 20); // kept going in the same direction
    const float rest = view->offset().x;
    h.run(1);
    // Exact equality: the motion must stop altogether and not creep on in ever smaller amounts.
    EXPECT_EQ(view->offset().x, rest);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(Strip, ReleasedContentSpringsBackInsideTheView) {
    build(3);
    const Vec2 c = screenOf(view->gameObject());
    drag(c, c + Vec2(400, 0)); // pull the first entry far to the right
    h.run(2);
    Vec2 cmin, cmax;
    ASSERT_TRUE(view->contentBounds(cmin, cmax));
    // The view is 600 wide around its centre, so its left edge is at -300. The content is wider
    // than the view, so it can rest against that edge.
    EXPECT_NEAR(cmin.x, -300, 1); // content's left edge back at the view's left edge
}

TEST_F(Strip, CentreOnChildPicksTheNearestEntryAfterADrag) {
    build(5);
    auto& centre = grid->addComponent<CenterOnChild>();
    std::vector<GameObject*> reported;
    centre.centered.add([&](GameObject* e) { reported.push_back(e); });
    step();
    h.run(1);
    // Nothing has been dragged yet: adding the component is enough to centre the nearest entry.
    EXPECT_EQ(centre.centeredObject(), entries[0]);
    EXPECT_NEAR(offCentre(*entries[0]), 0, 0.5f);

    const Vec2 c = screenOf(view->gameObject());
    // After 300 of the 320 units, entry 1 is about 20 from the centre and entry 0 about 300.
    drag(c, c + Vec2(-300, 0), 30); // slow drag: little momentum, ends near entry 1
    h.run(2);
    EXPECT_EQ(centre.centeredObject(), entries[1]);
    EXPECT_NEAR(offCentre(*entries[1]), 0, 0.5f);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), entries[1]);

    centre.centerOn(entries[3]); // on request, from code
    h.run(2);
    EXPECT_EQ(centre.centeredObject(), entries[3]);
    EXPECT_NEAR(offCentre(*entries[3]), 0, 0.5f);
}

TEST_F(Strip, WrappingGridRepeatsEndlesslyInBothDirections) {
    build(4);
    auto& wrap = grid->addComponent<WrapContent>();
    // Replaces the spacing of 320 from build(). Four entries then make a cycle of 1040 units, so
    // none needs to be more than 520 from the centre.
    wrap.itemSize = 260;
    step();
    // A single shift of 2340 units is more than two whole cycles, so the wrapping must cope with
    // several cycles at once.
    view->moveRelative({-260 * 9, 0}); // nine entries to the left
    step();
    for (GameObject* e : entries)
        EXPECT_LE(std::abs(offCentre(*e)), 2 * 260 + 0.5f);
    // Still 260 apart in cyclic order: each entry sits one step after the previous.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Neighbours differ by 260, except for the pair where the cycle closes: from the rightmost
        // entry back to the leftmost is 260 - 1040 = -780.
        const float d = offCentre(*entries[(i + 1) % entries.size()]) - offCentre(*entries[i]);
        EXPECT_TRUE(std::abs(d - 260) < 0.5f || std::abs(d + 260 * 3) < 0.5f) << i << " " << d;
    }
    // Nine steps left of entry 0 is entry 1 (9 mod 4), now at the centre.
    EXPECT_NEAR(offCentre(*entries[1]), 0, 0.5f);
    // Nine steps left and thirteen right make four to the right, one full cycle, so entry 0 is
    // back at the centre.
    view->moveRelative({260 * 13, 0});
    step();
    EXPECT_NEAR(offCentre(*entries[0]), 0, 0.5f);
}

TEST_F(Strip, ADragThatScrollsIsNoClickOnTheEntry) {
    build(3, true);
    view->restrictWithinPanel = false;
    int clicks = 0;
    entries[0]->getComponent<Button>()->clicked.add([&] { ++clicks; });
    const Vec2 p = screenOf(*entries[0]);
    down(p);
    up(p);
    EXPECT_EQ(clicks, 1);
    drag(p, p + Vec2(-100, 0));
    // A drag of no length is a press and release on the spot. The position is asked for again
    // because the drag before it moved the entry.
    drag(screenOf(*entries[0]), screenOf(*entries[0]) + Vec2(0, 0));
    EXPECT_EQ(clicks, 2); // the scrolling drag did not click; the tap after it did
}

class StripFromSdl : public Strip {
protected:
    // Base members are ready before this one, so the pump can be built on the fixture's engine and
    // input.
    SdlInputPump& pump = h.engine.addService(std::make_unique<SdlInputPump>(h.engine, input));
};

TEST_F(StripFromSdl, AClickOrTapWithinOneFrameClicksTheEntryAndLeavesTheContentInPlace) {
    build(3, true);
    view->restrictWithinPanel = false;
    int clicks = 0;
    entries[1]->getComponent<Button>()->clicked.add([&] { ++clicks; });
    view->moveRelative({-320, 0}); // entry 1 in the middle
    step();
    // The reference for both pointers. A tap that scrolled the content, even through momentum
    // during the half second below, would show as a distance from it.
    const Vec3 at = grid->position();
    for (sdl::Pointer via : {sdl::Pointer::Mouse, sdl::Pointer::Finger}) {
        SCOPED_TRACE(sdl::pointerName(via));
        // Counting from here demands exactly one click per tap, whichever pointer made it.
        const int before = clicks;
        ASSERT_TRUE(sdl::pushTap(via, screenOf(*entries[1])));
        h.run(0.5);
        EXPECT_EQ(clicks, before + 1);
        EXPECT_NEAR(glm::distance(grid->position(), at), 0, 1e-4f);
    }
}

} // namespace
} // namespace wa::test
