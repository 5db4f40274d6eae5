// Whole matches, headless: every arena starts a battle, and a match on the hangar runs to
// its end with bots driving, fighting and being replaced.
#include "battle/OverGame.h"
#include "battle/Timer.h"

#include "BattleFixture.h"

namespace wa::test {
namespace {

using WholeMatchTest = BattleFixture;

TEST_F(WholeMatchTest, EveryArenaStartsABattle) {
    for (int arena = 0; arena < ArenaScenes::kCount; ++arena) {
        loadArena(arena);
        const std::size_t n = slots().size();
        ASSERT_GE(n, 2u) << arena;
        EXPECT_EQ(bots().size(), n - 1) << arena;
        h.run(1);
        for (const ObjectRef& r : main3D().carsOnTrack)
            EXPECT_TRUE(r->getComponent<CarController>()->engineRunning()) << arena;
    }
}

TEST_F(WholeMatchTest, AHangarMatchRunsToItsEnd) {
    loadArena(0);
    const int money = Characteristics::GetMoney();
    h.run(60);
    // Knock a few bots out the way a match would.
    for (int i = 0; i < 3; ++i)
        for (GameObject* b : bots())
            if (!health(*b).isDestroy) {
                health(*b).TakeDamage(1e5f, &player());
                break;
            }
    h.run(32, 1.0 / 30);
    EXPECT_TRUE(OverGame::isOverGame);
    EXPECT_EQ(Characteristics::GetMoney(), money + 50);
    // Ramming may have added kills of its own.
    EXPECT_GE(dashboard().countEnemiesKill, 3);
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::allKillEnemiesCount), dashboard().countEnemiesKill);
    EXPECT_GE(main3D().carsOnTrack.size(), slots().size() + 3) << "each dead bot was replaced";
}

} // namespace
} // namespace wa::test
