/*
 * Combines two surfaces' values under the higher-ranked mode, where rank is CombineMode's
 * declaration order: 0.2 Average with 0.6 Minimum gives 0.2.
 */
#include "platform/physics/PhysicsMaterial.h"

#include <algorithm>

namespace wa {

float combineMaterial(float a, CombineMode modeA, float b, CombineMode modeB) {
    switch (std::max(modeA, modeB)) {
    case CombineMode::Average:
        return (a + b) * 0.5f;
    case CombineMode::Minimum:
        return std::min(a, b);
    case CombineMode::Multiply:
        return a * b;
    case CombineMode::Maximum:
        return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

} // namespace wa
