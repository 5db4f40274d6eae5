// Firegun: the flamethrower. Its hit damage is the flame's, per physics step of contact.
#pragma once

#include "weapons/Gun.h"

namespace wa {

class Firegun : public Gun {
public:
    float fireDamage = 0; // per physics step a flame touches a car; scene data

    float hitDamage() const override { return fireDamage; }
    void setHitDamage(float damage) override { fireDamage = damage; }
};

} // namespace wa
