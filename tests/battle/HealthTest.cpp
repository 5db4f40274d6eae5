// Damage, kill credit, death and respawn on a real arena.
#include "battle/OverGame.h"
#include "controls/ControlsHooks.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/SpriteWidget.h"

#include "BattleFixture.h"

namespace wa::test {
namespace {

// Damage is dealt straight through TakeDamage, and the tests follow what comes of it: hit points,
// bar, kill credit, wreck and respawn. Immediate effects are checked right after the call, while
// delayed ones are bracketed by two runs, one ending just before the moment and one just after.
// Armor is the car's current hit points and may fall below zero. Some counters live in the scene
// and start over with each arena, but the profile's total kills do not.
class HealthTest : public BattleFixture {
protected:
    HealthTest() {
        loadArena(0);
        main3D().canMoveBot = false; // no bot rams the cars under test
    }
    float fill(GameObject& car) { return health(car).slider->fillAmount(); }
    void setHp(GameObject& car, float value) {
        car.getComponent<CarCharacteristics>()->armor = value;
    }
};

TEST_F(HealthTest, ZeroHitPointsIsAliveAndTheNextHitDestroys) {
    GameObject& bot = *bots()[0];
    const float full = health(bot).maxHealth;
    // Takes exactly all hit points. A car is destroyed only below zero, so 0 is still alive and
    // the next half point, to -0.5, kills it and earns the single credit.
    health(bot).TakeDamage(full, &player());
    EXPECT_FLOAT_EQ(hp(bot), 0);
    EXPECT_FALSE(health(bot).isDestroy);
    EXPECT_FLOAT_EQ(fill(bot), 0);
    health(bot).TakeDamage(0.5f, &player());
    EXPECT_TRUE(health(bot).isDestroy);
    EXPECT_EQ(dashboard().countEnemiesKill, 1);
}

TEST_F(HealthTest, KillsAreCreditedOnlyWhenThePlayerKillsAnotherCar) {
    struct Case {
        const char* what;
        bool victimIsPlayer;
        int attacker; // 0 none, 1 the player, 2 another bot
        int kills, deaths;
    };
    for (const Case& k :
         {Case{"player kills bot", false, 1, 1, 0}, Case{"bot kills bot", false, 2, 0, 0},
          Case{"scenery kills bot", false, 0, 0, 0}, Case{"bot kills player", true, 2, 0, 1},
          Case{"player kills itself", true, 1, 0, 1}}) {
        loadArena(0);
        // The profile total is stored in Prefs and carries over from one arena to the next, so it
        // is compared with its value before the hit and not with zero.
        const int profileKills = Prefs::GetIntPrefs(Prefs::allKillEnemiesCount);
        GameObject& victim = k.victimIsPlayer ? player() : *bots()[0];
        GameObject* attacker = k.attacker == 1 ? &player() : k.attacker == 2 ? bots()[1] : nullptr;
        if (attacker)
            health(victim).TakeDamage(1e5f, attacker);
        else
            health(victim).TakeDamage(1e5f);
        EXPECT_TRUE(health(victim).isDestroy) << k.what;
        EXPECT_EQ(dashboard().countEnemiesKill, k.kills) << k.what;
        EXPECT_EQ(dashboard().countEnemiesKillInCurrentLevel, k.kills) << k.what;
        EXPECT_EQ(dashboard().deathPlayerCount, k.deaths) << k.what;
        EXPECT_EQ(Prefs::GetIntPrefs(Prefs::allKillEnemiesCount), profileKills + k.kills) << k.what;
        // The label must agree with the counter at once, as no step runs after the kill.
        EXPECT_EQ(dashboard().activekillEnemiesLabel->text(), k.kills ? "1" : "0") << k.what;
    }
}

TEST_F(HealthTest, AWreckTakesMoreDamageButIsNeverKilledTwice) {
    GameObject& bot = *bots()[0];
    health(bot).TakeDamage(1e4f, &player());
    // Already below zero: a wreck's hit points keep falling, but the kill must not be counted or
    // logged again.
    const float after = hp(bot);
    health(bot).TakeDamage(50, &player());
    EXPECT_FLOAT_EQ(hp(bot), after - 50);
    EXPECT_EQ(dashboard().countEnemiesKill, 1);
    EXPECT_EQ(count("destroy enemie and add killpoints"), 1);
    h.run(3.2);
    // One more than the start slots: the wreck is still listed beside its replacement, as it stays
    // for about ten seconds. A second kill would have brought in another car.
    EXPECT_EQ(main3D().carsOnTrack.size(), slots().size() + 1) << "one replacement only";
}

TEST_F(HealthTest, ABotBecomesABlackWreckWithoutControlsWheelsOrWeapons) {
    GameObject& bot = *bots()[0];
    auto& loadout = *bot.getComponent<CarCharacteristics>();
    // Gives the bot a weapon first, so the check on weaponObject(0) below has one to look at.
    loadout.ChangeMainWeaponOnBot(0);
    GameObject* bar = health(bot).currentSlider.get();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->activeSelf());
    health(bot).TakeDamage(1e4f, &player());
    EXPECT_FALSE(loadout.weaponObject(0)->activeSelf());
    EXPECT_FALSE(loadout.redSphereMarker->activeSelf());
    EXPECT_FALSE(bot.getComponent<CarController>()->enabled());
    EXPECT_FALSE(bot.getComponent<AICarController>()->enabled());
    EXPECT_FALSE(bar->activeSelf());
    for (const char* part : {"Navigator", "Wheel Colliders", "Wheel Models"})
        EXPECT_FALSE(bot.findChild(part)->activeSelf()) << part;
    EXPECT_EQ(health(bot).carMesh->material, health(bot).blackMaterial);
    const auto& m = loadout.mainCollider->getComponent<Collider>()->material;
    // Friction 1 combined by maximum and bounciness 0 combined by minimum win over whatever
    // surface the wreck touches: it grips at least that well and doesn't bounce.
    EXPECT_FLOAT_EQ(m.dynamicFriction, 1);
    EXPECT_FLOAT_EQ(m.bounciness, 0);
    EXPECT_EQ(m.frictionCombine, CombineMode::Maximum);
    EXPECT_EQ(m.bounceCombine, CombineMode::Minimum);
    // References are kept because the objects are about to be destroyed; a reference then tests
    // false, while bot and bar must no longer be used.
    const ObjectRef wreck = bot.ref(), barRef = bar->ref();
    // Still there after 9.9 seconds and gone by 10.1, so a wreck lasts about ten seconds.
    h.run(9.9);
    EXPECT_TRUE(wreck);
    h.run(0.2);
    EXPECT_FALSE(wreck);
    EXPECT_FALSE(barRef) << "its bar goes with it";
}

TEST_F(HealthTest, ThePlayerIsBackOnAStartSlotThreeSecondsAfterDying) {
    h.run(1); // engines running
    GameObject& car = player();
    auto& controller = *car.getComponent<CarController>();
    ASSERT_TRUE(controller.engineRunning());
    health(car).TakeDamage(1e5f, bots()[0]);
    EXPECT_TRUE(health(car).isDestroy);
    EXPECT_TRUE(ControlsHooks::of(h.engine).playerCarDestroyed());
    EXPECT_FALSE(controller.engineRunning());
    // Full brake with the engine off holds the dead car until the respawn sets the brake back to
    // 0.
    EXPECT_FLOAT_EQ(controller.brakeInput, 1);
    EXPECT_EQ(count("respawn player"), 1);
    // Carry it off the slots so the reset shows.
    car.getComponent<Rigidbody>()->setKinematic(true);
    car.setPosition(car.position() + Vec3(7, 3, 7));
    // The respawn is due at three seconds: nothing may have changed at 2.9, and everything must be
    // back at 3.1.
    h.run(2.9);
    EXPECT_TRUE(health(car).isDestroy);
    EXPECT_FALSE(onSomeSlot(car));
    h.run(0.2);
    EXPECT_FALSE(health(car).isDestroy);
    EXPECT_FALSE(ControlsHooks::of(h.engine).playerCarDestroyed());
    EXPECT_FLOAT_EQ(hp(car), health(car).maxHealth);
    EXPECT_FLOAT_EQ(fill(car), 1);
    EXPECT_TRUE(controller.engineRunning());
    EXPECT_FLOAT_EQ(controller.brakeInput, 0);
    EXPECT_TRUE(onSomeSlot(car));
    // The car is reset in place and not replaced, so references to it and to its controller stay
    // valid through a respawn.
    EXPECT_EQ(&car, &player()) << "the same car comes back";
}

TEST_F(HealthTest, NoCarTakesDamageOnceTheMatchIsOver) {
    // Set directly, without playing a match to its end; TakeDamage must then ignore even a deadly
    // hit.
    OverGame::isOverGame = true;
    GameObject& bot = *bots()[0];
    const float before = hp(bot), playerBefore = hp(player());
    health(bot).TakeDamage(1e5f, &player());
    health(player()).TakeDamage(1e5f);
    EXPECT_FLOAT_EQ(hp(bot), before);
    EXPECT_FLOAT_EQ(hp(player()), playerBefore);
    EXPECT_FALSE(health(bot).isDestroy);
    EXPECT_EQ(dashboard().countEnemiesKill, 0);
}

TEST_F(HealthTest, ACarOnItsSideForMoreThanFiveSecondsInAllIsReset) {
    GameObject& car = player();
    auto& body = *car.getComponent<Rigidbody>();
    body.setKinematic(true);
    const Vec3 away = car.position() + Vec3(8, 2, 8);
    // Each call also puts the car back at the same place away from the slots, so only a reset can
    // bring it onto one.
    const auto tilt = [&](float roll) {
        car.setPositionAndRotation(away, eulerToQuat({0, 0, roll}));
    };
    // The missing 100 hit points serve as a marker: they come back only when the car is reset.
    health(car).TakeDamage(100);
    // Three seconds on one side, one upright and 1.9 on the other add up to 4.9. Standing upright
    // in between neither counts nor clears the time, and both 90 and 270 degrees count as lying on
    // a side.
    tilt(90);
    h.run(3.0);
    tilt(0);
    h.run(1.0);
    tilt(270);
    h.run(1.9);
    EXPECT_FLOAT_EQ(hp(car), health(car).maxHealth - 100) << "4.9 s on its side";
    h.run(0.2);
    EXPECT_FLOAT_EQ(hp(car), health(car).maxHealth) << "reset after 5.1 s";
    EXPECT_TRUE(onSomeSlot(car));
    // The time starts again from zero, or the car would be reset again at once the next time it
    // tipped over.
    EXPECT_FLOAT_EQ(health(car).resetTime, 0);
}

TEST_F(HealthTest, ACarWithoutAHealthBarStillTakesDamage) {
    GameObject& car = player();
    // Drops the link to the bar. Both hits must still count, and the log must name the missing bar
    // once, not once per hit.
    health(car).slider.reset();
    health(car).TakeDamage(10);
    health(car).TakeDamage(10);
    EXPECT_FLOAT_EQ(hp(car), health(car).maxHealth - 20);
    EXPECT_EQ(count("battle: " + car.name() + " has no health bar"), 1);
}

} // namespace
} // namespace wa::test
