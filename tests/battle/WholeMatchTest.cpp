// Whole matches, headless: every arena starts a battle, and in every arena a match played
// by the built-in driver runs its clock down, ends once, freezes the cars and pays and
// unlocks by the tables. Kills are added on a schedule on top of the driver's own, so that
// each arena meets a different mix of the bonus and unlock goals.
#include "battle/Autopilot.h"
#include "battle/OverGame.h"
#include "battle/Timer.h"
#include "localization/Words.h"
#include "platform/input/Input.h"

#include "BattleFixture.h"

#include <fmt/format.h>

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

struct Plan {
    int arena;
    int kills; // credited to the player on a schedule
};
void PrintTo(const Plan& p, std::ostream* os) {
    *os << "arena " << p.arena << ", " << p.kills << " kills";
}

class AWholeMatch : public BattleFixture, public ::testing::WithParamInterface<Plan> {
protected:
    AWholeMatch() { h.engine.addService(std::make_unique<Input>()); }

    Timer& timer() { return *Timer::Instance.get(); }
    std::string clockText() { return dashboard().activeTimerLabel->text(); }
    static std::string clockOf(int seconds) {
        return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    }
    void killABot() {
        for (GameObject* b : bots())
            if (!health(*b).isDestroy) {
                health(*b).TakeDamage(1e6f, &player());
                return;
            }
        ADD_FAILURE() << "no bot left to knock out";
    }

    struct Result {
        int kills = 0;
        int paid = 0;
    };
    // Plays arena `a` to its end and a little beyond, checking the clock and the end.
    Result play(int a, int plannedKills) {
        const auto at = static_cast<std::size_t>(a);
        const int length = Characteristics::timeRaceSeconds[at];
        loadArena(a);
        player().addComponent<Autopilot>();
        const int money = Characteristics::GetMoney();
        EXPECT_EQ(clockText(), clockOf(length));

        const double killEvery = (length - 10.0) / plannedKills;
        double nextKill = killEvery, t = 0;
        while (!OverGame::isOverGame && t < length + 3) {
            h.run(0.5);
            t += 0.5;
            if (t >= nextKill && nextKill < length - 5) {
                killABot();
                nextKill += killEvery;
            }
            if (std::fmod(t, 10.0) == 0 && !OverGame::isOverGame) {
                // The clock follows the time played, and shows what it counts.
                EXPECT_NEAR(timer().timerValue, length - t, 1.01) << "at " << t << " s";
                EXPECT_EQ(clockText(), clockOf(static_cast<int>(timer().timerValue)));
            }
        }
        EXPECT_TRUE(OverGame::isOverGame) << "the match ends when its time is up";
        EXPECT_NEAR(t, length, 1.5);
        EXPECT_EQ(clockText(), "00:00");
        const int paid = Characteristics::GetMoney() - money;
        const int paidAt = Characteristics::GetMoney();

        // Frozen and beyond harm: the cars come to rest and lose no hit points (a pickup
        // that appears under a parked car may still heal it, and a wreck may still be
        // cleared away: its handle then reads as gone).
        std::vector<std::pair<ObjectRef, float>> cars;
        for (const ObjectRef& r : main3D().carsOnTrack)
            if (GameObject* c = r.get()) cars.emplace_back(r, hp(*c));
        for (GameObject* b : bots())
            health(*b).TakeDamage(50, &player());
        h.run(6);
        for (auto& [ref, points] : cars) {
            GameObject* car = ref.get();
            if (!car) continue;
            EXPECT_LT(car->getComponent<CarController>()->speed(), 1.f) << car->name();
            EXPECT_GE(hp(*car), points) << car->name();
        }
        EXPECT_EQ(Characteristics::GetMoney(), paidAt) << "paid once";
        EXPECT_EQ(timer().timerValue, 0);
        return {dashboard().countEnemiesKillInCurrentLevel, paid};
    }
};

TEST_P(AWholeMatch, RunsDownPaysAndUnlocksByTheTables) {
    const Plan plan = GetParam();
    const int a = plan.arena;
    const auto at = static_cast<std::size_t>(a);
    const Result r = play(a, plan.kills);
    EXPECT_GE(r.kills, plan.kills);

    const bool bonus = r.kills >= Characteristics::mustKillingEnemies[at];
    const bool opens = r.kills >= Characteristics::killEnemiesToOpenLevel[at];
    EXPECT_EQ(r.paid, Characteristics::moneyForEndRace + r.kills * Characteristics::moneyForKills +
                          (bonus ? Characteristics::goldForMustKillingEnemies[at] : 0));
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::Key(Prefs::bonusDisable, a)), bonus ? 1 : 0);
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::allKillEnemiesCount), dashboard().countEnemiesKill);
    if (opens) {
        EXPECT_EQ(Prefs::GetIntPrefs(Prefs::newActiveLevel), a + 1);
        EXPECT_EQ(Prefs::GetIntPrefs(Prefs::Key(Prefs::lockLevel, a + 1)), 0);
    } else {
        EXPECT_NE(Prefs::GetIntPrefs(Prefs::newActiveLevel), a + 1);
    }
    const std::string title = OverGame::Instance->titleLabel->text();
    EXPECT_EQ(title, Words::GetWords(opens ? "levelComplete" : "gameover"));

    if (bonus) {
        // The bonus is paid once per arena: the same kills again earn the plain reward.
        const Result again = play(a, plan.kills);
        EXPECT_EQ(again.paid,
                  Characteristics::moneyForEndRace + again.kills * Characteristics::moneyForKills);
    }
}

// Bonus and unlock, bonus alone, neither, both, bonus alone.
INSTANTIATE_TEST_SUITE_P(EveryArena, AWholeMatch,
                         ::testing::Values(Plan{0, 10}, Plan{1, 14}, Plan{2, 4}, Plan{3, 40},
                                           Plan{4, 26}),
                         [](const auto& info) {
                             return "arena" + std::to_string(info.param.arena);
                         });

} // namespace
} // namespace wa::test
