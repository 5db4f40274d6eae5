/*
 * Joins and leaves the physics world as the component is enabled and disabled, and converts points
 * between world space and the shape's frame. That frame shares the object's rotation but not its
 * scale, so shapeOffset and makeShape receive the scale instead. PhysicsWorld sets world_ and
 * shape_; both are null while the collider is outside a world.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace wa {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::onEnable() {
    PhysicsWorld::of(scene()).addCollider(*this);
}

void Collider::onDisable() {
    if (world_) world_->removeCollider(*this);
}

void Collider::refresh() {
    if (!world_) return;
    PhysicsWorld& w = *world_;
    w.removeCollider(*this);
    w.addCollider(*this);
}

Vec3 Collider::shapeOffset(const Vec3&) const {
    return Vec3(0);
}

Vec3 Collider::shapePosition() const {
    const GameObject& o = gameObject();
    return o.position() + o.rotation() * shapeOffset(o.lossyScale());
}

Vec3 Collider::toShapeSpace(const Vec3& worldPoint) const {
    return glm::inverse(gameObject().rotation()) * (worldPoint - shapePosition());
}

Vec3 Collider::fromShapeSpace(const Vec3& local) const {
    return shapePosition() + gameObject().rotation() * local;
}

// Generic answer: the shape's own bounding box, which is exact for boxes and close for
// the rest; the round shapes answer exactly themselves.
Vec3 Collider::closestPoint(const Vec3& worldPoint) const {
    // Outside the world there is no shape_, so temp owns one built just for this call.
    std::unique_ptr<btCollisionShape> temp;
    const btCollisionShape* shape = shape_.get();
    if (!shape) {
        temp = makeShape(gameObject().lossyScale(), false);
        shape = temp.get();
    }
    btVector3 lo, hi;
    btTransform identity;
    identity.setIdentity();
    shape->getAabb(identity, lo, hi);
    const Vec3 local = toShapeSpace(worldPoint);
    // Clamping leaves an inside point as it is. With bounds from -1 to 1, local (3, 0.5, 0)
    // becomes (1, 0.5, 0).
    return fromShapeSpace(glm::clamp(local, toGlm(lo), toGlm(hi)));
}

} // namespace wa
