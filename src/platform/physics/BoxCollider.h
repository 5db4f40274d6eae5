// BoxCollider: an oriented box in its object's frame.
#pragma once

#include "platform/physics/Collider.h"

namespace wa {

class BoxCollider : public Collider {
public:
    Vec3 center{0}; // metres, in the object's frame (scaled with it)
    Vec3 size{1};   // metres, full edge lengths before the object's scale

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool moving) const override;
    Vec3 shapeOffset(const Vec3& scale) const override { return center * scale; }
};

} // namespace wa
