// SelfGuidedWeapon: the guided rocket launcher and its target lock.
#pragma once

#include "platform/core/GameObject.h"
#include "weapons/Gun.h"

namespace wa {

class SelfGuidedWeapon : public Gun {
public:
    float timer = 0;        // seconds the running lock has lasted
    bool canShot = false;   // the lock is complete
    ObjectRef SingleTarget; // the car being locked

    void ResetAIM() {
        SingleTarget.reset();
        canShot = false;
    }
};

} // namespace wa
