#include "VehicleFixture.h"

#include "platform/render/Camera.h"
#include "platform/vehicle/CameraRig.h"

namespace wa::test {
namespace {

struct CameraRigTest : VehicleFixture {
    GameObject& rigObject = CameraRig::build(h.scene());
    CameraRig& rig = *rigObject.getComponent<CameraRig>();
    GameObject& eye() { return *rig.camera()->gameObject().ref().get(); }
};

TEST_F(CameraRigTest, BuildMakesRootPivotAndCamera) {
    h.step(0);
    ASSERT_NE(rig.pivot(), nullptr);
    EXPECT_EQ(rig.pivot()->name(), "Pivot");
    ASSERT_NE(rig.camera(), nullptr);
    EXPECT_EQ(rig.camera()->gameObject().name(), "Camera");
    EXPECT_EQ(rig.camera()->gameObject().parent(), rig.pivot());
}

TEST_F(CameraRigTest, FollowsTheCarFromBehindLookingAtIt) {
    CarController& c = car({0, 0, 0}, defaultCarDef(), 90);
    h.step(0);
    rig.setTarget(&c);
    speedUpTo(c, 60);
    driver.steer = 0.5f;
    seconds(2);
    const GameObject& o = c.gameObject();
    const Vec3 toCamera = eye().position() - o.position();
    EXPECT_LT(glm::dot(glm::normalize(toCamera), o.forward()), -0.7f) << "behind";
    EXPECT_GT(toCamera.y, 1.f) << "above";
    EXPECT_NEAR(glm::length(Vec2(toCamera.x, toCamera.z)), rig.distance, 2.5f);
    EXPECT_GT(glm::dot(eye().forward(), glm::normalize(-toCamera)), 0.9f) << "looking at it";
}

TEST_F(CameraRigTest, ClearedItStaysAndSetAgainItSnapsBehindTheCar) {
    CarController& c = car();
    h.step(0);
    rig.setTarget(&c);
    speedUpTo(c, 40);
    rig.clearTarget();
    const Vec3 left = rigObject.position();
    seconds(2);
    EXPECT_EQ(rigObject.position(), left);
    EXPECT_EQ(rig.target(), nullptr);
    CarController& other = car({30, 0, 0}, defaultCarDef(), 180);
    h.step(0);
    rig.setTarget(&other);
    EXPECT_NEAR(glm::length(rigObject.position() - other.gameObject().position()), 0, 1e-3f);
    h.step(0.02);
    EXPECT_GT(glm::dot(eye().position() - other.gameObject().position(), kForward), 3.f)
        << "behind a car facing -Z";
}

TEST_F(CameraRigTest, AHardHitShakesTheCameraBriefly) {
    GameObject& wall = h.scene().createObject("wall");
    wall.setPosition({0, 1, 45});
    wall.addComponent<BoxCollider>().size = {20, 2, 1};
    CarController& c = car();
    h.step(0);
    rig.setTarget(&c);
    speedUpTo(c, 50);
    float most = 0;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        most = std::max(most, std::abs(eye().localPosition().x));
    }
    EXPECT_GT(most, 0.03f);
    seconds(2);
    EXPECT_EQ(eye().localPosition().x, 0.f) << "settled again";
}

TEST_F(CameraRigTest, ADestroyedCarLeavesTheRigWithoutATarget) {
    CarController& c = car();
    h.step(0);
    rig.setTarget(&c);
    h.scene().destroy(c.gameObject());
    steps(2);
    EXPECT_EQ(rig.target(), nullptr);
}

} // namespace
} // namespace wa::test
