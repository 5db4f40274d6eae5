// The battle HUD's two match controls as scene data: a restart button (the player's car
// back on a start slot) and a menu button (leave the match), plates with icons in the
// top right corner, in the row of the clock and the kill counter and above the radar.
#pragma once

#include "platform/core/GameObject.h"

namespace wa {

class Dashboard;

// Builds the buttons under `hud`, an object below the battle's UI root (on its layer).
void buildMatchButtons(GameObject& hud, Dashboard& dashboard);

} // namespace wa
