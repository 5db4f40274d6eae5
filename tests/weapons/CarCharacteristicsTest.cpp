// The loadout: statistics, hit points and weapons of the player's car and of bots.
#include "platform/physics/Collider.h"
#include "weapons/AIMPosition.h"
#include "weapons/Firegun.h"
#include "weapons/Gun.h"
#include "weapons/SelfGuidedWeapon.h"
#include "weapons/WeaponDefs.h"

#include "battle/BattleFixture.h"

#include <array>
#include <map>

namespace wa::test {
namespace {

constexpr int kCar = 2;

class CarCharacteristicsTest : public BattleFixture {
protected:
    // Loading only requests the scene, so a frame is stepped to make the switch before a test
    // creates cars in it. The current car is the one whose levels setLevels() writes.
    CarCharacteristicsTest() {
        GarageState::currentCar = kCar;
        h.engine.registerScene("garage", [](Scene&) {});
        h.engine.loadScene("garage");
        h.step();
    }
    // Stores the levels under the keys of car 2. They reach a car when InitiateCar() runs, so call
    // this first.
    void setLevels(int speed, int handling, int armour, int damage) {
        Prefs::SetIntPrefs(Prefs::Key(Prefs::carSpeed, kCar), speed);
        Prefs::SetIntPrefs(Prefs::Key(Prefs::carHanding, kCar), handling);
        Prefs::SetIntPrefs(Prefs::Key(Prefs::carArmor, kCar), armour);
        Prefs::SetIntPrefs(Prefs::Key(Prefs::carDamage, kCar), damage);
    }
    // Builds a car without drawing its loadout. isBot is set here because InitiateCar() and the
    // checks on it differ for bots and the player.
    GameObject& newCar(bool bot) {
        GameObject& car = h.scene().instantiate(battleCarTemplate(kCar), Vec3(0), Quat(1, 0, 0, 0));
        auto& c = *car.getComponent<CarCharacteristics>();
        c.isBot = bot;
        c.redSphere = {}; // the tests draw many loadouts on one car
        return car;
    }
    static CarCharacteristics& loadout(GameObject& car) {
        return *car.getComponent<CarCharacteristics>();
    }
    // Shop indices of the weapon objects switched on.
    static std::vector<int> mounted(const CarCharacteristics& c) {
        std::vector<int> on;
        // Indices are walked upwards, so the result is sorted and can be compared with a literal
        // vector.
        for (int i = 0; i < kWeaponCount; ++i)
            if (c.weaponObject(i)->activeSelf()) on.push_back(i);
        return on;
    }
};

TEST_F(CarCharacteristicsTest, ThePlayersCarTakesTheCurrentCarsLevels) {
    struct Case {
        int speed, handling, armour;
        float topSpeed, steeringHelp, hitPoints;
    };
    // The rows fix three linear scales: top speed is 120 plus 10 per level (level 5 gives 170),
    // steering help is a tenth per level (3 gives 0.3), and hit points are 1000 plus 200 per level
    // (4 gives 1800).
    for (const Case& k : {Case{0, 10, 0, 120, 1.0f, 1000}, Case{10, 0, 10, 220, 0.f, 3000},
                          Case{5, 3, 4, 170, 0.3f, 1800}}) {
        setLevels(k.speed, k.handling, k.armour, 7);
        GameObject& car = newCar(false);
        CarCharacteristics& c = loadout(car);
        c.InitiateCar();
        const auto& controller = *car.getComponent<CarController>();
        EXPECT_FLOAT_EQ(controller.maxSpeed(), k.topSpeed) << k.speed;
        EXPECT_FLOAT_EQ(controller.steeringHelp(), k.steeringHelp) << k.handling;
        EXPECT_FLOAT_EQ(c.armor, k.hitPoints) << k.armour;
        // The player's health equals the armour exactly; the arena factor checked for bots further
        // down does not apply.
        EXPECT_FLOAT_EQ(health(car).maxHealth, k.hitPoints) << k.armour;
        EXPECT_FLOAT_EQ(c.damage, 7);
        EXPECT_FALSE(car.getComponent<AICarController>()->enabled());
        // The body gets the car material.
        const auto& material = c.mainCollider->getComponent<Collider>()->material;
        EXPECT_FLOAT_EQ(material.dynamicFriction, 0.8f);
        EXPECT_FLOAT_EQ(material.bounciness, 0.3f);
        EXPECT_EQ(material.frictionCombine, CombineMode::Minimum);
        EXPECT_EQ(material.bounceCombine, CombineMode::Maximum);
    }
}

TEST_F(CarCharacteristicsTest, ThePlayersCarMountsTheStoredWeapon) {
    Prefs::SetIntPrefs(Prefs::activeWeapon, 5);
    GameObject& car = newCar(false);
    loadout(car).InitiateCar();
    EXPECT_EQ(mounted(loadout(car)), std::vector<int>{5});
    EXPECT_EQ(loadout(car)._type, weaponType::rpk);
}

TEST_F(CarCharacteristicsTest, BotsAreArmedAndArmouredByArena) {
    struct Case {
        int arena;
        std::vector<int> weapons; // shop indices a bot may carry
        bool alwaysArmed;
        float minArmed, maxArmed; // share of armed bots
        float baseArmor, healthFactor;
    };
    // Arming is random, so the share is checked against a band: in arena 2, between 27 and 90 of
    // the 300 bots must carry a weapon. In arenas 3 and 4 both bounds are 1, so a single unarmed
    // bot fails the test.
    const std::array<Case, 5> cases{{
        {0, {0}, false, 0.35f, 0.65f, 500, 1.0f},
        {1, {0, 1}, false, 0.55f, 0.83f, 600, 1.0f},
        {2, {0, 1, 4}, false, 0.09f, 0.3f, 600, 1.2f},
        {3, {0, 1, 4, 8}, true, 1, 1, 800, 1.3f},
        {4, {0, 1, 4, 8}, true, 1, 1, 1000, 1.4f},
    }};
    // Speed 3, handling 4 and damage 5 return below as the lower bounds of what a bot may draw.
    setLevels(3, 4, 2, 5);
    GameObject& car = newCar(true);
    CarCharacteristics& c = loadout(car);
    for (const Case& k : cases) {
        Prefs::SetIntPrefs(Prefs::activeLevel, k.arena);
        constexpr int kBots = 300;
        int armed = 0;
        std::map<int, int> kinds;
        for (int i = 0; i < kBots; ++i) {
            // Takes off the weapon of the previous pass, so that what mounted() finds belongs to
            // this draw.
            c.DisableWeaponOnBot();
            c.InitiateCar();
            const auto on = mounted(c);
            // Stops the test on a second weapon, since the code below looks at the first one only.
            ASSERT_LE(on.size(), 1u);
            if (!on.empty()) {
                ++armed;
                ++kinds[on[0]];
                EXPECT_NE(std::find(k.weapons.begin(), k.weapons.end(), on[0]), k.weapons.end())
                    << "arena " << k.arena << " weapon " << on[0];
            }
            EXPECT_GE(c.armor, k.baseArmor);
            // Armour is the arena's base plus 0 to 199, and health is that times the factor: in
            // arena 3, armour of 800 to 999 gives health of 1040 to 1298.7.
            EXPECT_LE(c.armor, k.baseArmor + 199);
            EXPECT_NEAR(health(car).maxHealth, c.armor * k.healthFactor, 1e-3f);
            EXPECT_GE(c.speed, 3);
            EXPECT_GE(c.handing, 4);
            EXPECT_GE(c.damage, 5);
            EXPECT_LE(c.speed, 10);
            const float help = car.getComponent<CarController>()->steeringHelp();
            // A bot's steering help stays within 0.4 to 0.8, narrower than the 0 to 1.0 the
            // player's levels reach.
            EXPECT_GE(help, 0.4f);
            EXPECT_LE(help, 0.8f);
        }
        const float share = static_cast<float>(armed) / kBots;
        EXPECT_GE(share, k.minArmed) << "arena " << k.arena;
        EXPECT_LE(share, k.maxArmed) << "arena " << k.arena;
        // Each drawn weapon was already checked against the list, so equal sizes mean that every
        // listed weapon turned up at least once.
        EXPECT_EQ(kinds.size(), k.weapons.size()) << "arena " << k.arena;
        EXPECT_TRUE(car.getComponent<AICarController>()->enabled());
    }
}

TEST_F(CarCharacteristicsTest, BotsAreNeverBelowTheCurrentCarsLevels) {
    // With speed and handling stored at 10, the lowest and highest values a bot may draw coincide,
    // so each of the 20 draws must give exactly 10.
    setLevels(10, 10, 0, 10);
    GameObject& car = newCar(true);
    for (int i = 0; i < 20; ++i) {
        loadout(car).InitiateCar();
        EXPECT_FLOAT_EQ(loadout(car).speed, 10);
        EXPECT_FLOAT_EQ(loadout(car).handing, 10);
        EXPECT_FLOAT_EQ(car.getComponent<CarController>()->maxSpeed(), 220);
    }
}

TEST_F(CarCharacteristicsTest, AnArenaOutsideTheTableLeavesABotUnarmedWithItsLevelArmour) {
    setLevels(1, 1, 4, 1);
    // The arenas tested above run from 0 to 4. For arena 9 the armour is the bare level, 4, with
    // no base and no factor added.
    Prefs::SetIntPrefs(Prefs::activeLevel, 9);
    GameObject& car = newCar(true);
    loadout(car).InitiateCar();
    EXPECT_TRUE(mounted(loadout(car)).empty());
    EXPECT_FLOAT_EQ(loadout(car).armor, 4);
    // A bar that divides by it still works.
    EXPECT_FLOAT_EQ(health(car).maxHealth, 4);
}

TEST_F(CarCharacteristicsTest, MountingSetsKindOwnerAndDamagePerTheWeaponTable) {
    GameObject& car = newCar(false);
    CarCharacteristics& c = loadout(car);
    struct Row {
        int shop;
        weaponType type;
        bool owner;
    };
    for (const Row& r :
         {Row{0, weaponType::Minigun, true}, Row{1, weaponType::bigMinigun, true},
          Row{2, weaponType::saw, false}, Row{3, weaponType::jackhammer, false},
          Row{4, weaponType::rocket1, true}, Row{5, weaponType::rpk, true},
          Row{6, weaponType::tnt, true}, Row{7, weaponType::mashingun, true},
          Row{8, weaponType::firegun, true}, Row{9, weaponType::selfGuidedRocket, true}}) {
        Gun& gun = *c.weaponObject(r.shop)->getComponent<Gun>();
        // Clears the owner first, so the check below shows what this mounting did. The saw and the
        // jackhammer must be left without the car as owner.
        gun._parent.reset();
        c.ChangeMainWeaponOnPlayer(r.shop);
        EXPECT_EQ(mounted(c), std::vector<int>{r.shop});
        EXPECT_EQ(c._type, r.type) << r.shop;
        EXPECT_EQ(gun._parent.get() == &c, r.owner) << r.shop;
        EXPECT_FLOAT_EQ(c.activeDamage, gun.hitDamage()) << r.shop;
    }
    // Mounts a known weapon again, so the kind and damage that index 10 leaves in place can be
    // told.
    c.ChangeMainWeaponOnPlayer(8);
    EXPECT_FLOAT_EQ(c.activeDamage, 0.5f); // the flamethrower's own default

    // Index 10 has a price but no weapon: nothing is mounted, the last kind stays.
    c.ChangeMainWeaponOnPlayer(10);
    EXPECT_TRUE(mounted(c).empty());
    EXPECT_EQ(c._type, weaponType::firegun);
    EXPECT_FLOAT_EQ(c.activeDamage, 0.5f);
}

TEST_F(CarCharacteristicsTest, TheTargetMarkerShowsOnlyWithTheGuidedLauncher) {
    GameObject& hud = h.scene().createObject("marker");
    // The part that is shown and hidden is a child, so switching it off leaves the object that
    // carries AIMPosition active.
    GameObject& root = h.scene().createObject("root", &hud);
    hud.addComponent<AIMPosition>().root = root.ref();
    h.step();
    ASSERT_TRUE(AIMPosition::Instance);
    GameObject& car = newCar(false);
    CarCharacteristics& c = loadout(car);
    c.ChangeMainWeaponOnPlayer(9);
    EXPECT_TRUE(root.activeSelf());
    auto& launcher = *c.weaponObject(9)->getComponent<SelfGuidedWeapon>();
    // Puts the launcher in the middle of a lock, with the car itself as target, so that each reset
    // below is a visible change.
    launcher.timer = 2.5f;
    launcher.canShot = true;
    launcher.SingleTarget = car.ref();
    // Changing to another weapon must hide the marker and also drop the timer, the permission to
    // fire and the target.
    c.ChangeMainWeaponOnPlayer(1);
    EXPECT_FALSE(root.activeSelf());
    EXPECT_FLOAT_EQ(launcher.timer, 0);
    EXPECT_FALSE(launcher.canShot);
    EXPECT_FALSE(launcher.SingleTarget);
}

TEST_F(CarCharacteristicsTest, BotWeaponsUseTheirOwnNumbering) {
    GameObject& car = newCar(true);
    CarCharacteristics& c = loadout(car);
    // The position in the array is the bot number and the first value is the shop index it stands
    // for: bot weapon 2 is shop weapon 4, the rocket launcher.
    const std::array<std::pair<int, weaponType>, 4> rows{{{0, weaponType::Minigun},
                                                          {1, weaponType::bigMinigun},
                                                          {4, weaponType::rocket1},
                                                          {8, weaponType::firegun}}};
    for (int b = 0; b < 4; ++b) {
        c.ChangeMainWeaponOnBot(b);
        EXPECT_EQ(mounted(c), std::vector<int>{rows[static_cast<std::size_t>(b)].first});
        EXPECT_EQ(c._type, rows[static_cast<std::size_t>(b)].second);
    }
    // Four is a valid shop index but lies past the last bot number, so nothing is mounted.
    c.ChangeMainWeaponOnBot(4);
    EXPECT_TRUE(mounted(c).empty());
    // A wreck keeps its mine layer: only the four bot weapons go off.
    c.weaponObject(6)->setActive(true);
    c.ChangeMainWeaponOnBot(2);
    c.DisableWeaponOnBot();
    EXPECT_TRUE(mounted(c).empty()); // switching the bot weapon on took the mine layer off
    // Switched on again with no mounting afterwards, so this time DisableWeaponOnBot() alone
    // decides whether it stays.
    c.weaponObject(6)->setActive(true);
    c.DisableWeaponOnBot();
    EXPECT_EQ(mounted(c), std::vector<int>{6});
}

TEST_F(CarCharacteristicsTest, IsFlyByHeightOrRoll) {
    GameObject& o = h.scene().createObject("probe");
    CarCharacteristics& c = o.addComponent<CarCharacteristics>();
    struct Case {
        float height, roll;
        bool fly;
    };
    // Height counts only above 1, as exactly 1.0 is not flying. Roll runs from 0 to 360, so 300.1
    // is a lean of 59.9 degrees to the other side and stays within the limit, while 299 is a lean
    // of 61 and exceeds it.
    for (const Case& k :
         {Case{1.01f, 0, true}, Case{0, 61, true}, Case{0, 299, true}, Case{0, 59.9f, false},
          Case{0, 300.1f, false}, Case{1.0f, 0, false}, Case{5, 180, true}}) {
        o.setPosition({3, k.height, -2});
        // The yaw of 30 is the same in every case, including those that must not count as flying.
        o.setEulerAngles({0, 30, k.roll});
        EXPECT_EQ(c.isFly(), k.fly) << k.height << " " << k.roll;
    }
}

TEST_F(CarCharacteristicsTest, ACurrentCarOutsideTheGarageReadsCarZero) {
    GarageState::currentCar = -3;
    // Level 6 is stored for car 0 alone, so reading it back shows which car's levels were used.
    // The car object itself is still built from the template of car 2.
    Prefs::SetIntPrefs(Prefs::Key(Prefs::carSpeed, 0), 6);
    GameObject& car = newCar(false);
    loadout(car).InitiateCar();
    EXPECT_FLOAT_EQ(loadout(car).speed, 6);
    EXPECT_EQ(count("loadout: current car -3 is not in the garage, using car 0"), 1);
}

} // namespace
} // namespace wa::test
