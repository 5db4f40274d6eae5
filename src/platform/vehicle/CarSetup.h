// setupCar: turns an object into a car from a CarDef: a Rigidbody, a chassis box on a
// child named "Body" (where the game can add its own components) and a CarController.
// Visual wheels are the caller's: put their objects into CarController::wheelModels.
#pragma once

#include "platform/vehicle/CarDef.h"

namespace wa {

class CarController;
class GameObject;

CarController& setupCar(GameObject& root, const CarDef& def = defaultCarDef());

} // namespace wa
