#include "battle/HealthBot.h"

#include "battle/Dashboard.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"
#include "weapons/CarCharacteristics.h"

namespace wa {

void HealthBot::start() {
    if (const Dashboard* d = Dashboard::Instance.get()) {
        mainCam3D = d->mainCam3D;
        mainCam2D = d->mainCam2D;
    }
}

void HealthBot::update() {
    GameObject* bot = car.get();
    GameObject* cam3D = mainCam3D.get();
    if (!bot || !cam3D) return;
    GameObject& bar = gameObject();
    auto* widget = bar.getComponent<Widget>();
    const float d = glm::distance(cam3D->position(), bot->position());
    if (d >= kHideDistance) {
        if (widget) widget->color = Vec4(1, 1, 1, 0);
        return;
    }
    const auto* loadout = bot->getComponent<CarCharacteristics>();
    const bool onScreen = loadout && loadout->isVisible;
    if (widget) widget->color = Vec4(1, 1, 1, onScreen ? kShownAlpha : 0.f);
    const auto* camera3D = cam3D->getComponent<Camera>();
    GameObject* cam2D = mainCam2D.get();
    const auto* camera2D = cam2D ? cam2D->getComponent<Camera>() : nullptr;
    if (!camera3D || !camera2D) return;
    Vec3 viewport = camera3D->worldToViewportPoint(bot->position());
    viewport.z = 0;
    Vec3 onHud = camera2D->viewportToWorldPoint(viewport);
    onHud.z = bar.position().z;
    bar.setPosition(onHud);
    Vec3 local = bar.localPosition();
    local.y += 2000 / d;
    bar.setLocalPosition(local);
    bar.setLocalScale(Vec3(7 / d, 7 / d, 1));
}

} // namespace wa
