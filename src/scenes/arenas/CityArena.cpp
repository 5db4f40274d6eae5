#include "scenes/arenas/ArenaScenes.h"

namespace wa {

SceneDef cityScene() {
    return {};
}

} // namespace wa
