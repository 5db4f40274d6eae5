// VehicleSettings: the engine-wide settings and hooks of the vehicle package, through
// which the game puts its own rules into the cars: the brake multiplier, the "hold every
// car still" condition, the gate AI cars drive behind, where a restarted car goes, the
// input rules of the on-screen controls, what a collision does, effects and sound
// routing. Each is a Hook: the game installs its rule and keeps the token for as long as
// the rule should hold (the scene that brought it), so a rule never outlives its scene.
// With nothing installed the car does the plain thing noted beside the hook.
// It also keeps the pedal buttons that are switched on (see PedalButton).
// Does not: contain any game rule itself. Depends on: core.
#pragma once

#include "platform/core/Contact.h"
#include "platform/core/Hook.h"
#include "platform/core/Math.h"
#include "platform/vehicle/CarSound.h"

#include <functional>
#include <vector>

namespace wa {

class CarController;
class Engine;
class PedalButton;
enum class PedalKind : std::uint8_t;

// What a driver asks of a car in one step.
struct CarInputs {
    float gas = 0;       // -1..1; below 0 drives backwards
    float brake = 0;     // 0..1
    float handbrake = 0; // 0..1; above 0.1 locks the rear wheels
    float steer = 0;     // -1 full left .. 1 full right
    float boost = 0;     // 0..1
};

class VehicleSettings {
public:
    // The engine's settings, made on first use.
    static VehicleSettings& of(Engine& engine);

    Hook<float> brakeMultiplier{1.f}; // every car's foot-brake torque × this (not the handbrake)

    // While true, every car ignores its driver: gas 0, brake 0, handbrake 1. Empty: never.
    Hook<std::function<bool()>> holdStill;
    // AI cars drive only while this is true (and their car may be driven). Empty: always.
    Hook<std::function<bool()>> aiMayDrive;
    // Puts a car being restarted where it should start again. Empty: it stays where it is.
    Hook<std::function<void(CarController&)>> placeOnRestart;
    // The input layer's rules: what a driveable player car gets each physics step.
    // Empty: pedalInputs().
    Hook<std::function<void(CarController&, CarInputs&)>> playerInput;
    // A hit of at least the car's minimum collision force, as the car's side saw it.
    Hook<std::function<void(CarController&, const Collision&)>> onImpact;
    // Where a spark effect belongs for such a hit.
    Hook<std::function<void(CarController&, const Vec3& point, const Vec3& normal)>> onSpark;
    // The output group each of a car's sounds goes to, asked when the car wakes. Empty: -1.
    Hook<std::function<int(CarController&, CarSound)>> soundGroup;
    // A one-shot sound of a car (engine start, gear change, crash ...), with its value.
    Hook<std::function<void(CarController&, CarSound, float)>> onSound;

    // The value of the switched-on pedal button of this kind (the largest if several), 0 if none.
    float pedal(PedalKind kind) const;
    // Gas and brake from their buttons, steering right minus left.
    CarInputs pedalInputs() const;

private:
    friend class PedalButton;
    std::vector<const PedalButton*> pedals_;
};

} // namespace wa
