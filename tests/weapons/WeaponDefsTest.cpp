// The weapon table: its rows are the game design's weapons, and the battle, the car models
// and the loading screen take what it says.
#include "weapons/WeaponDefs.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/SceneData.h"
#include "scenes/UiKit.h"
#include "scenes/cars/CarDesign.h"
#include "scenes/cars/CarTemplates.h"
#include "shell/LoadingScene.h"

#include "battle/BattleFixture.h"

#include <typeinfo>
#include <vector>

namespace wa::test {
namespace {

using WeaponDefsTest = BattleFixture;

// The design's weapon table and the catalogue's columns for the same shop index.
struct DesignRow {
    // One row describes one weapon, and the row's position in kDesign is its shop index.
    const char* object;
    // A pointer to member names which car field holds the weapon, so the test can compare the
    // choice of field without having a car.
    ObjectRef CarCharacteristics::*field;
    int kind; // weaponType's number
    // Held by reference because type_info cannot be copied; typeid results live until the program
    // ends, so the reference stays valid.
    const std::type_info& component;
    bool ownerSet;
    int priceWeapon;
    bool ownedAtFirstLaunch;
    int botWeapon; // -1: bots never get it
};

// Row order matters, since rows are matched to kWeaponDefs by index. The three numberings differ:
// rocket1 has shop index 4, kind 2 and bot weapon 2, while firegun has shop index 8 and kind and
// bot weapon 3.
const DesignRow kDesign[] = {
    {"minigun", &CarCharacteristics::minigun, 0, typeid(Minigun), true, 100, true, 0},
    {"bigGun", &CarCharacteristics::bigGun, 1, typeid(BigGun), true, 200, true, 1},
    {"Saw", &CarCharacteristics::Saw, 4, typeid(Saw), false, 300, false, -1},
    {"Jackhammer", &CarCharacteristics::Jackhammer, 6, typeid(Jackhammer), false, 400, false, -1},
    {"rocket1", &CarCharacteristics::rocket1, 2, typeid(Rocket1Gun), true, 500, false, 2},
    {"rpk", &CarCharacteristics::rpk, 7, typeid(RPK), true, 500, false, -1},
    {"tnt", &CarCharacteristics::tnt, 8, typeid(Mine), true, 500, false, -1},
    {"machinegun", &CarCharacteristics::machinegun, 5, typeid(Machinegun), true, 500, false, -1},
    {"firegun", &CarCharacteristics::firegun, 3, typeid(Firegun), true, 600, false, 3},
    {"selfGuidedRocket", &CarCharacteristics::selfGuidedRocket, 9, typeid(SelfGuidedWeapon), true,
     700, false, -1},
};

TEST_F(WeaponDefsTest, TheTableIsTheDesignsWeaponTable) {
    // A length mismatch ends the test here, before the loop pairs the two tables by index.
    ASSERT_EQ(std::size(kDesign), kWeaponDefs.size());
    h.engine.registerScene("probe", [](Scene&) {});
    h.engine.loadScene("probe");
    h.step();
    GameObject& probe = h.scene().createObject("probe");
    for (int i = 0; i < kWeaponCount; ++i) {
        SCOPED_TRACE(i);
        const DesignRow& want = kDesign[i];
        const WeaponDef& def = *weaponDef(i);
        EXPECT_STREQ(def.object, want.object);
        EXPECT_TRUE(def.field == want.field);
        EXPECT_EQ(static_cast<int>(def._type), want.kind);
        // Every row adds its gun to the same probe, so the check relies on the returned reference
        // being the gun just added. typeid on it then reports the concrete class, not Gun.
        const Gun& component = def.addComponent(probe);
        EXPECT_EQ(typeid(component), want.component);
        EXPECT_EQ(def.setsOwner, want.ownerSet);
        EXPECT_EQ(def.botWeapon, want.botWeapon);
        // The reverse lookup must lead back to this row: bot weapon 2 gives shop index 4. A row
        // with -1 must get -1 back, not some weapon's index.
        EXPECT_EQ(shopIndexOfBotWeapon(def.botWeapon), want.botWeapon < 0 ? -1 : i);
        // Only the guided launcher shows the target marker; the mine layer is the one
        // weapon besides the bot weapons that arming a bot switches off.
        EXPECT_EQ(def.showsAIM, def._type == weaponType::selfGuidedRocket);
        EXPECT_EQ(def.offWhenBotArmed, def._type == weaponType::tnt);
        EXPECT_EQ(Characteristics::priceWeapon[static_cast<std::size_t>(i)], want.priceWeapon);
        // The stored value is a lock flag, so owned reads 0 and locked reads 1; only rows 0 and 1
        // start owned.
        EXPECT_EQ(Prefs::GetIntPrefs(Prefs::Key(Prefs::lockWeapon, i)),
                  want.ownedAtFirstLaunch ? 0 : 1);
    }
    EXPECT_EQ(kBotWeaponCount, 4);
    // The valid indices are 0 to 9, so -1 and 10 test both edges.
    EXPECT_EQ(weaponDef(-1), nullptr);
    EXPECT_EQ(weaponDef(10), nullptr); // it has a price, but no weapon
    EXPECT_EQ(Characteristics::priceWeapon[10], 800);
    EXPECT_FLOAT_EQ(weaponDef(8)->hitDamage, 0.5f); // the flame, per physics step
}

// The one weapon object of the car that is switched on, or null.
GameObject* theOneOn(const CarCharacteristics& c) {
    std::vector<GameObject*> on;
    for (int i = 0; i < kWeaponCount; ++i)
        if (GameObject* w = c.weaponObject(i); w && w->activeSelf()) on.push_back(w);
    // This is EXPECT because GoogleTest's ASSERT macros need a function returning void. With
    // several weapons on, the failure is recorded and the first one is still returned.
    EXPECT_LE(on.size(), 1u);
    return on.empty() ? nullptr : on.front();
}

TEST_F(WeaponDefsTest, BattleCarsMountTheModelKindAndDamageOfTheirRow) {
    constexpr int kCar = 4; // not the first launch's car: the template follows the profile
    // The profile has to be set before the arena loads, because the player's car is built from it.
    Prefs::SetIntPrefs(Prefs::currentCar, kCar);
    loadArena(3);
    CarCharacteristics& player = *this->player().getComponent<CarCharacteristics>();
    const CarDesign& design = carDesign(kCar);
    for (int i = 0; i < kWeaponCount; ++i) {
        const WeaponDef& def = kWeaponDefs[static_cast<std::size_t>(i)];
        SCOPED_TRACE(def.object);
        // The same car is rearmed on each pass, so theOneOn also proves that the previous weapon
        // was switched off.
        player.ChangeMainWeaponOnPlayer(i);
        GameObject* on = theOneOn(player);
        ASSERT_NE(on, nullptr);
        EXPECT_EQ(on->name(), def.object);
        EXPECT_EQ(on, (player.*def.field).get());
        EXPECT_EQ(on->parent(), &this->player());
        EXPECT_NE(on->getComponent<MeshRenderer>(), nullptr);
        // The expected position comes from this car's design, so the same weapon may sit elsewhere
        // on another car.
        const Vec3 at = on->localPosition(), want = mountOf(design, def.mount);
        EXPECT_FLOAT_EQ(at.x, want.x);
        EXPECT_FLOAT_EQ(at.y, want.y);
        EXPECT_FLOAT_EQ(at.z, want.z);
        EXPECT_EQ(player._type, def._type);
        EXPECT_FLOAT_EQ(player.activeDamage, def.hitDamage);
        const Gun& gun = *on->getComponent<Gun>();
        // The comparison runs both ways: the gun must point to the player when setsOwner is true,
        // and must not for Saw and Jackhammer.
        EXPECT_EQ(gun._parent.get() == &player, def.setsOwner);
    }

    // Calling front() on an empty list is undefined, so the test stops here if the arena has no
    // bots.
    ASSERT_FALSE(bots().empty());
    CarCharacteristics& bot = *bots().front()->getComponent<CarCharacteristics>();
    for (int b = 0; b < kBotWeaponCount; ++b) {
        SCOPED_TRACE(b);
        bot.ChangeMainWeaponOnBot(b);
        // Bots count their weapons from 0 to 3, so the row is found through the shop index: b = 3
        // gives index 8, the firegun.
        const WeaponDef& def = *weaponDef(shopIndexOfBotWeapon(b));
        GameObject* on = theOneOn(bot);
        ASSERT_NE(on, nullptr);
        EXPECT_EQ(on->name(), def.object);
        EXPECT_EQ(bot._type, def._type);
        EXPECT_FLOAT_EQ(bot.activeDamage, def.hitDamage);
    }
}

TEST_F(WeaponDefsTest, TheLoadingScreenShowsEveryWeaponsIcon) {
    LoadingScene::sceneName = "Next";
    // An empty scene is enough as the target that sceneName refers to.
    h.engine.registerScene("Next", [](Scene&) {});
    h.engine.registerScene("Loading", [](Scene& s) { buildLoadingScene(s); });
    h.engine.loadScene("Loading");
    h.step();
    // One step must leave the loading scene active, as the lookup below searches the current
    // scene.
    ASSERT_EQ(h.engine.activeSceneName(), "Loading");
    const LoadingScene& loading = *h.scene().findObjectOfType<LoadingScene>();
    std::vector<Sprite> want;
    for (const WeaponDef& def : kWeaponDefs) {
        const Sprite icon = uiSprite(h.scene(), def.icon);
        EXPECT_TRUE(icon) << def.icon << " is not an interface sprite";
        want.push_back(icon);
    }
    // Vector equality compares length and order too, so the icons must follow the table's shop
    // order with none missing or extra.
    EXPECT_EQ(loading.weaponsArray, want);
}

} // namespace
} // namespace wa::test
