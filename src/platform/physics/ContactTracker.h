// ContactTracker: turns the contact manifolds Bullet leaves after a step into enter, stay
// and exit events. Pairs are per collider, merged across manifolds (at most four points
// each) and compared with the previous step's pairs. Events go to the components of both
// colliders' objects, and of their bodies' objects when a collider sits on a child.
// A handler may destroy or switch off anything: both sides of a pair hear of it, but an
// object queued for destruction gets no later pair's events, and a pair whose collider
// left the world ends without an exit event.
// Steady steps allocate nothing (the pair lists keep their capacity).
#pragma once

#include "platform/core/Contact.h"
#include "platform/core/Handle.h"

#include <array>
#include <cstdint>
#include <vector>

class btDispatcher;

namespace wa {

class Collider;
class GameObject;
class PhysicsWorld;

class ContactTracker {
public:
    explicit ContactTracker(PhysicsWorld& world);
    void gather(btDispatcher& dispatcher);
    void dispatch();

private:
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        std::uint64_t keyA, keyB; // keyA < keyB
        Ref<Collider> a, b;
        bool trigger = false;
        std::uint8_t count = 0;
        std::array<ContactPoint, 4> points{}; // normals from b toward a
    };
    static std::uint64_t keyOf(const Collider& c);
    static bool before(const Pair& x, const Pair& y) {
        return x.keyA != y.keyA ? x.keyA < y.keyA : x.keyB < y.keyB;
    }
    Pair& pairFor(Collider& c0, Collider& c1, bool& swapped);
    void send(const Pair& p, Phase phase);
    Vec3 velocityAt(const Collider& c, const Vec3& point, bool stepStart) const;
    Collision collisionFor(const Pair& p, bool sideA, Phase phase) const;
    static void deliver(GameObject& target, const Collision& c, Phase phase);
    static void deliver(GameObject& target, GameObject& other, Phase phase);
    bool live(const Collider* c) const;

    PhysicsWorld& world_;
    std::vector<Pair> current_, previous_;
};

} // namespace wa
