/*
 * Restores normal time speed and names the menu as target before the loading scene starts.
 */
#include "battle/LeaveBattle.h"

#include "platform/core/Engine.h"
#include "shell/LoadingScene.h"

namespace wa {

void leaveBattleForMenu(Engine& engine) {
    engine.time().setTimeScale(1);
    LoadingScene::sceneName = "MainMenu";
    engine.loadScene("LoadingScene");
}

} // namespace wa
