/*
 * Drives one Bullet rigid body on behalf of a game object: settings and pushes go in, and poses
 * travel both ways. Enabling registers the body with its scene's world; create() then builds the
 * Bullet body from the stored settings, and rebuildShape() gives it its real shape and puts it
 * into the simulation. Setters store their value first and touch Bullet only once a body exists,
 * so they may be called before that. Bullet's body origin is the centre of mass while the object's
 * is not, so pullPose() adds scaledCom_ and pushPose() subtracts it. inWorld_ must mirror
 * membership in the Bullet world, as each removal and re-adding depends on it.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletTags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace wa {
namespace {

constexpr float kMinMass = 1e-4f;        // kg
constexpr float kSleepSpeed = 0.1f;      // m/s and rad/s under which a body may fall asleep
constexpr float kEmptyBodyRadius = 0.5f; // m: inertia of a body without solid colliders

// Drag as "share of speed lost per second" per fixed step, in Bullet's damping terms.
float bulletDamping(float perSecond) {
    // Bullet scales speed by (1 - damping)^dt each step, so this solves for the damping that
    // leaves a share of 1 - perSecond * dt. With drag 1 and a 0.02 s step, keep is 0.98 and the
    // result 1 - 0.98^50, about 0.64. Drag of 50 or more clamps keep to 0 and stops the body in
    // one step.
    const float dt = Time::kFixedDelta;
    const float keep = std::clamp(1.f - perSecond * dt, 0.f, 1.f);
    return 1.f - std::pow(keep, 1.f / dt);
}

// Turns three consecutive bits into x, y, z factors, where a set bit gives 0 and blocks that axis.
// Bits 0 to 2 freeze movement and bits 3 to 5 rotation: a mask of 2 yields (1, 0, 1) for movement
// and leaves rotation free.
btVector3 axisFactors(std::uint8_t frozen, int firstBit) {
    return btVector3((frozen >> firstBit) & 1 ? 0.f : 1.f,
                     (frozen >> (firstBit + 1)) & 1 ? 0.f : 1.f,
                     (frozen >> (firstBit + 2)) & 1 ? 0.f : 1.f);
}

} // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() {
    PhysicsWorld::of(scene()).addBody(*this);
}

void Rigidbody::onDisable() {
    if (world_) world_->removeBody(*this);
}

// ---- settings ---------------------------------------------------------------------------

void Rigidbody::setMass(float kg) {
    // Bullet takes a mass of 0 as static, so zero or negative input is raised to the minimum.
    mass_ = std::max(kg, kMinMass);
    applyMassProperties();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    if (!body_) return;
    const bool was = inWorld_;
    btDiscreteDynamicsWorld& w = world_->bullet();
    if (was) w.removeRigidBody(body_.get()); // its pairs depend on the mode: judge them anew
    inWorld_ = false;
    int flags = body_->getCollisionFlags();
    flags = kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                      : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    // Speed and pending forces from the old mode are dropped, so the body starts the new one at
    // rest.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->clearForces();
    applyMassProperties();
    // The pose must be set before the body is added again, because Bullet computes its broadphase
    // box on adding. The flags and mass come earlier still, as adding also reads whether the body
    // is static or kinematic.
    pullPose(true);
    if (was)
        w.addRigidBody(body_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    inWorld_ = was;
    applyActivation();
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    if (!body_) return;
    int flags = body_->getFlags();
    // Without this flag Bullet would give the body the world's gravity again whenever it is added,
    // as rebuildShape() does.
    body_->setFlags(on ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(on ? toBt(world_->gravity()) : btVector3(0, 0, 0));
    body_->activate();
}

void Rigidbody::setDrag(float perSecond) {
    drag_ = std::max(0.f, perSecond);
    applyDamping();
}

void Rigidbody::setConstraints(std::uint8_t frozenAxes) {
    constraints_ = frozenAxes;
    applyFactors();
}

void Rigidbody::setCenterOfMass(const Vec3& local) {
    centerOfMass_ = local;
    // The collider frames are measured from the centre of mass, so moving it calls for a new
    // shape; the body is marked for that instead of being rebuilt here.
    if (body_) world_->markDirty(*this);
}

void Rigidbody::setContinuous(bool on) {
    continuous_ = on;
    if (body_) world_->markDirty(*this);
}

void Rigidbody::setAllowSleep(bool allow) {
    allowSleep_ = allow;
    applyActivation();
}

void Rigidbody::applyDamping() {
    if (body_) body_->setDamping(bulletDamping(drag_), bulletDamping(angularDrag_));
}

void Rigidbody::applyFactors() {
    if (!body_) return;
    body_->setLinearFactor(axisFactors(constraints_, 0));
    body_->setAngularFactor(axisFactors(constraints_, 3));
}

void Rigidbody::applyMassProperties() {
    if (!body_) return;
    if (kinematic_) {
        body_->setMassProps(0, btVector3(0, 0, 0));
        // Massless reads as static to Bullet; a kinematic body must stay a mover.
        body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
    } else {
        btVector3 inertia(0, 0, 0);
        // With no solid collider there is no shape to take inertia from, and zero inertia would
        // make Bullet refuse all rotation. A solid sphere stands in: 10 kg gives 0.4 * 10 * 0.25 =
        // 1 kg m² on each axis.
        if (solids_.empty()) {
            const float i = 0.4f * mass_ * kEmptyBodyRadius * kEmptyBodyRadius;
            inertia.setValue(i, i, i);
        } else {
            body_->getCollisionShape()->calculateLocalInertia(mass_, inertia);
        }
        body_->setMassProps(mass_, inertia);
    }
    // setMassProps() changes only the inertia in body axes; this carries it over to world axes.
    body_->updateInertiaTensor();
}

void Rigidbody::applyActivation() {
    if (!body_) return;
    // A sleeping kinematic body would stop carrying its motion to what it touches. The forced call
    // is needed both ways, since Bullet's ordinary state change does not replace
    // DISABLE_DEACTIVATION.
    if (kinematic_ || !allowSleep_) {
        body_->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body_->forceActivationState(ACTIVE_TAG);
        body_->activate(true);
    }
}

// ---- the Bullet body --------------------------------------------------------------------

void Rigidbody::create() {
    compound_ = std::make_unique<btCompoundShape>(false, 0); // shapeless until the first build
    btRigidBody::btRigidBodyConstructionInfo info(kinematic_ ? 0.f : mass_, nullptr,
                                                  compound_.get());
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setUserIndex(kTagBody);
    body_->setSleepingThresholds(kSleepSpeed, kSleepSpeed);
    if (kinematic_)
        body_->setCollisionFlags(body_->getCollisionFlags() |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
    applyDamping();
    applyFactors();
    setUseGravity(useGravity_);
    // pullPose() reads scaledCom_, so it has to be set first.
    scaledCom_ = centerOfMass_ * gameObject().lossyScale();
    pullPose(true);
    if (!kinematic_) {
        // Velocities set before the body existed were kept in these fields and take effect here.
        body_->setLinearVelocity(toBt(startVelocity_));
        body_->setAngularVelocity(toBt(startAngular_));
    }
}

void Rigidbody::rebuildShape() {
    shapeDirty_ = false;
    if (!body_) return;
    btDiscreteDynamicsWorld& w = world_->bullet();
    // Bullet keeps pairs and a bounding box for the old shape, so the body leaves the world while
    // its shape changes.
    if (inWorld_) w.removeRigidBody(body_.get());
    inWorld_ = false;

    const GameObject& o = gameObject();
    scaledCom_ = centerOfMass_ * o.lossyScale();
    const Quat rot = o.rotation();
    const Quat inv = glm::inverse(rot);
    const Vec3 com = o.position() + rot * scaledCom_;
    // Gives a collider's pose relative to the centre of mass in the body's axes. For an unrotated
    // body at (0, 1, 0) with scaledCom_ (0, -0.5, 0), a collider at the body's position lands at
    // (0, 0.5, 0).
    auto frameOf = [&](const Collider& c) {
        return toBt(inv * (c.shapePosition() - com), inv * c.gameObject().rotation());
    };

    btCollisionShape* shape = nullptr;
    if (solids_.size() == 1) { // one collider at the centre of mass needs no compound
        const btTransform t = frameOf(*solids_.front());
        // Accepts an offset under 1e-5 m and next to no rotation. The absolute value matters
        // because q and -q are the same rotation.
        if (t.getOrigin().length2() < 1e-10f && std::abs(t.getRotation().getW()) > 0.999999f)
            shape = solids_.front()->shape_.get();
    }
    if (shape) {
        compound_.reset();
    } else {
        // Beyond 8 children the compound gets a bounding box tree. Replacing the old compound
        // frees it while the body still points at it, so nothing may use the body's shape before
        // setCollisionShape() below.
        compound_ =
            std::make_unique<btCompoundShape>(solids_.size() > 8, static_cast<int>(solids_.size()));
        for (Collider* c : solids_)
            compound_->addChildShape(frameOf(*c), c->shape_.get());
        shape = compound_.get();
    }
    body_->setCollisionShape(shape);
    applyMassProperties();

    // Continuous detection sweeps a sphere a little smaller than the body's thinnest part.
    float ccdThreshold = 0, ccdRadius = 0;
    // A compound is not convex to Bullet, so a lone collider away from the centre of mass ends in
    // the warning as well. Thresholds left at 0 switch continuous detection off.
    if (continuous_ && shape->isConvex()) {
        btVector3 lo, hi;
        btTransform identity;
        identity.setIdentity();
        shape->getAabb(identity, lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        // For a 2 x 1 x 4 m box the thinnest half extent is 0.5, so sweeping starts at 0.25 m of
        // motion per step with a sphere of radius 0.45.
        const float thinnest = std::max(0.001f, half[half.minAxis()]);
        ccdThreshold = thinnest * 0.5f;
        ccdRadius = thinnest * 0.9f;
    } else if (continuous_) {
        world_->scene().engine().log().warning(
            "physics: continuous detection on {} needs one convex collider", o.name());
    }
    body_->setCcdMotionThreshold(ccdThreshold);
    body_->setCcdSweptSphereRadius(ccdRadius);

    pullPose(true);
    // Group and mask are given explicitly because Bullet's default would put a kinematic body in
    // the static group, which ignores other static objects.
    w.addRigidBody(body_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    inWorld_ = true;
    applyActivation();
}

void Rigidbody::pullPose(bool teleport) {
    if (!body_) return;
    const GameObject& o = gameObject();
    const Quat rot = o.rotation();
    const btTransform t = toBt(o.position() + rot * scaledCom_, rot);
    body_->setWorldTransform(t);
    // Bullet derives a kinematic body's velocity from the gap between this transform and the world
    // transform. Leaving it behind lets a 0.1 m move in a 0.02 s step push others at 5 m/s; a
    // teleport closes the gap, so the jump gives no speed.
    if (teleport || !kinematic_) body_->setInterpolationWorldTransform(t);
    if (!kinematic_) body_->activate();
    poseVersion_ = o.transformVersion();
}

void Rigidbody::pushPose() {
    const btTransform& t = body_->getWorldTransform();
    const Quat rot = toGlm(t.getRotation());
    GameObject& o = gameObject();
    o.setPositionAndRotation(toGlm(t.getOrigin()) - rot * scaledCom_, rot);
    // Read after the write above, so the recorded version includes this change. The body must
    // exist here; there is no null check.
    poseVersion_ = o.transformVersion();
}

// ---- state ------------------------------------------------------------------------------

Vec3 Rigidbody::velocity() const {
    return body_ ? toGlm(body_->getLinearVelocity()) : startVelocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
    // Kept for create(), which starts a non-kinematic body with it.
    if (!body_) startVelocity_ = v;
    if (!movable()) return;
    body_->setLinearVelocity(toBt(v));
    body_->activate();
}

Vec3 Rigidbody::angularVelocity() const {
    return body_ ? toGlm(body_->getAngularVelocity()) : startAngular_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    if (!body_) startAngular_ = w;
    if (!movable()) return;
    body_->setAngularVelocity(toBt(w));
    body_->activate();
}

Vec3 Rigidbody::worldCenterOfMass() const {
    return body_ ? toGlm(body_->getCenterOfMassPosition())
                 : gameObject().transformPoint(centerOfMass_);
}

Vec3 Rigidbody::pointVelocity(const Vec3& worldPoint) const {
    if (!body_) return Vec3(0);
    // Bullet wants the offset from the centre of mass in world axes and returns v + w x r. Moving
    // at (0, 0, 10) and spinning at (0, 2, 0), a point 1 m along x moves at (0, 0, 8).
    return toGlm(
        body_->getVelocityInLocalPoint(toBt(worldPoint) - body_->getCenterOfMassPosition()));
}

// ---- pushes -----------------------------------------------------------------------------

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    if (!movable()) return;
    const btVector3 f = toBt(force);
    switch (mode) {
    case ForceMode::Force:
        body_->applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Scaling by mass cancels Bullet's division by it, so the acceleration is the same for any
        // body. Forces add up until the step, while the impulse modes below change velocity at
        // once.
        body_->applyCentralForce(f * mass_);
        break;
    case ForceMode::Impulse:
        body_->applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        body_->applyCentralImpulse(f * mass_);
        break;
    }
    body_->activate();
}

void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    if (!movable()) return;
    const btVector3 rel = toBt(worldPoint) - body_->getCenterOfMassPosition();
    const btVector3 f = toBt(force);
    switch (mode) {
    case ForceMode::Force:
        body_->applyForce(f, rel);
        break;
    case ForceMode::Acceleration:
        body_->applyForce(f * mass_, rel);
        break;
    case ForceMode::Impulse:
        body_->applyImpulse(f, rel);
        break;
    case ForceMode::VelocityChange:
        // A velocity change of 3 m/s on 2 kg becomes an impulse of 6, which moves the centre of
        // mass at 3 m/s; the spin still depends on the offset and the inertia.
        body_->applyImpulse(f * mass_, rel);
        break;
    }
    body_->activate();
}

void Rigidbody::addExplosionForce(float force, const Vec3& center, float radius,
                                  float upwardsModifier, ForceMode mode) {
    if (!movable()) return;
    const Vec3 com = worldCenterOfMass();
    Vec3 nearest = com;
    float distance = glm::length(com - center);
    if (!solids_.empty()) {
        // With solid colliders, distance counts from the closest surface point found, so a large
        // body is hit by a blast that its centre of mass is too far from.
        distance = kNoLimit;
        for (const Collider* c : solids_) {
            const Vec3 p = c->closestPoint(center);
            const float d = glm::length(p - center);
            if (d < distance) {
                distance = d;
                nearest = p;
            }
        }
    }
    if (radius > 0 && distance > radius) return;
    // Strength falls off linearly: force 100 and radius 10 at distance 4 give 60. A radius of 0 or
    // less means full strength at any distance.
    const float strength = radius > 0 ? force * (1.f - distance / radius) : force;
    // Lowering the source tilts the push upwards without affecting the falloff. A point 2 m to the
    // side with a modifier of 2 is pushed at 45 degrees.
    const Vec3 from = center - kUp * upwardsModifier;
    Vec3 dir = nearest - from;
    // When the point and the source coincide there is no direction to normalize, so the centre of
    // mass is tried next, then straight up.
    if (glm::length(dir) < 1e-5f) dir = com - from;
    dir = glm::length(dir) < 1e-5f ? kUp : glm::normalize(dir);
    addForceAtPosition(dir * strength, nearest, mode);
}

} // namespace wa
