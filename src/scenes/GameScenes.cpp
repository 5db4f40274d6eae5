/*
 * Ties each scene name to the functions that build it; the arenas also receive the battle's
 * objects as a build step.
 */
#include "scenes/GameScenes.h"

#include "scenes/BattleScene.h"
#include "scenes/SceneData.h"
#include "scenes/arenas/Arenas.h"

namespace wa {

void registerGameScenes(Engine& engine) {
    engine.registerScene(kFirstScene, buildStartScene);
    engine.registerScene("LoadingScene", buildLoadingScene);
    engine.registerScene("MainMenu", SceneDef{{buildMainMenuRoom, buildMainMenuHud}});
    registerArenaScenes(engine, buildBattleObjects);
}

} // namespace wa
