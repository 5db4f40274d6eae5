/*
 * Checks how the camera rig follows a car, reacts to what stands around it and lets go of its
 * target. The rig is built with the fixture, and a test adds a car, runs a step of zero length,
 * sets the target and then advances time. Positions in the world show where the camera ends up,
 * while its local position under the pivot isolates the boom's length and the shake.
 */
#include "VehicleFixture.h"

#include "platform/render/Camera.h"
#include "platform/vehicle/CameraRig.h"

namespace wa::test {
namespace {

// The rig's object must be declared before the reference to its component, since members are
// initialised in that order. The eye is looked up through the rig on each call.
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
    // A yaw of 90 makes the car face +X, and it steers as well, so a camera that merely sat behind
    // along the world's Z axis would fail.
    CarController& c = car({0, 0, 0}, defaultCarDef(), 90);
    h.step(0);
    rig.setTarget(&c);
    speedUpTo(c, 60);
    driver.steer = 0.5f;
    seconds(2);
    const GameObject& o = c.gameObject();
    const Vec3 toCamera = eye().position() - o.position();
    // Both vectors have length 1, so -0.7 allows the camera about 45 degrees off the line straight
    // behind, including its height.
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
    // No step has run since the target was set, so the rig must jump to the new car straight away
    // and not glide over from the old place.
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
        // At rest the camera has no sideways offset from the pivot, so anything here is shake.
        most = std::max(most, std::abs(eye().localPosition().x));
    }
    EXPECT_GT(most, 0.03f);
    seconds(2);
    // The comparison with zero is exact: the shake has to end, not just fade to something tiny.
    EXPECT_EQ(eye().localPosition().x, 0.f) << "settled again";
}

// A car at the origin facing +Z with its tail 1 m short of something 4 m wide and 8 m
// tall standing across the way behind it; the camera wants to be 6.5 m behind.
struct BehindTheCar {
    const char* what;
    bool staticWall; // scenery: else a parked body or a trigger, which never push the camera
    bool trigger;
};

TEST_F(CameraRigTest, OnlySceneryBehindTheCarPullsTheCameraIn) {
    const BehindTheCar cases[] = {
        {"wall", true, false}, {"parked box", false, false}, {"trigger", false, true}};
    for (const BehindTheCar& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& thing = h.scene().createObject(c.what);
        thing.setPosition({0, 4, -3.4f});
        auto& box = thing.addComponent<BoxCollider>();
        box.size = {4, 8, 0.4f};
        box.isTrigger = c.trigger;
        // A kinematic body stays where it is put but is not scenery, which separates this case
        // from the wall of the same shape.
        if (!c.staticWall && !c.trigger) thing.addComponent<Rigidbody>().setKinematic(true);
        CarController& car = this->car();
        h.step(0);
        rig.setTarget(&car);
        h.step(0.02);
        // The box is centred at -3.4 and 0.4 thick, so the face towards the car is at -3.2. With
        // one tick of 0.02 s since the target was set, there is no time for the camera to ease in.
        const float wallFace = -3.2f;
        if (c.staticWall)
            EXPECT_GT(eye().position().z, wallFace + 0.3f) << "pulled in from the first frame";
        else
            EXPECT_LT(eye().position().z, -5.f) << "at its full distance";
        // Both objects go before the next case, or the old wall would still pull the camera in
        // behind the next car.
        h.scene().destroy(thing);
        h.scene().destroy(car.gameObject());
        steps(1);
    }
}

TEST_F(CameraRigTest, APulledInCameraEasesBackOutOnceTheWayIsClear) {
    GameObject& wall = h.scene().createObject("wall");
    wall.setPosition({0, 4, -3.4f});
    wall.addComponent<BoxCollider>().size = {4, 8, 0.4f};
    CarController& c = car();
    h.step(0);
    rig.setTarget(&c);
    seconds(1);
    // The camera sits at negative z under its pivot, so the sign is flipped to get a distance.
    const float near = -eye().localPosition().z;
    EXPECT_LT(near, 3.f);
    h.scene().destroy(wall);
    steps(1);
    const float afterAFrame = -eye().localPosition().z;
    EXPECT_GT(afterAFrame, near);
    // One tick may lengthen the boom by less than 0.5 m, while the full distance must be back
    // within about 2 s.
    EXPECT_LT(afterAFrame, near + 0.5f) << "no jump back";
    seconds(2);
    EXPECT_NEAR(-eye().localPosition().z, rig.distance, 0.05f);
}

TEST_F(CameraRigTest, AnOverhangLowersThePivotOverTheCar) {
    GameObject& roof = h.scene().createObject("roof");
    roof.setPosition({0, 2.6f, 0});
    roof.addComponent<BoxCollider>().size = {20, 0.4f, 40};
    CarController& c = car();
    h.step(0);
    rig.setTarget(&c);
    seconds(1);
    // The roof's underside is at 2.6 - 0.2 = 2.4. The pivot must stay the rig's clearance below
    // that, with 0.01 for rounding.
    EXPECT_LT(rig.pivot()->position().y, 2.4f - rig.clearance + 0.01f);
    EXPECT_LT(eye().position().y, 2.4f - rig.clearance + 0.01f) << "under the roof";
}

TEST_F(CameraRigTest, ADestroyedCarLeavesTheRigWithoutATarget) {
    CarController& c = car();
    h.step(0);
    rig.setTarget(&c);
    // The rig does not keep the car alive, so it has to drop its target when the object goes.
    h.scene().destroy(c.gameObject());
    steps(2);
    EXPECT_EQ(rig.target(), nullptr);
}

} // namespace
} // namespace wa::test
