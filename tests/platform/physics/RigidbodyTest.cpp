/*
 * Drops, pushes, blasts and shoots boxes and balls in a small physics scene, then checks where
 * they end up and how fast they move. Pose is read from the game object and velocity from its
 * body, so the tests also cover the hand-over between the two in both directions. Time advances in
 * steps of 0.02 s, and the expected values are worked out from that length. Impulses are often
 * checked without a further step, before gravity, friction or contacts can alter the result.
 */
#include "PhysicsFixture.h"

#include "platform/core/GameObject.h"

namespace wa::test {
namespace {

using RigidbodyTest = PhysicsFixture;

TEST_F(RigidbodyTest, FallsLandsUprightAndComesToRest) {
    ground();
    GameObject& b = box({0, 3, 0});
    seconds(4);
    EXPECT_NEAR(b.position().y, 0.5f, 0.03f) << "resting on the ground, its pose written back";
    EXPECT_LT(angleBetween(b.up(), kUp), 1.f);
    EXPECT_LT(glm::length(body(b).velocity()), 0.05f);
    EXPECT_NEAR(b.position().x, 0, 1e-3f);
}

TEST_F(RigidbodyTest, OneBulletStepPerPhysicsStepOfExactlyTwoHundredthsOfASecond) {
    GameObject& b = box({0, 100, 0});
    body(b).setVelocity({0, 0, 0});
    h.step(0.0); // wakes the body: no step owed yet
    EXPECT_FLOAT_EQ(b.position().y, 100.f);
    // The first full step already moves the box by 9.81 × 0.0004 ≈ 0.0039 m, because the new speed
    // is used for the position. An integrator that moved first and accelerated afterwards would
    // leave it at exactly 100.
    h.step(0.02);
    // Semi-implicit Euler: one step moves by g·dt².
    EXPECT_NEAR(b.position().y, 100.f - 9.81f * 0.02f * 0.02f, 1e-4f);
    EXPECT_NEAR(body(b).velocity().y, -9.81f * 0.02f, 1e-4f);
    h.step(0.01); // half a step owed: nothing moves
    EXPECT_NEAR(body(b).velocity().y, -9.81f * 0.02f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsObjectAndPushesDynamicOnes) {
    ground();
    GameObject& pusher = box({-3, 0.5f, 0}, {1, 1, 1});
    body(pusher).setKinematic(true);
    GameObject& pushed = box({0, 0.5f, 0}, {1, 1, 1});
    steps(5);
    for (int i = 0; i < 100; ++i) { // 2 m/s for 2 s
        // Moves 0.04 m per step, so 100 steps carry the pusher 4 m, from -3 to 1. Its leading face
        // starts 2 m short of the other box and meets it about halfway through.
        pusher.translate({0.04f, 0, 0});
        h.step(0.02);
    }
    EXPECT_NEAR(pusher.position().x, 1.f, 1e-4f) << "a kinematic body never moves on its own";
    // The pusher's front face ends at 1.5, which puts the centre of a box touching it at 2. The
    // bound of 1.8 leaves room for some overlap in the contact.
    EXPECT_GT(pushed.position().x, 1.8f) << "the box was shoved ahead";
}

TEST_F(RigidbodyTest, MovingTheObjectTeleportsADynamicBodyKeepingItsSpeed) {
    GameObject& b = box({0, 0, 0});
    body(b).setUseGravity(false);
    body(b).setVelocity({2, 0, 0});
    steps(1);
    b.setPosition({10, 5, 0});
    steps(1);
    // The step after the move starts from the new place and adds 2 m/s × 0.02 s = 0.04 m. A body
    // still at its old pose would end up near 0.08 instead.
    EXPECT_NEAR(b.position().x, 10.04f, 1e-3f);
    EXPECT_NEAR(b.position().y, 5.f, 1e-4f);
    EXPECT_NEAR(body(b).velocity().x, 2.f, 1e-4f);
}

TEST_F(RigidbodyTest, GoingKinematicAndBackCancelsMotion) {
    GameObject& b = box({0, 10, 0});
    steps(1);
    body(b).setVelocity({5, 3, 1});
    body(b).setAngularVelocity({1, 2, 3});
    body(b).setKinematic(true);
    body(b).setKinematic(false);
    // Compared exactly and with no step in between: the switch itself must zero both velocities,
    // rather than leave them to decay.
    EXPECT_EQ(body(b).velocity(), Vec3(0));
    EXPECT_EQ(body(b).angularVelocity(), Vec3(0));
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirDefinition) {
    struct Case {
        ForceMode mode;
        // Force and Acceleration are spread over the step, so 0.02 s enters their result: 0.1 and
        // 0.2 m/s. Impulse and VelocityChange act at once and give 5 and 10 m/s. Only Force and
        // Impulse divide by the 2 kg mass.
        float expectedSpeed; // after one step, 2 kg body, push of 10 along +X
    } cases[] = {
        {ForceMode::Force, 10.f / 2 * 0.02f},
        {ForceMode::Acceleration, 10.f * 0.02f},
        {ForceMode::Impulse, 10.f / 2},
        {ForceMode::VelocityChange, 10.f},
    };
    float z = 0;
    for (const Case& c : cases) {
        // Bodies from earlier cases stay in the scene and keep drifting along X, so each case gets
        // its own lane, 5 m further along Z.
        GameObject& b = box({0, 0, z += 5}, Vec3(1), 2);
        body(b).setUseGravity(false);
        steps(1);
        body(b).addForce({10, 0, 0}, c.mode);
        steps(1);
        EXPECT_NEAR(body(b).velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST_F(RigidbodyTest, ForceAtAnOffCentrePointAlsoTurnsTheBody) {
    GameObject& b = box({0, 0, 0});
    body(b).setUseGravity(false);
    steps(1);
    body(b).addForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body(b).velocity().z, 1.f, 1e-5f);
    // An impulse of 1 along Z applied 0.5 m out on X has a moment of 0.5 about Y. Its sign is
    // negative, hence the absolute value.
    EXPECT_GT(std::abs(body(b).angularVelocity().y), 0.5f);
}

TEST_F(RigidbodyTest, ExplosionThrowsCloserBodiesFasterAndSparesThoseOutsideItsRadius) {
    ground();
    const float distances[] = {1.5f, 3.f, 5.f, 8.f}; // gap from the centre to the box face
    GameObject* boxes[4];
    for (int i = 0; i < 4; ++i)
        boxes[i] = &box({distances[i] + 0.5f, 0.5f, i * 10.f});
    steps(5);
    for (int i = 0; i < 4; ++i)
        body(*boxes[i]).addExplosionForce(600, {0, 0.5f, i * 10.f}, 7, 0, ForceMode::Impulse);
    float speed[4];
    // Speeds are read before another step, so friction and gravity have not yet touched them. The
    // expected values are about 471, 343 and 171 m/s.
    for (int i = 0; i < 4; ++i)
        speed[i] = glm::length(body(*boxes[i]).velocity());
    // Linear fall-off from the closest point: 600 × (1 − d/7) on a 1 kg box.
    EXPECT_NEAR(speed[0], 600 * (1 - 1.5f / 7), 1.f);
    EXPECT_NEAR(speed[1], 600 * (1 - 3.f / 7), 1.f);
    EXPECT_NEAR(speed[2], 600 * (1 - 5.f / 7), 1.f);
    EXPECT_LT(speed[3], 0.01f) << "8 m is outside a radius of 7 m";
    EXPECT_GT(body(*boxes[0]).velocity().x, 0) << "thrown away from the centre";
}

TEST_F(RigidbodyTest, UpwardsModifierLiftsBodiesBesideTheBlast) {
    GameObject& b = box({4, 0.5f, 0});
    body(b).setUseGravity(false);
    steps(1);
    body(b).addExplosionForce(10, {0, 0.5f, 0}, 10, 0, ForceMode::Impulse);
    EXPECT_NEAR(body(b).velocity().y, 0, 1e-4f);
    // Clears the speed left by the first blast, so the second one is measured alone. The two
    // differ only in the upwards modifier, 0 against 3.
    body(b).setVelocity(Vec3(0));
    body(b).addExplosionForce(10, {0, 0.5f, 0}, 10, 3, ForceMode::Impulse);
    EXPECT_GT(body(b).velocity().y, 1.f);
}

TEST_F(RigidbodyTest, FrozenRotationKeepsATippedBoxFromTurning) {
    ground();
    GameObject& b = box({0, 0.5f, 0});
    body(b).setConstraints(kFreezeRotation);
    steps(1);
    // Pushes sideways at the top face, half a metre above the centre, which would tip a free box.
    // With rotation frozen the impulse may only slide it, and the angular velocity must be exactly
    // zero.
    body(b).addForceAtPosition({5, 0, 0}, {0, 1, 0}, ForceMode::Impulse);
    steps(10);
    EXPECT_EQ(body(b).angularVelocity(), Vec3(0));
    EXPECT_GT(b.position().x, 0.1f);
}

TEST_F(RigidbodyTest, DragBleedsSpeedPerSecond) {
    GameObject& b = box({0, 0, 0});
    body(b).setUseGravity(false);
    body(b).setDrag(1.f); // 2 % per 0.02 s step
    body(b).setVelocity({10, 0, 0});
    steps(50);
    // The factor applies once per step: 10 × 0.98^50 ≈ 3.64. Continuous decay over the same second
    // would give 10/e ≈ 3.68, which the tolerance of 0.02 tells apart.
    EXPECT_NEAR(body(b).velocity().x, 10.f * std::pow(0.98f, 50.f), 0.02f);
}

TEST_F(RigidbodyTest, CenterOfMassSetsWhereTheBodyBalances) {
    ground();
    // A tall box on its end: with the mass low it rights itself from a tilt, with the
    // centre of mass at its middle it topples.
    auto tilted = [&](const Vec3& com, float x) {
        // Tilted by 20°, the lowest corner lies about 1.025 m below the centre, so starting at
        // 1.05 m keeps the box just clear of the ground.
        GameObject& b = box({x, 1.05f, 0}, {0.5f, 2, 0.5f});
        b.setEulerAngles({0, 0, 20});
        body(b).setCenterOfMass(com);
        return &b;
    };
    // A box tips over once its centre of mass passes the supporting edge 0.25 m to the side. With
    // the mass 0.05 m above the base that takes about 79°, with the mass 1 m up only 14°, so a
    // tilt of 20° falls between the two.
    GameObject* low = tilted({0, -0.95f, 0}, 0);
    GameObject* middle = tilted({0, 0, 0}, 10);
    seconds(3);
    EXPECT_LT(angleBetween(low->up(), kUp), 5.f);
    EXPECT_GT(angleBetween(middle->up(), kUp), 60.f);
}

TEST_F(RigidbodyTest, DestroyingABodyInTheMiddleOfAFallLeavesTheWorldConsistent) {
    ground();
    GameObject& a = box({0, 2, 0});
    GameObject& b = box({0, 4, 0});
    // Ten steps are 0.2 s, in which the boxes drop about 0.2 m, so the lower one is removed while
    // both are still in the air.
    steps(10);
    h.scene().destroy(a);
    steps(100);
    EXPECT_EQ(world.bodyCount(), 1u);
    // The upper box must reach the ground itself; stopping higher would mean that something of the
    // destroyed one was still in its way.
    EXPECT_NEAR(b.position().y, 0.5f, 0.03f);
}

} // namespace
} // namespace wa::test

namespace wa::test {
namespace {

TEST_F(RigidbodyTest, ContinuousDetectionStopsAFastSmallBulletAtThinWallsAndCars) {
    struct Case {
        Vec3 size;
        bool dynamic;
        bool continuous;
        bool stopped;
    } cases[] = {
        {{0.2f, 3, 3}, false, true, true},  // thin static wall
        {{2, 1.5f, 4}, true, true, true},   // a car-sized body
        {{2, 1.5f, 4}, true, false, false}, // without the sweep the bullet tunnels through
    };
    float z = 0;
    for (const Case& c : cases) {
        GameObject& target = h.scene().createObject("target");
        target.setPosition({20, 0, z});
        target.addComponent<BoxCollider>().size = c.size;
        // Without a Rigidbody the target is only a collider and stands as a static wall.
        if (c.dynamic) {
            auto& rb = target.addComponent<Rigidbody>();
            rb.setMass(1500);
            rb.setUseGravity(false);
        }
        GameObject& bullet = ball({0, 0, z}, 0.05f, 0.01f);
        body(bullet).setUseGravity(false);
        body(bullet).setContinuous(c.continuous);
        // In 6 m strides from 0 the bullet stands at 18 and then at 24. It is never inside the
        // wall (19.9 to 20.1) or the car (19 to 21) at the end of a step, so only a sweep between
        // positions can find the hit.
        body(bullet).setVelocity({300, 0, 0}); // 6 m per step
        steps(10);
        // Taken from the target's position after the steps, since a dynamic target may have been
        // moved by the hit.
        const float farSide = target.position().x + c.size.x * 0.5f;
        EXPECT_EQ(bullet.position().x < farSide, c.stopped) << "case " << (&c - cases);
        z += 10;
    }
}

} // namespace
} // namespace wa::test
