// Dashboard: the battle HUD's single instance: the match counters (kills, deaths), the labels
// the battle writes into, the player's health bar and both cameras; and a control that puts
// the player's car back on a start slot.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Hook.h"
#include "platform/ui/Label.h"
#include "profile/SceneNames.h"

#include <string>

namespace wa {

class Dashboard : public Component {
public:
    static inline Ref<Dashboard> Instance;
    Ref<Label> activeTimerLabel; // the match clock
    ObjectRef mainCam3D;         // the camera of the camera rig
    ObjectRef mainCam2D;         // the HUD camera: this object's parent
    int countEnemiesKill = 0;
    int countEnemiesKillInCurrentLevel = 0;
    int deathPlayerCount = 0;
    Ref<Label> activekillEnemiesLabel;
    ObjectRef playerHealthSlider;                     // its child HudNames::kHealthFill is the bar
    std::string cameraRigName = HudNames::kCameraRig; // scene data: the rig's root object

    void awake() override;
    void onDestroy() override; // the controls stop asking this HUD
    void RestartCar();
    // Shows a new kill count.
    void showKills();

private:
    HookToken schemeLabels_, killCount_;
};

} // namespace wa
