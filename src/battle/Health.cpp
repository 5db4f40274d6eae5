/*
 * Runs a car's life from full hit points to destruction and back. Both TakeDamage forms go through
 * lower(), which reports a destruction once; destroyed() then sends a bot to the wreck path and
 * the player's car to a delayed reset. The loadout's armor is the one store of hit points, and the
 * bar merely shows it. isDestroy is the state the paths share: it blocks a second destruction and
 * the tilt reset until ResetThisCAr clears it.
 */
#include "battle/Health.h"

#include "battle/AI_myController.h"
#include "battle/Dashboard.h"
#include "battle/HealthBot.h"
#include "battle/Main3D.h"
#include "battle/OverGame.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/AICarController.h"
#include "platform/vehicle/CarController.h"
#include "profile/Prefs.h"
#include "profile/SceneNames.h"
#include "weapons/CarCharacteristics.h"

namespace wa {

namespace {

constexpr float kDeathImpulse = 100; // upward, N·s

// Compares object identity, and a null car is never the player's, so damage without an attacker
// earns no kill.
bool isPlayerCar(const GameObject* car) {
    const Main3D* m = Main3D::Instance.get();
    return car && m && m->playerCar.get() == car;
}

// A car template without one of the parts a wreck switches off is bad data: the wreck
// keeps that part, and the first missing one is reported.
void switchOffPart(GameObject& car, const char* name, bool& reported) {
    if (GameObject* c = car.findChild(name)) {
        c->setActive(false);
        return;
    }
    if (!reported) car.engine().log().warning("battle: {} has no part {}", car.name(), name);
    reported = true;
}

} // namespace

void Health::start() {
    isDestroy = false;
    auto* loadout = gameObject().getComponent<CarCharacteristics>();
    // A bot gets a floating bar of its own, while the player's car uses the one already on the
    // HUD.
    if (loadout && loadout->isBot) {
        CreateHealthSlider();
    } else if (const Dashboard* d = Dashboard::Instance.get()) {
        currentSlider = d->playerHealthSlider;
    }
    GameObject* bar = currentSlider.get();
    GameObject* fill = bar ? bar->findChild(HudNames::kHealthFill) : nullptr;
    if (bar && !fill) {
        engine().log().warning("battle: health bar {} has no {}", bar->name(),
                               HudNames::kHealthFill);
        // The fault has just been logged, so showHitPoints() must not report it again at the first
        // hit.
        barMissingReported_ = true;
    }
    slider = Ref<SpriteWidget>(fill ? fill->getComponent<SpriteWidget>() : nullptr);
    if (SpriteWidget* s = slider.get()) s->setFillAmount(1);
}

void Health::CreateHealthSlider() {
    // Without a template the bot simply has no bar; its hit points work the same.
    if (!sliderHealthTemplate) return;
    // Under the HUD, where the HUD camera draws it.
    const Dashboard* d = Dashboard::Instance.get();
    GameObject& bar = scene().instantiate(sliderHealthTemplate, Vec3(0), Quat(1, 0, 0, 0),
                                          d ? &d->gameObject() : nullptr);
    bar.setLocalScale(Vec3(1));
    // The bar hangs under the HUD and not under the car, so it needs this reference to follow the
    // bot.
    bar.addComponent<HealthBot>().car = gameObject().ref();
    currentSlider = bar.ref();
}

void Health::showHitPoints() {
    SpriteWidget* s = slider.get();
    if (!s) {
        if (!barMissingReported_)
            engine().log().warning("battle: {} has no health bar", gameObject().name());
        barMissingReported_ = true;
        return;
    }
    const auto* loadout = gameObject().getComponent<CarCharacteristics>();
    const float hp = loadout ? loadout->armor : 0;
    // Armor 30 with maxHealth 120 fills a quarter of the bar. The test avoids dividing by zero
    // when maxHealth is not set.
    s->setFillAmount(maxHealth > 0 ? hp / maxHealth : 0);
}

bool Health::lower(float value) {
    // Once the match is over, hits cost nothing and destroy nobody.
    if (OverGame::isOverGame) return false;
    auto* loadout = gameObject().getComponent<CarCharacteristics>();
    if (!loadout) return false;
    loadout->armor -= value;
    showHitPoints();
    // Exactly 0 still survives: a car with 20 left that takes 20 lives until the next loss. A
    // wreck's armor keeps falling under further hits, but isDestroy stops it from being destroyed
    // or credited again.
    if (loadout->armor >= 0 || isDestroy) return false;
    isDestroy = true;
    return true;
}

void Health::TakeDamage(float value, GameObject* car) {
    if (!lower(value)) return;
    // A kill counts when the player's car destroys some other car; bots destroying each other, or
    // the player, leave the counters alone.
    if (!isPlayerCar(&gameObject()) && isPlayerCar(car)) {
        engine().log().debug("destroy enemie and add killpoints");
        if (Dashboard* d = Dashboard::Instance.get()) {
            ++d->countEnemiesKill;
            ++d->countEnemiesKillInCurrentLevel;
            d->showKills();
        }
        // The stored total lies outside the HUD check, so it grows even when no Dashboard exists.
        Prefs::SetIntPrefs(Prefs::allKillEnemiesCount,
                           Prefs::GetIntPrefs(Prefs::allKillEnemiesCount) + 1);
    }
    destroyed();
}

void Health::TakeDamage(float value) {
    if (lower(value)) destroyed();
}

void Health::destroyed() {
    const auto* loadout = gameObject().getComponent<CarCharacteristics>();
    if (loadout && loadout->isBot)
        RespawnBot();
    else
        RespawnPlayer();
}

// Leaves isDestroy as it is, so a wreck that collects a pickup gets its hit points but is not
// revived.
void Health::ReturnMaxHealth() {
    if (auto* loadout = gameObject().getComponent<CarCharacteristics>()) loadout->armor = maxHealth;
    if (SpriteWidget* s = slider.get()) s->setFillAmount(1);
}

void Health::wreckEffects() {
    GameObject& car = gameObject();
    if (Rigidbody* rb = car.getComponent<Rigidbody>())
        rb->addForce(Vec3(0, kDeathImpulse, 0), ForceMode::Impulse);
    // Full brake and a stopped engine hold until ResetThisCAr undoes both, which happens for the
    // player's car but not for a bot's wreck.
    if (auto* controller = car.getComponent<CarController>()) {
        controller->brakeInput = 1;
        controller->stopEngine();
    }
    if (ExplosionEffect) scene().instantiate(ExplosionEffect, car.position(), car.rotation());
    // The smoke is made a child of the car and moves with it, while the explosion stays where it
    // happened.
    if (SmokeEffect) scene().instantiate(SmokeEffect, car.position(), car.rotation(), &car);
}

void Health::RespawnPlayer() {
    if (Dashboard* d = Dashboard::Instance.get()) ++d->deathPlayerCount;
    engine().log().debug("respawn player");
    wreckEffects();
    startRoutine(DelayRespawn());
}

Routine Health::DelayRespawn() {
    co_await waitSeconds(kRespawnDelay);
    ResetThisCAr();
}

// Serves both the end of the respawn delay and a car stuck on its side, so it restores everything
// a wreck changed on the controller as well as the hit points.
void Health::ResetThisCAr() {
    isDestroy = false;
    ReturnMaxHealth();
    if (auto* controller = gameObject().getComponent<CarController>()) {
        controller->startEngine();
        controller->RestartCar();
        controller->brakeInput = 0;
    }
}

// The two routines run side by side: the replacement is asked for after 3 s and the wreck goes
// after 10 s, so both can be in the arena for about 7 s. Until then the wreck stays as an object
// with its driving, weapons, bar and wheels switched off.
void Health::RespawnBot() {
    engine().log().debug("respawn player");
    GameObject& car = gameObject();
    wreckEffects();
    startRoutine(DelayToCreateBot());
    auto* loadout = car.getComponent<CarCharacteristics>();
    if (loadout) {
        loadout->DisableWeaponOnBot();
        if (GameObject* marker = loadout->redSphereMarker.get()) marker->setActive(false);
    }
    if (auto* c = car.getComponent<CarController>()) c->setEnabled(false);
    if (auto* c = car.getComponent<AICarController>()) c->setEnabled(false);
    if (auto* c = car.getComponent<AI_myController>()) c->setEnabled(false);
    if (GameObject* bar = currentSlider.get()) bar->setActive(false);
    switchOffPart(car, CarParts::kNavigator, partMissingReported_);
    switchOffPart(car, CarParts::kWheelColliders, partMissingReported_);
    if (MeshRenderer* mesh = carMesh.get()) mesh->material = blackMaterial;
    CreatePhysicsMaterial();
    switchOffPart(car, CarParts::kWheelModels, partMissingReported_);
    startRoutine(DestroyBot());
}

Routine Health::DelayToCreateBot() {
    co_await waitSeconds(kRespawnDelay);
    // The manager is looked up after the wait, since the match may have lost it meanwhile.
    if (Main3D* m = Main3D::Instance.get()) m->CreateBotCar();
}

Routine Health::DestroyBot() {
    co_await waitSeconds(kWreckLifetime);
    if (GameObject* bar = currentSlider.get()) scene().destroy(*bar); // it lives on the HUD
    scene().destroy(gameObject());
}

// Relies on FindParent having registered the body as mainCollider. Without it the material is
// stored here but applied to nothing.
void Health::CreatePhysicsMaterial() {
    carMaterialFreeze = PhysicsMaterial{1.f, 1.f, 0.f, CombineMode::Maximum, CombineMode::Minimum};
    const auto* loadout = gameObject().getComponent<CarCharacteristics>();
    GameObject* body = loadout ? loadout->mainCollider.get() : nullptr;
    if (auto* collider = body ? body->getComponent<Collider>() : nullptr)
        collider->material = carMaterialFreeze;
}

void Health::update() {
    const float roll = gameObject().eulerAngles().z;
    // The test expects angles from 0 to 360, where 300 means 60 degrees the other way. A roll of
    // 90 or 180 counts, while 45 to either side (45 or 315) does not.
    if (roll > 60 && roll < 300) resetTime += time().deltaTime();
    // Upright time does not clear the sum, so two spells of 3 s bring a reset during the second.
    // For a wreck the sum is only cleared, as its own routine decides what happens next.
    if (resetTime > kTiltLimit) {
        if (!isDestroy) ResetThisCAr();
        resetTime = 0;
    }
}

} // namespace wa
