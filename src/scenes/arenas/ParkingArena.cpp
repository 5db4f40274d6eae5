#include "scenes/arenas/ArenaScenes.h"

namespace wa {

SceneDef parkingScene() {
    return {};
}

} // namespace wa
