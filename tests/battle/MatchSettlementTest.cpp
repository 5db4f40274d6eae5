// The settlement of a match against the arena table: the reward, the one-time bonus, the
// next arena, the profile writes, and an arena outside the table.
#include "battle/MatchSettlement.h"
#include "profile/Characteristics.h"
#include "profile/Game.h"
#include "profile/Prefs.h"
#include "scenes/RunStatics.h"

#include "support/GameEngineFixture.h"

#include <gtest/gtest.h>

namespace wa::test {
namespace {

// Calls settleMatch on a fresh profile without loading a battle. The profile is opened before
// InitCharacteristic so that the starting values land in it.
class MatchSettlementTest : public GameEngineFixture {
protected:
    MatchSettlementTest() {
        openProfile();
        Game::Bind(&h.engine);
        resetRunStatics();
        Characteristics::InitCharacteristic(); // a first launch: 200 money, arena 0 open
    }
    // Runs before the base class destroys the engine, so Game is not left bound to a dead one.
    ~MatchSettlementTest() override {
        resetRunStatics();
        Game::Bind(nullptr);
    }
};

// One match and its expected result. killGoal is the goal for opening the next arena, not the
// bonus goal: arena 1 expects 20, not 13.
struct Case {
    const char* what;
    MatchFigures figures;
    int bonus, reward, killGoal;
    bool opened;
};

TEST_F(MatchSettlementTest, PaysAndOpensByTheArenaTable) {
    // The arena table: bonus goals 10/13/15/20/25 paying 100/150/200/250/300, opening
    // goals 10/20/30/40/45; 50 a match, nothing a kill.
    const Case cases[] = {
        {"hangar, no kills", {0, 0, 0, 2}, 0, 50, 10, false},
        {"hangar, both goals met", {0, 10, 10, 0}, 100, 150, 10, true},
        {"Desert, bonus only", {1, 13, 13, 1}, 150, 200, 20, false},
        {"Parking, one short of both", {2, 14, 14, 0}, 0, 50, 30, false},
        {"docks, both", {3, 40, 40, 3}, 250, 300, 40, true},
        {"City, bonus only", {4, 44, 44, 0}, 300, 350, 45, false},
    };
    // Carried from case to case, so each settlement must start from the sum the previous one left.
    int money = Characteristics::GetMoney();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MatchResult r = settleMatch(c.figures);
        EXPECT_EQ(r.arena, c.figures.arena);
        EXPECT_EQ(r.kills, c.figures.kills);
        EXPECT_EQ(r.deaths, c.figures.deaths);
        EXPECT_EQ(r.bonus, c.bonus);
        EXPECT_EQ(r.reward, c.reward);
        EXPECT_EQ(r.killGoal, c.killGoal);
        EXPECT_EQ(r.levelOpened, c.opened);
        EXPECT_EQ(r.moneyBefore, money);
        EXPECT_EQ(r.moneyAfter, money + c.reward);
        EXPECT_EQ(Characteristics::GetMoney(), r.moneyAfter);
        money = r.moneyAfter;
        const int next = c.figures.arena + 1;
        if (next < 5) { // the last arena opens none
            EXPECT_EQ(Prefs::GetIntPrefs(Prefs::Key(Prefs::lockLevel, next)) == 0, c.opened);
        }
        // Checked only after an unlock, since otherwise the value of an earlier case remains: 1
        // from the hangar is still there after Desert.
        if (c.opened) {
            EXPECT_EQ(Prefs::GetIntPrefs(Prefs::newActiveLevel), next);
        }
    }
}

TEST_F(MatchSettlementTest, TheBonusIsPaidOncePerArena) {
    // 13 kills meet arena 1's bonus goal but not its opening goal of 20: the first call pays 50 +
    // 150, later ones just 50.
    const MatchFigures goalMet{1, 13, 13, 0};
    EXPECT_EQ(settleMatch(goalMet).bonus, 150);
    EXPECT_EQ(settleMatch(goalMet).bonus, 0);
    EXPECT_EQ(settleMatch(goalMet).reward, 50);
    EXPECT_EQ(settleMatch({2, 15, 15, 0}).bonus, 200) << "another arena's bonus is its own";
}

TEST_F(MatchSettlementTest, AnArenaOutsideTheTableCountsAsTheFirstWithAWarning) {
    for (const int arena : {-1, 5, 99}) {
        // Drops the lines of the previous pass, so the count of 1 covers this settlement alone.
        lines.clear();
        const MatchResult r = settleMatch({arena, 10, 10, 0});
        EXPECT_EQ(r.arena, 0);
        EXPECT_EQ(r.killGoal, 10);
        EXPECT_EQ(
            count("battle: no arena " + std::to_string(arena) + ", the result counts as arena 0's"),
            1);
    }
}

} // namespace
} // namespace wa::test
