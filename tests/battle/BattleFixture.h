// BattleFixture: a headless engine bound as the game's engine with the services a battle
// uses, a fresh profile in a temporary folder, the game's statics reset, and a real arena
// loaded with the battle's objects.
#pragma once

#include "battle/Dashboard.h"
#include "battle/Health.h"
#include "battle/Main3D.h"
#include "controls/ShotBTN.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderService.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/UiModule.h"
#include "platform/vehicle/AICarController.h"
#include "platform/vehicle/CarController.h"
#include "profile/Characteristics.h"
#include "profile/Game.h"
#include "profile/GarageState.h"
#include "profile/Prefs.h"
#include "scenes/BattleScene.h"
#include "scenes/RunStatics.h"
#include "scenes/arenas/Arenas.h"
#include "weapons/CarCharacteristics.h"

#include "support/GameEngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wa::test {

class BattleFixture : public GameEngineFixture {
protected:
    BattleFixture() {
        // The program's stack, headless; tests that drive the car add their own input.
        ServiceStackDef def;
        def.input = def.language = def.gui = false;
        openProfile(def);
        Game::Bind(&h.engine);
        resetRunStatics();
        Characteristics::InitCharacteristic();
    }
    ~BattleFixture() override {
        resetRunStatics();
        Game::Bind(nullptr);
    }

    // Loads arena `arenaId` as a battle; its objects have run their first frame after this.
    void loadArena(int arenaId) {
        Prefs::SetIntPrefs(Prefs::activeLevel, arenaId);
        SceneDef def = arenaSceneDef(arenaId);
        def.steps.push_back([](Scene& s) { buildBattleObjects(s); });
        h.engine.registerScene("battle", def);
        h.engine.loadScene("battle");
        h.step(); // built and switched to at the end of this frame
        h.step();
    }

    Main3D& main3D() { return *Main3D::Instance.get(); }
    Dashboard& dashboard() { return *Dashboard::Instance.get(); }
    GameObject& player() { return *main3D().playerCar.get(); }
    // The live cars of the track, bots only, in creation order.
    std::vector<GameObject*> bots() {
        std::vector<GameObject*> out;
        for (const ObjectRef& r : main3D().carsOnTrack)
            if (GameObject* o = r.get(); o && o != &player()) out.push_back(o);
        return out;
    }
    std::vector<GameObject*> slots() {
        std::vector<GameObject*> out;
        for (const ObjectRef& r : main3D().startPos)
            out.push_back(r.get());
        return out;
    }
    // Within half a metre of a start slot, measured flat.
    bool onSomeSlot(const GameObject& car) {
        for (GameObject* s : slots())
            if (glm::length(Vec2(car.position().x - s->position().x,
                                 car.position().z - s->position().z)) < 0.5f)
                return true;
        return false;
    }
    static float hp(GameObject& car) { return car.getComponent<CarCharacteristics>()->armor; }
    static Health& health(GameObject& car) { return *car.getComponent<Health>(); }
};

} // namespace wa::test
