// HealthBot: a bot's floating health bar. It follows the bot's place on screen, shrinks with
// distance and hides when the bot is 40 m or more from the battle camera, off screen, or out
// of the camera's sight behind the arena's scenery (looked for a few times a second, each
// bar at its own moment, so the rays stay few however many bots there are). Its fill runs
// from green at full health through yellow to red.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/SpriteWidget.h"

namespace wa {

class HealthBot : public Component {
public:
    ObjectRef car;
    ObjectRef mainCam3D, mainCam2D; // taken from the HUD

    static constexpr float kHideDistance = 40; // m
    static constexpr float kShownAlpha = 0.9f;
    static constexpr float kSightInterval = 0.15f; // s between two looks of one bar

    // The fill's colour at `health` (0..1 of the hit points).
    static Vec4 fillColor(float health);
    // The bot was in the camera's sight at the last look.
    bool botInSight() const { return inSight_; }

    void start() override;
    void update() override;

private:
    bool sightClear(const Vec3& eye, const GameObject& bot) const;
    Ref<SpriteWidget> fill_;
    double nextLook_ = 0;
    bool inSight_ = true;
};

} // namespace wa
