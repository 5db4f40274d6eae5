/*
 * Sets up a car for a match: driving values, hit points, weapon and collider material. InitiateCar
 * reads the levels of the garage's current car, for bots as well as for the player, then takes one
 * of two paths: armBot draws weapon and armour from the arena table, while the player's car gets
 * the stored weapon through ChangeMainWeaponOnPlayer. A chosen weapon goes through mount on both
 * paths; mount switches one on and leaves switching off the rest to its callers. The weapon
 * objects are reached through the member pointers in kWeaponDefs.
 */
#include "weapons/CarCharacteristics.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/vehicle/AICarController.h"
#include "platform/vehicle/CarController.h"
#include "profile/Characteristics.h"
#include "profile/GarageState.h"
#include "profile/Prefs.h"
#include "weapons/AIMPosition.h"
#include "weapons/CarHealth.h"
#include "weapons/Gun.h"
#include "weapons/SelfGuidedWeapon.h"
#include "weapons/WeaponDefs.h"

#include <algorithm>
#include <array>

namespace wa {

namespace {

constexpr float kMaxLevel = static_cast<float>(Characteristics::maxCharacteristics);

struct BotArena {
    int armedAbove;       // armed when 0..99 draws above this (-1: always)
    int pool;             // bot weapon index drawn in 0..pool
    float baseArmor;      // hit points before the 0..199 draw
    float healthPerArmor; // maxHealth = armor × this
};

// Indexed by the stored active level. A draw must lie above armedAbove, so 50 arms a bot in 49
// cases of 100, 30 in 69 and 80 in 19.
constexpr std::array<BotArena, 5> kBotArenas{{
    {50, 0, 500, 1.0f},
    {30, 1, 600, 1.0f},
    {80, 2, 600, 1.2f},
    {-1, 3, 800, 1.3f},
    {-1, 3, 1000, 1.4f},
}};
static_assert(std::ranges::all_of(kBotArenas,
                                  [](const BotArena& a) { return a.pool < kBotWeaponCount; }),
              "every arena draws from the bots' weapons");

void setActive(const ObjectRef& ref, bool on) {
    if (GameObject* o = ref.get()) o->setActive(on);
}

} // namespace

GameObject* CarCharacteristics::weaponObject(int shopIndex) const {
    const WeaponDef* def = weaponDef(shopIndex);
    return def ? (this->*def->field).get() : nullptr;
}

void CarCharacteristics::setWeaponObject(int shopIndex, GameObject* weapon) {
    if (const WeaponDef* def = weaponDef(shopIndex)) this->*def->field = ObjectRef(weapon);
}

void CarCharacteristics::awake() {
    // An effect that is already there is kept, so the car does not get a second one here.
    if (!spark || sparkEffect) return;
    GameObject& car = gameObject();
    sparkEffect = scene().instantiate(spark, car.position(), car.rotation(), &car).ref();
}

void CarCharacteristics::onEnable() {
    if (auto* car = gameObject().getComponent<CarController>()) car->toggleEngine();
}

void CarCharacteristics::InitiateCar() {
    Engine& e = engine();
    Random& rnd = e.random();
    int c = GarageState::currentCar;
    if (c < 0 || c >= static_cast<int>(Characteristics::nameCar.size())) {
        e.log().warning("loadout: current car {} is not in the garage, using car 0", c);
        c = 0;
    }
    auto* car = gameObject().getComponent<CarController>();
    const auto levelOf = [](int level) { return static_cast<float>(level); };
    float steeringHelp;
    if (isBot) {
        // A bot draws between the current car's own level and the maximum, so upgrading that car
        // also raises the bots' lower bound.
        speed = rnd.rangeClosed(levelOf(Characteristics::GetSpeed(c)), kMaxLevel);
        handing = rnd.rangeClosed(levelOf(Characteristics::GetHanding(c)), kMaxLevel);
        // Only a fallback: armBot replaces it with hit points when the arena has a table row.
        armor = levelOf(Characteristics::GetArmor(c));
        damage = rnd.rangeClosed(levelOf(Characteristics::GetDamage(c)), kMaxLevel);
        if (auto* ai = gameObject().getComponent<AICarController>()) ai->setEnabled(true);
        if (redSphere) {
            GameObject& marker =
                scene().instantiate(redSphere, gameObject().position(), Quat(1, 0, 0, 0));
            marker.setParent(&gameObject(), true);
            marker.setLocalPosition(Vec3(0));
            marker.setActive(true);
            redSphereMarker = marker.ref();
        }
        steeringHelp = rnd.rangeClosed(0.4f, 0.8f);
    } else {
        speed = levelOf(Characteristics::GetSpeed(c));
        handing = levelOf(Characteristics::GetHanding(c));
        armor = levelOf(Characteristics::GetArmor(c));
        damage = levelOf(Characteristics::GetDamage(c));
        steeringHelp = handing / Characteristics::steeringSensivity;
    }
    if (car) {
        car->setSteeringHelp(steeringHelp);
        car->setMaxSpeed(speed * 10 + 120);
    }

    auto* health = gameObject().getComponent<CarHealth>();
    if (isBot) {
        armBot(Prefs::GetIntPrefs(Prefs::activeLevel), c);
    } else {
        // From here on `armor` holds hit points instead of a level: level 2 becomes 1400. Running
        // InitiateCar again does not compound this, as the level is read afresh above.
        armor = armor * 200 + 1000;
        if (health) health->maxHealth = armor;
        ChangeMainWeaponOnPlayer(Prefs::GetIntPrefs(Prefs::activeWeapon));
    }
    CreatePhysicsMaterial();
}

void CarCharacteristics::armBot(int arena, int car) {
    auto* health = gameObject().getComponent<CarHealth>();
    if (arena < 0 || arena >= static_cast<int>(kBotArenas.size())) {
        // No table row: unarmed with the profile's armour level, and a bar that still works.
        engine().log().warning("loadout: no arena {}, bot keeps armour {} and no weapon", arena,
                               Characteristics::GetArmor(car));
        if (health) health->maxHealth = armor;
        return;
    }
    Random& rnd = engine().random();
    const BotArena& row = kBotArenas[static_cast<std::size_t>(arena)];
    if (row.armedAbove < 0 || rnd.rangeInclusive(0, 99) > row.armedAbove)
        ChangeMainWeaponOnBot(rnd.rangeInclusive(0, row.pool));
    // In the third row this gives 600..799, and with the factor 1.2 a maxHealth of 720 to 958.8.
    armor = row.baseArmor + static_cast<float>(rnd.rangeInclusive(0, 199));
    if (health) health->maxHealth = armor * row.healthPerArmor;
}

// Switches the table's weapons off before looking the index up, so an unknown index leaves the car
// unarmed with the marker hidden. `_type` and `activeDamage` then keep their old values.
void CarCharacteristics::ChangeMainWeaponOnPlayer(int _typeWeapon) {
    for (const WeaponDef& w : kWeaponDefs)
        setActive(this->*w.field, false);
    if (GameObject* launcher = selfGuidedRocket.get())
        if (auto* guided = launcher->getComponent<SelfGuidedWeapon>()) {
            guided->ResetAIM();
            guided->timer = 0;
        }
    AIMPosition* marker = AIMPosition::Instance.get();
    if (marker) marker->HideAIM();
    const WeaponDef* def = weaponDef(_typeWeapon);
    if (!def) {
        engine().log().warning("loadout: no weapon {}, the car goes unarmed", _typeWeapon);
        return;
    }
    mount(_typeWeapon);
    if (def->showsAIM && marker) marker->ShowAIM();
}

// Touches only the table's bot weapons and those flagged offWhenBotArmed. A negative shop index
// mounts nothing, so the bot is left without these weapons.
void CarCharacteristics::ChangeMainWeaponOnBot(int _typeWeaponBot) {
    for (const WeaponDef& w : kWeaponDefs)
        if (w.botWeapon >= 0 || w.offWhenBotArmed) setActive(this->*w.field, false);
    const int shopIndex = shopIndexOfBotWeapon(_typeWeaponBot);
    if (shopIndex >= 0) mount(shopIndex);
}

// The index is used unchecked, so callers must have looked it up first.
void CarCharacteristics::mount(int shopIndex) {
    const WeaponDef& row = kWeaponDefs[static_cast<std::size_t>(shopIndex)];
    _type = row._type;
    GameObject* weapon = (this->*row.field).get();
    Gun* gun = weapon ? weapon->getComponent<Gun>() : nullptr;
    // The owner is set before the object is switched on, so code that runs on enabling already
    // finds it.
    if (gun && row.setsOwner) gun->_parent = Ref<CarCharacteristics>(this);
    if (weapon) weapon->setActive(true);
    if (gun)
        activeDamage = gun->hitDamage();
    else
        engine().log().warning("loadout: {} has no weapon {}", gameObject().name(), shopIndex);
}

void CarCharacteristics::CreatePhysicsMaterial() {
    carMaterial = PhysicsMaterial{0.8f, 0.8f, 0.3f, CombineMode::Minimum, CombineMode::Maximum};
    if (GameObject* body = mainCollider.get())
        if (auto* collider = body->getComponent<Collider>()) collider->material = carMaterial;
}

void CarCharacteristics::DisableWeaponOnBot() {
    for (const WeaponDef& w : kWeaponDefs)
        if (w.botWeapon >= 0) setActive(this->*w.field, false);
}

bool CarCharacteristics::isFly() const {
    // Height is measured from the world's zero, not from the ground below the car.
    if (gameObject().position().y > 1.0f) return true;
    const float roll = gameObject().eulerAngles().z;
    // With angles from 0 to 360, the range 60..300 means tilted more than 60 degrees to either
    // side: 90 counts, 330 is a tilt of 30 and does not.
    return roll > 60 && roll < 300;
}

} // namespace wa
