/*
 * Restarts a bot that enters the volume. The body that touches it is not taken for the car itself:
 * its FindParent link leads to the car.
 */
#include "battle/RespawnObjects.h"

#include "battle/FindParent.h"
#include "platform/core/Engine.h"
#include "platform/vehicle/CarController.h"
#include "profile/SceneNames.h"

namespace wa {

void RespawnObjects::onTriggerEnter(GameObject& other) {
    engine().log().debug("battle: {} (tag {}) enters a respawn zone", other.name(), other.tag());
    if (!other.compareTag(Tags::kEnemie)) return;
    const auto* link = other.getComponent<FindParent>();
    GameObject* car = link ? link->_parent.get() : nullptr;
    // A missing link, car or controller ends the chain in null, and nothing is restarted.
    if (auto* controller = car ? car->getComponent<CarController>() : nullptr)
        controller->RestartCar();
}

} // namespace wa
