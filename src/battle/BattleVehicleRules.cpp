/*
 * Hangs the battle's decisions on the hook points of the vehicle settings and the controls, and
 * keeps the returned tokens in one list for the component's life. The callbacks capture nothing:
 * those that need the match manager or the match-over flag read them at the moment they are
 * called. So a manager that appears later or goes away is handled on the next call.
 */
#include "battle/BattleVehicleRules.h"

#include "battle/CollisionDamage.h"
#include "battle/Health.h"
#include "battle/Main3D.h"
#include "battle/OverGame.h"
#include "controls/ControlsHooks.h"
#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "profile/Characteristics.h"
#include "weapons/CarCharacteristics.h"

namespace wa {

void BattleVehicleRules::awake() {
    VehicleSettings& s = VehicleSettings::of(engine());
    rules_.push_back(s.brakeMultiplier.install(Characteristics::brakeSpeed));
    rules_.push_back(s.aiMayDrive.install([] {
        const Main3D* m = Main3D::Instance.get();
        return m && m->canMoveBot && !OverGame::isOverGame;
    }));
    rules_.push_back(s.holdStill.install([] { return OverGame::isOverGame; }));
    // With no match manager, or no slot to offer, this rule leaves the car where it is.
    rules_.push_back(s.placeOnRestart.install([](CarController& car) {
        Main3D* m = Main3D::Instance.get();
        if (!m) return;
        if (GameObject* slot = m->randomStartPosition())
            Main3D::placeOnSlot(car.gameObject(), *slot);
    }));
    rules_.push_back(s.onImpact.install(
        [](CarController& car, const Collision& c) { CollisionDamage(car, c); }));
    // Each car replays its one spark effect: crashes are frequent and must not allocate.
    rules_.push_back(s.onSpark.install([](CarController& car, const Vec3&, const Vec3&) {
        // The effect is placed at the car's own position and rotation; the two vectors the hook
        // passes are ignored. A car without a loadout or an effect throws no sparks.
        GameObject& o = car.gameObject();
        auto* loadout = o.getComponent<CarCharacteristics>();
        GameObject* effect = loadout ? loadout->sparkEffect.get() : nullptr;
        if (!effect) return;
        effect->setPositionAndRotation(o.position(), o.rotation());
        if (auto* particles = effect->getComponent<ParticleSystem>()) particles->play();
    }));
    // Answers false when there is no manager, no player car or no Health on it, so a missing car
    // does not count as a destroyed one.
    rules_.push_back(ControlsHooks::of(engine()).playerCarDestroyed.install([] {
        const Main3D* m = Main3D::Instance.get();
        const GameObject* car = m ? m->playerCar.get() : nullptr;
        const auto* health = car ? car->getComponent<Health>() : nullptr;
        return health && health->isDestroy;
    }));
}

void BattleVehicleRules::onDestroy() {
    rules_.clear();
}

} // namespace wa
