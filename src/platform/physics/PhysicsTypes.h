// Small value types shared by the physics components and queries.
#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

#include <cstdint>

namespace wa {

// How a force call changes a body: Force and Acceleration act over the next step (N and
// m/s², continuous), Impulse and VelocityChange at once (N·s and m/s).
enum class ForceMode : std::uint8_t { Force, Acceleration, Impulse, VelocityChange };

// Whether a query reports trigger colliders.
enum class QueryTriggers : std::uint8_t { Ignore, Collide };

// Which colliders a query meets: every one, or only the static scenery (colliders without a
// rigid body; nothing that moves: no cars, no projectiles, no triggers riding on them).
enum class QueryScope : std::uint8_t { All, Scenery };

// Axes a body may not move along or turn about (combine with |).
enum RigidbodyConstraints : std::uint8_t {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 0,
    kFreezePositionY = 1 << 1,
    kFreezePositionZ = 1 << 2,
    kFreezeRotationX = 1 << 3,
    kFreezeRotationY = 1 << 4,
    kFreezeRotationZ = 1 << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};       // surface normal at the hit, unit length
    float distance = 0;   // metres from the ray origin
    ObjectRef collider;   // the object of the collider hit
    ObjectRef gameObject; // its body's object, or the collider's own without a body
};

} // namespace wa
