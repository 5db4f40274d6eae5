// CapsuleCollider: a capsule along one of its object's axes.
#pragma once

#include "platform/physics/Collider.h"

namespace wa {

class CapsuleCollider : public Collider {
public:
    enum class Axis : std::uint8_t { X, Y, Z };
    Vec3 center{0};      // metres, in the object's frame
    float radius = 0.5f; // metres, before the object's scale
    float height = 2.f;  // metres, tip to tip, before the object's scale
    Axis direction = Axis::Y;

    Vec3 closestPoint(const Vec3& worldPoint) const override;

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool moving) const override;
    Vec3 shapeOffset(const Vec3& scale) const override { return center * scale; }

private:
    void dimensions(const Vec3& scale, float& r, float& halfSegment) const;
};

} // namespace wa
