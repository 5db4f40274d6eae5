/*
 * Builds a Bullet capsule along a chosen local axis and finds the point of it nearest to a world
 * position. Both take their sizes from dimensions(), so shape and query agree.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/GameObject.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

namespace wa {

// The larger cross scale sets the radius. Height includes the caps: height 2 and radius 0.5 leave
// a half segment of 0.5; too short a height gives a sphere.
void CapsuleCollider::dimensions(const Vec3& scale, float& r, float& halfSegment) const {
    const Vec3 s = glm::abs(scale);
    const int axis = static_cast<int>(direction);
    const float along = s[axis];
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    r = std::max(0.001f, radius * across);
    halfSegment = std::max(0.f, height * along * 0.5f - r);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vec3& scale, bool) const {
    float r, half;
    dimensions(scale, r, half);
    switch (direction) {
    case Axis::X:
        return std::make_unique<btCapsuleShapeX>(r, half * 2);
    case Axis::Z:
        return std::make_unique<btCapsuleShapeZ>(r, half * 2);
    case Axis::Y:
        break;
    }
    return std::make_unique<btCapsuleShape>(r, half * 2);
}

Vec3 CapsuleCollider::closestPoint(const Vec3& worldPoint) const {
    float r, half;
    dimensions(gameObject().lossyScale(), r, half);
    Vec3 axis(0);
    axis[static_cast<int>(direction)] = 1;
    const Vec3 local = toShapeSpace(worldPoint);
    const Vec3 onSegment = axis * glm::clamp(glm::dot(local, axis), -half, half);
    const Vec3 d = local - onSegment;
    const float len = glm::length(d);
    // Points inside return unchanged, which also keeps a zero length out of the division.
    return len <= r ? worldPoint : fromShapeSpace(onSegment + d * (r / len));
}

} // namespace wa
