// Health: a battle car's hit points (kept in CarCharacteristics::armor), its health bar, the
// kill credit, and what follows a destruction: a bot becomes a black wreck, is replaced 3 s
// later and removed after 10 s; the player's car is reset on a random start slot after 3 s.
// A car that lies on its side for more than 5 s in all is reset too.
#pragma once

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/render/Material.h"
#include "platform/ui/SpriteWidget.h"
#include "weapons/CarHealth.h"

#include <memory>

namespace wa {

class MeshRenderer;

class Health : public CarHealth {
public:
    Template sliderHealthTemplate; // a bot's floating bar; scene data
    ObjectRef currentSlider;       // this car's bar object
    Ref<SpriteWidget> slider;      // the bar's HudNames::kHealthFill child; its fill: hit points
    Template ExplosionEffect, SmokeEffect;
    PhysicsMaterial carMaterialFreeze;
    std::shared_ptr<Material> blackMaterial; // look of a burnt-out bot
    Ref<MeshRenderer> carMesh;               // the body's renderer
    float resetTime = 0;                     // seconds spent on its side, summed

    static constexpr float kRespawnDelay = 3;   // s until a reset or a replacement bot
    static constexpr float kWreckLifetime = 10; // s a wreck stays
    static constexpr float kTiltLimit = 5;      // s on its side before a reset

    using CarHealth::TakeDamage;
    void TakeDamage(float value, GameObject* car) override;
    void TakeDamage(float value) override;
    void ReturnMaxHealth();
    void ResetThisCAr();
    void RespawnBot();
    void RespawnPlayer();
    void CreateHealthSlider();
    void CreatePhysicsMaterial();

    void start() override;
    void update() override;

private:
    // Lowers the hit points; true when this hit destroyed the car.
    bool lower(float value);
    void showHitPoints();
    void destroyed();
    void wreckEffects();
    Routine DelayRespawn();
    Routine DelayToCreateBot();
    Routine DestroyBot();
    bool barMissingReported_ = false;
    bool partMissingReported_ = false;
};

} // namespace wa
