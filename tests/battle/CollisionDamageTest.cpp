// What collisions cost, from each car's side, and who is credited.
#include "battle/CollisionDamage.h"
#include "battle/AI_myController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/VehicleSettings.h"
#include "profile/Layers.h"

#include "BattleFixture.h"

namespace wa::test {
namespace {

// Each test sets up a known situation, calls CollisionDamage directly with a hand-made Collision
// and compares hit points, wrecks and dashboard counters. Car-against-car tests call drive first,
// because the expected loss comes from the two speed readings and not from the collision's
// relative velocity; scenery tests skip it, because there the relative velocity sets the loss.
// Bots are kept still so that no other contact changes the figures. The spark test leaves
// collisions out and fires the vehicle settings' hook itself.
class CollisionDamageTest : public BattleFixture {
protected:
    CollisionDamageTest() {
        loadArena(0);
        main3D().canMoveBot = false;
    }
    // Gives both cars a speed along their noses (m/s) for one physics step and returns
    // their readings (km/h).
    std::pair<float, float> drive(GameObject& a, float va, GameObject& b, float vb) {
        a.getComponent<Rigidbody>()->setVelocity(a.forward() * va);
        b.getComponent<Rigidbody>()->setVelocity(b.forward() * vb);
        // The readings are taken only after a step, so they reflect the velocities just set. Tests
        // work from these returned values and not from va and vb, since the step may change the
        // speeds slightly.
        h.step(0.02);
        return {a.getComponent<CarController>()->speed(), b.getComponent<CarController>()->speed()};
    }
    static Collision hitBy(GameObject& other, Vec3 relative = {0, 0, 12}) {
        Collision c;
        c.gameObject = other.ref();
        c.collider = other.ref();
        c.relativeVelocity = relative;
        c.contactCount = 1;
        return c;
    }
    void collide(GameObject& self, GameObject& other) {
        CollisionDamage(*self.getComponent<CarController>(), hitBy(other));
    }
};

TEST_F(CollisionDamageTest, TheSlowerCarTakesTheDifferenceAndTheKillFollowsTheTable) {
    // Credit depends on whose side reports the collision, not on who is faster: with the player as
    // self the bot's death counts as one kill, with the bot as self it counts as none.
    struct Case {
        const char* what;
        bool selfIsPlayer;
        bool selfSlower;
        int kills; // when both cars die of it
    };
    for (const Case& k : {Case{"player slower than bot", true, true, 1},
                          Case{"player faster than bot", true, false, 1},
                          Case{"bot slower than player", false, true, 0},
                          Case{"bot faster than player", false, false, 0}}) {
        for (bool lethal : {false, true}) {
            // A new arena for each of the eight runs starts the counters at zero and the cars
            // undamaged, so a kill from one run can't satisfy the next. Bot movement is switched
            // off again for the arena just loaded.
            loadArena(0);
            main3D().canMoveBot = false;
            GameObject& p = player();
            GameObject& b = *bots()[0];
            GameObject& self = k.selfIsPlayer ? p : b;
            GameObject& other = k.selfIsPlayer ? b : p;
            const auto [s, o] =
                drive(self, k.selfSlower ? 4.f : 14.f, other, k.selfSlower ? 14.f : 4.f);
            // Confirms on the actual readings that the setup produced the intended order, since
            // slower and faster below are picked from the case and not from the speeds.
            ASSERT_EQ(s < o, k.selfSlower) << k.what;
            const float diff = std::abs(s - o);
            if (lethal) {
                // With 0.1 hit points left, even the smaller loss, a third of the difference,
                // takes a car below zero, so one collision destroys both.
                self.getComponent<CarCharacteristics>()->armor = 0.1f;
                other.getComponent<CarCharacteristics>()->armor = 0.1f;
            }
            const float selfBefore = hp(self), otherBefore = hp(other);
            collide(self, other);
            if (lethal) {
                EXPECT_TRUE(health(self).isDestroy && health(other).isDestroy) << k.what;
                EXPECT_EQ(dashboard().countEnemiesKill, k.kills) << k.what;
                // The player is one of the two cars in every case, so its death is counted once
                // whichever side reports.
                EXPECT_EQ(dashboard().deathPlayerCount, 1) << k.what;
            } else {
                GameObject& slower = k.selfSlower ? self : other;
                GameObject& faster = k.selfSlower ? other : self;
                const float slowerBefore = k.selfSlower ? selfBefore : otherBefore;
                const float fasterBefore = k.selfSlower ? otherBefore : selfBefore;
                // Speeds of 4 and 14 m/s read about 14.4 and 50.4 km/h, a difference of 36: the
                // slower car loses about 36 hit points and the faster one about 12.
                EXPECT_NEAR(hp(slower), slowerBefore - diff, 1e-2f) << k.what;
                EXPECT_NEAR(hp(faster), fasterBefore - diff / 3, 1e-2f) << k.what;
            }
        }
    }
}

TEST_F(CollisionDamageTest, BotAgainstBotNeverCredits) {
    GameObject& a = *bots()[0];
    GameObject& b = *bots()[1];
    // About 7 against 58 km/h: even the faster bot's third of the difference is far more than the
    // 0.1 hit points left to it.
    drive(a, 2, b, 16);
    a.getComponent<CarCharacteristics>()->armor = 0.1f;
    b.getComponent<CarCharacteristics>()->armor = 0.1f;
    collide(a, b);
    EXPECT_TRUE(health(a).isDestroy && health(b).isDestroy);
    EXPECT_EQ(dashboard().countEnemiesKill, 0);
}

TEST_F(CollisionDamageTest, SceneryCostsAThirdOfTheImpactAndMakesABotPickANewTarget) {
    GameObject& wall = h.scene().createObject("wall");
    wall.setTag("metall");
    GameObject& decor = h.scene().createObject("decor");
    // Carries the cars' tag but sits on the scenery layer, so it shows that the layer decides: it
    // must cost the same as the wall.
    decor.setTag("Player");
    decor.setLayer(Layers::kScenery);
    for (GameObject* thing : {&wall, &decor}) {
        GameObject& bot = *bots()[0];
        auto& targeting = *bot.getComponent<AI_myController>();
        // Read again on each pass, because the first hit has already changed the target.
        const ObjectRef before = targeting.target;
        const float hpBefore = hp(bot);
        // The vector (0, 9, 12) has length 15, and a third of that is 5. The vertical part makes
        // the test notice if only the forward speed counted, which would cost 4.
        CollisionDamage(*bot.getComponent<CarController>(), hitBy(*thing, {0, 9, 12}));
        EXPECT_NEAR(hp(bot), hpBefore - 5, 1e-3f) << thing->name();
        EXPECT_FALSE(targeting.target == before) << thing->name();
    }
    // Hits below the car's minimum collision force cost nothing.
    const float hpBefore = hp(player());
    // Without the minimum force this hit would cost about 0.97, so unchanged hit points show that
    // the threshold stopped it.
    CollisionDamage(*player().getComponent<CarController>(), hitBy(wall, {0, 0, 2.9f}));
    EXPECT_FLOAT_EQ(hp(player()), hpBefore);
}

} // namespace
} // namespace wa::test

namespace wa::test {
namespace {

TEST_F(CollisionDamageTest, EachCarReplaysTheOneSparkEffectItWasBuiltWith) {
    auto& settings = VehicleSettings::of(h.engine);
    ASSERT_TRUE(settings.onSpark);
    auto& car = *player().getComponent<CarController>();
    GameObject* spark = player().getComponent<CarCharacteristics>()->sparkEffect.get();
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->parent(), &player());
    const auto& particles = *spark->getComponent<ParticleSystem>();
    EXPECT_EQ(particles.particleCount(), 0) << "quiet until a hit";
    // Taken before the first hit and compared at the end: a hit that created an effect object and
    // left it behind would raise the count.
    const std::size_t objects = h.scene().objectCount();
    // The second pass shows that the effect can start again after its first burst has died out.
    for (int hit = 0; hit < 2; ++hit) {
        settings.onSpark(car, player().position(), kUp);
        EXPECT_GT(particles.particleCount(), 0) << "a burst at hit " << hit;
        h.run(2);
        EXPECT_EQ(particles.particleCount(), 0) << "the burst is over";
    }
    EXPECT_EQ(h.scene().objectCount(), objects);
}

} // namespace
} // namespace wa::test
