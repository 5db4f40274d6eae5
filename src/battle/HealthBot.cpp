#include "battle/HealthBot.h"

#include "battle/Dashboard.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"
#include "profile/Layers.h"
#include "profile/SceneNames.h"
#include "weapons/CarCharacteristics.h"

#include <algorithm>
#include <cmath>

namespace wa {

namespace {
// Where on the bot the camera looks for it: the middle of its body, then its roof, which
// may show over a low wall that hides the rest.
constexpr float kLookHeights[] = {0.8f, 1.6f}; // m above the car's origin
// Fences the shots fly through are see-through too.
constexpr std::uint32_t kSightBlockers = ~Layers::mask(Layers::kProjectilesPass);
constexpr int kLookPhases = 8; // bars look at as many different moments of an interval

constexpr Vec4 kFull{0.3f, 0.92f, 0.3f, 1};
constexpr Vec4 kHalf{1, 0.9f, 0.16f, 1};
constexpr Vec4 kEmpty{1, 0.22f, 0.16f, 1};
} // namespace

Vec4 HealthBot::fillColor(float health) {
    const float h = std::clamp(health, 0.f, 1.f);
    return h < 0.5f ? glm::mix(kEmpty, kHalf, h * 2) : glm::mix(kHalf, kFull, h * 2 - 1);
}

void HealthBot::start() {
    if (const Dashboard* d = Dashboard::Instance.get()) {
        mainCam3D = d->mainCam3D;
        mainCam2D = d->mainCam2D;
    }
    GameObject* fill = gameObject().findChild(HudNames::kHealthFill);
    fill_ = Ref<SpriteWidget>(fill ? fill->getComponent<SpriteWidget>() : nullptr);
    const auto phase = static_cast<double>(gameObject().ref().id().index % kLookPhases);
    nextLook_ = time().time() + kSightInterval * phase / kLookPhases;
}

bool HealthBot::sightClear(const Vec3& eye, const GameObject& bot) const {
    PhysicsWorld& world = PhysicsWorld::of(scene());
    for (float height : kLookHeights) {
        const Vec3 way = bot.position() + bot.up() * height - eye;
        RaycastHit hit;
        if (!world.raycast(eye, way, hit, glm::length(way), kSightBlockers, QueryTriggers::Ignore,
                           nullptr, QueryScope::Scenery))
            return true;
    }
    return false;
}

void HealthBot::update() {
    GameObject* bot = car.get();
    GameObject* cam3D = mainCam3D.get();
    if (!bot || !cam3D) return;
    GameObject& bar = gameObject();
    auto* widget = bar.getComponent<Widget>();
    if (SpriteWidget* f = fill_.get()) f->color = fillColor(f->fillAmount());
    const float d = glm::distance(cam3D->position(), bot->position());
    if (d >= kHideDistance) {
        if (widget) widget->color = Vec4(1, 1, 1, 0);
        return;
    }
    if (const double now = time().time(); now >= nextLook_) {
        inSight_ = sightClear(cam3D->position(), *bot);
        // The next moment of this bar's own phase that is still to come.
        nextLook_ += kSightInterval * (std::floor((now - nextLook_) / kSightInterval) + 1);
    }
    const auto* loadout = bot->getComponent<CarCharacteristics>();
    const bool shown = loadout && loadout->isVisible && inSight_;
    if (widget) widget->color = Vec4(1, 1, 1, shown ? kShownAlpha : 0.f);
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
