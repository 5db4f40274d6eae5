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
    EXPECT_EQ(dashboard().countEnemiesKill, 3);
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::allKillEnemiesCount), 3);
    const std::size_t n = slots().size();
    EXPECT_EQ(main3D().carsOnTrack.size(), n + 3) << "each dead bot was replaced";
    int alive = 0;
    for (GameObject* b : bots())
        alive += health(*b).isDestroy ? 0 : 1;
    EXPECT_EQ(alive, static_cast<int>(n - 1));
}

} // namespace
} // namespace wa::test
