/*
 * Checks the conversions between world, viewport and screen space and the rays cast from them, in
 * perspective and orthographic projection. Viewport coordinates run from 0 to 1 over the camera's
 * rect, screen coordinates are pixels, and in both the third component carries the distance in
 * front of the camera. That distance is what makes a conversion reversible, so the tests go there
 * and back, and also compare with positions worked out by hand.
 */
#include "platform/render/Camera.h"
#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

namespace wa {
namespace {

struct CameraTest : ::testing::Test {
    test::EngineHarness h;
    // Adds a new camera to the scene, moved and turned about two axes, so that a mistake in the
    // view transform cannot hide behind an identity pose. The orthographic size is set in both
    // modes.
    Camera& make(bool ortho) {
        GameObject& o = h.scene().createObject("cam");
        o.setPosition({1, 2, -5});
        o.setEulerAngles({10, 30, 0});
        Camera& c = o.addComponent<Camera>();
        c.orthographic = ortho;
        c.orthographicSize = 4;
        c.setScreenSize(1280, 720);
        return c;
    }
};

// All of these lie in front of the camera that make() places, from about 5 to 50 units deep, which
// the ray test relies on.
const Vec3 kPoints[] = {{1, 2, 5},       {4, 0, 8},    {-3, 5, 20},
                        {0.5f, 2.5f, 1}, {10, -2, 30}, {-6, 7, 60}};

TEST_F(CameraTest, WorldViewportRoundTripsForBothProjections) {
    for (bool ortho : {false, true}) {
        Camera& c = make(ortho);
        for (const Vec3& p : kPoints) {
            const Vec3 v = c.worldToViewportPoint(p);
            const Vec3 back = c.viewportToWorldPoint(v);
            EXPECT_NEAR(glm::distance(back, p), 0, 1e-3f) << (ortho ? "ortho " : "persp ") << p.x;
            const Vec3 s = c.worldToScreenPoint(p);
            EXPECT_NEAR(glm::distance(c.screenToWorldPoint(s), p), 0, 1e-3f);
        }
    }
}

TEST_F(CameraTest, EdgesOfTheViewMapToTheViewportEdges) {
    GameObject& o = h.scene().createObject("cam");
    Camera& c = o.addComponent<Camera>();
    c.setScreenSize(1280, 720);
    c.fieldOfView = 60;
    // A vertical field of view of 60° has 30° above the axis, so at distance 10 the view reaches
    // 5.77 up and, at 16:9, 10.26 to the side.
    const float d = 10, top = d * std::tan(glm::radians(30.f)), right = top * 1280.f / 720.f;
    struct Case {
        Vec3 world, viewport;
    } cases[] = {{{0, 0, d}, {0.5f, 0.5f, d}},
                 {{0, top, d}, {0.5f, 1, d}},
                 {{-right, -top, d}, {0, 0, d}},
                 {{right, 0, d}, {1, 0.5f, d}},
                 {{0, 0, -d}, {0.5f, 0.5f, -d}}};
    for (const auto& k : cases) {
        const Vec3 v = c.worldToViewportPoint(k.world);
        EXPECT_NEAR(v.x, k.viewport.x, 1e-4f);
        EXPECT_NEAR(v.y, k.viewport.y, 1e-4f);
        EXPECT_NEAR(v.z, k.viewport.z, 1e-4f);
    }
    c.orthographic = true;
    c.orthographicSize = 1; // the HUD camera: 2 world units high
    // The orthographic size is half the height, so y = 1 is the top edge and x = 1.78 the right
    // one. Depth does not change where the point appears.
    const Vec3 v = c.worldToViewportPoint({1280.f / 720.f, 1, 3});
    EXPECT_NEAR(v.x, 1, 1e-5f);
    EXPECT_NEAR(v.y, 1, 1e-5f);
    EXPECT_NEAR(v.z, 3, 1e-5f);
}

TEST_F(CameraTest, RayThroughAScreenPointPassesThroughTheWorldPointShownThere) {
    for (bool ortho : {false, true}) {
        Camera& c = make(ortho);
        for (const Vec3& p : kPoints) {
            const Vec3 s = c.worldToScreenPoint(p);
            // Only the pixel goes in and the depth is dropped; the ray has to pass through the
            // point without knowing how far away it is.
            const Ray ray = c.screenPointToRay({s.x, s.y});
            EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
            // With a unit direction this is the distance along the ray to the spot nearest the
            // point. It must be positive, or the point would lie behind the ray's origin.
            const float along = glm::dot(p - ray.origin, ray.direction);
            EXPECT_GT(along, 0);
            EXPECT_NEAR(glm::distance(ray.at(along), p), 0, 1e-3f);
        }
        const Ray centre = c.viewportPointToRay({0.5f, 0.5f});
        EXPECT_NEAR(glm::distance(centre.direction, c.gameObject().forward()), 0, 1e-5f);
        // Rays start on the near plane rather than at the camera, so the origin lies nearClip
        // ahead along the view direction.
        EXPECT_NEAR(glm::dot(centre.origin - c.gameObject().position(), c.gameObject().forward()),
                    c.nearClip, 1e-4f);
    }
}

TEST_F(CameraTest, ViewportRectIsPartOfTheScreen) {
    Camera& c = make(false);
    // On a 1280 × 720 screen this rect covers x from 640 to 1280 and y from 180 to 540, so its
    // centre is the pixel (960, 360).
    c.rect = {0.5f, 0.25f, 0.5f, 0.5f};
    EXPECT_NEAR(c.aspect(), 640.f / 360.f, 1e-5f);
    const Vec3 lo = c.viewportToScreenPoint({0, 0, 1}), hi = c.viewportToScreenPoint({1, 1, 1});
    EXPECT_FLOAT_EQ(lo.x, 640);
    EXPECT_FLOAT_EQ(lo.y, 180);
    EXPECT_FLOAT_EQ(hi.x, 1280);
    EXPECT_FLOAT_EQ(hi.y, 540);
    const Vec3 v = c.screenToViewportPoint({960, 360, 2});
    EXPECT_FLOAT_EQ(v.x, 0.5f);
    EXPECT_FLOAT_EQ(v.y, 0.5f);
    // The centre of the rect looks straight ahead.
    const Ray r = c.screenPointToRay({960, 360});
    EXPECT_NEAR(glm::distance(r.direction, c.gameObject().forward()), 0, 1e-5f);
}

} // namespace
} // namespace wa
