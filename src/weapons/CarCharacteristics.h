// CarCharacteristics: a battle car's loadout. InitiateCar fixes the four statistics, sets up
// the car controller (top speed, steering help, AI), the hit points, the main weapon and the
// body's physics material. Afterwards the weapons find their owner, the mounted kind and the
// damage of a hit here, and the damage rules keep the current hit points in `armor`.
// Which weapon a shop or bot weapon index mounts is the weapon table's (WeaponDefs.h).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsMaterial.h"
#include "weapons/weaponType.h"

namespace wa {

class CarCharacteristics : public Component {
public:
    float speed = 0;   // level 0..10
    float handing = 0; // level 0..10
    float armor = 0;   // after InitiateCar: the current hit points
    float damage = 0;  // level 0..10; for reference, hits use activeDamage
    bool isBot = false;
    weaponType _type = weaponType::Minigun;
    ObjectRef minigun, bigGun, rocket1, firegun, Saw, machinegun, Jackhammer, rpk, tnt,
        selfGuidedRocket;
    bool dontShoot = false; // holds the guns' fire
    bool isVisible = false; // the body is on screen
    Template spark;         // effect placed where the car collides
    ObjectRef sparkEffect;  // the one copy of it, made with the car, replayed at every hit
    PhysicsMaterial carMaterial;
    Template redSphere;        // marker every bot carries
    ObjectRef redSphereMarker; // this bot's copy of it, switched off with the wreck
    ObjectRef mainCollider;    // the body's collider object
    float activeDamage = 0;    // damage per hit of the mounted weapon

    void InitiateCar();
    void ChangeMainWeaponOnPlayer(int _typeWeapon);
    void ChangeMainWeaponOnBot(int _typeWeaponBot);
    void CreatePhysicsMaterial();
    void DisableWeaponOnBot();
    bool isFly() const;

    // The weapon object of a shop index, or null outside the weapon table.
    GameObject* weaponObject(int shopIndex) const;
    // Scene data: the object of a shop index.
    void setWeaponObject(int shopIndex, GameObject* weapon);

    void awake() override;
    void onEnable() override;

private:
    void mount(int shopIndex);
    void armBot(int arena, int car);
};

} // namespace wa
