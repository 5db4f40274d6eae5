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
    startRoutine(loadSceneShowingProgress(engine(), nextScene, [this](float p) {
        showProgress(loader.get(), percentLabel.get(), p);
    }));
}

} // namespace wa
