#include "scenes/arenas/ArenaScenes.h"

namespace wa {

SceneDef desertScene() {
    return {};
}

} // namespace wa
