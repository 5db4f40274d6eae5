// Rigidbody: makes its object move under the physics world. Provides mass, kinematic
// mode, gravity, drag, frozen axes, continuous collision detection for small fast bodies,
// velocities and every kind of push (force, impulse, force at a point, explosion).
// The colliders on its object and on children without a nearer body form its shape.
// A dynamic body writes its pose to its object after each step; a kinematic one follows
// its object; moving the object of a dynamic body teleports the body, keeping its speed.
// Does not: interpolate between steps, or work out its centre of mass from the colliders
// (it sits at the object's origin unless set). Depends on: core, Bullet (.cpp only).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

class btRigidBody;
class btCompoundShape;

namespace wa {

class Collider;
class PhysicsWorld;

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Settings; each applies at once on a live body.
    void setMass(float kg);
    // Switching to kinematic drops the body's own motion.
    void setKinematic(bool kinematic);
    void setUseGravity(bool on);
    void setDrag(float perSecond);                // 1/s: share of speed lost per second
    void setConstraints(std::uint8_t frozenAxes); // RigidbodyConstraints bits, world axes
    void setCenterOfMass(const Vec3& local);      // in the object's frame
    // Sweeps the body between steps so a small fast body cannot tunnel through others.
    void setContinuous(bool on);

    // State (velocities set before the body is live apply when it goes live)
    Vec3 velocity() const; // m/s
    void setVelocity(const Vec3& v);
    Vec3 angularVelocity() const; // rad/s, world axes
    void setAngularVelocity(const Vec3& w);
    Vec3 pointVelocity(const Vec3& worldPoint) const;
    Vec3 worldCenterOfMass() const;
    // A body at rest falls asleep unless told not to (a car whose engine drives it).
    void setAllowSleep(bool allow);

    // Pushes
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vec3& force, const Vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    // A push away from `center` that weakens linearly from full strength at the centre to
    // none at `radius` (radius 0: full strength everywhere), measured to the body's
    // closest point; the push acts at that point. `upwardsModifier` lowers the centre by
    // that many metres for the push's direction only, so bodies are thrown upwards.
    void addExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    void onEnable() override;
    void onDisable() override;

    // The vehicle package drives the Bullet body directly; null until the body is live.
    btRigidBody* bulletBody() const { return body_.get(); }

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    bool movable() const { return body_ && !kinematic_; }
    void applyDamping();
    void applyFactors();
    void applyMassProperties();
    void applyActivation();
    void create();       // the Bullet body, at the object's pose
    void rebuildShape(); // solids changed: a new shape and new mass properties
    // Takes the object's pose; `teleport` also drops the motion Bullet would infer from it.
    void pullPose(bool teleport);
    void pushPose(); // writes the body's pose to the object

    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f; // 1/s, as drag_ for turning
    Vec3 centerOfMass_{0};
    std::uint8_t constraints_ = kFreezeNone;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool continuous_ = false;
    bool allowSleep_ = true;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_; // when the shape is not one centred collider
    std::vector<Collider*> solids_;             // colliders forming the shape, in compound order
    std::vector<Collider*> triggers_;           // trigger volumes that follow the body
    Vec3 scaledCom_{0};                         // centre of mass in the object's axes, scaled
    Vec3 startVelocity_{0}, startAngular_{0};   // set while the body was not live yet
    Vec3 stepVelocity_{0}, stepAngular_{0}, stepCom_{0}; // as the last step began
    std::uint64_t poseVersion_ = 0;
    std::uint32_t index_ = 0;
    int layer_ = 0;
    bool shapeDirty_ = false;
    bool inWorld_ = false;
};

} // namespace wa
