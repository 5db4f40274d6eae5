// The objects every arena scene gets for a battle: the start slots' components, the camera
// rig, the HUD with its counters, the player's health bar and the restart and menu
// controls, and the battle manager with the eleven battle cars. Runs after the arena's
// own build steps.
#pragma once

#include "platform/core/Scene.h"

namespace wa {

void buildBattleObjects(Scene& scene);

// Car `carIndex` (0..10) as a battle car: the drivable car with its loadout, health, body
// link, a switched-off AI driver and the weapons' components.
Template battleCarTemplate(int carIndex);

} // namespace wa
