/*
 * Ties arena ids, scene names and build steps together, so that registration can pair kNames[i]
 * with the scene definition for id i.
 */
#include "scenes/arenas/Arenas.h"

#include "scenes/arenas/ArenaScenes.h"

namespace wa {

// The cases must keep the order of kNames; a new arena needs a case, a name and a larger kCount.
SceneDef arenaSceneDef(int arenaId) {
    switch (arenaId) {
    case 0:
        return hangarScene();
    case 1:
        return desertScene();
    case 2:
        return parkingScene();
    case 3:
        return docksScene();
    case 4:
        return cityScene();
    default:
        return {};
    }
}

int arenaIdOf(std::string_view sceneName) {
    for (int i = 0; i < ArenaScenes::kCount; ++i)
        if (sceneName == ArenaScenes::kNames[i]) return i;
    return -1;
}

void registerArenaScenes(Engine& engine, const std::function<void(Scene&)>& lastStep) {
    for (int i = 0; i < ArenaScenes::kCount; ++i) {
        SceneDef def = arenaSceneDef(i);
        // Every arena gets its own copy of the step.
        if (lastStep) def.steps.push_back(lastStep);
        engine.registerScene(ArenaScenes::kNames[i], std::move(def));
    }
}

} // namespace wa
