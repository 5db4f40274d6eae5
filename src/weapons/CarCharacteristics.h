// CarCharacteristics: a battle car's loadout. InitiateCar fixes the four statistics, sets up
// the car controller (top speed, steering help, AI), the hit points, the main weapon and the
// body's physics material. Afterwards the weapons find their owner, the mounted kind and the
// damage of a hit here, and the damage rules keep the current hit points in `armor`.
//
// Shop weapon index → object: 0 minigun, 1 bigGun, 2 Saw, 3 Jackhammer, 4 rocket1, 5 rpk,
// 6 tnt, 7 machinegun, 8 firegun, 9 selfGuidedRocket. Bot weapon index: 0 minigun,
// 1 bigGun, 2 rocket1, 3 firegun.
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

    // The weapon object of shop index 0..9, or null.
    GameObject* weaponObject(int shopIndex) const;
    // Scene data: the object of shop index 0..9.
    void setWeaponObject(int shopIndex, GameObject* weapon);

    void awake() override;
    void onEnable() override;

private:
    void mount(int shopIndex);
    void armBot(int arena, int car);
};

} // namespace wa
