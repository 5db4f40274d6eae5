// The drive mode: an arena with the player's car and bot cars chasing it, and no battle.
// When the arena scene becomes active the player's car is put on a start slot with a
// camera rig behind it and the bots on other slots. The player drives with the keyboard
// (arrows or WASD, space for the handbrake, shift for boost), a gamepad (left stick,
// triggers, A for the handbrake, X for boost) or the mouse (hold the left button: gas,
// and steer towards the pointer); with autoplay a built-in driver tours the slots.
// A car that falls out of the arena or lies on its side is put back on a slot.
#pragma once

#include "platform/core/Engine.h"
#include "platform/vehicle/VehicleSettings.h"

#include <string>

namespace wa {

class Input;

struct DriveModeOptions {
    std::string arena = "hangar"; // scene name of the arena
    int carIndex = 0;             // the player's car, 0..10
    int bots = 3;                 // bot cars; at most one per free start slot
    bool autoplay = false;        // the built-in driver drives the player's car
};

// Arms the drive mode for the arena named in `options`; the caller loads that scene.
void setUpDriveMode(Engine& engine, const DriveModeOptions& options);

// The driver's inputs from keyboard, gamepad and mouse, for a screen `screenWidth`
// pixels wide. Each control takes the strongest of the devices.
CarInputs readDriveInputs(const Input& input, int screenWidth);

} // namespace wa
