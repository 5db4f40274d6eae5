// AutoplayModule: --autoplay in a battle. Whenever an arena becomes active, the player's
// car gets the built-in driver (Autopilot), which plays through the player's controls.
#pragma once

#include "platform/core/Engine.h"

namespace wa {

class AutoplayModule : public EngineModule {
public:
    void sceneChanged(const Scene& scene) override;
};

} // namespace wa
