#include "scenes/arenas/ArenaScenes.h"

namespace wa {

SceneDef docksScene() {
    return {};
}

} // namespace wa
