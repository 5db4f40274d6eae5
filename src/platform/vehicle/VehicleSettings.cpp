/*
 * Registers the settings as an engine service on first request and merges the enabled pedal
 * buttons into driver inputs.
 */
#include "platform/vehicle/VehicleSettings.h"

#include "platform/core/Engine.h"
#include "platform/vehicle/PedalButton.h"

#include <algorithm>

namespace wa {

VehicleSettings& VehicleSettings::of(Engine& engine) {
    if (auto* s = engine.service<VehicleSettings>()) return *s;
    return engine.addService(std::make_unique<VehicleSettings>());
}

float VehicleSettings::pedal(PedalKind kind) const {
    float v = 0;
    for (const PedalButton* p : pedals_)
        if (p->kind == kind) v = std::max(v, p->input());
    return v;
}

CarInputs VehicleSettings::pedalInputs() const {
    CarInputs in;
    in.gas = pedal(PedalKind::Gas);
    in.brake = pedal(PedalKind::Brake);
    // Left and right held together cancel: 1 - 1 steers 0, and 1 right with 0.4 left steers 0.6.
    in.steer = pedal(PedalKind::Right) - pedal(PedalKind::Left);
    return in;
}

} // namespace wa
