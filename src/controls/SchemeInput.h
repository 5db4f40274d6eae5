// SchemeInput: the input rules of the on-screen control schemes, as the vehicle package's
// hook for the player's car (VehicleSettings::playerInput). Every physics step the car
// gets gas, brake, handbrake and steering from the active scheme:
//   joystick schemes: the knob below the centre gives gas -1 with the handbrake at speed
//     (forward above kSlowSpeed) or the brake otherwise; at or above the centre the gas
//     follows the whole push (yDirection × impulse); steering is xImpulse × impulse.
//   pedal schemes: the gas and brake buttons; with automatic gas the car drives on by
//     itself (gas 1) until the brake button is held, which works as the handbrake at
//     speed and as the brake when slow or reversing. Steering is right minus left.
// The vehicle package reverses only on negative gas, never on the brake alone, so a
// brake button held with no gas also asks for reverse, as the knob pulled back does:
// the car brakes, and once stopped backs away (pedal schemes could not reverse at all
// otherwise).
#pragma once

#include "platform/vehicle/VehicleSettings.h"

namespace wa {

class Engine;

struct SchemeInput {
    static constexpr float kSlowSpeed = 10; // km/h; at most this counts as slow

    // What the player's car gets now, moving at `speed` km/h in `direction` (-1 while
    // reversing), from the scheme flags, the registered joystick and the pedal buttons.
    static CarInputs read(const VehicleSettings& vehicles, float speed, int direction);
    // Makes read() the engine's input rules for player cars while the token is held.
    [[nodiscard]] static HookToken install(Engine& engine);
};

} // namespace wa
