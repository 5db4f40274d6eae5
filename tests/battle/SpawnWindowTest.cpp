// The kills-and-deaths window: it shows the counts, takes the player's car off the track
// and holds the match clock while open.
#include "battle/SpawnWindow.h"
#include "battle/Timer.h"
#include "platform/ui/Panel.h"

#include "BattleFixture.h"

namespace wa::test {
namespace {

using SpawnWindowTest = BattleFixture;

TEST_F(SpawnWindowTest, OpenHoldsTheClockAndTheCarCloseGivesThemBack) {
    loadArena(0);
    SpawnWindow& w = *SpawnWindow::Instance.get();
    dashboard().countEnemiesKill = 4;
    dashboard().deathPlayerCount = 2;
    h.run(1.5);
    const float left = Timer::Instance->timerValue;
    w.OpenWindow();
    EXPECT_EQ(w.killCountLabel->text(), "4");
    EXPECT_EQ(w.deathcountLabel->text(), "2");
    EXPECT_TRUE(w.root->activeSelf());
    EXPECT_FLOAT_EQ(w.root->getComponent<Panel>()->alpha, 1);
    EXPECT_FALSE(player().activeSelf());
    h.run(4);
    EXPECT_FLOAT_EQ(Timer::Instance->timerValue, left);
    w.CloseWindow();
    EXPECT_TRUE(player().activeSelf());
    EXPECT_TRUE(player().getComponent<CarController>()->engineRunning());
    EXPECT_FALSE(w.root->activeSelf());
    h.run(2.05);
    EXPECT_LT(Timer::Instance->timerValue, left);
}

} // namespace
} // namespace wa::test
