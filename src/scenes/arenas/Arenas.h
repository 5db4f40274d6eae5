// The five arena scenes, by arena id (the catalogue's order: Hangar 0, Desert 1,
// Parking 2, Docks 3, City 4). Each is built in steps (look and ground, structures,
// props, slots and limits), so a background load reports its progress.
#pragma once

#include "platform/core/Engine.h"

#include <functional>
#include <string_view>

namespace wa {

namespace ArenaScenes {
inline constexpr const char* kHangar = "hangar";
inline constexpr const char* kDesert = "Desert";
inline constexpr const char* kParking = "Parking";
inline constexpr const char* kDocks = "docks";
inline constexpr const char* kCity = "City";
inline constexpr int kCount = 5;
inline constexpr const char* kNames[kCount] = {kHangar, kDesert, kParking, kDocks, kCity};
} // namespace ArenaScenes

// The arena's own build steps; an id outside 0..4 gives an empty scene.
SceneDef arenaSceneDef(int arenaId);
// The arena id of a scene name, or -1.
int arenaIdOf(std::string_view sceneName);

// Registers the five arenas. `lastStep`, when given, runs after each arena's own steps
// (the battle's objects).
void registerArenaScenes(Engine& engine, const std::function<void(Scene&)>& lastStep = {});

} // namespace wa
