// The health pickup of the arenas: a glowing green cross that floats and spins over its
// pad, with a trigger ball around it that cars drive through.
#pragma once

#include "platform/core/Scene.h"

namespace wa {

// Root "HealthPickup" → first child "Trigger" (HealthRecovery, trigger sphere) → "Cross".
Template healthPickupTemplate();

} // namespace wa
