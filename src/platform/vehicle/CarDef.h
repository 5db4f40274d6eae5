// CarDef: everything that makes one car model drive the way it does, with defaults for a
// mid-sized 1.5 t car. Build a car with `CarDef def = defaultCarDef(); def.mass = ...;
// setupCar(root, def);` or set CarController::def before the car wakes.
// Axes of the car's frame: +X right, +Y up, +Z forward; the origin is on the ground
// between the axles when the car rests on level ground.
#pragma once

#include "platform/core/Math.h"

#include <array>
#include <vector>

namespace wa {

struct WheelDef {
    Vec3 position{0};    // m, wheel centre with the spring at rest length, car frame
    bool front = false;  // steers and takes the full foot brake (rear wheels take half)
    bool driven = false; // receives engine torque
};

struct CarDef {
    // Body
    float mass = 1500.f;               // kg
    Vec3 centerOfMass{0, 0.45f, 0.1f}; // m, car frame; low keeps the car on its wheels
    Vec3 bodySize{1.8f, 0.7f, 4.2f};   // m, the chassis box setupCar makes
    Vec3 bodyCenter{0, 0.9f, 0};       // m, its centre, car frame

    // Wheels and suspension
    std::vector<WheelDef> wheels{{{-0.8f, 0.36f, 1.35f}, true, false},
                                 {{0.8f, 0.36f, 1.35f}, true, false},
                                 {{-0.8f, 0.36f, -1.35f}, false, true},
                                 {{0.8f, 0.36f, -1.35f}, false, true}};
    float wheelRadius = 0.36f;          // m
    float suspensionRestLength = 0.3f;  // m, spring length with no load
    float suspensionTravel = 0.25f;     // m, how far the spring may move from rest
    float suspensionStiffness = 22.f;   // N/m per kg of car, per wheel (≈ 0.11 m sag)
    float suspensionCompression = 2.0f; // N·s/m per kg, damping while compressing
    float suspensionRelaxation = 2.6f;  // N·s/m per kg, damping while extending
    float rollInfluence = 0.1f;         // 0..1, how much cornering grip rolls the body
    float grip = 1.5f;                  // tyre friction coefficient (about 1.5 g of grip)

    // Engine
    float engineTorque = 2600.f; // N·m at the driven wheels together, at full gas
    // Share of engineTorque at 0, 25, 50, 75 and 100 % of the top speed.
    std::array<float, 5> torqueCurve{1.f, 0.95f, 0.85f, 0.75f, 0.7f};
    float maxSpeed = 160.f;    // km/h, reached and held on the flat (120..220 in play)
    float reverseSpeed = 35.f; // km/h
    float boostTorque = 1.5f;  // engine torque × this at full boost
    int gears = 5;             // for the engine sound: speed bands of equal width
    float airDrag = 0.35f;     // N per (m/s)², slows the car at speed
    float coastTorque = 120.f; // N·m per wheel with no gas and no brake: rolling loss

    // Steering
    float steerAngle = 34.f;          // degrees at standstill
    float highSpeedSteerAngle = 10.f; // degrees at top speed
    float steerRate = 220.f;          // degrees per second the front wheels turn
    float steeringHelp = 0.5f;        // 0..1, see CarController::setSteeringHelp

    // Brakes
    float brakeTorque = 1200.f;     // N·m per front wheel at full brake, before the multiplier
    float handbrakeTorque = 4000.f; // N·m per rear wheel
    float handbrakeGrip = 0.55f;    // rear tyre grip share while the handbrake is on

    // Collisions
    float minCollisionForce = 3.f;   // m/s of relative speed below which a hit is ignored
    float shakeCollisionForce = 9.f; // m/s above which the camera shakes
};

inline CarDef defaultCarDef() {
    return CarDef{};
}

} // namespace wa
