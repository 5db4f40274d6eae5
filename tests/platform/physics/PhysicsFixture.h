// A headless scene with a physics world, stepped in 0.02 s frames (one physics step each).
#pragma once

#include "EngineHarness.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace wa::test {

struct PhysicsFixture : ::testing::Test {
    EngineHarness h;
    // Declared after h because members are initialised in order and this one needs the scene. The
    // reference cannot rebind: after a scene change it still means the first scene's world.
    PhysicsWorld& world = PhysicsWorld::of(h.scene());

    void steps(int n) {
        for (int i = 0; i < n; ++i)
            h.step(0.02);
    }
    // Adding 0.5 rounds to the nearest step before the cast truncates, so 1 s gives 50 steps even
    // if the division lands just below 50.
    void seconds(float s) { steps(static_cast<int>(s / 0.02f + 0.5f)); }

    // A static box, top face at y = 0 unless moved.
    GameObject& ground(const Vec3& size = {100, 1, 100}, const Vec3& at = {0, -0.5f, 0}) {
        GameObject& g = h.scene().createObject("ground");
        g.setPosition(at);
        g.addComponent<BoxCollider>().size = size;
        return g;
    }
    // The position is the box's centre, so a unit box resting on the default ground sits at y =
    // 0.5.
    GameObject& box(const Vec3& at, const Vec3& size = Vec3(1), float mass = 1) {
        GameObject& o = h.scene().createObject("box");
        o.setPosition(at);
        o.addComponent<BoxCollider>().size = size;
        o.addComponent<Rigidbody>().setMass(mass);
        return o;
    }
    GameObject& ball(const Vec3& at, float radius = 0.5f, float mass = 1) {
        GameObject& o = h.scene().createObject("ball");
        o.setPosition(at);
        o.addComponent<SphereCollider>().radius = radius;
        o.addComponent<Rigidbody>().setMass(mass);
        return o;
    }
    // Dereferences without a check, so the object must have a Rigidbody; ground() adds none.
    static Rigidbody& body(GameObject& o) { return *o.getComponent<Rigidbody>(); }
};

} // namespace wa::test
