// HealthRecovery: a health pickup, on the first child of the pickup object. Its visible
// root spins 3 degrees a frame; a car body driving through it gets its hit points back in
// full, its spot is freed and the pickup is gone. Wrecks collect it too.
#pragma once

#include "battle/HealthPosition.h"
#include "platform/core/GameObject.h"

namespace wa {

class HealthRecovery : public Component {
public:
    ObjectRef root;                // the visible part, which spins
    Ref<HealthPosition> _position; // the spot this pickup stands on
    float yRotation = 0;           // degrees, current spin angle

    static constexpr float kSpinPerFrame = 3; // degrees

    void start() override;
    void update() override;
    void onTriggerEnter(GameObject& other) override;

private:
    bool used_ = false; // two cars entering in one step: only the first one gets it
};

} // namespace wa
