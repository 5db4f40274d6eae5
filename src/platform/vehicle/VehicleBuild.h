// How a CarDef becomes a Bullet ray-cast vehicle: the suspension tuning and the wheels.
// Shared by CarController and the benchmark's bare-Bullet comparison, so both simulate
// exactly the same vehicle. The chassis frame is the body's centre of mass.
#pragma once

#include "platform/vehicle/CarDef.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace wa {

btRaycastVehicle::btVehicleTuning vehicleTuning(const CarDef& def);
// Adds def's wheels; `centerOfMass` is where the chassis frame sits in the car's frame.
void addWheels(btRaycastVehicle& vehicle, const CarDef& def, const Vec3& centerOfMass);

} // namespace wa
