// PedalButton: an on-screen gas, brake, left or right button for the mobile input layer.
// The touch or pointer layer sets `pressed` while a finger holds it; the value rises
// toward 1 while held and falls back to 0 once let go, at rates per second, so the car
// gets a smooth pedal. Switched-on buttons are what VehicleSettings::pedal reads.
// Does not: draw itself or test touches (the UI does). Depends on: core.
#pragma once

#include "platform/core/Component.h"

#include <cstdint>

namespace wa {

enum class PedalKind : std::uint8_t { Gas, Brake, Left, Right };

class PedalButton : public Component {
public:
    PedalKind kind = PedalKind::Gas;
    bool pressed = false; // held by a finger
    float riseRate = 5.f; // 1/s: value gained per second while held
    float fallRate = 8.f; // 1/s: value lost per second once let go

    float input() const { return value_; } // 0..1

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    float value_ = 0;
};

} // namespace wa
