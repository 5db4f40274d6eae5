// The eleven car templates (car index 0..10, catalogue order) and the names of the parts
// the game looks up in them.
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
#include "scenes/cars/CarDesign.h"

namespace wa {

namespace CarParts {
inline constexpr const char* kBody = "Body";
inline constexpr const char* kNavigator = "Navigator";
inline constexpr const char* kWheelModels = "Wheel Models";
inline constexpr const char* kWheelColliders = "Wheel Colliders";
// Children of both wheel groups, in this order: front left, front right, rear left, rear right.
inline constexpr const char* kWheels[4] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
} // namespace CarParts

// The vehicle physics of car `carIndex` (0..10; others give car 0), in its template's frame.
CarDef carDefOf(int carIndex);

// A drivable car. An index outside 0..10 builds car 0 and logs.
Template carTemplate(int carIndex);
// The same car to look at only: no physics, every object on `layer` (the garage podium).
Template carModelTemplate(int carIndex, int layer = Layers::kShowroom);

} // namespace wa
