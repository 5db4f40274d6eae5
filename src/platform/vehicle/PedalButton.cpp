/*
 * Ramps the held flag into a smooth value and keeps the button in the engine's pedal list while
 * enabled.
 */
#include "platform/vehicle/PedalButton.h"

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/vehicle/VehicleSettings.h"

#include <algorithm>

namespace wa {

void PedalButton::onEnable() {
    VehicleSettings::of(engine()).pedals_.push_back(this);
}

void PedalButton::onDisable() {
    std::erase(VehicleSettings::of(engine()).pedals_, this);
    value_ = 0;
    pressed = false;
}

void PedalButton::update() {
    const float dt = time().deltaTime();
    // With the default rates a full press takes 0.2 s, a full release 0.125 s.
    value_ =
        pressed ? moveTowards(value_, 1.f, riseRate * dt) : moveTowards(value_, 0.f, fallRate * dt);
}

} // namespace wa
