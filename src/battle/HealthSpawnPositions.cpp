#include "battle/HealthSpawnPositions.h"

#include "battle/HealthRecovery.h"
#include "platform/core/Engine.h"

#include <cmath>

namespace wa {

void HealthSpawnPositions::start() {
    if (!std::isfinite(timeSpawnHealth)) {
        // A wait that never ends would stop the pickups for good.
        engine().log().warning("battle: pickup interval is not a number, using 10 s");
        timeSpawnHealth = 10;
    }
    startRoutine(SpawnLoop());
}

// One loop rather than a routine per attempt: no allocation while waiting.
Routine HealthSpawnPositions::SpawnLoop() {
    for (;;) {
        co_await waitSeconds(timeSpawnHealth);
        Spawn();
    }
}

HealthPosition* HealthSpawnPositions::freeSpot(int k) const {
    for (const Ref<HealthPosition>& r : healthPositionsList)
        if (HealthPosition* p = r.get(); p && p->isEmpty && k-- == 0) return p;
    return nullptr;
}

void HealthSpawnPositions::Spawn() {
    countEmptyPlaces = 0;
    for (const Ref<HealthPosition>& r : healthPositionsList)
        if (const HealthPosition* p = r.get(); p && p->isEmpty) ++countEmptyPlaces;
    if (countEmptyPlaces == 0) return;
    if (!healthTemplate) {
        engine().log().warning("battle: no health pickup template, no pickup");
        return;
    }
    // The k-th free spot for a uniform k: every free spot equally likely, in one draw.
    HealthPosition* spot = freeSpot(engine().random().rangeExclusive(0, countEmptyPlaces));
    GameObject& pickup =
        scene().instantiate(healthTemplate, spot->gameObject().position(), Quat(1, 0, 0, 0));
    pickup.setLocalScale(Vec3(1));
    GameObject* first = pickup.childCount() > 0 ? pickup.child(0) : nullptr;
    auto* recovery = first ? first->getComponent<HealthRecovery>() : nullptr;
    if (!recovery) {
        // A pickup that cannot free its spot would hold it for the rest of the scene.
        engine().log().warning("battle: health pickup template has no HealthRecovery");
        scene().destroy(pickup);
        return;
    }
    spot->isEmpty = false;
    recovery->_position = Ref<HealthPosition>(spot);
}

} // namespace wa
