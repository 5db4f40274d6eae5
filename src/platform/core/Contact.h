// Contact records handed to components by the physics service after each step.
#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

#include <array>
#include <cstdint>

namespace wa {

struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0}; // from the other body toward this one
};

struct Collision {
    ObjectRef gameObject;     // the other side's body object (what a collider on a body reports)
    ObjectRef collider;       // the other side's collider object
    Vec3 relativeVelocity{0}; // other's velocity minus this one's at first contact, m/s
    std::array<ContactPoint, 4> contacts{};
    std::uint8_t contactCount = 0;
};

} // namespace wa
