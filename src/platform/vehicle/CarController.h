// CarController: a drivable car on Bullet's ray-cast vehicle. Provides the engine (start,
// stop, toggle), the driver inputs (gas, brake, handbrake, steering, boost) fed by the AI,
// by the game's input layer or set directly, the top speed it reaches and holds, the
// steering help, the brake rule (front wheels: brake torque × the brake multiplier × the
// brake input; rear wheels half of that, or the handbrake torque while the handbrake is
// above 0.1), restarting through the game's placement hook, collision notices above a
// minimum force (sound, spark, camera shake, the game's impact hook), sound state, and
// visual wheels that follow the suspension.
// Does not: decide what a collision costs, where a car restarts or how the screen controls
// map to inputs (VehicleSettings hooks do). Depends on: core, physics, Bullet (.cpp only).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/vehicle/CarDef.h"
#include "platform/vehicle/CarSound.h"
#include "platform/vehicle/VehicleSettings.h"

#include <array>
#include <memory>
#include <vector>

namespace wa {

class AICarController;
class Rigidbody;
class VehicleSettings;

class CarController : public Component {
public:
    CarController();
    ~CarController() override;

    CarDef def; // geometry and mass apply when the car wakes, or through applyDef()
    std::vector<ObjectRef> wheelModels; // visual wheels, one per def.wheels entry (or none)

    // Who drives: the AI flag hands the car to its AICarController; a player car takes the
    // input layer's values each step while it may be driven.
    bool isAI = false;
    bool canControl = true;
    float gasInput = 0;       // -1..1 (below 0: backwards)
    float brakeInput = 0;     // 0..1
    float handbrakeInput = 0; // 0..1
    float steerInput = 0;     // -1..1, right positive
    float boostInput = 0;     // 0..1
    // The five driver inputs above, together.
    CarInputs inputs() const {
        return {gasInput, brakeInput, handbrakeInput, steerInput, boostInput};
    }
    void setInputs(const CarInputs& in) {
        gasInput = in.gas;
        brakeInput = in.brake;
        handbrakeInput = in.handbrake;
        steerInput = in.steer;
        boostInput = in.boost;
    }

    void startEngine();
    void stopEngine();
    void toggleEngine();
    bool engineRunning() const { return engineRunning_; }
    // Puts the car where the game's placement hook says and cancels its motion.
    void RestartCar();

    float maxSpeed() const { return def.maxSpeed; } // km/h
    void setMaxSpeed(float kmh);
    float steeringHelp() const { return def.steeringHelp; }
    // 0..1: how strongly the car is helped to follow its front wheels: its velocity turns
    // with the body and the body's turn rate is pulled toward what the steering asks.
    void setSteeringHelp(float strength);
    // Rebuilds the vehicle after changing def's geometry, suspension or mass while live.
    void applyDef();

    // Readings, as of the last physics step
    float speed() const { return speed_; }               // km/h, never negative
    int direction() const { return direction_; }         // -1 while rolling backwards, else 1
    float forwardSpeed() const { return forwardSpeed_; } // km/h, negative backwards
    int gear() const { return gear_; }                   // 1-based
    float skid() const { return skid_; }                 // 0..1, how much the tyres slide
    int wheelsOnGround() const { return grounded_; }
    float wheelBrakeTorque(std::size_t wheel) const; // N·m applied in the last step
    const CarSoundState& sound(CarSound kind) const;
    Rigidbody* body() const;

    // A hard hit asks the camera following this car to shake; the camera takes it.
    void requestCameraShake(float strength);
    float takeCameraShake();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    friend class AICarController;
    struct Vehicle;

    void build();
    void release();
    bool vehicleReady();
    void measure();
    void readDriver();
    void drive();
    void helpSteering();
    void updateSounds();
    void announce(CarSound kind, float value);

    std::unique_ptr<Vehicle> vehicle_;
    VehicleSettings* settings_ = nullptr;
    Ref<AICarController> ai_;
    Ref<Rigidbody> body_;
    std::vector<float> brakeTorque_; // per wheel, N·m
    std::array<CarSoundState, kCarSoundCount> sounds_{};
    float speed_ = 0, forwardSpeed_ = 0, rpm_ = 0, skid_ = 0;
    float steerAngle_ = 0;   // degrees, the front wheels now
    float wheelbase_ = 2.7f; // m, front to rear axle
    float shake_ = 0;
    int direction_ = 1, gear_ = 1, grounded_ = 0;
    bool engineRunning_ = false;
};

} // namespace wa
