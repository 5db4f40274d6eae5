/*
 * Assembles the physics side of a car on an existing object: the root gets mass and centre of
 * mass, a child carries the chassis box, and the controller comes last with its own copy of def.
 */
#include "platform/vehicle/CarSetup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/CarController.h"

namespace wa {

CarController& setupCar(GameObject& root, const CarDef& def) {
    auto& rb = root.addComponent<Rigidbody>();
    rb.setMass(def.mass);
    rb.setCenterOfMass(def.centerOfMass);
    GameObject& shell = root.scene().createObject("Body", &root);
    shell.setLayer(root.layer());
    shell.setLocalPosition(def.bodyCenter);
    shell.addComponent<BoxCollider>().size = def.bodySize;
    auto& car = root.addComponent<CarController>();
    car.def = def;
    return car;
}

} // namespace wa
