/*
 * Sets up a battle and adds cars to it. Waking collects the start slots, then creates the player's
 * car, then the bots; the order matters because the bots need the slot marks, the model list and
 * the chase target that the player's step leaves behind. Player and bots go through the same
 * stages: instantiate a template, configure its components, set it on the slot, and start its
 * engine from a delayed routine. Without templates or slots, errors are logged and no player car
 * is made.
 */
#include "battle/Main3D.h"

#include "battle/AI_myController.h"
#include "battle/BattleVehicleRules.h"
#include "battle/LeaveBattle.h"
#include "battle/StartPosition.h"
#include "platform/core/Engine.h"
#include "platform/vehicle/AICarController.h"
#include "platform/vehicle/CameraRig.h"
#include "platform/vehicle/CarController.h"
#include "profile/Layers.h"
#include "profile/Prefs.h"
#include "profile/SceneNames.h"
#include "weapons/CarCharacteristics.h"

namespace wa {

void Main3D::awake() {
    canMoveBot = true;
    if (!Instance) Instance = Ref<Main3D>(this);
    gameObject().addComponent<BattleVehicleRules>();
    std::vector<GameObject*> slots;
    scene().findAllWithTag(Tags::kStartPosition, slots);
    // Refs are kept rather than pointers, so a slot object that goes away reads as null later.
    startPos.clear();
    for (GameObject* s : slots)
        startPos.push_back(s->ref());
    CreatePlayerCar(Prefs::GetIntPrefs(Prefs::currentCar));
    RaceMode();
    engine().log().debug("start game {}", Prefs::GetIntPrefs(Prefs::activeLevel));
}

// With 4 slots the draw is 0..3. The empty check must come first, since the range would otherwise
// end at -1.
GameObject* Main3D::randomStartPosition() {
    if (startPos.empty()) return nullptr;
    const int i = engine().random().rangeInclusive(0, static_cast<int>(startPos.size()) - 1);
    return startPos[static_cast<std::size_t>(i)].get();
}

// A slot without a StartPosition lends the car its own rotation instead of a computed facing.
void Main3D::placeOnSlot(GameObject& car, GameObject& slot) {
    auto* start = slot.getComponent<StartPosition>();
    car.setPositionAndRotation(slot.position(), start ? start->facing() : slot.rotation());
}

// The parameter is ignored; the model comes from the stored currentCar preference.
void Main3D::CreatePlayerCar(int /*id*/) {
    int c = Prefs::GetIntPrefs(Prefs::currentCar);
    if (cars.empty()) {
        engine().log().error("battle: no car templates, no match");
        return;
    }
    // An out-of-range choice falls back to car 0 for this match only; the stored preference is
    // left as it is.
    if (c < 0 || c >= static_cast<int>(cars.size())) {
        engine().log().warning("battle: no car {}, the player drives car 0", c);
        c = 0;
    }
    if (startPos.empty()) {
        // Nowhere to put a car: the scene stays without a match rather than crash.
        engine().log().error("battle: the arena has no start slot, no match");
        return;
    }
    const int s = engine().random().rangeInclusive(0, static_cast<int>(startPos.size()) - 1);
    GameObject* slot = startPos[static_cast<std::size_t>(s)].get();
    GameObject& car =
        scene().instantiate(cars[static_cast<std::size_t>(c)], slot->position(), Quat(1, 0, 0, 0));
    // Marks the slot as taken, so RaceMode passes over it when it hands out places to bots.
    if (auto* start = slot->getComponent<StartPosition>()) start->emptyPlace = false;
    carsOnTrack.push_back(car.ref());
    auto* controller = car.getComponent<CarController>();
    if (GameObject* rigObject = FollowingCamera.get())
        if (auto* rig = rigObject->getComponent<CameraRig>()) rig->setTarget(controller);
    playerCar = car.ref();
    if (controller) controller->isAI = false;
    if (auto* loadout = car.getComponent<CarCharacteristics>()) loadout->InitiateCar();
    if (controller) startRoutine(StartEngine(Ref<CarController>(controller)));
    placeOnSlot(car, *slot);
    // Bots drive the models the player does not: with 11 templates and c = 3, the list gets the
    // other 10. A single template leaves it empty, and AddBotCar then only warns.
    enemieCars.clear();
    for (std::size_t i = 0; i < cars.size(); ++i)
        if (static_cast<int>(i) != c) enemieCars.push_back(cars[i]);
}

// With 6 slots, one of them the player's, a botLimit of -1 gives 5 bots, 2 fills the first two
// free slots, and 0 adds none. Slots without a StartPosition count as free.
void Main3D::RaceMode() {
    int placed = 0;
    for (const ObjectRef& ref : startPos) {
        if (botLimit >= 0 && placed >= botLimit) return;
        GameObject* slot = ref.get();
        if (!slot) continue;
        auto* start = slot->getComponent<StartPosition>();
        if (start && !start->emptyPlace) continue;
        AddBotCar(*slot);
        ++placed;
    }
}

void Main3D::AddBotCar(GameObject& emptyStartPosition) {
    if (enemieCars.empty()) {
        engine().log().warning("battle: no bot models, no bot added");
        return;
    }
    const int i = engine().random().rangeInclusive(0, static_cast<int>(enemieCars.size()) - 1);
    GameObject& car = scene().instantiate(enemieCars[static_cast<std::size_t>(i)],
                                          emptyStartPosition.position(), Quat(1, 0, 0, 0));
    auto* loadout = car.getComponent<CarCharacteristics>();
    // Set before InitiateCar runs below; WallCollider also reads it to tell bots from the player.
    if (loadout) loadout->isBot = true;
    auto* ai = car.getComponent<AICarController>();
    if (!ai) ai = &car.addComponent<AICarController>();
    car.setTag(Tags::kEnemie);
    // Feelers look at scenery and cars, not at projectiles, triggers or HUD-only layers.
    ai->obstacleMask &= ~(Layers::mask(Layers::kProjectiles) |
                          Layers::mask(Layers::kIgnoreRaycast) | Layers::mask(Layers::kUI) |
                          Layers::mask(Layers::kMinimap) | Layers::mask(Layers::kTriggers));
    ai->setChaseTarget(playerCar.get());
    auto* controller = car.getComponent<CarController>();
    if (controller) controller->canControl = true;
    carsOnTrack.push_back(car.ref());
    car.addComponent<AI_myController>();
    if (loadout) loadout->InitiateCar();
    placeOnSlot(car, emptyStartPosition);
    if (controller) startRoutine(StartEngine(Ref<CarController>(controller)));
}

// Unlike RaceMode, this draws from all slots without consulting emptyPlace and is not bound by
// botLimit.
void Main3D::CreateBotCar() {
    if (GameObject* slot = randomStartPosition())
        AddBotCar(*slot);
    else
        engine().log().warning("battle: no start slot for a new bot");
}

// Each car draws its own delay, so engines do not all start in the same frame. The Ref is resolved
// after the wait because the car may be gone by then.
Routine Main3D::StartEngine(Ref<CarController> car) {
    co_await waitSeconds(engine().random().rangeClosed(0.1f, 0.7f));
    if (CarController* c = car.get()) c->startEngine();
}

void Main3D::ToMenu() {
    leaveBattleForMenu(engine());
}

} // namespace wa
