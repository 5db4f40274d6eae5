/*
 * Attaches battle components to the children of an arena's named groups. Both builders find a
 * group by name; when it is absent they log a warning and leave that feature out. The groups must
 * already be in the scene, as nothing here creates them.
 */
#include "scenes/ArenaLimits.h"

#include "battle/HealthPosition.h"
#include "battle/HealthSpawnPositions.h"
#include "battle/RespawnObjects.h"
#include "battle/WallCollider.h"
#include "platform/core/Engine.h"
#include "scenes/HealthPickup.h"
#include "scenes/arenas/ArenaLayout.h"

namespace wa {

namespace {

// An arena without one of the groups it always builds is bad data: the battle goes on
// without those volumes or pickups.
GameObject* findGroup(Scene& scene, const char* group) {
    GameObject* g = scene.find(group);
    if (!g) scene.engine().log().warning("arena: {} has no {}", scene.name(), group);
    return g;
}

template <class T> void addToChildren(Scene& scene, const char* group) {
    if (GameObject* g = findGroup(scene, group))
        for (std::size_t i = 0; i < g->childCount(); ++i)
            g->child(i)->addComponent<T>();
}

} // namespace

void buildArenaLimits(Scene& scene) {
    addToChildren<WallCollider>(scene, ArenaNames::kWalls);
    addToChildren<RespawnObjects>(scene, ArenaNames::kRespawnZones);
}

void buildHealthPickups(Scene& scene) {
    GameObject* spots = findGroup(scene, ArenaNames::kHealthPositions);
    if (!spots) return;
    auto& spawner = spots->addComponent<HealthSpawnPositions>();
    spawner.healthTemplate = healthPickupTemplate();
    // The list follows child order, one entry per spot; a group without children leaves it empty,
    // with the spawner still attached.
    for (std::size_t i = 0; i < spots->childCount(); ++i)
        spawner.healthPositionsList.emplace_back(&spots->child(i)->addComponent<HealthPosition>());
}

} // namespace wa
