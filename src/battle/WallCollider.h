// WallCollider: an out-of-bounds trigger volume. A bot (or its wreck) that enters is put
// back on a random start slot at once; the player's car is left out of bounds without a
// following camera for `delayRestartCar` seconds, then put back and followed again.
// Hit points are not touched. A player's car that enters further volumes while it waits
// (falling from a wall into the catch volume below) is put back once, not again later.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace wa {

class CarController;

class WallCollider : public Component {
public:
    float delayRestartCar = 2; // s before the player's car is put back

    // The wall whose routine is putting the player's car back; absent when none is.
    static inline Ref<WallCollider> restarting;

    void onTriggerEnter(GameObject& other) override;

private:
    Routine DelayRestart(Ref<CarController> car);
    RoutineId restart_;
};

} // namespace wa
