/*
 * Copies the player's car's x, z and yaw each frame at a fixed world height, looking straight
 * down; without a car the camera stays put.
 */
#include "battle/MinimapCamera.h"

#include "battle/Main3D.h"
#include "platform/core/GameObject.h"

namespace wa {

void MinimapCamera::update() {
    const Main3D* m = Main3D::Instance.get();
    const GameObject* car = m ? m->playerCar.get() : nullptr;
    if (!car) return;
    const Vec3 p = car->position();
    gameObject().setPositionAndRotation({p.x, kHeight, p.z},
                                        eulerToQuat({90, car->eulerAngles().y, 0}));
}

} // namespace wa
