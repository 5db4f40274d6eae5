// The build steps of each arena (look and ground, structures, props, slots and limits).
#pragma once

#include "platform/core/Engine.h"

namespace wa {

SceneDef hangarScene();
SceneDef desertScene();
SceneDef parkingScene();
SceneDef docksScene();
SceneDef cityScene();

} // namespace wa
