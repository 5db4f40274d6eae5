/*
 * On a scene change, gives the player's car an Autopilot if there is a car without one.
 */
#include "app/AutoplayModule.h"

#include "battle/Autopilot.h"
#include "battle/Main3D.h"

namespace wa {

void AutoplayModule::sceneChanged(const Scene&) {
    const Main3D* m = Main3D::Instance.get();
    GameObject* car = m ? m->playerCar.get() : nullptr;
    if (car && !car->getComponent<Autopilot>()) car->addComponent<Autopilot>();
}

} // namespace wa
