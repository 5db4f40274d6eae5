// Radar: spins the radar sweep on the HUD by 3 degrees a frame.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wa {

class Radar : public Component {
public:
    ObjectRef spinner;   // the sweep
    float zRotation = 0; // degrees

    static constexpr float kStep = 3; // degrees per frame

    void start() override;
    void update() override;
};

} // namespace wa
