/*
 * Measures how the materials of two touching surfaces combine, first through combineMaterial alone
 * and then through the motion of simulated bodies. The sliding and bouncing tests share one table
 * of mode pairs, set a body going for each row and derive the effective value from its change of
 * speed. Cases of one test share a scene without cleanup, so each gets its own strip of ground 10
 * m further along z. The remaining tests cover static friction on a slope and a material replaced
 * while the simulation runs.
 */
#include "PhysicsFixture.h"

#include "platform/core/GameObject.h"

namespace wa::test {
namespace {

using MaterialTest = PhysicsFixture;

// The average of 0.2 and 0.8 is 0.5 and their product 0.16. The mixed rows pin the ranking:
// Minimum beats Average, Multiply beats both of these, and Maximum beats Minimum.
TEST(CombineMaterial, TheStrongerModeOfTheTwoSurfacesDecides) {
    using M = CombineMode;
    EXPECT_FLOAT_EQ(combineMaterial(0.2f, M::Average, 0.8f, M::Average), 0.5f);
    EXPECT_FLOAT_EQ(combineMaterial(0.2f, M::Minimum, 0.8f, M::Average), 0.2f);
    EXPECT_FLOAT_EQ(combineMaterial(0.2f, M::Average, 0.8f, M::Multiply), 0.16f);
    EXPECT_FLOAT_EQ(combineMaterial(0.2f, M::Minimum, 0.8f, M::Maximum), 0.8f);
    EXPECT_FLOAT_EQ(combineMaterial(0.2f, M::Multiply, 0.8f, M::Minimum), 0.16f);
}

// Here expected is the combined dynamic friction for 0.2 on the ground and 0.8 on the box; the
// bounce test uses only the modes.
struct Surfaces {
    CombineMode groundMode, boxMode;
    float expected;
};

// Row order matters, because the bounce test looks up its own expected values by index in this
// table.
const Surfaces kModes[] = {
    {CombineMode::Average, CombineMode::Average, 0.5f},
    {CombineMode::Minimum, CombineMode::Minimum, 0.2f},
    {CombineMode::Multiply, CombineMode::Multiply, 0.16f},
    {CombineMode::Maximum, CombineMode::Maximum, 0.8f},
    {CombineMode::Average, CombineMode::Maximum, 0.8f},
};

TEST_F(MaterialTest, SlidingBoxDeceleratesByTheCombinedDynamicFriction) {
    float z = 0;
    for (const Surfaces& s : kModes) {
        GameObject& g = ground({100, 1, 4}, {0, -0.5f, z});
        PhysicsMaterial& gm = g.getComponent<BoxCollider>()->material;
        gm.dynamicFriction = 0.2f;
        gm.staticFriction = 1.f; // never used while sliding
        gm.frictionCombine = s.groundMode;
        GameObject& b = box({0, 0.5f, z});
        PhysicsMaterial& bm = b.getComponent<BoxCollider>()->material;
        bm.dynamicFriction = 0.8f;
        bm.staticFriction = 1.f;
        bm.frictionCombine = s.boxMode;
        steps(3);
        body(b).setVelocity({6, 0, 0});
        steps(1); // the first step of sliding still settles the contact
        const float v0 = body(b).velocity().x;
        steps(20);
        // Friction slows the box by mu times g, here for 20 steps or 0.4 s: at mu = 0.5 it loses
        // about 1.96 m/s. Even at 0.8 it loses only about 3.1 of its 6 m/s, so it is still sliding
        // at the end, as the formula needs.
        const float mu = (v0 - body(b).velocity().x) / (9.81f * 0.4f);
        EXPECT_NEAR(mu, s.expected, 0.02f) << "case " << (&s - kModes);
        z += 10;
    }
}

TEST_F(MaterialTest, BallBouncesByTheCombinedBounciness) {
    // Bounciness 0.5 on the ground, 0.8 on the ball; without gravity the rebound speed over
    // the impact speed is exactly the bounce.
    const float expected[] = {0.65f, 0.5f, 0.4f, 0.8f, 0.8f};
    float z = 0;
    for (const Surfaces& s : kModes) {
        GameObject& g = ground({4, 1, 4}, {0, -0.5f, z});
        PhysicsMaterial& gm = g.getComponent<BoxCollider>()->material;
        gm.bounciness = 0.5f;
        gm.bounceCombine = s.groundMode;
        GameObject& b = ball({0, 0.75f, z}, 0.25f);
        PhysicsMaterial& bm = b.getComponent<SphereCollider>()->material;
        bm.bounciness = 0.8f;
        bm.bounceCombine = s.boxMode;
        body(b).setUseGravity(false);
        body(b).setVelocity({0, -4, 0});
        // The gap of 0.5 m closes in 0.125 s, and without gravity the ball then keeps its rebound
        // speed until it is read.
        seconds(1);
        const std::size_t k = static_cast<std::size_t>(&s - kModes);
        EXPECT_NEAR(body(b).velocity().y / 4, expected[k], 0.01f) << "case " << k;
        z += 10;
    }
}

TEST_F(MaterialTest, StaticFrictionHoldsABoxOnASlopeThatDynamicFrictionCouldNot) {
    struct Case {
        float staticFriction;
        bool holds; // a 20° slope needs more than tan 20° ≈ 0.36
    } cases[] = {{0.8f, true}, {0.3f, false}};
    float z = 0;
    for (const Case& c : cases) {
        GameObject& slope = ground({20, 1, 4}, {0, -0.5f, z});
        slope.setEulerAngles({0, 0, 20});
        PhysicsMaterial m;
        m.staticFriction = c.staticFriction;
        // Far below 0.36, so a box that starts to slide keeps going, and only static friction can
        // explain one that holds.
        m.dynamicFriction = 0.1f;
        slope.getComponent<BoxCollider>()->material = m;
        // Half the slope's thickness plus half the box is 1 m, so in the slope's own frame the box
        // starts flush on its face.
        GameObject& b = box(slope.transformPoint({0, 1.0f, 0}));
        b.setEulerAngles({0, 0, 20});
        b.getComponent<BoxCollider>()->material = m;
        steps(5);
        const Vec3 start = b.position();
        seconds(2);
        const float moved = glm::length(b.position() - start);
        if (c.holds)
            EXPECT_LT(moved, 0.05f);
        else
            EXPECT_GT(moved, 1.f);
        z += 10;
    }
}

TEST_F(MaterialTest, AMaterialChangedAtRunTimeAppliesAtTheNextContact) {
    GameObject& g = ground();
    GameObject& b = box({0, 0.5f, 0});
    steps(3);
    body(b).setVelocity({5, 0, 0});
    steps(10);
    EXPECT_LT(body(b).velocity().x, 4.f);
    PhysicsMaterial ice;
    ice.dynamicFriction = ice.staticFriction = 0;
    // Minimum with a friction of 0 gives 0 against Average or Minimum, so the box's own material
    // can stay as it is.
    ice.frictionCombine = CombineMode::Minimum;
    g.getComponent<BoxCollider>()->material = ice;
    body(b).setVelocity({5, 0, 0});
    steps(10);
    EXPECT_NEAR(body(b).velocity().x, 5.f, 0.01f);
}

} // namespace
} // namespace wa::test
