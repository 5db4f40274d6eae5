// Gun: the part of every mountable weapon the loadout deals with: the owner car and the
// damage of one hit. The weapons' own firing builds on it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace wa {

class CarCharacteristics;

class Gun : public Component {
public:
    Ref<CarCharacteristics> _parent; // owner car; set by the loadout before the switch-on
    float damageBullet = 0;          // damage per hit, scene data (the weapon table's)

    // What one hit does; copied into the owner's activeDamage when mounted.
    virtual float hitDamage() const { return damageBullet; }
    // Scene data: what hitDamage returns (the battle writes the weapon table's damage).
    virtual void setHitDamage(float damage) { damageBullet = damage; }
};

} // namespace wa
