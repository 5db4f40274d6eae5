// CarHealth: what the weapons and the loadout need of a car's hit-point keeper. The battle's
// Health implements it; weapons sit below the battle and reach it through this.
#pragma once

#include "platform/core/Component.h"

namespace wa {

class GameObject;

class CarHealth : public Component {
public:
    float maxHealth = 0;    // full hit points; the loadout sets it
    bool isDestroy = false; // from the car's destruction until its reset or removal

    // Damage credited to `car` (may be null), and damage with no attacker.
    virtual void TakeDamage(float value, GameObject* car) = 0;
    virtual void TakeDamage(float value) = 0;
};

} // namespace wa
