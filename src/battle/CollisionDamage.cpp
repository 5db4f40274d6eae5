/*
 * Turns one contact into hit point losses. Weak or contactless collisions drop out first, then a
 * bot picks a target anew, and then the other object decides the path: anything that is not a car
 * costs this car alone, while a car leads to a hit on both. The losses go through Health, which
 * handles destruction and kill credit.
 */
#include "battle/CollisionDamage.h"

#include "battle/AI_myController.h"
#include "battle/Health.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/CarController.h"
#include "profile/Layers.h"
#include "profile/SceneNames.h"
#include "weapons/CarCharacteristics.h"

#include <algorithm>

namespace wa {

namespace {

// An object tagged as player is still treated as scenery when it lies on the scenery layer.
bool countsAsCar(const GameObject& o) {
    return o.compareTag(Tags::kEnemie) ||
           (o.compareTag(Tags::kPlayer) && o.layer() != Layers::kScenery);
}

void hit(GameObject& victim, float value, GameObject* attacker) {
    if (auto* h = victim.getComponent<Health>()) h->TakeDamage(value, attacker);
}

} // namespace

void CollisionDamage(CarController& self, const Collision& collision) {
    if (collision.contactCount == 0) return;
    const float impact = glm::length(collision.relativeVelocity);
    // This return also skips the bot's new choice of target below, so light touches do not make it
    // switch.
    if (impact < self.def.minCollisionForce) return;
    GameObject& me = self.gameObject();
    auto* myLoadout = me.getComponent<CarCharacteristics>();
    if (myLoadout && myLoadout->isBot)
        if (auto* targeting = me.getComponent<AI_myController>()) targeting->FindTarget();

    // The collider's object stands in when the collision names no game object.
    GameObject* other = collision.gameObject.get();
    if (!other) other = collision.collider.get();
    if (!other) return;
    if (!countsAsCar(*other)) {
        if (auto* h = me.getComponent<Health>()) h->TakeDamage(impact / 3);
        return;
    }
    const auto* otherCar = other->getComponent<CarController>();
    const auto* otherLoadout = other->getComponent<CarCharacteristics>();
    // At speeds 30 for this car and 50 for the other, diff is 20: this car loses 20 and the other
    // about 6.7. Equal speeds give 0 for both, and an object without a CarController counts as
    // standing still.
    const float s = self.speed();
    const float o = otherCar ? otherCar->speed() : 0.f;
    const float diff = std::max(s, o) - std::min(s, o);
    const bool otherIsBot = otherLoadout && otherLoadout->isBot;
    // The slower car takes the difference; who is credited follows whether the other is a bot.
    GameObject& slower = s <= o ? me : *other;
    GameObject& faster = s <= o ? *other : me;
    // If the other car is a bot, each car's loss is credited to the opposite car. Otherwise each
    // car is named as the attacker in its own loss.
    GameObject& bigAttacker = otherIsBot ? (s <= o ? *other : me) : (s <= o ? me : *other);
    GameObject& smallAttacker = otherIsBot ? (s <= o ? me : *other) : (s <= o ? *other : me);
    ObjectRef fasterRef = faster.ref(), smallRef = smallAttacker.ref();
    hit(slower, diff, &bigAttacker);
    // The first hit may have ended a car; what remains of the other is read anew.
    if (GameObject* f = fasterRef.get()) hit(*f, diff / 3, smallRef.get());
}

} // namespace wa
