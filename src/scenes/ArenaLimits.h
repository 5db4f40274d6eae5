// The battle behaviour of an arena's own objects (see ArenaLayout): its walls and respawn
// zones, and its health pickup spots with their spawner.
#pragma once

#include "platform/core/Scene.h"

namespace wa {

// WallCollider on every "Walls" volume, RespawnObjects on every "Respawn Zones" volume.
void buildArenaLimits(Scene& scene);
// HealthPosition on every "HealthSpawnPositions" spot, and the spawner on the group.
void buildHealthPickups(Scene& scene);

} // namespace wa
