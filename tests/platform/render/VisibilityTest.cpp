/*
 * Checks which mesh renderers count as seen by the cameras, and what the objects carrying them are
 * told when that changes. Each test places cameras and cubes in the fixture's scene, changes a
 * position or a setting, and runs at least one frame before it looks at the result.
 * VisibilityCounts tallies the notifications a cube receives, while isVisible() and the render
 * statistics give the renderer's own view. One enabled camera that has the cube in view and draws
 * its layer is enough to keep it visible.
 */
#include "RenderFixture.h"

namespace wa {
namespace {

using test::VisibilityCounts;
using VisibilityTest = test::RenderFixture;

TEST_F(VisibilityTest, LeavingAndEnteringTheViewRaisesEachNotificationOnce) {
    addCamera({0, 0, 0}, {0, 0, 1});
    VisibilityCounts n;
    GameObject& cube = addCube({0, 0, 10}, &n);
    h.step();
    EXPECT_EQ(n.visible, 1);
    EXPECT_TRUE(cube.getComponent<MeshRenderer>()->isVisible());
    // Half a second spans many frames, so a count that stays at 1 shows that the change is
    // reported and not the state in each frame.
    h.run(0.5);
    EXPECT_EQ(n.visible, 1);
    EXPECT_EQ(n.invisible, 0);

    cube.setPosition({0, 0, -10}); // behind the camera
    h.run(0.5);
    EXPECT_EQ(n.invisible, 1);
    EXPECT_FALSE(cube.getComponent<MeshRenderer>()->isVisible());

    cube.setPosition({0, 0, 10});
    h.run(0.5);
    EXPECT_EQ(n.visible, 2);
    EXPECT_EQ(n.invisible, 1);
}

TEST_F(VisibilityTest, WhereTheBoundsLieDecides) {
    Camera& cam = addCamera({0, 0, 0}, {0, 0, 1});
    cam.farClip = 100;
    // With 30 degrees between the view's axis and its top edge at 16:9, the half width at depth 10
    // is 10 * 0.577 * 16 / 9 = 10.26. The left edge case therefore has its centre outside, at x =
    // -10.66, with only the cube's side reaching in. The half height there is 5.77, which leaves y
    // = 7 out of view.
    struct Case {
        const char* where;
        Vec3 position;
        bool seen;
    } cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"past the far plane", {0, 0, 101}, false},
        {"straddling the far plane", {0, 0, 100.3f}, true},
        {"far to the side", {40, 0, 10}, false},
        {"mostly outside the left edge",
         {-(10 * std::tan(glm::radians(30.f)) * 16 / 9) - 0.4f, 0, 10},
         true},
        {"above the top", {0, 7, 10}, false},
        {"inside the near plane", {0, 0, 0.1f}, true},
    };
    for (const auto& c : cases) {
        VisibilityCounts n;
        GameObject& cube = addCube(c.position, &n);
        h.step();
        EXPECT_EQ(cube.getComponent<MeshRenderer>()->isVisible(), c.seen) << c.where;
        EXPECT_EQ(n.visible, c.seen ? 1 : 0) << c.where;
        // The cube was given a pointer to n, so it is destroyed and one more frame run before n
        // goes out of scope. This also keeps it out of the next case.
        h.scene().destroy(cube);
        h.step();
    }
}

TEST_F(VisibilityTest, InvisibleOnlyOnceNoCameraSeesIt) {
    addCamera({0, 0, 0}, {0, 0, 1});
    Camera& back = addCamera({0, 0, 0}, {0, 0, -1});
    VisibilityCounts n;
    GameObject& cube = addCube({0, 0, 10}, &n);
    h.step();
    cube.setPosition({0, 0, -10}); // out of the first view, into the second
    h.run(0.2);
    EXPECT_EQ(n.visible, 1);
    EXPECT_EQ(n.invisible, 0);
    // The second camera is by now the last to see the cube, so switching it off ends the
    // visibility without the cube moving.
    back.setEnabled(false);
    h.step();
    EXPECT_EQ(n.invisible, 1);
    back.setEnabled(true);
    h.step();
    EXPECT_EQ(n.visible, 2);
}

TEST_F(VisibilityTest, CamerasSeeOnlyTheLayersTheyDraw) {
    Camera& cam = addCamera({0, 0, 0}, {0, 0, 1});
    // Clears bit 8 and leaves the others set, so this camera draws every layer except 8.
    cam.cullingMask = ~(1u << 8);
    VisibilityCounts n;
    GameObject& cube = addCube({0, 0, 10}, &n);
    cube.setLayer(8);
    addCube({1, 0, 10}); // layer 0: drawn
    h.step();
    EXPECT_EQ(n.visible, 0);
    EXPECT_EQ(render.stats().renderersDrawn, 1);

    Camera& minimap = addCamera({0, 40, 10}, {0, 0, 10}, 1);
    minimap.cullingMask = 1u << 8;
    h.step();
    EXPECT_EQ(n.visible, 1);
    EXPECT_EQ(render.stats().renderersDrawn, 2); // each camera draws its own cube
    EXPECT_EQ(render.stats().visibleRenderers, 2);
}

TEST_F(VisibilityTest, CameraWithAnEmptyViewportSeesNothing) {
    Camera& cam = addCamera({0, 0, 0}, {0, 0, 1});
    // The width is zero, which leaves nothing to draw into although the cube lies straight ahead.
    cam.rect = {0.5f, 0, 0, 1};
    VisibilityCounts n;
    addCube({0, 0, 10}, &n);
    h.step();
    EXPECT_EQ(n.visible, 0);
    EXPECT_EQ(render.stats().drawCalls, 0);
    cam.rect.width = 0.5f;
    h.step();
    EXPECT_EQ(n.visible, 1);
}

TEST_F(VisibilityTest, SwitchedOffRendererTellsTheOthersOnItsObject) {
    addCamera({0, 0, 0}, {0, 0, 1});
    VisibilityCounts n;
    GameObject& cube = addCube({0, 0, 10}, &n);
    h.step();
    cube.getComponent<MeshRenderer>()->setEnabled(false);
    h.step();
    EXPECT_EQ(n.invisible, 1);
    // The renderer is still off, and a second frame must not repeat the notification.
    h.step();
    EXPECT_EQ(n.invisible, 1);
    cube.getComponent<MeshRenderer>()->setEnabled(true);
    h.step();
    EXPECT_EQ(n.visible, 2);
}

// A handler that switches its own renderer off, and one that destroys its object, while
// the notifications are being raised.
class Vanisher : public Component {
public:
    bool destroy = false;
    int calls = 0;
    void onBecameVisible() override {
        ++calls;
        if (destroy)
            scene().destroy(gameObject());
        else
            gameObject().getComponent<MeshRenderer>()->setEnabled(false);
    }
};

// The first frame raises both notifications, and the handlers change the set of renderers during
// that round. The second frame reports the switched-off renderer as invisible; since it stays off,
// its handler is not called again.
TEST_F(VisibilityTest, HandlersMayChangeRenderersWhileBeingNotified) {
    addCamera({0, 0, 0}, {0, 0, 1});
    VisibilityCounts a, b;
    GameObject& off = addCube({0, 0, 10}, &a);
    Vanisher& offHandler = off.addComponent<Vanisher>();
    GameObject& gone = addCube({1, 0, 10}, &b);
    gone.addComponent<Vanisher>().destroy = true;
    h.step();
    h.step();
    EXPECT_EQ(a.visible, 1);
    EXPECT_EQ(a.invisible, 1);
    EXPECT_EQ(offHandler.calls, 1);
    EXPECT_EQ(b.visible, 1);
    EXPECT_EQ(b.invisible, 0); // a destroyed object hears nothing more
}

TEST_F(VisibilityTest, InactiveObjectIsNotSeenAndNotNotified) {
    addCamera({0, 0, 0}, {0, 0, 1});
    VisibilityCounts n;
    GameObject& cube = addCube({0, 0, 10}, &n);
    h.step();
    cube.setActive(false);
    h.step();
    EXPECT_EQ(render.stats().visibleRenderers, 0);
    EXPECT_EQ(n.invisible, 0); // its components are switched off with it
    cube.setActive(true);
    h.step();
    // Coming back counts as a new appearance although no invisible notification came in between,
    // so handlers cannot rely on the two arriving in pairs.
    EXPECT_EQ(n.visible, 2);
}

} // namespace
} // namespace wa
