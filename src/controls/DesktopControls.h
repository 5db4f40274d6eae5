// DesktopControls: how the keyboard and a gamepad stand in for the on-screen controls, so
// a desktop player drives and fires without touching the screen. They feed the same
// values the touch controls produce: the joystick's knob, the pedal buttons and the fire
// button.
//   stick: arrows or WASD; the gamepad's left stick (with a dead zone) or its D-pad; the
//          left trigger pulls the stick back (brake, then reverse).
//   pedals: the stick's directions past half way (up gas, down brake, sideways steer).
//   fire: T, space, the gamepad's A button or its right trigger.
#pragma once

#include "platform/core/Math.h"
#include "platform/vehicle/PedalButton.h"

namespace wa {

class Input;

struct DesktopControls {
    static constexpr float kStickDeadZone = 0.15f; // share of the pad stick's travel ignored
    static constexpr float kTriggerOn = 0.3f;      // trigger travel that counts as pressed
    static constexpr float kPedalOn = 0.5f;        // stick travel that presses a pedal

    // Where the knob is pushed: x right, y up, each -1..1 (0,0 when nothing is held).
    static Vec2 stick(const Input& input);
    static bool pedal(const Input& input, PedalKind kind);
    static bool fire(const Input& input);
};

} // namespace wa
