/*
 * Sizes a sphere by the largest absolute scale axis for both its Bullet shape and its
 * closest-point queries, so the two agree for the same scale and a mirrored axis cannot give a
 * negative radius.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/GameObject.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace wa {

static float largest(const Vec3& v) {
    const Vec3 a = glm::abs(v);
    return std::max(a.x, std::max(a.y, a.z));
}

float SphereCollider::worldRadius() const {
    return std::max(0.001f, radius * largest(gameObject().lossyScale()));
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const Vec3& scale, bool) const {
    return std::make_unique<btSphereShape>(std::max(0.001f, radius * largest(scale)));
}

Vec3 SphereCollider::closestPoint(const Vec3& worldPoint) const {
    const Vec3 c = shapePosition();
    const Vec3 d = worldPoint - c;
    const float len = glm::length(d), r = worldRadius();
    // At the centre len is 0, never above the radius floor of 0.001, so the division cannot meet a
    // zero.
    return len <= r ? worldPoint : c + d * (r / len);
}

} // namespace wa
