#include "shell/LoadingScene.h"

#include "platform/core/Engine.h"
#include "shell/SceneLoading.h"

#include "platform/tween/Ease.h"

#include <algorithm>

namespace wa {

void LoadingScene::start() {
    engine().time().setTimeScale(1);
    startRoutine(loadSceneShowingProgress(engine(), sceneName, [this](float p) {
        showProgress(loader ? loader->getComponent<Sprite2D>() : nullptr, percentLabel.get(), p);
    }));
    if (weapon && !weaponsArray.empty()) {
        AlphaWeapons(0);
        startRoutine(showWeapons());
    }
}

void LoadingScene::update() {
    // The spinner turns in real time: the loading screen always runs at time scale 1, but
    // a hitch while a scene step builds should not make it jump.
    if (GameObject* s = spinner.get()) s->rotate({0, 0, -270.f * time().unscaledDeltaTime()});
}

void LoadingScene::AlphaWeapons(float _val) {
    if (Sprite2D* w = weapon.get()) w->color = Vec4(1, 1, 1, _val);
}

Routine LoadingScene::showWeapons() {
    co_await waitSeconds(1.f);
    for (;;) {
        Sprite2D* w = weapon.get();
        if (!w) co_return;
        w->sprite = weaponsArray[static_cast<std::size_t>(
            engine().random().rangeExclusive(0, static_cast<int>(weaponsArray.size())))];
        w->makePixelPerfect();
        // In over timeAnim, held for timeFreeze, out over timeAnim.
        const float cycle = 2 * timeAnim + timeFreeze;
        for (float t = 0; t < cycle; t += time().deltaTime()) {
            const float in = std::min(t / timeAnim, 1.f);
            const float out = std::clamp((t - timeAnim - timeFreeze) / timeAnim, 0.f, 1.f);
            AlphaWeapons(ease(Ease::InOutSine, in) * (1.f - ease(Ease::InOutSine, out)));
            co_await nextFrame();
        }
        AlphaWeapons(0);
    }
}

} // namespace wa
