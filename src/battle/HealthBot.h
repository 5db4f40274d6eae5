// HealthBot: a bot's floating health bar. It follows the bot's place on screen, shrinks with
// distance and hides when the bot is 40 m or more from the battle camera or off screen.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wa {

class HealthBot : public Component {
public:
    ObjectRef car;
    ObjectRef mainCam3D, mainCam2D; // taken from the HUD

    static constexpr float kHideDistance = 40; // m
    static constexpr float kShownAlpha = 0.8f;

    void start() override;
    void update() override;
};

} // namespace wa
