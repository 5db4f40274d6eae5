// The chase camera in the real arenas, headless: a car parked with its tail to a wall or a
// container stack keeps the camera on its own side, with nothing of the scenery between
// the car and the camera, and the car in view.
#include "platform/render/Camera.h"
#include "platform/vehicle/CameraRig.h"
#include "platform/vehicle/CarController.h"

#include "ArenaFixture.h"
#include "BackedAgainstScenery.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wa::test {
namespace {

// The scenery found from `from` along `back`; the car is parked in front of it, facing away.
struct BackedAgainst {
    int arena;
    const char* what;
    Vec3 from; // metres, a clear spot on the floor, 1 m up
    Vec3 back; // towards the scenery, flat
};

class CameraInArenasTest : public ::testing::TestWithParam<BackedAgainst> {};

TEST_P(CameraInArenasTest, ACarBackedAgainstSceneryKeepsTheCameraOnItsSide) {
    const BackedAgainst& c = GetParam();
    ArenaRun arena(c.arena);
    PhysicsWorld& physics = arena.physics();
    RaycastHit face;
    GameObject* parked = parkBackedAgainst(arena.scene(), c.from, c.back, face);
    ASSERT_NE(parked, nullptr) << c.what << " not found";
    GameObject& car = *parked;
    arena.h.run(1);
    GameObject& rigObject = CameraRig::build(arena.scene());
    CameraRig& rig = *rigObject.getComponent<CameraRig>();
    arena.h.step();
    rig.setTarget(car.getComponent<CarController>());

    // Where the camera would go without the scenery is beyond it.
    const Vec3 middle = car.position() + Vec3(0, 1, 0);
    const float pitch = glm::radians(rig.pitch);
    const Vec3 wanted = car.transformPoint(
        {0, rig.height + rig.distance * std::sin(pitch), -rig.distance * std::cos(pitch)});
    RaycastHit blocked;
    ASSERT_TRUE(physics.raycast(middle, wanted - middle, blocked, glm::distance(middle, wanted),
                                kAllLayers, QueryTriggers::Ignore, nullptr, QueryScope::Scenery))
        << "the " << c.what << " should stand between the car and the camera's usual place";

    const GameObject& eye = rig.camera()->gameObject();
    for (int frame = 0; frame < 120; ++frame) {
        arena.h.step();
        const Vec3 camera = eye.position();
        RaycastHit hit;
        const bool hidden =
            physics.raycast(middle, camera - middle, hit, glm::distance(middle, camera), kAllLayers,
                            QueryTriggers::Ignore, nullptr, QueryScope::Scenery);
        ASSERT_FALSE(hidden) << "frame " << frame << ": the camera is in or behind the "
                             << hit.collider.get()->name() << " (" << c.what << ")";
        EXPECT_GT(glm::dot(camera - face.point, -c.back), rig.clearance * 0.9f)
            << "frame " << frame << ": the near plane reaches into the " << c.what;
        const Vec3 seen = rig.camera()->worldToViewportPoint(middle);
        EXPECT_TRUE(seen.z > 0 && seen.x > 0.1f && seen.x < 0.9f && seen.y > 0.1f && seen.y < 0.9f)
            << "frame " << frame << ": the car's middle is at " << seen.x << ", " << seen.y;
    }
    EXPECT_LT(glm::dot(eye.position() - car.position(), car.forward()), -1.f)
        << "still behind the car";
}

INSTANTIATE_TEST_SUITE_P(
    Arenas, CameraInArenasTest,
    ::testing::Values(BackedAgainst{0, "hangar's side wall", {-45, 1, 5}, {-1, 0, 0}},
                      BackedAgainst{0, "hangar's great door", {5, 1, 30}, {0, 0, 1}},
                      BackedAgainst{3, "docks' east wall", {70, 1, -20}, {1, 0, 0}},
                      BackedAgainst{3, "docks' container stack", {-15, 1, -10}, {0, 0, -1}}));

} // namespace
} // namespace wa::test
