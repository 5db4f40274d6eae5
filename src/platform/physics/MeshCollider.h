// MeshCollider: a collider from triangle data. `convex` wraps the points in a convex hull
// (works on moving bodies); otherwise the triangles themselves are used, which suits
// static scenery only, so on a moving body it falls back to the hull with a log line.
#pragma once

#include "platform/physics/Collider.h"

#include <cstdint>
#include <vector>

namespace wa {

class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;         // metres, in the object's frame before its scale
    std::vector<std::uint32_t> indices; // three per triangle
    bool convex = false;

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool moving) const override;
};

} // namespace wa
