// MinimapCamera: the top-down minimap camera. It hangs 40 m above the player's car and turns
// with the car's heading, so the map's top is always where the car drives.
#pragma once

#include "platform/core/Component.h"

namespace wa {

class MinimapCamera : public Component {
public:
    static constexpr float kHeight = 40; // m above the ground plane

    void update() override;
};

} // namespace wa
