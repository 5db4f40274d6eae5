// Autopilot: a built-in driver for the player's car that plays through the player's own
// controls. It hunts a living bot, the nearest and most worn down (a health pickup instead
// when low on hit points), lets the car's AI driver advise the pedals and the wheel on the way, and
// holds a virtual gamepad's left stick and right trigger accordingly, so the joystick, the pedal
// buttons, the fire button and the input rules of the active control scheme all apply.
// It lets go of everything while the car is wrecked and once the match is over.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace wa {

class AICarController;
class HealthSpawnPositions;

class Autopilot : public Component {
public:
    float fireRange = 30;           // m: a bot this close and ahead is fired at
    float fireCone = 20;            // degrees off the nose that count as ahead
    float ramRange = 30;            // m: a bot this close and ahead is rammed at full gas
    float ramCone = 35;             // degrees off the nose for a ram
    float lowHealthShare = 0.35f;   // of full hit points: below it, heal first
    float metresPerHitPoint = 0.1f; // a prey's hit points weigh like this much distance
    float switchMargin = 0.5f;      // a new prey must cost this share of the current one

    // The stick it holds (x right, y up) and whether it holds the trigger; for tests.
    Vec2 stick() const { return stick_; }
    bool firing() const { return firing_; }
    GameObject* prey() const { return prey_.get(); }

    void start() override;
    void fixedUpdate() override;
    void onDisable() override;

private:
    GameObject* choosePrey();
    GameObject* nearestPickup() const;
    void hold(Vec2 stick, bool fire);
    AICarController* advisor_ = nullptr;
    Ref<HealthSpawnPositions> spawner_; // the arena's pickups, if it has any
    ObjectRef prey_;
    Vec2 stick_{0};
    bool firing_ = false;
};

// The stick push that asks the schemes for `gas` (-1..1) and `steer` (-1..1): a full push
// tilted by the steering (at most 0.8 of full lock, so the gas or brake pedal stays pressed),
// forward or back; with no gas, just the steering.
Vec2 stickFor(float gas, float steer);

} // namespace wa
