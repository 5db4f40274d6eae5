// The eleven car templates (car index 0..10, catalogue order); the names of their parts
// that the game looks up are CarParts (profile/SceneNames.h).
//
// A car: the root (named after the car, tagged "Player", on the cars layer) with the
// rigid body and the car controller; "Body", the merged body mesh and the body
// collider; "Navigator", a point at the nose; "Wheel Models", the four drawn wheels;
// "Wheel Colliders", the four wheel points the vehicle physics drives; and the ten
// weapon objects of WeaponModels.h, all switched off.
#pragma once

#include "platform/core/Scene.h"
#include "platform/vehicle/CarDef.h"
#include "profile/Layers.h"
#include "profile/SceneNames.h"
#include "scenes/cars/CarDesign.h"
#include "weapons/WeaponDefs.h"

namespace wa {

// The vehicle physics of car `carIndex` (0..10; others give car 0), in its template's frame.
CarDef carDefOf(int carIndex);

// A drivable car. An index outside 0..10 builds car 0 and logs.
Template carTemplate(int carIndex);
// Where a car of design `d` carries a weapon of mount `m`, in the car's frame.
Vec3 mountOf(const CarDesign& d, WeaponMount m);
// The same car to look at only: no physics, every object on `layer` (the garage podium).
Template carModelTemplate(int carIndex, int layer = Layers::kShowroom);

} // namespace wa
