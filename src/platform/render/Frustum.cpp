/*
 * Extracts inward-facing planes from a view-projection and rejects a box that lies wholly outside
 * one of them.
 */
#include "platform/render/Frustum.h"

namespace wa {

Frustum::Frustum(const Mat4& m) {
    const auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // Inside means -w <= x <= w, likewise y, and 0 <= z <= w. Each plane is one of these
    // inequalities; near is r2 alone because depth starts at 0.
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r2, r3 - r2};
    for (auto& p : planes_) {
        const float len = glm::length(Vec3(p));
        if (len > 0) p /= len;
    }
}

bool Frustum::intersects(const Bounds& box) const {
    if (box.isEmpty()) return false;
    for (const auto& p : planes_) {
        // The box corner furthest along the plane's inside direction.
        const Vec3 far{p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                       p.z >= 0 ? box.max.z : box.min.z};
        if (glm::dot(Vec3(p), far) + p.w < 0) return false;
    }
    return true;
}

} // namespace wa
