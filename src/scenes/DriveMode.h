// The drive mode: a developer shortcut into one arena, played as a battle without its
// clock. The arena gets the battle's objects, so all else is the battle's own: Main3D puts
// the player's car and the bots on the start slots, the control schemes drive the car from
// the on-screen controls, the keyboard, a gamepad or the mouse, the walls, respawn zones,
// Health and the HUD's restart put cars back on a slot, and --autoplay's driver plays
// through the same controls. What the mode changes:
//   - the match clock is off and out of sight, so the match never ends and no result
//     window opens;
//   - `bots` bots start (Main3D::botLimit); a destroyed one is replaced as in a battle;
//   - the player drives car `carIndex` while the profile keeps the garage's car;
//   - two desktop keys the schemes have no use for: space (or the pad's B) holds the
//     handbrake and shift (or the pad's X) boosts, on top of the schemes' input rules.
#pragma once

#include "platform/core/Engine.h"

#include <string>

namespace wa {

struct DriveModeOptions {
    std::string arena = "hangar"; // scene name of the arena
    int carIndex = -1;            // the player's car, 0..10; below 0: the garage's
    int bots = 3;                 // bot cars; at most one per free start slot
};

// Registers the arena named in `options` (one of the five) as the drive arena, over its
// battle; the caller loads it.
void setUpDriveMode(Engine& engine, const DriveModeOptions& options);

} // namespace wa
