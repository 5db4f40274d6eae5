// Collider: the shape of an object for the physics world. Provides the shared part of
// every collider: trigger flag, physics material, joining the nearest Rigidbody up the
// hierarchy (several colliders on one body form a compound) or standing as static
// scenery without one. The material is read at every contact and scenery follows its
// object's pose; a change of the geometry fields, the trigger flag, the scale, or of a
// child collider's place on its body takes effect through refresh().
// Does not: draw anything. Depends on: core, Bullet (inside the .cpp files only).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsMaterial.h"

#include <cstdint>
#include <memory>

class btCollisionShape;
class btCollisionObject;

namespace wa {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger = false;   // reports enter/stay/exit and lets everything pass through
    PhysicsMaterial material; // read at every contact, so a change applies at once

    Collider();
    ~Collider() override;

    // The body this collider moves with, or null for static scenery.
    Rigidbody* attachedRigidbody() const { return body_; }
    // Rebuilds the shape after a change of its geometry fields, trigger flag or scale.
    void refresh();
    // The point of this collider nearest to `worldPoint` (the point itself when inside).
    virtual Vec3 closestPoint(const Vec3& worldPoint) const;

    void onEnable() override;
    void onDisable() override;

protected:
    // The Bullet shape for the object's world scale, in the collider's frame. `moving`:
    // the shape will move with a body (a triangle mesh then needs a convex stand-in).
    virtual std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool moving) const = 0;
    // Where the shape's frame sits in the object's frame (already scaled).
    virtual Vec3 shapeOffset(const Vec3& scale) const;

    Vec3 shapePosition() const; // world position of the shape's frame
    Vec3 toShapeSpace(const Vec3& worldPoint) const;
    Vec3 fromShapeSpace(const Vec3& local) const;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactTracker;

    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;               // body it is part of or follows
    std::unique_ptr<btCollisionShape> shape_; // built when it joins the world
    std::unique_ptr<btCollisionObject> own_;  // static scenery or a trigger volume
    std::uint64_t poseVersion_ = 0;           // object transform version last synced
    std::uint32_t index_ = 0;                 // position in the world's collider list
    int layer_ = 0;                           // layer the broadphase last saw
};

} // namespace wa
