// The models of the weapon table's weapons (weapons/WeaponDefs.h). Every car carries all
// of them as switched-off children, named as the table names their objects; the loadout
// switches one on.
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
#include "weapons/WeaponDefs.h"

namespace wa {

// Builds the weapon of shop index `shopIndex` under `car` at `mount` (car space), switched
// off, every object on `layer`.
GameObject& buildWeapon(Scene& scene, int shopIndex, GameObject& car, const Vec3& mount, int layer);

} // namespace wa
