/*
 * Sends cars that leave the arena back. Bots restart at once, while the player's car first loses
 * its camera and waits in a routine. All walls share one static ref to the wall doing that, so a
 * second volume does not start another wait.
 */
#include "battle/WallCollider.h"

#include "battle/FindParent.h"
#include "battle/Main3D.h"
#include "platform/core/Engine.h"
#include "platform/vehicle/CameraRig.h"
#include "platform/vehicle/CarController.h"
#include "weapons/CarCharacteristics.h"

namespace wa {

namespace {

CameraRig* cameraRig() {
    const Main3D* m = Main3D::Instance.get();
    GameObject* o = m ? m->FollowingCamera.get() : nullptr;
    return o ? o->getComponent<CameraRig>() : nullptr;
}

} // namespace

void WallCollider::onTriggerEnter(GameObject& other) {
    const auto* link = other.getComponent<FindParent>();
    if (!link) return;
    GameObject* car = link->_parent.get();
    auto* controller = car ? car->getComponent<CarController>() : nullptr;
    if (!controller) {
        engine().log().warning("battle: {} left the arena but leads to no car", other.name());
        return;
    }
    const auto* loadout = car->getComponent<CarCharacteristics>();
    // A car without CarCharacteristics is handled as the player's.
    if (loadout && loadout->isBot) {
        controller->RestartCar();
        return;
    }
    // The ref stays set after a restart, so the routine itself is asked whether it is still
    // running.
    if (const WallCollider* w = restarting.get(); w && w->routineRunning(w->restart_)) return;
    if (CameraRig* rig = cameraRig()) rig->clearTarget();
    restart_ = startRoutine(DelayRestart(Ref<CarController>(controller)));
    restarting = Ref<WallCollider>(this);
}

Routine WallCollider::DelayRestart(Ref<CarController> car) {
    co_await waitSeconds(delayRestartCar);
    // The car may have been destroyed during the wait.
    CarController* c = car.get();
    if (!c) co_return;
    c->RestartCar();
    if (CameraRig* rig = cameraRig()) rig->setTarget(c);
}

} // namespace wa
