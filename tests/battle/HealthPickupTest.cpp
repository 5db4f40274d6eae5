// Health pickups on a real arena: when and where they appear, and who collects them.
#include "battle/HealthRecovery.h"
#include "battle/HealthSpawnPositions.h"

#include "BattleFixture.h"

namespace wa::test {
namespace {

class HealthPickupTest : public BattleFixture {
protected:
    HealthPickupTest() {
        Prefs::SetIntPrefs(Prefs::activeLevel, 0);
        SceneDef def = arenaSceneDef(0);
        // The battle objects are added as a last build step, after the arena's own, so the arena
        // is already there when they are built.
        def.steps.push_back([](Scene& s) { buildBattleObjects(s); });
        h.engine.registerScene("battle", def);
        h.engine.loadScene("battle");
        h.step();
        h.step();
        main3D().canMoveBot = false; // no bot drives over a pad by chance
        spawner = h.scene().findObjectOfType<HealthSpawnPositions>();
    }
    std::vector<HealthRecovery*> pickups() {
        std::vector<HealthRecovery*> out;
        for (std::size_t i = 0; i < h.scene().objectCount(); ++i) {
            GameObject& o = h.scene().object(i);
            auto* r = o.getComponent<HealthRecovery>();
            // A pickup that is still in the scene but inactive doesn't count as present.
            if (r && o.activeInHierarchy()) out.push_back(r);
        }
        return out;
    }
    int occupied() {
        int n = 0;
        for (const auto& s : spawner->healthPositionsList)
            n += !s->isEmpty;
        return n;
    }
    // Puts the car's body into the pickup and lets the physics notice.
    void driveInto(GameObject& car, HealthRecovery& pickup) {
        car.setPosition(pickup.gameObject().position() - Vec3(0, 0.5f, 0));
        h.step();
        h.step();
    }
    HealthSpawnPositions* spawner = nullptr;
};

TEST_F(HealthPickupTest, OnePickupEveryTenSecondsOnAFreeSpot) {
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->healthPositionsList.size(), 5u);
    h.run(9.8);
    EXPECT_TRUE(pickups().empty());
    for (int n = 1; n <= 3; ++n) {
        h.run(10);
        // Fetched again on each round, because every round adds one pickup.
        const auto now = pickups();
        ASSERT_EQ(now.size(), static_cast<std::size_t>(n)) << "after " << n * 10 << " s";
        EXPECT_EQ(occupied(), n);
        // The spawner's count is one behind: it holds the free spots as they were before the
        // latest pickup, so 5 after the first and 3 after the third.
        EXPECT_EQ(spawner->countEmptyPlaces, 5 - (n - 1));
        // Each stands on its own occupied spot.
        for (HealthRecovery* p : now) {
            HealthPosition* spot = p->_position.get();
            ASSERT_NE(spot, nullptr);
            EXPECT_FALSE(spot->isEmpty);
            EXPECT_LT(
                glm::length(p->gameObject().parent()->position() - spot->gameObject().position()),
                1e-3f);
            // No two pickups may share a spot, which the occupied count alone would not tell apart
            // by pickup.
            for (HealthRecovery* q : now) {
                if (q == p) continue;
                EXPECT_NE(q->_position.get(), spot);
            }
        }
    }
}

TEST_F(HealthPickupTest, FullArenaAddsNothingUntilASpotIsFreed) {
    // Five pickups are out after 50 seconds, and at 59.8 the sixth try is still to come.
    h.run(9.8 + 50); // one on every spot
    ASSERT_EQ(pickups().size(), 5u);
    h.run(30);
    EXPECT_EQ(pickups().size(), 5u);
    // The fifth pickup left this count at 1; the later tries found no free spot and brought it to
    // 0.
    EXPECT_EQ(spawner->countEmptyPlaces, 0);

    HealthRecovery* taken = pickups()[0];
    // Saved before the drive, because the pickup must not be used once it has been collected.
    HealthPosition* spot = taken->_position.get();
    driveInto(player(), *taken);
    EXPECT_TRUE(spot->isEmpty);
    EXPECT_EQ(pickups().size(), 4u);
    Main3D::placeOnSlot(player(), *slots()[0]); // off the pad, or it takes the next one too
    h.run(10);
    EXPECT_EQ(pickups().size(), 5u);
    // The other four spots were still taken, so the new pickup could only go to the freed one.
    EXPECT_FALSE(spot->isEmpty);
}

TEST_F(HealthPickupTest, AnyCarAndEvenAWreckIsRestoredInFull) {
    struct Case {
        const char* who;
        bool bot, wreck;
        // A share of 0.6 leaves 40 percent; 1.5 takes the car to minus half its full hit points,
        // which makes it a wreck.
        float damage; // share of the full hit points taken before
    };
    const Case cases[] = {{"damaged player", false, false, 0.6f},
                          {"full player", false, false, 0},
                          {"damaged bot", true, false, 0.3f},
                          {"wreck", true, true, 1.5f}};
    h.run(9.8 + 50);
    ASSERT_EQ(pickups().size(), 5u);
    std::size_t used = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        // The index grows with each case, so the damaged bot and the wreck are two different cars.
        GameObject& car = c.bot ? *bots()[used] : player();
        const float full = health(car).maxHealth;
        health(car).TakeDamage(full * c.damage);
        EXPECT_EQ(health(car).isDestroy, c.wreck);
        HealthRecovery* p = pickups()[0];
        HealthPosition* spot = p->_position.get();
        driveInto(car, *p);
        EXPECT_FLOAT_EQ(hp(car), full);
        EXPECT_EQ(health(car).isDestroy, c.wreck); // a wreck stays a wreck
        EXPECT_TRUE(spot->isEmpty);
        // Counts the pickup just taken before subtracting, so 4, 3, 2 and 1 remain in turn. A full
        // car uses one up as well.
        EXPECT_EQ(pickups().size(), 5u - ++used);
    }
}

TEST_F(HealthPickupTest, ThePickupSpinsThreeDegreesAFrame) {
    h.run(10);
    ASSERT_EQ(pickups().size(), 1u);
    HealthRecovery& p = *pickups()[0];
    const float before = p.yRotation;
    h.step();
    EXPECT_FLOAT_EQ(p.yRotation, std::fmod(before - 3, 360.f));
    // The model shows the angle from before the step, while yRotation has already moved on by 3
    // degrees.
    const Quat expected = glm::angleAxis(glm::radians(before), Vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(p.root->localRotation(), expected)), 1, 1e-5f);
}

} // namespace
} // namespace wa::test
