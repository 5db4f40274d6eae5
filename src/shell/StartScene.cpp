/*
 * Fills the game tables in awake, before start launches the coroutine that holds the screen and
 * then awaits the shared loading routine.
 */
#include "shell/StartScene.h"

#include "profile/Characteristics.h"
#include "shell/SceneLoading.h"

namespace wa {

void StartScene::awake() {
    Characteristics::InitCharacteristic();
}

void StartScene::start() {
    fromStartScene = true;
    engine().time().setTimeScale(1);
    startRoutine(showThenLoad());
}

Routine StartScene::showThenLoad() {
    co_await nextFrame(); // resumes once the first frame has been drawn
    // Counted in real time, independent of the time scale.
    co_await waitRealSeconds(kShownFor);
    co_await loadSceneShowingProgress(engine(), nextScene, [this](float p) {
        showProgress(loader.get(), percentLabel.get(), p);
    });
}

} // namespace wa
