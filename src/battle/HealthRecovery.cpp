/*
 * Spins the pickup's visible root each frame and waits for a car body to enter its trigger. The
 * body's FindParent leads to the car, whose Health is refilled before the spot is freed and the
 * pickup destroyed.
 */
#include "battle/HealthRecovery.h"

#include "battle/FindParent.h"
#include "battle/Health.h"
#include "platform/core/Engine.h"

#include <cmath>

namespace wa {

void HealthRecovery::start() {
    if (const GameObject* r = root.get()) yRotation = r->localRotation().y;
}

void HealthRecovery::update() {
    GameObject* r = root.get();
    if (!r) return;
    r->setLocalRotation(glm::angleAxis(glm::radians(yRotation), Vec3(0, 1, 0)));
    // Kept within a turn so a pickup left for hours still spins smoothly.
    yRotation = std::fmod(yRotation - kSpinPerFrame, 360.f);
}

void HealthRecovery::onTriggerEnter(GameObject& other) {
    const auto* link = other.getComponent<FindParent>();
    // Objects without a FindParent link are not car bodies and pass through without effect.
    if (!link || used_) return;
    engine().log().debug("battle: {} touches a health pickup", other.name());
    GameObject* car = link->_parent.get();
    Health* health = car ? car->getComponent<Health>() : nullptr;
    // Returning before used_ is set leaves the pickup there for the next car.
    if (!health) {
        engine().log().warning("battle: {} leads to no car with health", other.name());
        return;
    }
    used_ = true;
    health->ReturnMaxHealth();
    if (HealthPosition* spot = _position.get()) spot->isEmpty = true;
    GameObject* pickup = gameObject().parent();
    // The whole pickup hangs under the parent, so that is what must go; without a parent this
    // object goes alone.
    scene().destroy(pickup ? *pickup : gameObject());
}

} // namespace wa
