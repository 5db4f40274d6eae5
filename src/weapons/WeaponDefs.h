// WeaponDefs: the weapon table, one row per shop weapon index (the number the profile stores
// as the active weapon). Everything the game knows of a weapon outside its own component is
// here: the object every car carries for it and the loadout's field holding it, the kind
// written to the loadout, the component, the damage of a hit, where its model stands, its
// icon and whether bots get it. A new weapon is a new row, its component and its model.
//
// The catalogue keeps what the profile is seeded and charged with (priceWeapon, the weapons
// owned at first launch): it sits below the weapons and cannot read this table.
#pragma once

#include "platform/core/GameObject.h"
#include "profile/Characteristics.h"
#include "weapons/BigGun.h"
#include "weapons/CarCharacteristics.h"
#include "weapons/Firegun.h"
#include "weapons/Gun.h"
#include "weapons/Jackhammer.h"
#include "weapons/Machinegun.h"
#include "weapons/Mine.h"
#include "weapons/Minigun.h"
#include "weapons/RPK.h"
#include "weapons/Rocket1Gun.h"
#include "weapons/Saw.h"
#include "weapons/SelfGuidedWeapon.h"
#include "weapons/weaponType.h"

#include <array>
#include <string_view>

namespace wa {

// Where on the car a weapon's model stands; the car's design gives the point.
enum class WeaponMount { Roof, Front, Rear };

template <class G> Gun& addGun(GameObject& weapon) {
    return weapon.addComponent<G>();
}

struct WeaponDef {
    const char* object;                   // the weapon object's name on every car
    ObjectRef CarCharacteristics::*field; // the loadout's reference to that object
    weaponType _type;                     // written to the loadout's _type when mounted
    Gun& (*addComponent)(GameObject&);    // the weapon's component, added by the battle
    float hitDamage;                      // one hit; the flamethrower's per physics step
    WeaponMount mount;                    // where its model stands
    const char* icon;                     // interface sprite
    bool setsOwner = true;                // the loadout becomes the gun's _parent
    int botWeapon = -1;                   // its number among the bots' weapons; -1: none
    bool offWhenBotArmed = false; // also switched off when a bot is armed (the bot weapons are)
    bool showsAIM = false;        // mounting it shows the target marker
};

inline constexpr std::array kWeaponDefs{
    WeaponDef{.object = "minigun",
              .field = &CarCharacteristics::minigun,
              ._type = weaponType::Minigun,
              .addComponent = addGun<Minigun>,
              .hitDamage = 4,
              .mount = WeaponMount::Roof,
              .icon = "weapon_minigun",
              .botWeapon = 0},
    WeaponDef{.object = "bigGun",
              .field = &CarCharacteristics::bigGun,
              ._type = weaponType::bigMinigun,
              .addComponent = addGun<BigGun>,
              .hitDamage = 8,
              .mount = WeaponMount::Roof,
              .icon = "weapon_big_minigun",
              .botWeapon = 1},
    // The saw and the jackhammer hurt what they touch without knowing their car.
    WeaponDef{.object = "Saw",
              .field = &CarCharacteristics::Saw,
              ._type = weaponType::saw,
              .addComponent = addGun<Saw>,
              .hitDamage = 3,
              .mount = WeaponMount::Front,
              .icon = "weapon_saw",
              .setsOwner = false},
    WeaponDef{.object = "Jackhammer",
              .field = &CarCharacteristics::Jackhammer,
              ._type = weaponType::jackhammer,
              .addComponent = addGun<Jackhammer>,
              .hitDamage = 12,
              .mount = WeaponMount::Front,
              .icon = "weapon_jackhammer",
              .setsOwner = false},
    WeaponDef{.object = "rocket1",
              .field = &CarCharacteristics::rocket1,
              ._type = weaponType::rocket1,
              .addComponent = addGun<Rocket1Gun>,
              .hitDamage = 150,
              .mount = WeaponMount::Roof,
              .icon = "weapon_rocket_launcher",
              .botWeapon = 2},
    WeaponDef{.object = "rpk",
              .field = &CarCharacteristics::rpk,
              ._type = weaponType::rpk,
              .addComponent = addGun<RPK>,
              .hitDamage = 100,
              .mount = WeaponMount::Roof,
              .icon = "weapon_rpk"},
    WeaponDef{.object = "tnt",
              .field = &CarCharacteristics::tnt,
              ._type = weaponType::tnt,
              .addComponent = addGun<Mine>,
              .hitDamage = 250,
              .mount = WeaponMount::Rear,
              .icon = "weapon_mine",
              .offWhenBotArmed = true},
    WeaponDef{.object = "machinegun",
              .field = &CarCharacteristics::machinegun,
              ._type = weaponType::mashingun,
              .addComponent = addGun<Machinegun>,
              .hitDamage = 6,
              .mount = WeaponMount::Roof,
              .icon = "weapon_machine_gun"},
    WeaponDef{.object = "firegun",
              .field = &CarCharacteristics::firegun,
              ._type = weaponType::firegun,
              .addComponent = addGun<Firegun>,
              .hitDamage = 0.5f,
              .mount = WeaponMount::Roof,
              .icon = "weapon_flamethrower",
              .botWeapon = 3},
    WeaponDef{.object = "selfGuidedRocket",
              .field = &CarCharacteristics::selfGuidedRocket,
              ._type = weaponType::selfGuidedRocket,
              .addComponent = addGun<SelfGuidedWeapon>,
              .hitDamage = 300,
              .mount = WeaponMount::Roof,
              .icon = "weapon_guided_rocket",
              .showsAIM = true},
};

inline constexpr int kWeaponCount = static_cast<int>(kWeaponDefs.size());
static_assert(kWeaponCount == Characteristics::shopWeapons, "every shop weapon has a row");
static_assert(Characteristics::priceWeapon.size() > kWeaponDefs.size(), "every row has a price");

// The row of shop index `shopIndex`, or null outside the table.
constexpr const WeaponDef* weaponDef(int shopIndex) {
    if (shopIndex < 0 || shopIndex >= kWeaponCount) return nullptr;
    return &kWeaponDefs[static_cast<std::size_t>(shopIndex)];
}

inline constexpr int kBotWeaponCount = [] {
    int n = 0;
    for (const WeaponDef& w : kWeaponDefs)
        n += w.botWeapon >= 0;
    return n;
}();

// The shop index of bot weapon `botWeapon`, or -1 when bots have no such weapon.
constexpr int shopIndexOfBotWeapon(int botWeapon) {
    if (botWeapon < 0) return -1;
    for (int i = 0; i < kWeaponCount; ++i)
        if (kWeaponDefs[static_cast<std::size_t>(i)].botWeapon == botWeapon) return i;
    return -1;
}

namespace weapon_table_checks {

constexpr bool botWeaponsNumberedFromZero() {
    for (int b = 0; b < kBotWeaponCount; ++b)
        if (shopIndexOfBotWeapon(b) < 0) return false;
    return true;
}

constexpr bool eachRowItsOwn() {
    for (std::size_t i = 0; i < kWeaponDefs.size(); ++i)
        for (std::size_t j = i + 1; j < kWeaponDefs.size(); ++j)
            if (kWeaponDefs[i]._type == kWeaponDefs[j]._type ||
                kWeaponDefs[i].field == kWeaponDefs[j].field ||
                std::string_view(kWeaponDefs[i].object) == kWeaponDefs[j].object)
                return false;
    return true;
}

static_assert(botWeaponsNumberedFromZero(), "bot weapons are numbered 0, 1, 2 … without gaps");
static_assert(eachRowItsOwn(), "no two rows share a kind, an object or a loadout field");

} // namespace weapon_table_checks

} // namespace wa
