// Bounds: an axis-aligned box in metres, for culling and for what a mesh occupies.
#pragma once

#include "platform/core/Math.h"

#include <limits>

namespace wa {

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    Bounds() = default; // empty: holds nothing until a point is added
    Bounds(const Vec3& lo, const Vec3& hi) : min(lo), max(hi) {}

    bool isEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; } // half the size
    Vec3 size() const { return max - min; }
    void encapsulate(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void encapsulate(const Bounds& b) {
        if (b.isEmpty()) return;
        encapsulate(b.min);
        encapsulate(b.max);
    }
    void expand(float amount) {
        min -= Vec3(amount);
        max += Vec3(amount);
    }
    bool contains(const Vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
               p.z <= max.z;
    }
    // The box around this box after an affine transform.
    Bounds transformed(const Mat4& m) const {
        if (isEmpty()) return {};
        const Vec3 c = Vec3(m * Vec4(center(), 1));
        const Vec3 e = extents();
        const Vec3 r{std::abs(m[0][0]) * e.x + std::abs(m[1][0]) * e.y + std::abs(m[2][0]) * e.z,
                     std::abs(m[0][1]) * e.x + std::abs(m[1][1]) * e.y + std::abs(m[2][1]) * e.z,
                     std::abs(m[0][2]) * e.x + std::abs(m[1][2]) * e.y + std::abs(m[2][2]) * e.z};
        return {c - r, c + r};
    }
};

} // namespace wa
