/*
 * Turns the state of the active scheme into the car's inputs. The installed hook hands the car's
 * speed and direction to read(), which picks the pedal or the joystick rules; both use the same
 * fast test to choose between handbrake and brake. The hook holds the VehicleSettings by
 * reference, so they must outlive it.
 */
#include "controls/SchemeInput.h"

#include "controls/Controls.h"
#include "controls/Joystick.h"
#include "platform/core/Engine.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/PedalButton.h"

namespace wa {

namespace {

CarInputs joystickInputs(const Joystick& j, bool fast) {
    CarInputs in;
    if (j.yDirection < 0) {
        in.gas = -1;
        in.brake = fast ? 0.f : 1.f;
        in.handbrake = fast ? 1.f : 0.f;
    } else {
        in.gas = static_cast<float>(j.yDirection * j.impulse);
    }
    // xImpulse -0.8 with impulse 0.8 gives s = -0.64, so left is 0.64, right is 0 and steer is
    // -0.64.
    const float s = static_cast<float>(j.xImpulse * j.impulse);
    const float left = j.xImpulse >= 0 ? 0.f : -s;
    const float right = j.xImpulse >= 0 ? s : 0.f;
    in.steer = right - left;
    return in;
}

CarInputs pedalInputs(const VehicleSettings& v, bool fast) {
    CarInputs in;
    const float gas = v.pedal(PedalKind::Gas);
    const float brake = v.pedal(PedalKind::Brake);
    if (Controls::autogas) {
        in.brake = fast ? 0.f : brake;
        in.handbrake = fast ? brake : 0.f;
        in.gas = brake <= 0 ? 1.f : 0.f;
        // At speed the gas stays 0 beside the handbrake; when slow, a full brake of 1 makes it -1.
        if (!fast && brake > 0) in.gas = -brake;
    } else {
        in.gas = gas;
        in.brake = brake;
        // With both pedals held the gas stays positive, so no reverse is asked for.
        if (gas <= 0 && brake > 0) in.gas = -brake;
    }
    in.steer = v.pedal(PedalKind::Right) - v.pedal(PedalKind::Left);
    return in;
}

} // namespace

CarInputs SchemeInput::read(const VehicleSettings& vehicles, float speed, int direction) {
    // Exactly 10 km/h is still slow, and a reversing car is never fast, whatever its speed.
    const bool fast = direction >= 0 && speed > kSlowSpeed;
    if (!Controls::isJoistick) return pedalInputs(vehicles, fast);
    const Joystick* j = Joystick::Instance.get();
    return j ? joystickInputs(*j, fast) : CarInputs{};
}

HookToken SchemeInput::install(Engine& engine) {
    VehicleSettings& vehicles = VehicleSettings::of(engine);
    return vehicles.playerInput.install([&vehicles](CarController& car, CarInputs& in) {
        in = read(vehicles, car.speed(), car.direction());
    });
}

} // namespace wa
