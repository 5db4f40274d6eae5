#include "battle/BattleVehicleRules.h"

#include "battle/CollisionDamage.h"
#include "battle/Main3D.h"
#include "battle/OverGame.h"
#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "profile/Characteristics.h"
#include "weapons/CarCharacteristics.h"

namespace wa {

void installBattleVehicleRules(Engine& engine) {
    VehicleSettings& s = VehicleSettings::of(engine);
    s.brakeMultiplier = Characteristics::brakeSpeed;
    s.aiMayDrive = [] {
        const Main3D* m = Main3D::Instance.get();
        return m && m->canMoveBot && !OverGame::isOverGame;
    };
    s.holdStill = [] { return OverGame::isOverGame; };
    s.placeOnRestart = [](CarController& car) {
        Main3D* m = Main3D::Instance.get();
        if (!m) return;
        if (GameObject* slot = m->randomStartPosition())
            Main3D::placeOnSlot(car.gameObject(), *slot);
    };
    s.onImpact = [](CarController& car, const Collision& c) { CollisionDamage(car, c); };
    // Each car replays its one spark effect: crashes are frequent and must not allocate.
    s.onSpark = [](CarController& car, const Vec3&, const Vec3&) {
        GameObject& o = car.gameObject();
        auto* loadout = o.getComponent<CarCharacteristics>();
        GameObject* effect = loadout ? loadout->sparkEffect.get() : nullptr;
        if (!effect) return;
        effect->setPositionAndRotation(o.position(), o.rotation());
        if (auto* particles = effect->getComponent<ParticleSystem>()) particles->play();
    };
}

} // namespace wa
