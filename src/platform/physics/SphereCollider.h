// SphereCollider: a sphere in its object's frame; the largest scale axis sets its size.
#pragma once

#include "platform/physics/Collider.h"

namespace wa {

class SphereCollider : public Collider {
public:
    Vec3 center{0};      // metres, in the object's frame
    float radius = 0.5f; // metres, before the object's scale

    Vec3 closestPoint(const Vec3& worldPoint) const override;

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool moving) const override;
    Vec3 shapeOffset(const Vec3& scale) const override { return center * scale; }

private:
    float worldRadius() const;
};

} // namespace wa
