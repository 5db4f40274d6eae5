// HealthSpawnPositions: the arena's pickup spawner. Every `timeSpawnHealth` seconds of game
// time it places one pickup on a free spot drawn at random; with every spot taken it
// just tries again after the next wait. Runs for the whole scene, also after the match.
#pragma once

#include "battle/HealthPosition.h"
#include "platform/core/Scene.h"

#include <vector>

namespace wa {

class HealthSpawnPositions : public Component {
public:
    float timeSpawnHealth = 10; // s between attempts
    Template healthTemplate;    // root whose first child carries HealthRecovery; scene data
    std::vector<Ref<HealthPosition>> healthPositionsList; // scene data
    int countEmptyPlaces = 0;                             // free spots counted in the last attempt

    void start() override;
    // One attempt: a pickup on a free spot, if there is one.
    void Spawn();

private:
    Routine SpawnLoop();
    HealthPosition* freeSpot(int k) const;
};

} // namespace wa
