// Registers every scene of the game with the engine: the first scene, "MainMenu",
// "LoadingScene" and the five arenas.
#pragma once

#include "platform/core/Engine.h"

namespace wa {

// The scene the program starts with; the game never refers to it by name.
inline constexpr const char* kFirstScene = "Start";

// What the arenas hold besides their own geometry: a battle, or nothing (the drive mode
// brings its own cars).
enum class ArenaContent { Battle, Empty };

void registerGameScenes(Engine& engine, ArenaContent arenas = ArenaContent::Battle);

} // namespace wa
