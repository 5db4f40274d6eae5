// Registers every scene of the game with the engine: the first scene, "MainMenu",
// "LoadingScene" and the five arenas, each with a battle.
#pragma once

#include "platform/core/Engine.h"

namespace wa {

// The scene the program starts with; the game never refers to it by name.
inline constexpr const char* kFirstScene = "Start";

void registerGameScenes(Engine& engine);

} // namespace wa
