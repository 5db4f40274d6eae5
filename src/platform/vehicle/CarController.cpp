// Sections: the Bullet vehicle · life · engine and restart · the physics step (readings,
// driver, drive, steering help, sounds) · visual wheels · collisions.
#include "platform/vehicle/CarController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AICarController.h"
#include "platform/vehicle/VehicleBuild.h"
#include "platform/vehicle/VehicleSettings.h"
#include "platform/vehicle/WheelRaycaster.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace wa {
namespace {

constexpr float kKmh = 3.6f;           // km/h per m/s
constexpr float kGovernorBand = 0.03f; // share of top speed over which the engine fades out
constexpr float kHandbrakeOn = 0.1f;   // handbrake input above which the rear wheels lock
constexpr float kYawAssist = 0.1f;     // share of the turn-rate error fixed per step at full help
constexpr float kHelpMinSpeed = 5.f;   // km/h below which the steering help rests
constexpr float kGravity = 9.81f;      // m/s²
constexpr float kMostVelocityTurn = 0.17f; // rad per step the help turns the velocity at most

float curveAt(const std::array<float, 5>& curve, float ratio) {
    const float x = std::clamp(ratio, 0.f, 1.f) * 4.f;
    const int i = std::min(3, static_cast<int>(x));
    return curve[i] + (curve[i + 1] - curve[i]) * (x - i);
}

} // namespace

// ---- the Bullet vehicle -----------------------------------------------------------------

struct CarController::Vehicle {
    // Skips its update once the body it was built on has gone (its Rigidbody switched off).
    struct Guarded : btRaycastVehicle {
        Ref<Rigidbody> owner;
        Guarded(const btVehicleTuning& t, btRigidBody* chassis, btVehicleRaycaster* r,
                Ref<Rigidbody> owner)
            : btRaycastVehicle(t, chassis, r), owner(owner) {}
        void updateAction(btCollisionWorld* world, btScalar step) override {
            const Rigidbody* rb = owner.get();
            if (rb && rb->bulletBody() == getRigidBody())
                btRaycastVehicle::updateAction(world, step);
        }
    };

    btDiscreteDynamicsWorld& world;
    btRigidBody* chassis;
    WheelRaycaster raycaster;
    Guarded car;

    Vehicle(PhysicsWorld& w, Rigidbody& rb, const CarDef& def)
        : world(w.bullet()), chassis(rb.bulletBody()), raycaster(w, *chassis),
          car(vehicleTuning(def), chassis, &raycaster, Ref<Rigidbody>(&rb)) {
        addWheels(car, def, def.centerOfMass);
        world.addAction(&car);
    }
    ~Vehicle() { world.removeAction(&car); }
};

// ---- life -------------------------------------------------------------------------------

CarController::CarController() = default;
CarController::~CarController() = default;

void CarController::awake() {
    body_ = Ref<Rigidbody>(gameObject().getComponent<Rigidbody>());
}

void CarController::onEnable() {
    settings_ = &VehicleSettings::of(engine());
    for (int k = 0; k < kCarSoundCount; ++k)
        sounds_[k].outputGroup =
            settings_->soundGroup ? settings_->soundGroup(*this, static_cast<CarSound>(k)) : -1;
    if (!body_) engine().log().error("vehicle: car {} has no Rigidbody", gameObject().name());
}

void CarController::onDisable() {
    release();
}

void CarController::release() {
    vehicle_.reset();
}

Rigidbody* CarController::body() const {
    return body_.get();
}

void CarController::build() {
    Rigidbody& rb = *body_;
    rb.setMass(def.mass);
    rb.setCenterOfMass(def.centerOfMass);
    rb.setAllowSleep(false); // a parked car must still answer its pedals at once
    vehicle_ = std::make_unique<Vehicle>(PhysicsWorld::of(scene()), rb, def);
    brakeTorque_.assign(def.wheels.size(), 0.f);
    steerAngle_ = 0;
    float front = -kNoLimit, rear = kNoLimit;
    for (const WheelDef& w : def.wheels) {
        front = std::max(front, w.position.z);
        rear = std::min(rear, w.position.z);
    }
    wheelbase_ = std::max(0.5f, front - rear);
}

// Built lazily: the body's own Bullet object exists only once its Rigidbody is live.
bool CarController::vehicleReady() {
    Rigidbody* rb = body_.get();
    btRigidBody* chassis = rb ? rb->bulletBody() : nullptr;
    if (vehicle_ && vehicle_->chassis == chassis) return true;
    vehicle_.reset();
    if (!chassis) return false;
    build();
    return true;
}

void CarController::applyDef() {
    if (vehicle_) build();
}

void CarController::setMaxSpeed(float kmh) {
    def.maxSpeed = std::max(1.f, kmh);
}

void CarController::setSteeringHelp(float strength) {
    def.steeringHelp = std::clamp(strength, 0.f, 1.f);
}

float CarController::wheelBrakeTorque(std::size_t wheel) const {
    return wheel < brakeTorque_.size() ? brakeTorque_[wheel] : 0.f;
}

const CarSoundState& CarController::sound(CarSound kind) const {
    return sounds_[static_cast<std::size_t>(kind)];
}

void CarController::requestCameraShake(float strength) {
    shake_ = std::max(shake_, strength);
}

float CarController::takeCameraShake() {
    return std::exchange(shake_, 0.f);
}

// ---- engine and restart -----------------------------------------------------------------

void CarController::announce(CarSound kind, float value) {
    if (settings_ && settings_->onSound) settings_->onSound(*this, kind, value);
}

void CarController::startEngine() {
    if (engineRunning_) return;
    engineRunning_ = true;
    announce(CarSound::EngineStart, 1);
}

void CarController::stopEngine() {
    if (!engineRunning_) return;
    engineRunning_ = false;
    announce(CarSound::EngineOff, 1);
}

void CarController::toggleEngine() {
    if (engineRunning_)
        stopEngine();
    else
        startEngine();
}

void CarController::RestartCar() {
    VehicleSettings& s = VehicleSettings::of(engine());
    if (s.placeOnRestart) s.placeOnRestart(*this);
    if (Rigidbody* rb = body_.get()) { // a kinematic moment drops all motion
        rb->setKinematic(true);
        rb->setKinematic(false);
    }
    if (vehicle_) {
        btRaycastVehicle& v = vehicle_->car;
        v.resetSuspension();
        for (int i = 0; i < v.getNumWheels(); ++i) {
            v.setSteeringValue(0, i);
            v.getWheelInfo(i).m_deltaRotation = 0;
        }
    }
    steerAngle_ = 0;
}

// ---- the physics step -------------------------------------------------------------------

void CarController::fixedUpdate() {
    if (!vehicleReady()) return;
    measure();
    readDriver();
    drive();
    updateSounds();
}

void CarController::measure() {
    const GameObject& o = gameObject();
    // Along the car's floor: what the springs do to the body is not speed.
    const Vec3 up = o.up();
    Vec3 v = body_->velocity();
    v -= up * glm::dot(v, up);
    forwardSpeed_ = glm::dot(v, o.forward()) * kKmh;
    speed_ = glm::length(v) * kKmh;
    direction_ = forwardSpeed_ < -1.f ? -1 : 1;
    const btRaycastVehicle& car = vehicle_->car;
    grounded_ = 0;
    float slide = 0;
    for (int i = 0; i < car.getNumWheels(); ++i) {
        const btWheelInfo& w = car.getWheelInfo(i);
        if (!w.m_raycastInfo.m_isInContact) continue;
        ++grounded_;
        slide = std::max(slide, 1.f - w.m_skidInfo);
    }
    if (grounded_ > 0) { // sideways sliding beyond what cornering needs
        const float side = std::abs(glm::dot(v, o.right()));
        slide = std::max(slide, std::clamp((side - 1.5f) / 6.f, 0.f, 1.f));
    }
    skid_ = slide;
}

void CarController::readDriver() {
    const VehicleSettings& s = *settings_;
    if (s.holdStill && s.holdStill()) {
        gasInput = brakeInput = steerInput = boostInput = 0;
        handbrakeInput = 1;
        return;
    }
    if (isAI) {
        if (AICarController* ai = ai_.get(); ai && ai->isActiveAndEnabled()) ai->drive(*this);
        return;
    }
    if (!canControl) return;
    CarInputs in;
    if (s.playerInput)
        s.playerInput(*this, in);
    else
        in = s.pedalInputs();
    setInputs(in);
}

void CarController::drive() {
    const float dt = Time::kFixedDelta;
    btRaycastVehicle& car = vehicle_->car;
    const bool driven = canControl && engineRunning_;
    const float gas = driven ? std::clamp(gasInput, -1.f, 1.f) : 0.f;
    const float boost = driven ? std::clamp(boostInput, 0.f, 1.f) : 0.f;
    const float steer = canControl ? std::clamp(steerInput, -1.f, 1.f) : 0.f;
    float brake = std::clamp(brakeInput, 0.f, 1.f);
    const bool handbrake = handbrakeInput > kHandbrakeOn;
    // The brake pedal doubles as the reverse pedal: it does not hold a car backing up.
    if (gas < 0 && forwardSpeed_ < 1.f) brake = 0;

    // Engine: the torque curve over the share of top speed, fading out just below it.
    const float top = gas >= 0 ? def.maxSpeed : def.reverseSpeed;
    const float along = gas >= 0 ? forwardSpeed_ : -forwardSpeed_;
    const float share = std::max(0.f, along) / top;
    const float governor = std::clamp((1.f - share) / kGovernorBand, 0.f, 1.f);
    const float torque = def.engineTorque * curveAt(def.torqueCurve, share) * governor *
                         std::abs(gas) * (1.f + (def.boostTorque - 1.f) * boost);
    int drivenWheels = 0;
    for (const WheelDef& w : def.wheels)
        drivenWheels += w.driven;
    const float wheelForce =
        drivenWheels ? std::copysign(torque, gas) / def.wheelRadius / drivenWheels : 0.f;

    // Brakes: the front takes the full foot brake, the rear half, or the handbrake.
    const float foot = def.brakeTorque * settings_->brakeMultiplier.get() * brake;
    const float toImpulse = dt / def.wheelRadius; // Bullet brakes by impulse per step
    for (std::size_t i = 0; i < def.wheels.size(); ++i) {
        const WheelDef& w = def.wheels[i];
        const int wi = static_cast<int>(i);
        const bool locked = !w.front && handbrake;
        const float t = locked ? def.handbrakeTorque : w.front ? foot : foot * 0.5f;
        brakeTorque_[i] = t;
        const float force = w.driven && t <= 0 ? wheelForce : 0.f;
        car.applyEngineForce(force, wi);
        car.setBrake(t > 0 ? t * toImpulse : force == 0 ? def.coastTorque * toImpulse : 0.f, wi);
        car.getWheelInfo(wi).m_frictionSlip = def.grip * (locked ? def.handbrakeGrip : 1.f);
    }

    // Steering: less lock at speed, turned at a finite rate.
    const float atSpeed = std::clamp(speed_ / def.maxSpeed, 0.f, 1.f);
    const float lock = def.steerAngle + (def.highSpeedSteerAngle - def.steerAngle) * atSpeed;
    steerAngle_ = moveTowards(steerAngle_, steer * lock, def.steerRate * dt);
    const float steerRad = glm::radians(steerAngle_);
    for (std::size_t i = 0; i < def.wheels.size(); ++i)
        if (def.wheels[i].front) car.setSteeringValue(steerRad, static_cast<int>(i));

    const Vec3 v = body_->velocity();
    body_->addForce(-v * glm::length(v) * def.airDrag);
    helpSteering();
}

// The velocity turns with the body (less drift), and the turn rate is pulled toward the
// one the front wheels ask for at this speed (less understeer, damped spins).
void CarController::helpSteering() {
    const float help = def.steeringHelp;
    if (help <= 0 || grounded_ < static_cast<int>(def.wheels.size()) || speed_ < kHelpMinSpeed)
        return;
    Rigidbody& rb = *body_;
    const Vec3 up = gameObject().up();
    const Vec3 w = rb.angularVelocity();
    const float turnRate = glm::dot(w, up); // rad/s, right positive
    // Turn the velocity by the share `help` of what the body turned in the last step (a
    // small angle: the first-order turn, kept at its length).
    const Vec3 v = rb.velocity();
    const float turned = turnRate * Time::kFixedDelta * help;
    if (std::abs(turned) < kMostVelocityTurn) {
        const Vec3 turnedV = v + glm::cross(up, v) * turned;
        const float len = glm::length(turnedV);
        if (len > 1e-4f) rb.setVelocity(turnedV * (glm::length(v) / len));
    }
    if (handbrakeInput > kHandbrakeOn) return; // a handbrake turn is meant to slide
    const float speed = forwardSpeed_ / kKmh;
    float wanted = speed * std::tan(glm::radians(steerAngle_)) / wheelbase_;
    // No more turn than the tyres could hold, lifted by the help: a helped car, not a top.
    const float most = def.grip * kGravity * (1.f + help) / std::max(1.f, std::abs(speed));
    wanted = std::clamp(wanted, -most, most);
    rb.setAngularVelocity(w + up * ((wanted - turnRate) * help * kYawAssist));
}

void CarController::updateSounds() {
    const float gas = engineRunning_ ? std::abs(gasInput) : 0.f;
    const int gears = std::max(1, def.gears);
    const float share = std::clamp(std::abs(forwardSpeed_) / def.maxSpeed, 0.f, 0.999f);
    const int gear = static_cast<int>(share * gears) + 1;
    const float inGear = share * gears - (gear - 1);
    rpm_ = engineRunning_ ? std::clamp(0.15f + 0.55f * inGear + 0.3f * gas, 0.f, 1.f) : 0.f;
    if (gear != gear_) {
        gear_ = gear;
        if (engineRunning_) announce(CarSound::GearChange, static_cast<float>(gear));
    }
    auto set = [this](CarSound k, bool playing, float volume, float pitch = 1.f) {
        CarSoundState& s = sounds_[static_cast<std::size_t>(k)];
        s.playing = playing;
        s.volume = playing ? std::clamp(volume, 0.f, 1.f) : 0.f;
        s.pitch = pitch;
    };
    bool braking = false;
    for (float t : brakeTorque_)
        braking = braking || t > 0;
    set(CarSound::EngineRunning, engineRunning_, 0.35f + 0.65f * gas, 0.7f + 1.1f * rpm_);
    set(CarSound::EngineIdle, engineRunning_, 0.7f * (1.f - rpm_ * 1.5f));
    set(CarSound::Reversing, engineRunning_ && direction_ < 0, speed_ / def.reverseSpeed);
    set(CarSound::Brake, braking && speed_ > 3.f, speed_ / 80.f);
    set(CarSound::Wind, speed_ > 30.f, (speed_ - 30.f) / def.maxSpeed);
    set(CarSound::Nitro, engineRunning_ && boostInput > 0.05f, boostInput);
    set(CarSound::Skid, skid_ > 0.1f && speed_ > 3.f, skid_, 0.9f + 0.2f * skid_);
}

// ---- visual wheels ----------------------------------------------------------------------

// Poses from the last step's suspension and wheel turn, in the car's frame (a frame behind
// the ray casts, which nobody can see, and far cheaper than Bullet's world transforms).
void CarController::update() {
    if (!vehicle_ || wheelModels.empty()) return;
    const btRaycastVehicle& car = vehicle_->car;
    GameObject& self = gameObject();
    const std::size_t n = std::min(
        {static_cast<std::size_t>(car.getNumWheels()), wheelModels.size(), def.wheels.size()});
    for (std::size_t i = 0; i < n; ++i) {
        GameObject* model = wheelModels[i].get();
        if (!model) continue;
        const btWheelInfo& w = car.getWheelInfo(static_cast<int>(i));
        const Vec3 at = def.wheels[i].position +
                        Vec3(0, def.suspensionRestLength - w.m_raycastInfo.m_suspensionLength, 0);
        const Quat turn = glm::angleAxis(w.m_steering, kUp) * glm::angleAxis(w.m_rotation, kRight);
        if (model->parent() == &self) {
            model->setLocalPosition(at);
            model->setLocalRotation(turn);
        } else {
            model->setPositionAndRotation(self.transformPoint(at), self.rotation() * turn);
        }
    }
}

// ---- collisions -------------------------------------------------------------------------

void CarController::onCollisionEnter(const Collision& c) {
    if (c.contactCount == 0) return;
    const float impact = glm::length(c.relativeVelocity);
    if (impact < def.minCollisionForce) return;
    announce(CarSound::Crash, std::clamp(impact / 25.f, 0.f, 1.f));
    if (impact >= def.shakeCollisionForce)
        requestCameraShake(std::clamp(impact / (3.f * def.shakeCollisionForce), 0.2f, 1.f));
    const VehicleSettings& s = *settings_;
    if (s.onSpark) s.onSpark(*this, c.contacts[0].point, c.contacts[0].normal);
    if (s.onImpact) s.onImpact(*this, c); // last: the game's rules may end this car
}

} // namespace wa
