/*
 * Passes events of the body object on to the loadout of the car named in _parent, and does nothing
 * when that car or its loadout is gone.
 */
#include "battle/FindParent.h"

#include "profile/SceneNames.h"
#include "weapons/CarCharacteristics.h"

namespace wa {

namespace {
CarCharacteristics* loadoutOf(const ObjectRef& car) {
    GameObject* o = car.get();
    return o ? o->getComponent<CarCharacteristics>() : nullptr;
}
} // namespace

void FindParent::onEnable() {
    CarCharacteristics* c = loadoutOf(_parent);
    if (!c) return;
    // Health looks here for the collider that gets the wreck's physics material.
    c->mainCollider = gameObject().ref();
    // CollisionDamage recognises a bot's body as a car by this tag.
    if (c->isBot) gameObject().setTag(Tags::kEnemie);
}

void FindParent::onBecameVisible() {
    if (CarCharacteristics* c = loadoutOf(_parent)) c->isVisible = true;
}

void FindParent::onBecameInvisible() {
    if (CarCharacteristics* c = loadoutOf(_parent)) c->isVisible = false;
}

} // namespace wa
