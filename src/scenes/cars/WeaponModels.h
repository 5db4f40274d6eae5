// The ten mountable weapon models and the names the game looks them up by. Every car
// carries all ten as switched-off children; the loadout switches one on.
//
// Children of a weapon object:
//   "Muzzle"     where shots leave, facing the firing direction (mine layer: drop point)
//   "MuzzleEnd"  a point ahead of the muzzle; with it the muzzle gives a bot's aiming ray
//   "Barrel"     the spinning barrels (minigun, big minigun, machine gun)
//   "Flash"      the muzzle flash, switched off (minigun, big minigun, machine gun)
//   "Blade"      the saw blade, spinning about its local X axis
//   "Head"       the jackhammer's chisel, moving along its local Z axis
//   "Flame"      the flamethrower's nozzle end, facing the flame's direction
#pragma once

#include "platform/core/Scene.h"

namespace wa {

enum class WeaponMount { Roof, Front, Rear };

struct WeaponSlot {
    const char* name;  // the object's name
    WeaponMount mount; // where on the car it stands
};

inline constexpr int kWeaponCount = 10;

// By shop weapon index 0..9.
inline constexpr WeaponSlot kWeaponSlots[kWeaponCount] = {
    {"minigun", WeaponMount::Roof}, {"bigGun", WeaponMount::Roof},
    {"Saw", WeaponMount::Front},    {"Jackhammer", WeaponMount::Front},
    {"rocket1", WeaponMount::Roof}, {"rpk", WeaponMount::Roof},
    {"tnt", WeaponMount::Rear},     {"machinegun", WeaponMount::Roof},
    {"firegun", WeaponMount::Roof}, {"selfGuidedRocket", WeaponMount::Roof},
};

// Builds weapon `shopIndex` (0..9) under `car` at `mount` (car space), switched off,
// every object on `layer`.
GameObject& buildWeapon(Scene& scene, int shopIndex, GameObject& car, const Vec3& mount, int layer);

} // namespace wa
