// Frustum: the six planes of a view-projection (clip depth 0..1) for culling boxes.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

#include <array>

namespace wa {

class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    // Conservative: true for every box that reaches inside, and for a few near corners.
    bool intersects(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_{}; // xyz normal pointing inside, w offset
};

} // namespace wa
