// CollisionDamage: what a collision costs, seen from one car's side. Both cars of a
// car-to-car collision run it. Scenery costs a third of the impact speed (m/s); between cars
// the slower car takes the speed difference (km/h) and the faster a third of it.
#pragma once

#include "platform/core/Contact.h"

namespace wa {

class CarController;

void CollisionDamage(CarController& self, const Collision& collision);

} // namespace wa
