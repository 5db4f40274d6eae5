// A headless engine with the arena scenes registered and one of them loaded, and the
// queries the arena tests share.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "scenes/arenas/ArenaLayout.h"
#include "scenes/arenas/Arenas.h"

#include "EngineHarness.h"

#include <string>
#include <vector>

namespace wa::test {

// The slot's facing: from the slot towards its first child, flat.
inline Vec3 slotFacingOf(const GameObject& slot) {
    const Vec3 d = slot.child(0)->position() - slot.position();
    return glm::normalize(Vec3(d.x, 0, d.z));
}

struct ArenaRun {
    EngineHarness h;
    HookToken placeOnRestartRule_; // restartOnRandomSlots

    explicit ArenaRun(int arenaId) {
        registerArenaScenes(h.engine);
        h.engine.loadScene(ArenaScenes::kNames[arenaId]);
        h.step();
    }
    Scene& scene() { return h.scene(); }
    // A restarted car goes to a start slot drawn at random, as in a battle.
    void restartOnRandomSlots() {
        placeOnRestartRule_ =
            VehicleSettings::of(h.engine).placeOnRestart.install([this](CarController& car) {
                const auto all = slots();
                GameObject& slot = *all[static_cast<std::size_t>(
                    h.engine.random().rangeExclusive(0, static_cast<int>(all.size())))];
                car.gameObject().setPositionAndRotation(slot.position(),
                                                        lookRotation(slotFacingOf(slot)));
            });
    }
    PhysicsWorld& physics() { return PhysicsWorld::of(scene()); }
    std::vector<GameObject*> slots() {
        std::vector<GameObject*> out;
        scene().findAllWithTag(Tags::kStartPosition, out);
        return out;
    }
    std::vector<GameObject*> childrenOf(const char* group) {
        std::vector<GameObject*> out;
        for (std::size_t o = 0; o < scene().objectCount(); ++o) {
            GameObject& g = scene().object(o);
            if (g.parent() || g.name() != group) continue; // the groups are roots
            for (std::size_t i = 0; i < g.childCount(); ++i)
                out.push_back(g.child(i));
        }
        return out;
    }
};

} // namespace wa::test
