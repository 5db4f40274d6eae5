// Physics material: surface friction and bounciness of a collider, and how two surfaces'
// values combine at a contact (the mode with the higher rank of the two wins:
// average < minimum < multiply < maximum).
#pragma once

#include <cstdint>

namespace wa {

enum class CombineMode : std::uint8_t { Average, Minimum, Multiply, Maximum };

struct PhysicsMaterial {
    float dynamicFriction = 0.6f; // friction while sliding, 0..
    float staticFriction = 0.6f;  // friction while at rest, 0..
    float bounciness = 0.f;       // 0 = no bounce, 1 = no energy lost
    CombineMode frictionCombine = CombineMode::Average;
    CombineMode bounceCombine = CombineMode::Average;
};

// The value two surfaces give together under the stronger of their two modes.
float combineMaterial(float a, CombineMode modeA, float b, CombineMode modeB);

} // namespace wa
