#include "battle/Autopilot.h"

#include "battle/Health.h"
#include "battle/HealthSpawnPositions.h"
#include "battle/Main3D.h"
#include "battle/OverGame.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/vehicle/AICarController.h"
#include "platform/vehicle/CarController.h"
#include "weapons/CarCharacteristics.h"

#include <algorithm>
#include <cmath>

namespace wa {

namespace {

constexpr float kHuntDeceleration = 40; // m/s²: the advisor's braking budget near its goal
constexpr float kLock = 0.8f;           // steering share that leaves the gas past a pedal's press

float flatDistance(const GameObject& a, const GameObject& b) {
    const Vec3 d = b.position() - a.position();
    return std::hypot(d.x, d.z);
}

// Degrees of `target` off the nose of `car`, right positive.
float bearing(const GameObject& car, const GameObject& target) {
    const Vec3 local = glm::inverse(car.rotation()) * (target.position() - car.position());
    return glm::degrees(std::atan2(local.x, local.z));
}

bool alive(const GameObject& car) {
    const auto* h = car.getComponent<Health>();
    return car.activeInHierarchy() && (!h || !h->isDestroy);
}

} // namespace

Vec2 stickFor(float gas, float steer) {
    steer = std::clamp(steer, -1.f, 1.f);
    if (std::abs(gas) <= 0.05f) return {steer, 0};
    // The joystick schemes steer by the sideways share times the push, so a full push
    // keeps the steering as asked; the pedal schemes need both shares past a press.
    steer = std::clamp(steer, -kLock, kLock);
    const float along = std::sqrt(1 - steer * steer);
    return {steer, gas < 0 ? -along : along};
}

void Autopilot::start() {
    advisor_ = gameObject().getComponent<AICarController>();
    if (!advisor_) advisor_ = &gameObject().addComponent<AICarController>();
    advisor_->setEnabled(false);
    advisor_->takesTheWheel = false;
    // A hunter, not a parker: no slowing down to arrive at the prey.
    advisor_->arriveDistance = 0;
    advisor_->approachDeceleration = kHuntDeceleration;
    advisor_->setEnabled(true);
    if (auto* spawner = scene().findObjectOfType<HealthSpawnPositions>())
        spawner_ = Ref<HealthSpawnPositions>(spawner);
}

void Autopilot::onDisable() {
    hold(Vec2(0), false);
}

// The nearest spot with a pickup on it, from the arena's spawner.
GameObject* Autopilot::nearestPickup() const {
    const HealthSpawnPositions* spawner = spawner_.get();
    if (!spawner) return nullptr;
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (const Ref<HealthPosition>& r : spawner->healthPositionsList) {
        const HealthPosition* spot = r.get();
        if (!spot || spot->isEmpty) continue;
        const float d = flatDistance(gameObject(), spot->gameObject());
        if (!best || d < bestDistance) best = &spot->gameObject(), bestDistance = d;
    }
    return best;
}

GameObject* Autopilot::choosePrey() {
    const auto* health = gameObject().getComponent<Health>();
    const auto* loadout = gameObject().getComponent<CarCharacteristics>();
    if (health && loadout && loadout->armor < health->maxHealth * lowHealthShare)
        if (GameObject* pickup = nearestPickup()) return pickup;

    GameObject* current = prey_.get();
    if (current && (!alive(*current) || current->getComponent<HealthPosition>())) current = nullptr;
    const Main3D* m = Main3D::Instance.get();
    if (!m) return current;
    // Near and worn down is best: the damage goes where it soonest makes a kill.
    const auto cost = [this](const GameObject& car) {
        const auto* l = car.getComponent<CarCharacteristics>();
        return flatDistance(gameObject(), car) + (l ? l->armor : 0.f) * metresPerHitPoint;
    };
    GameObject* best = nullptr;
    float bestCost = 0;
    for (const ObjectRef& r : m->carsOnTrack) {
        GameObject* car = r.get();
        if (!car || car == &gameObject() || !alive(*car)) continue;
        const float c = cost(*car);
        if (!best || c < bestCost) best = car, bestCost = c;
    }
    if (!current || (best && bestCost < switchMargin * cost(*current))) return best;
    return current;
}

void Autopilot::fixedUpdate() {
    auto* car = gameObject().getComponent<CarController>();
    if (!car || !advisor_ || OverGame::isOverGame || !alive(gameObject())) {
        hold(Vec2(0), false);
        return;
    }
    GameObject* prey = choosePrey();
    if (prey != prey_.get()) {
        prey_ = prey ? prey->ref() : ObjectRef();
        advisor_->setChaseTarget(prey);
    }
    if (!prey) {
        hold(Vec2(0), false);
        return;
    }
    const CarInputs advice = advisor_->advise(*car);
    const float off = std::abs(bearing(gameObject(), *prey));
    const float distance = flatDistance(gameObject(), *prey);
    const bool isCar = !prey->getComponent<HealthPosition>();
    // The advisor slows down to arrive; a ram wants the opposite.
    const bool ram = isCar && off < ramCone && distance < ramRange && !advisor_->backingOut();
    hold(stickFor(ram || advice.gas >= 0 ? 1.f : advice.gas, advice.steer),
         isCar && off < fireCone && distance < fireRange);
}

void Autopilot::hold(Vec2 stick, bool fire) {
    stick_ = stick;
    firing_ = fire;
    Input* in = engine().service<Input>();
    if (!in) return;
    in->padConnectedChanged(true);
    in->padAxisChanged(PadAxis::LeftX, stick.x);
    in->padAxisChanged(PadAxis::LeftY, stick.y);
    in->padAxisChanged(PadAxis::RightTrigger, fire ? 1.f : 0.f);
}

} // namespace wa
