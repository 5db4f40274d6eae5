/*
 * Holds the HUD state that other battle code reaches through Instance, and links it to the
 * controls. On waking it installs two hooks, one taking the labels of the control scheme and one
 * giving out the kill count, then zeroes the counters and looks up both cameras. The hooks find
 * the HUD through Instance at each call, so they need no pointer to it.
 */
#include "battle/Dashboard.h"

#include "battle/Main3D.h"
#include "controls/ControlsHooks.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/vehicle/CameraRig.h"
#include "platform/vehicle/CarController.h"

#include <string>

namespace wa {

void Dashboard::awake() {
    // A HUD already registered stays the instance; a second one does not replace it.
    if (!Instance) Instance = Ref<Dashboard>(this);
    // The active control scheme brings its own kill and clock labels.
    ControlsHooks& hooks = ControlsHooks::of(engine());
    schemeLabels_ = hooks.onSchemeLabels.install([](Label* killLabel, Label* timerLabel) {
        Dashboard* d = Instance.get();
        if (!d) return;
        // A scheme may bring just one of the labels; a null leaves the current one in place.
        if (killLabel) d->activekillEnemiesLabel = Ref<Label>(killLabel);
        if (timerLabel) d->activeTimerLabel = Ref<Label>(timerLabel);
    });
    killCount_ = hooks.killCount.install([] {
        const Dashboard* d = Instance.get();
        return d ? d->countEnemiesKill : 0;
    });
    countEnemiesKill = 0;
    deathPlayerCount = 0;
    if (GameObject* parent = gameObject().parent()) mainCam2D = parent->ref();
    const std::string camPath = cameraRigName + "/" + CameraRig::kCameraPath;
    if (GameObject* cam = scene().find(camPath))
        mainCam3D = cam->ref();
    else
        engine().log().warning("battle: no camera at {}, bot health bars are not placed", camPath);
}

void Dashboard::onDestroy() {
    schemeLabels_.reset();
    killCount_.reset();
}

void Dashboard::RestartCar() {
    const Main3D* m = Main3D::Instance.get();
    GameObject* car = m ? m->playerCar.get() : nullptr;
    // This runs the controller's restart alone. Health::ResetThisCAr also refills the hit points
    // and clears the destroyed state.
    if (auto* controller = car ? car->getComponent<CarController>() : nullptr)
        controller->RestartCar();
}

void Dashboard::showKills() {
    if (Label* l = activekillEnemiesLabel.get()) l->setText(std::to_string(countEnemiesKill));
}

} // namespace wa
