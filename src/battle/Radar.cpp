/*
 * Takes the starting angle from the scene, then applies it each frame before stepping it.
 */
#include "battle/Radar.h"

namespace wa {

void Radar::start() {
    if (const GameObject* s = spinner.get()) zRotation = s->localEulerAngles().z;
}

void Radar::update() {
    GameObject* s = spinner.get();
    if (!s) return;
    s->setLocalEulerAngles({0, 0, zRotation});
    zRotation -= kStep;
}

} // namespace wa
