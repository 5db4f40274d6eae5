#include "platform/physics/ContactTracker.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace wa {
namespace {
// Metres: points closer than this count as touching (Bullet also keeps points that are
// about to touch).
constexpr float kTouching = 0.01f;
// Pairs room is made for up front: a battle's first crashes should not allocate.
constexpr std::size_t kPairsAhead = 512;
} // namespace

ContactTracker::ContactTracker(PhysicsWorld& world) : world_(world) {
    current_.reserve(kPairsAhead);
    previous_.reserve(kPairsAhead);
}

std::uint64_t ContactTracker::keyOf(const Collider& c) {
    const SlotId s = c.slot();
    return (static_cast<std::uint64_t>(s.index) << 32) | s.generation;
}

bool ContactTracker::live(const Collider* c) const {
    return c && c->world_ == &world_ && !c->gameObject().destroyQueued();
}

ContactTracker::Pair& ContactTracker::pairFor(Collider& c0, Collider& c1, bool& swapped) {
    const std::uint64_t k0 = keyOf(c0), k1 = keyOf(c1);
    swapped = k1 < k0;
    const std::uint64_t ka = swapped ? k1 : k0, kb = swapped ? k0 : k1;
    // Points of one manifold arrive together, so the last pair is nearly always the one.
    if (!current_.empty() && current_.back().keyA == ka && current_.back().keyB == kb)
        return current_.back();
    Pair& p = current_.emplace_back();
    p.keyA = ka;
    p.keyB = kb;
    p.a = Ref<Collider>(swapped ? &c1 : &c0);
    p.b = Ref<Collider>(swapped ? &c0 : &c1);
    p.trigger = c0.isTrigger || c1.isTrigger;
    return p;
}

void ContactTracker::gather(btDispatcher& dispatcher) {
    current_.clear();
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        const int points = m.getNumContacts();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m.getContactPoint(j);
            if (pt.getDistance() > kTouching) continue;
            Collider* c0 = world_.colliderOf(*m.getBody0(), pt.m_index0);
            Collider* c1 = world_.colliderOf(*m.getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            bool swapped;
            Pair& p = pairFor(*c0, *c1, swapped);
            if (p.count == p.points.size()) continue;
            ContactPoint& cp = p.points[p.count++];
            cp.point = toGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal points from body 1 toward body 0; ours from b toward a.
            const Vec3 n01 = toGlm(pt.m_normalWorldOnB);
            cp.normal = swapped ? -n01 : n01;
        }
    }
    std::sort(current_.begin(), current_.end(), before);
    // Several manifolds of one pair (compound children, predictive contacts) become one.
    std::size_t out = 0;
    for (std::size_t i = 0; i < current_.size(); ++i) {
        if (out > 0 && current_[out - 1].keyA == current_[i].keyA &&
            current_[out - 1].keyB == current_[i].keyB) {
            Pair& into = current_[out - 1];
            for (std::uint8_t k = 0; k < current_[i].count && into.count < into.points.size(); ++k)
                into.points[into.count++] = current_[i].points[k];
            continue;
        }
        if (out != i) current_[out] = current_[i];
        ++out;
    }
    current_.resize(out);
}

void ContactTracker::dispatch() {
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < previous_.size()) {
        if (j == previous_.size() || (i < current_.size() && before(current_[i], previous_[j]))) {
            send(current_[i++], Phase::Enter);
        } else if (i == current_.size() || before(previous_[j], current_[i])) {
            send(previous_[j++], Phase::Exit);
        } else {
            send(current_[i++], Phase::Stay);
            ++j;
        }
    }
    previous_.swap(current_);
}

Vec3 ContactTracker::velocityAt(const Collider& c, const Vec3& point, bool stepStart) const {
    const Rigidbody* b = c.body_;
    if (!b || !b->body_) return Vec3(0);
    if (stepStart && !b->kinematic_)
        return b->stepVelocity_ + glm::cross(b->stepAngular_, point - b->stepCom_);
    return b->pointVelocity(point);
}

Collision ContactTracker::collisionFor(const Pair& p, bool sideA, Phase phase) const {
    const Collider& self = *(sideA ? p.a : p.b).get();
    const Collider& other = *(sideA ? p.b : p.a).get();
    Collision c;
    c.collider = other.gameObject().ref();
    c.gameObject = other.body_ ? other.body_->gameObject().ref() : c.collider;
    c.contactCount = p.count;
    Vec3 centre(0);
    for (std::uint8_t k = 0; k < p.count; ++k) {
        c.contacts[k].point = p.points[k].point;
        c.contacts[k].normal = sideA ? p.points[k].normal : -p.points[k].normal;
        centre += p.points[k].point;
    }
    if (p.count > 0)
        centre /= static_cast<float>(p.count);
    else
        centre = self.gameObject().position();
    // The speed of impact: velocities as the step began, before the solver stopped them.
    const bool stepStart = phase != Phase::Exit;
    c.relativeVelocity = velocityAt(other, centre, stepStart) - velocityAt(self, centre, stepStart);
    return c;
}

// Calls `call` on the live components of `target`; a handler may add components, which
// wait for the next contact.
template <class Call> static void eachLiveComponent(GameObject& target, Call&& call) {
    const std::size_t n = target.componentCount();
    for (std::size_t k = 0; k < n && k < target.componentCount(); ++k) {
        Component& comp = target.component(k);
        if (comp.isActiveAndEnabled()) call(comp);
    }
}

void ContactTracker::deliver(GameObject& target, const Collision& c, Phase phase) {
    eachLiveComponent(target, [&](Component& comp) {
        if (phase == Phase::Enter)
            comp.onCollisionEnter(c);
        else if (phase == Phase::Stay)
            comp.onCollisionStay(c);
        else
            comp.onCollisionExit(c);
    });
}

void ContactTracker::deliver(GameObject& target, GameObject& other, Phase phase) {
    eachLiveComponent(target, [&](Component& comp) {
        if (phase == Phase::Enter)
            comp.onTriggerEnter(other);
        else if (phase == Phase::Stay)
            comp.onTriggerStay(other);
        else
            comp.onTriggerExit(other);
    });
}

void ContactTracker::send(const Pair& p, Phase phase) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    // An object destroyed earlier in this dispatch (a bullet that already hit) is done.
    if (!live(a) || !live(b)) return;
    // Both sides hear of the contact even if the first side's handlers end the other.
    Collision forA, forB;
    if (!p.trigger) {
        forA = collisionFor(p, true, phase);
        forB = collisionFor(p, false, phase);
    }
    for (int side = 0; side < 2; ++side) {
        Collider& self = side == 0 ? *a : *b;
        Collider& other = side == 0 ? *b : *a;
        if (self.world_ != &world_) continue; // switched off by a handler meanwhile
        GameObject& own = self.gameObject();
        GameObject* body = self.body_ ? &self.body_->gameObject() : nullptr;
        if (body == &own) body = nullptr;
        if (p.trigger) {
            deliver(own, other.gameObject(), phase);
            if (body) deliver(*body, other.gameObject(), phase);
        } else {
            deliver(own, side == 0 ? forA : forB, phase);
            if (body) deliver(*body, side == 0 ? forA : forB, phase);
        }
    }
}

} // namespace wa
