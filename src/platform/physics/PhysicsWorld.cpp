// Sections: Bullet parts · life and registration · stepping and pose sync · materials ·
// queries · the Physics service.
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletRay.h"
#include "platform/physics/BulletTags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace wa {

// ---- Bullet parts -----------------------------------------------------------------------

namespace {
constexpr float kRestSlip = 0.05f; // m/s: below this a contact uses static friction
constexpr float kFarAway = 1e5f;   // metres: what "no limit" means for a ray
constexpr int kGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kMask = btBroadphaseProxy::AllFilter; // the filter callback decides
} // namespace

// Holds the Bullet world and the parts it works with. Member order matters: config is built before
// the dispatcher that points at it, and world comes last, so it is destroyed first, while the
// parts it refers to still exist.
struct PhysicsWorld::Bullet {
    struct Filter : btOverlapFilterCallback {
        PhysicsWorld& owner;
        explicit Filter(PhysicsWorld& w) : owner(w) {}
        // A custom filter replaces Bullet's own group and mask test, so pairAllowed alone decides
        // which broadphase pairs form.
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            return owner.pairAllowed(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                                     *static_cast<const btCollisionObject*>(p1->m_clientObject));
        }
    };
    // Materials are combined after collision detection, just before the solver runs.
    struct World : btDiscreteDynamicsWorld {
        PhysicsWorld& owner;
        World(PhysicsWorld& w, btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
              btCollisionConfiguration* c)
            : btDiscreteDynamicsWorld(d, b, s, c), owner(w) {}
        void solveConstraints(btContactSolverInfo& info) override {
            owner.combineMaterials();
            btDiscreteDynamicsWorld::solveConstraints(info);
        }
    };

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    Filter filter;
    World world;

    explicit Bullet(PhysicsWorld& owner)
        : filter(owner), world(owner, &dispatcher, &broadphase, &solver, &config) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        world.setForceUpdateAllAabbs(false); // scenery moves only when its object does
    }
};

// ---- life and registration --------------------------------------------------------------

PhysicsWorld& PhysicsWorld::of(Scene& scene) {
    // A scene keeps one world: an existing module is returned as it is. A missing one is made from
    // the Physics service's settings or, without the service, with 9.81 m/s² downward and every
    // layer pair colliding.
    if (auto* w = scene.module<PhysicsWorld>()) return *w;
    const Physics* settings = scene.engine().service<Physics>();
    auto world =
        std::make_unique<PhysicsWorld>(scene, settings ? settings->gravity : Vec3(0, -9.81f, 0),
                                       settings ? settings->layers : LayerMatrix{});
    // Taken before the move, because the unique_ptr is empty afterwards.
    PhysicsWorld& ref = *world;
    scene.addModule(std::move(world));
    return ref;
}

// Gravity and layers are copied, so a later edit of the service's settings does not reach a world
// that already exists.
PhysicsWorld::PhysicsWorld(Scene& scene, const Vec3& gravity, const LayerMatrix& layers)
    : scene_(scene), gravity_(gravity), layers_(layers), bt_(std::make_unique<Bullet>(*this)),
      contacts_(std::make_unique<ContactTracker>(*this)) {
    bt_->world.setGravity(toBt(gravity));
}

// Normally empty by now (a scene destroys its objects first); whatever is left lets go of
// its Bullet objects before the Bullet world goes.
PhysicsWorld::~PhysicsWorld() {
    // Triggers riding on a body are listed in owners_ too, so this loop only drops the body's list
    // of them and leaves their Bullet objects to the second loop.
    while (!bodies_.empty()) {
        Rigidbody& b = *bodies_.back();
        for (Collider* c : b.solids_) {
            // With world_ null, a later Collider::onDisable does nothing instead of calling a
            // world that is gone.
            c->world_ = nullptr;
            c->body_ = nullptr;
            c->shape_.reset();
        }
        b.solids_.clear();
        b.triggers_.clear();
        if (b.inWorld_) bt_->world.removeRigidBody(b.body_.get());
        b.inWorld_ = false;
        b.body_.reset();
        b.compound_.reset();
        b.world_ = nullptr;
        bodies_.pop_back();
    }
    while (!owners_.empty()) {
        Collider& c = *owners_.back();
        bt_->world.removeCollisionObject(c.own_.get());
        c.own_.reset();
        c.shape_.reset();
        c.body_ = nullptr;
        c.world_ = nullptr;
        owners_.pop_back();
    }
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() const {
    return bt_->world;
}

void PhysicsWorld::setGravity(const Vec3& g) {
    gravity_ = g;
    bt_->world.setGravity(toBt(g));
    // Bullet's setGravity passes the value on to active bodies only. Sleeping ones get it here and
    // are woken to respond to it; bodies that do not use gravity are left out.
    for (Rigidbody* b : bodies_)
        if (b->body_ && b->useGravity_) {
            b->body_->setGravity(toBt(g));
            b->body_->activate();
        }
}

// Changes this world's own matrix; the one in the Physics service stays as it was.
void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    layers_.ignore(a, b, ignore);
    refreshLayers();
}

// Pairs are filtered when they form; existing ones are re-judged by re-creating proxies.
void PhysicsWorld::refreshLayers() {
    // A body that is not in the Bullet world has no proxy to renew, whereas the colliders in
    // owners_ were added to it by addOwned.
    for (Rigidbody* b : bodies_)
        if (b->inWorld_) bt_->world.refreshBroadphaseProxy(b->body_.get());
    for (Collider* c : owners_)
        bt_->world.refreshBroadphaseProxy(c->own_.get());
}

// A body's object gives the body itself, and a collider's own object gives the body it rides on,
// which is null for scenery.
Rigidbody* PhysicsWorld::bodyOf(const btCollisionObject& o) {
    if (Rigidbody* b = taggedBody(o)) return b;
    if (Collider* c = taggedCollider(o)) return c->body_;
    return nullptr;
}

bool PhysicsWorld::pairAllowed(const btCollisionObject& a, const btCollisionObject& b) const {
    Rigidbody* ba = bodyOf(a);
    Rigidbody* bb = bodyOf(b);
    // Two null bodies are equal too, so a trigger standing in the scenery does not meet the
    // scenery around it, only things that belong to a body.
    if (ba == bb) return false; // scenery with scenery, or a body with its own triggers
    const Collider* ca = taggedCollider(a);
    const Collider* cb = taggedCollider(b);
    if ((!ca && !ba) || (!cb && !bb)) return false; // not one of ours (a query probe)
    // The solids of a body are judged together by the layer of the body's object, even if a child
    // collider's object is on another layer. Scenery and triggers go by their own object's layer.
    const int la = ca ? ca->layer_ : ba->layer_;
    const int lb = cb ? cb->layer_ : bb->layer_;
    if (!layers_.collides(la, lb)) return false;
    // Triggers pass before the test for dynamic bodies, so a kinematic body can set one off as
    // well.
    const bool triggerA = ca && ca->isTrigger, triggerB = cb && cb->isTrigger;
    if (triggerA || triggerB) return true;
    // Two solids meet only if one of them is a dynamic body.
    const bool dynamicA = !ca && !ba->kinematic_, dynamicB = !cb && !bb->kinematic_;
    // False for a kinematic body against scenery or against another kinematic body, since the
    // solver could move neither side.
    return dynamicA || dynamicB;
}

// Finds the collider behind a Bullet object. For a compound, child i stands for solids_[i], so the
// compound's children must keep the order of solids_. A child of -1, or one past the end, gives
// null.
Collider* PhysicsWorld::colliderOf(const btCollisionObject& o, int child) const {
    if (Collider* c = taggedCollider(o)) return c;
    Rigidbody* b = taggedBody(o);
    if (!b || b->solids_.empty()) return nullptr;
    const bool compound = b->compound_ && o.getCollisionShape() == b->compound_.get();
    // Without a compound the index says nothing about colliders (it may be a triangle number), so
    // it is not used.
    if (!compound) return b->solids_.front();
    if (child < 0 || child >= static_cast<int>(b->solids_.size())) return nullptr;
    return b->solids_[static_cast<std::size_t>(child)];
}

// The search begins at the object itself and climbs. A Rigidbody that is not registered in this
// world is passed over and the search goes on above it.
Rigidbody* PhysicsWorld::nearestBody(const GameObject& o) const {
    for (const GameObject* p = &o; p; p = p->parent())
        if (Rigidbody* b = p->getComponent<Rigidbody>(); b && b->world_ == this) return b;
    return nullptr;
}

// world_ marks the collider as registered here, which addBody checks before it claims one.
// Recording the layer lets syncBeforeStep notice a later change.
void PhysicsWorld::addCollider(Collider& c) {
    c.world_ = this;
    c.layer_ = c.gameObject().layer();
    attach(c, nearestBody(c.gameObject()));
}

void PhysicsWorld::removeCollider(Collider& c) {
    detach(c);
    c.world_ = nullptr;
}

// There are three outcomes. A solid on a body joins solids_ and becomes part of the body's shape,
// a trigger on a body is listed there but also gets its own Bullet object, and a collider without
// a body gets just its own object.
void PhysicsWorld::attach(Collider& c, Rigidbody* body) {
    c.body_ = body;
    c.shape_ = c.makeShape(c.gameObject().lossyScale(), body != nullptr);
    if (body && !c.isTrigger) {
        body->solids_.push_back(&c);
        // The rebuild is put off until flush(), so several colliders joining in a row cost one
        // rebuild.
        markDirty(*body);
        return;
    }
    if (body) body->triggers_.push_back(&c);
    addOwned(c);
}

// Leaves world_ set, so the collider can be attached again at once, as addBody does;
// removeCollider clears it afterwards.
void PhysicsWorld::detach(Collider& c) {
    if (c.own_) removeOwned(c);
    // The body's lists tell how the collider was attached. isTrigger cannot, because it may have
    // been changed just before refresh() brought the collider here.
    if (Rigidbody* b = c.body_) {
        // The body's shape refers to this collider's shape: replace it before that goes.
        if (std::erase(b->solids_, &c))
            b->rebuildShape();
        else
            std::erase(b->triggers_, &c);
    }
    // The shape goes last, because own_ or the body's shape may point at it until the steps above
    // are done.
    c.shape_.reset();
    c.body_ = nullptr;
}

void PhysicsWorld::addOwned(Collider& c) {
    btCollisionObject* o;
    if (c.isTrigger) {
        o = new btCollisionObject();
        // Without contact response Bullet still finds the contacts, which ContactTracker needs,
        // but the solver pushes nothing apart.
        int flags = btCollisionObject::CF_NO_CONTACT_RESPONSE;
        flags |=
            c.body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        o->setCollisionFlags(flags);
        o->setCollisionShape(c.shape_.get());
        // A trigger riding on a body is always awake, so sleeping bodies still meet it.
        o->setActivationState(c.body_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    } else {
        // A mass of 0 makes the body static in Bullet, so it needs no motion state.
        o = new btRigidBody(0, nullptr, c.shape_.get());
    }
    c.own_.reset(o);
    o->setUserPointer(&c);
    o->setUserIndex(kTagCollider);
    // The pose is set before the object is added. There is no broadphase handle yet, so placeOwned
    // skips the box update, and adding the object works out its first box from this pose.
    placeOwned(c);
    if (auto* rb = btRigidBody::upcast(o))
        bt_->world.addRigidBody(rb, kGroup, kMask);
    else
        bt_->world.addCollisionObject(o, kGroup, kMask);
    // The stored index lets removeOwned find the entry without a search.
    c.index_ = static_cast<std::uint32_t>(owners_.size());
    owners_.push_back(&c);
}

void PhysicsWorld::removeOwned(Collider& c) {
    // Bullet holds a plain pointer, so the object has to leave its world before it is destroyed.
    bt_->world.removeCollisionObject(c.own_.get());
    c.own_.reset();
    // The last entry fills the gap. With five entries and index_ 1, the one at 4 moves to 1 and
    // takes that index. If c is itself the last, the two assignments change nothing and pop_back
    // removes it. The order of owners_ is not kept.
    Collider* last = owners_.back();
    owners_[c.index_] = last;
    last->index_ = c.index_;
    owners_.pop_back();
}

void PhysicsWorld::placeOwned(Collider& c) {
    const GameObject& o = c.gameObject();
    const btTransform t = toBt(c.shapePosition(), o.rotation());
    c.own_->setWorldTransform(t);
    c.own_->setInterpolationWorldTransform(t);
    // The step does not refresh the boxes of static objects, since updating all of them is
    // switched off. Without this call the broadphase would go on looking for a moved object at its
    // old place.
    if (c.own_->getBroadphaseHandle()) bt_->world.updateSingleAabb(c.own_.get());
    c.poseVersion_ = o.transformVersion();
}

void PhysicsWorld::addBody(Rigidbody& b) {
    b.world_ = this;
    b.layer_ = b.gameObject().layer();
    b.create();
    b.index_ = static_cast<std::uint32_t>(bodies_.size());
    bodies_.push_back(&b);
    // Colliders already in the world below this body now belong to it.
    std::vector<Collider*> below;
    b.gameObject().getComponentsInChildren(below);
    // A collider with a nearer body in between stays with that one. nearestBody can find b only
    // because world_ was set above.
    for (Collider* c : below)
        if (c->world_ == this && nearestBody(c->gameObject()) == &b) {
            detach(*c);
            attach(*c, &b);
        }
    markDirty(b);
}

void PhysicsWorld::removeBody(Rigidbody& b) {
    // Both lists are emptied into orphans first, because the colliders outlive their place on this
    // body and are attached anew at the end.
    std::vector<Collider*> orphans = std::move(b.solids_);
    orphans.insert(orphans.end(), b.triggers_.begin(), b.triggers_.end());
    b.solids_.clear();
    b.triggers_.clear();
    if (b.inWorld_) bt_->world.removeRigidBody(b.body_.get());
    b.inWorld_ = false;
    for (Collider* c : orphans) {
        // Of the orphans, the triggers have a Bullet object of their own; the solids were part of
        // the body's shape.
        if (c->own_) removeOwned(*c);
        c->shape_.reset();
        c->body_ = nullptr;
    }
    b.body_.reset();
    b.compound_.reset();
    // This must come before the orphans are attached again: with world_ null, nearestBody passes
    // over b and looks further up.
    b.world_ = nullptr;
    // A body still waiting for a rebuild must leave the queue, or flush() would call into a body
    // that may no longer exist.
    std::erase(dirty_, &b);
    Rigidbody* last = bodies_.back();
    bodies_[b.index_] = last;
    last->index_ = b.index_;
    bodies_.pop_back();
    // Their objects stay: they become scenery, or join a body further up.
    for (Collider* c : orphans)
        attach(*c, nearestBody(c->gameObject()));
}

// The flag keeps a body from being queued twice. flush() does not clear it, so that is left to
// rebuildShape; a flag left set would make later calls here do nothing.
void PhysicsWorld::markDirty(Rigidbody& b) {
    if (b.shapeDirty_) return;
    b.shapeDirty_ = true;
    dirty_.push_back(&b);
}

// Runs before a step and before the ray, sweep and overlap queries, so they meet shapes that
// include the colliders attached since the last rebuild.
void PhysicsWorld::flush() {
    if (dirty_.empty()) return;
    // Reading size() in each round also covers a body queued while another is being rebuilt.
    for (std::size_t i = 0; i < dirty_.size(); ++i)
        if (dirty_[i]->shapeDirty_) dirty_[i]->rebuildShape();
    dirty_.clear();
}

// ---- stepping and pose sync -------------------------------------------------------------

void PhysicsWorld::fixedStep(float dt) {
    // The order matters: shapes are rebuilt, changes to the objects go into Bullet, the step runs,
    // and the new poses go back to the objects. Events come last, so handlers see objects where
    // the step left them and may remove colliders after the manifolds have been read.
    flush();
    syncBeforeStep();
    // With 0 as the substep limit Bullet advances by dt in one go, without splitting the time or
    // saving it up. The velocities stored just before therefore belong to exactly this step.
    bt_->world.stepSimulation(dt, 0, dt);
    syncAfterStep();
    contacts_->gather(bt_->dispatcher);
    contacts_->dispatch();
}

void PhysicsWorld::syncBeforeStep() {
    // Carries changes of pose, layer and scene made since the last step into Bullet. A move to
    // another scene is only noted in these loops, because acting on it would change bodies_ and
    // owners_ while they are being walked.
    bool layersChanged = false, migrating = false;
    for (Rigidbody* b : bodies_) {
        const GameObject& o = b->gameObject();
        if (&o.scene() != &scene_) {
            migrating = true;
            continue;
        }
        if (o.layer() != b->layer_) {
            b->layer_ = o.layer();
            layersChanged = true;
        }
        if (!b->inWorld_) continue;
        btRigidBody& body = *b->body_;
        if (o.transformVersion() != b->poseVersion_) b->pullPose(false);
        if (!b->kinematic_) {
            // A body that hits a wall at 10 m/s has lost that speed once the step is over, so
            // ContactTracker takes the speed of impact from these copies. For kinematic bodies it
            // asks pointVelocity instead.
            b->stepVelocity_ = toGlm(body.getLinearVelocity());
            b->stepAngular_ = toGlm(body.getAngularVelocity());
            b->stepCom_ = toGlm(body.getCenterOfMassPosition());
        }
    }
    for (Collider* c : owners_) {
        const GameObject& o = c->gameObject();
        if (&o.scene() != &scene_) {
            migrating = true;
            continue;
        }
        if (o.layer() != c->layer_) {
            c->layer_ = o.layer();
            layersChanged = true;
        }
        if (o.transformVersion() != c->poseVersion_) placeOwned(*c);
    }
    // One refresh after both loops covers all the changes, since it renews the proxy of every
    // object in the world.
    if (layersChanged) refreshLayers();
    if (!migrating) return;
    // Objects moved to another scene (kept across scene changes) move to its world.
    std::vector<Rigidbody*> bodies;
    for (Rigidbody* b : bodies_)
        if (&b->gameObject().scene() != &scene_) bodies.push_back(b);
    // Bodies move before colliders. removeBody leaves their colliders in this world, and once no
    // body here holds them they stand in owners_, where the second pass picks them up. addCollider
    // then finds the body already registered in the new world.
    for (Rigidbody* b : bodies) {
        removeBody(*b);
        PhysicsWorld::of(b->gameObject().scene()).addBody(*b);
    }
    std::vector<Collider*> colliders;
    for (Collider* c : owners_)
        if (&c->gameObject().scene() != &scene_) colliders.push_back(c);
    for (Collider* c : colliders) {
        removeCollider(*c);
        PhysicsWorld::of(c->gameObject().scene()).addCollider(*c);
    }
}

void PhysicsWorld::syncAfterStep() {
    // The step does not move sleeping bodies, and kinematic ones follow their object rather than
    // lead it, so neither is written back.
    for (Rigidbody* b : bodies_)
        if (b->inWorld_ && !b->kinematic_ && b->body_->isActive()) b->pushPose();
}

// ---- materials --------------------------------------------------------------------------

void PhysicsWorld::combineMaterials() {
    // Bullet keeps one friction and one bounce value per object, which cannot tell the colliders
    // of a compound apart. So the values are set on each contact point, from the two colliders
    // that touch there.
    btDispatcher& d = bt_->dispatcher;
    const int n = d.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold& m = *d.getManifoldByIndexInternal(i);
        const int points = m.getNumContacts();
        if (points == 0) continue;
        const btCollisionObject& o0 = *m.getBody0();
        const btCollisionObject& o1 = *m.getBody1();
        // A contact with a trigger is not solved, so it needs no friction or bounce.
        if (!o0.hasContactResponse() || !o1.hasContactResponse()) continue;
        const btRigidBody* r0 = btRigidBody::upcast(&o0);
        const btRigidBody* r1 = btRigidBody::upcast(&o1);
        for (int p = 0; p < points; ++p) {
            btManifoldPoint& pt = m.getContactPoint(p);
            const Collider* c0 = colliderOf(o0, pt.m_index0);
            const Collider* c1 = colliderOf(o1, pt.m_index1);
            if (!c0 || !c1) continue;
            // The velocity of the body at the contact, its spin included, which is why the point
            // is taken relative to the centre of mass.
            const btVector3 v0 = r0 ? r0->getVelocityInLocalPoint(pt.getPositionWorldOnA() -
                                                                  r0->getCenterOfMassPosition())
                                    : btVector3(0, 0, 0);
            const btVector3 v1 = r1 ? r1->getVelocityInLocalPoint(pt.getPositionWorldOnB() -
                                                                  r1->getCenterOfMassPosition())
                                    : btVector3(0, 0, 0);
            btVector3 rel = v0 - v1;
            // Takes out the part along the normal and leaves the slip along the surface. A rel of
            // (3, -2, 0) with normal (0, 1, 0) becomes (3, 0, 0), so a hard but straight landing
            // still counts as resting.
            rel -= pt.m_normalWorldOnB * rel.dot(pt.m_normalWorldOnB);
            const PhysicsMaterial& a = c0->material;
            const PhysicsMaterial& b = c1->material;
            // Squares are compared to save a root: a slip of 0.03 m/s gives 0.0009, below 0.0025,
            // and selects static friction.
            const bool resting = rel.length2() < kRestSlip * kRestSlip;
            pt.m_combinedFriction =
                combineMaterial(resting ? a.staticFriction : a.dynamicFriction, a.frictionCombine,
                                resting ? b.staticFriction : b.dynamicFriction, b.frictionCombine);
            pt.m_combinedRestitution =
                combineMaterial(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
        }
    }
}

// ---- queries ----------------------------------------------------------------------------

// What a query lets through: the layers in its mask, triggers if asked, bodies unless it
// keeps to the scenery, and never the one body it looks out from.
struct PhysicsWorld::QueryFilter {
    std::uint32_t mask = kAllLayers;
    QueryTriggers triggers = QueryTriggers::Ignore;
    QueryScope scope = QueryScope::All;
    const Rigidbody* ignore = nullptr;

    // Broadphase: whether the Bullet object may hold a collider the query accepts.
    bool mayHold(const btCollisionObject& o) const {
        // bodyOf also finds the body under a riding trigger, so the ignored body and the scenery
        // scope shut out a body's triggers along with its solids.
        const Rigidbody* body = bodyOf(o);
        if (body && (body == ignore || scope == QueryScope::Scenery)) return false;
        if (taggedBody(o)) return true; // its colliders are judged one by one
        const Collider* c = taggedCollider(o);
        return c && accepts(*c);
    }
    bool accepts(const Collider& c) const {
        if (c.isTrigger && triggers == QueryTriggers::Ignore) return false;
        if (c.body_ && scope == QueryScope::Scenery) return false;
        // Reads the object's present layer rather than layer_, so a change counts for queries
        // before the next step. A mask of 5 (binary 101) lets layers 0 and 2 through.
        return (mask & layerBit(c.gameObject().layer())) != 0;
    }
};

namespace {
// A hit's unit normal in world space, from what Bullet reports (local or world).
Vec3 worldNormal(const btCollisionObject& o, const btVector3& reported, bool inWorld) {
    // A normal is a direction, so it takes the object's rotation but not its position.
    btVector3 n = inWorld ? reported : o.getWorldTransform().getBasis() * reported;
    // A zero normal stays zero, because normalizing it would divide by zero.
    if (n.length2() > 0) n.normalize();
    return toGlm(n);
}
} // namespace

// Works in two ways: given a list it appends each accepted hit, otherwise it keeps the nearest one
// in closest. The fraction it returns tells Bullet how far along the ray to go on looking.
class PhysicsWorld::RayCallback : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(const PhysicsWorld& w, const QueryFilter& filter, std::vector<RaycastHit>* all,
                const Vec3& origin, const Vec3& dir, float length)
        : world_(w), filter_(filter), all_(all), origin_(origin), dir_(dir), length_(length) {
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest; // closer than the default
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.mayHold(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For a compound, Bullet reports the child's index in m_triangleIndex. Without that
        // information -1 is passed, which colliderOf refuses for a compound.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world_.colliderOf(*r.m_collisionObject, child);
        // Returning the fraction unchanged drops the hit without shortening the ray, so a collider
        // behind a rejected one can still be found.
        if (!c || !filter_.accepts(*c)) return m_closestHitFraction;
        const Vec3 n = worldNormal(*r.m_collisionObject, r.m_hitNormalLocal, normalInWorld);
        // The fraction runs from 0 to 1 along the ray: 0.25 of a 40 m ray is 10 m.
        const RaycastHit hit = world_.toHit(origin_, dir_, r.m_hitFraction * length_, n, *c);
        if (all_) {
            all_->push_back(hit);
            return m_closestHitFraction; // keep going: every hit counts
        }
        m_closestHitFraction = r.m_hitFraction;
        // hasHit() tests this pointer, so raycast would report a miss without it.
        m_collisionObject = r.m_collisionObject;
        closest = hit;
        return r.m_hitFraction;
    }

    RaycastHit closest;

private:
    const PhysicsWorld& world_;
    const QueryFilter& filter_;
    std::vector<RaycastHit>* all_;
    Vec3 origin_, dir_;
    float length_;
};

// Keeps the nearest accepted hit of a moving sphere, with the same filter steps as RayCallback.
// For sweeps Bullet's hasHit() compares the fraction with 1, so found records a hit directly.
class PhysicsWorld::SweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const PhysicsWorld& w, const QueryFilter& filter, const Vec3& origin,
                  const Vec3& dir, float length)
        : world_(w), filter_(filter), origin_(origin), dir_(dir), length_(length) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.mayHold(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world_.colliderOf(*r.m_hitCollisionObject, child);
        if (!c || !filter_.accepts(*c)) return m_closestHitFraction;
        const Vec3 n = worldNormal(*r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld);
        m_closestHitFraction = r.m_hitFraction;
        closest = world_.toHit(origin_, dir_, r.m_hitFraction * length_, n, *c);
        // toHit gives the sphere's centre at the hit, which the contact point replaces here;
        // distance remains the centre's travel. A sphere of radius 1 sent straight at a wall 10 m
        // away reports 9 m and a point on the wall.
        closest.point = toGlm(r.m_hitPointLocal); // in world space for sweeps
        found = true;
        return r.m_hitFraction;
    }

    RaycastHit closest;
    bool found = false;

private:
    const PhysicsWorld& world_;
    const QueryFilter& filter_;
    Vec3 origin_, dir_;
    float length_;
};

// dir must have unit length, or distance would not be in metres and the point would be misplaced.
RaycastHit PhysicsWorld::toHit(const Vec3& origin, const Vec3& dir, float distance,
                               const Vec3& normal, Collider& c) const {
    RaycastHit hit;
    hit.distance = distance;
    hit.point = origin + dir * distance;
    hit.normal = normal;
    hit.collider = c.gameObject().ref();
    hit.gameObject = c.body_ ? c.body_->gameObject().ref() : c.gameObject().ref();
    return hit;
}

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                           float maxDistance, std::uint32_t layerMask, QueryTriggers triggers,
                           const Rigidbody* ignore, QueryScope scope) {
    const float len = glm::length(direction);
    // A direction this short has no usable heading. The test is written as !(maxDistance > 0) so
    // that NaN is refused along with zero and negative values.
    if (len < 1e-6f || !(maxDistance > 0)) return false;
    flush();
    const Vec3 dir = direction / len;
    // An infinite distance would make the end point infinite, or NaN where dir has a zero
    // component, so the reach is capped.
    const float reach = std::min(maxDistance, kFarAway);
    const QueryFilter filter{layerMask, triggers, scope, ignore};
    RayCallback cb(*this, filter, nullptr, origin, dir, reach);
    exactRayTest(bt_->world, toBt(origin), toBt(origin + dir * reach), cb);
    if (!cb.hasHit()) return false;
    // Written on success only; after a miss the caller's hit keeps its old content.
    hit = cb.closest;
    return true;
}

bool PhysicsWorld::raycast(const Ray& ray, RaycastHit& hit, float maxDistance,
                           std::uint32_t layerMask, QueryTriggers triggers) {
    return raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::size_t PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction,
                                     std::vector<RaycastHit>& out, float maxDistance,
                                     std::uint32_t layerMask, QueryTriggers triggers) {
    // Cleared before the early return, so a refused ray leaves an empty list and not the hits of
    // an earlier call.
    out.clear();
    const float len = glm::length(direction);
    if (len < 1e-6f || !(maxDistance > 0)) return 0;
    flush();
    const Vec3 dir = direction / len;
    const float reach = std::min(maxDistance, kFarAway);
    const QueryFilter filter{layerMask, triggers};
    RayCallback cb(*this, filter, &out, origin, dir, reach);
    exactRayTest(bt_->world, toBt(origin), toBt(origin + dir * reach), cb);
    // Bullet does not report hits by distance, so they are sorted here, nearest first.
    std::sort(out.begin(), out.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out.size();
}

bool PhysicsWorld::sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                              RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                              QueryTriggers triggers, QueryScope scope) {
    const float len = glm::length(direction);
    if (len < 1e-6f || !(maxDistance > 0) || !(radius > 0)) return false;
    flush();
    const Vec3 dir = direction / len;
    const float reach = std::min(maxDistance, kFarAway);
    const QueryFilter filter{layerMask, triggers, scope};
    SweepCallback cb(*this, filter, origin, dir, reach);
    const btSphereShape sphere(radius);
    // The same rotation at both ends makes the sweep a plain translation.
    const Quat still(1, 0, 0, 0);
    bt_->world.convexSweepTest(&sphere, toBt(origin, still), toBt(origin + dir * reach, still), cb);
    if (!cb.found) return false;
    hit = cb.closest;
    return true;
}

std::size_t PhysicsWorld::overlapSphere(const Vec3& center, float radius,
                                        std::vector<Collider*>& out, std::uint32_t layerMask,
                                        QueryTriggers triggers) {
    out.clear();
    if (!(radius > 0)) return 0;
    flush();
    // Collects the colliders that touch the probe. It returns 0 throughout, as the answer lies in
    // out.
    struct Callback : btCollisionWorld::ContactResultCallback {
        const PhysicsWorld& world;
        const btCollisionObject& probe;
        QueryFilter filter;
        std::vector<Collider*>& out;
        Callback(const PhysicsWorld& w, const btCollisionObject& p, const QueryFilter& f,
                 std::vector<Collider*>& o)
            : world(w), probe(p), filter(f), out(o) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter.mayHold(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                                 int index0, const btCollisionObjectWrapper* w1, int,
                                 int index1) override {
            // Bullet also reports points that are close but still apart. A positive distance is a
            // gap, while 0 counts as touching.
            if (cp.getDistance() > 0) return 0;
            // The probe may arrive as either of the two objects, and the child index has to come
            // from the other one.
            const bool probeFirst = w0->getCollisionObject() == &probe;
            const btCollisionObject& other = *(probeFirst ? w1 : w0)->getCollisionObject();
            Collider* c = world.colliderOf(other, probeFirst ? index1 : index0);
            // One collider can yield several contact points, so it is added only if it is not in
            // the list yet.
            if (c && filter.accepts(*c) && std::find(out.begin(), out.end(), c) == out.end())
                out.push_back(c);
            return 0;
        }
    };
    btSphereShape sphere(radius);
    // The probe is handed to contactTest and not added to the world, so it and its sphere can live
    // on the stack.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(toBt(center, Quat(1, 0, 0, 0)));
    Callback cb(*this, probe, QueryFilter{layerMask, triggers}, out);
    bt_->world.contactTest(&probe, cb);
    return out.size();
}

// ---- the Physics service ----------------------------------------------------------------

void Physics::sceneCreated(Scene& scene) {
    // Gives a new scene its world up front, with the service's present settings, so
    // PhysicsWorld::of finds it later instead of making one.
    scene.addModule(std::make_unique<PhysicsWorld>(scene, gravity, layers));
}

} // namespace wa
