// The match clock and the end of a match: countdown, pause, rewards, the result window.
#include "battle/OverGame.h"
#include "battle/Timer.h"
#include "localization/Words.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "shell/LoadingScene.h"

#include "BattleFixture.h"

namespace wa::test {
namespace {

// Drives the clock and the result window of a loaded battle. Both objects are looked up through
// Instance on each call, so after another loadArena the helpers do not hold on to objects of the
// previous scene.
class MatchClockTest : public BattleFixture {
protected:
    Timer& timer() { return *Timer::Instance.get(); }
    OverGame& over() { return *OverGame::Instance.get(); }
    std::string clockText() { return dashboard().activeTimerLabel->text(); }
    // Ends the match of arena `arena` with `kills` kills and `deaths` deaths.
    void endWith(int kills, int deaths) {
        dashboard().countEnemiesKill = kills;
        dashboard().countEnemiesKillInCurrentLevel = kills;
        dashboard().deathPlayerCount = deaths;
        // Puts the clock at zero directly instead of playing the match out; the single step that
        // follows is the frame in which the match ends. The counts must be written before it, as
        // the settlement reads them then.
        timer().timerValue = 0;
        h.step();
    }
    // A Panel's alpha takes precedence over a Widget's. The object must be alive and carry one of
    // the two, since the Widget is not checked for null.
    static float alphaOf(const ObjectRef& o) {
        if (auto* p = o->getComponent<Panel>()) return p->alpha;
        return o->getComponent<Widget>()->alpha();
    }
};

TEST_F(MatchClockTest, TheClockStartsAtTheArenasLengthAndCountsRealSeconds) {
    for (const auto& [arena, seconds, text] :
         {std::tuple{0, 90, "01:30"}, std::tuple{1, 180, "03:00"}, std::tuple{3, 300, "05:00"}}) {
        loadArena(arena);
        EXPECT_FLOAT_EQ(timer().timerValue, static_cast<float>(seconds)) << arena;
        EXPECT_EQ(clockText(), text) << arena;
    }
    // Arena 3 is still loaded from the last pass. The clock drops in whole seconds, so 85.5 s take
    // 85 off: 300 - 85 = 215, shown as 03:35. The extra half second keeps the check away from a
    // tick.
    h.run(85.5);
    EXPECT_FLOAT_EQ(timer().timerValue, 215);
    EXPECT_EQ(clockText(), "03:35");
}

TEST_F(MatchClockTest, ALongFrameTakesOneSecondAndAPauseStopsTheClock) {
    loadArena(0);
    h.run(0.5);
    // Three seconds have passed by now, yet the clock goes from 90 to 89 only: a frame takes at
    // most one second off, however long it lasts.
    h.step(2.5);
    EXPECT_FLOAT_EQ(timer().timerValue, 89);
    timer().StopTimer();
    h.run(5);
    EXPECT_FLOAT_EQ(timer().timerValue, 89);
    timer().StartTimer();
    // Just over two seconds gives two ticks, 89 to 87. Neither the rest of the long frame nor the
    // 5 s pause is made up for afterwards.
    h.run(2.05);
    EXPECT_FLOAT_EQ(timer().timerValue, 87);
}

TEST_F(MatchClockTest, TheMatchEndsOnceInTheFrameAfterTheClockShowsZero) {
    loadArena(0);
    const int money = Characteristics::GetMoney();
    // Stops just short of the end; the loop below then goes frame by frame to catch the very frame
    // in which the value reaches zero.
    h.run(89.99);
    EXPECT_FALSE(OverGame::isOverGame);
    while (timer().timerValue > 0)
        h.step();
    EXPECT_EQ(clockText(), "00:00");
    EXPECT_FALSE(OverGame::isOverGame);
    h.step();
    EXPECT_TRUE(OverGame::isOverGame);
    // Further frames would reveal a second payment or a clock running below zero. With no kills
    // the pay is the plain 50.
    h.run(3);
    EXPECT_EQ(Characteristics::GetMoney(), money + 50) << "paid once";
    EXPECT_EQ(clockText(), "00:00");
    // Every car holds still: no gas, handbrake on.
    for (const ObjectRef& r : main3D().carsOnTrack) {
        const auto& c = *r->getComponent<CarController>();
        EXPECT_FLOAT_EQ(c.handbrakeInput, 1) << r->name();
        EXPECT_FLOAT_EQ(c.gasInput, 0) << r->name();
    }
}

// The reward is 50 plus the bonus, and the bonus and unlock goals are separate. In arena 1, 15
// kills reach the bonus goal of 13, paying 50 + 150 = 200, but miss the unlock goal of 20, so the
// next arena stays locked.
TEST_F(MatchClockTest, RewardsBonusAndTheNextArenaFollowTheKillsOfTheMatch) {
    struct Case {
        const char* what;
        int arena, kills;
        bool bonusWonBefore;
        int reward, bonus;
        bool opens;
        const char* killsText;
    };
    for (const Case& k : {Case{"arena 0, goal met", 0, 10, false, 150, 100, true, "10/10"},
                          Case{"arena 0 again", 0, 10, true, 50, 0, true, "10/10"},
                          Case{"arena 1, bonus only", 1, 15, false, 200, 150, false, "15/20"},
                          Case{"no kills", 2, 0, false, 50, 0, false, "0/30"},
                          Case{"arena 4, three kills", 4, 3, false, 50, 0, false, "3/45"}}) {
        loadArena(k.arena);
        // The cases share one profile, so the flags are set anew each time; otherwise a bonus or
        // an unlock from an earlier case would decide this one.
        Prefs::SetIntPrefs(Prefs::Key(Prefs::bonusDisable, k.arena), k.bonusWonBefore ? 1 : 0);
        Prefs::SetIntPrefs(Prefs::Key(Prefs::lockLevel, k.arena + 1), 1);
        Prefs::SetIntPrefs(Prefs::newActiveLevel, 0);
        const int money = Characteristics::GetMoney();
        endWith(k.kills, 4);
        h.step();
        EXPECT_EQ(Characteristics::GetMoney(), money + k.reward) << k.what;
        EXPECT_EQ(over().moneyBonus, k.bonus) << k.what;
        EXPECT_EQ(over().moneyLabel->text(), std::to_string(k.reward)) << k.what;
        EXPECT_EQ(over().bonusLabel->text(), std::to_string(k.bonus)) << k.what;
        EXPECT_EQ(over().killsLabel->text(), k.killsText) << k.what;
        EXPECT_EQ(over().timeLabel->text(), "4") << k.what << ": the deaths";
        // Holds whether the bonus was won just now or before: in "arena 0 again" nothing is paid
        // and the flag stays 1.
        if (k.kills >= Characteristics::mustKillingEnemies[static_cast<std::size_t>(k.arena)]) {
            EXPECT_EQ(Prefs::GetIntPrefs(Prefs::Key(Prefs::bonusDisable, k.arena)), 1) << k.what;
        }
        EXPECT_EQ(Prefs::GetIntPrefs(Prefs::Key(Prefs::lockLevel, k.arena + 1)), k.opens ? 0 : 1)
            << k.what;
        EXPECT_EQ(Prefs::GetIntPrefs(Prefs::newActiveLevel), k.opens ? k.arena + 1 : 0) << k.what;
        // Title and colour follow the unlock, not the bonus: 15 kills in arena 1 earn a bonus and
        // still show "gameover".
        EXPECT_EQ(over().titleLabel->text(),
                  Words::GetWords(k.opens ? "levelComplete" : "gameover"))
            << k.what;
        EXPECT_EQ(over().titleLabel->color,
                  k.opens ? Vec4(0.1f, 0.75f, 0.1f, 1) : Vec4(0.8f, 0.2f, 0.1f, 1))
            << k.what;
    }
}

TEST_F(MatchClockTest, TheResultWindowFadesInRowByRow) {
    loadArena(0);
    EXPECT_FLOAT_EQ(alphaOf(over().gameObject().ref()), 0) << "hidden during the match";
    endWith(2, 1);
    // The waits add up from the end of the match: 0.25 s, 0.35 s, 1.25 s and finally 3.25 s. The
    // first two bracket the moment the back collider is enabled.
    h.run(0.25);
    EXPECT_FALSE(over().backCollider->enabled());
    h.run(0.1);
    EXPECT_TRUE(over().backCollider->enabled());
    h.run(0.9); // 1.25 s after the end: the kills row is fading in, the deaths row not yet
    EXPECT_GT(alphaOf(over().kills), 0);
    EXPECT_FLOAT_EQ(alphaOf(over().time), 0);
    EXPECT_FLOAT_EQ(alphaOf(over().btnsWidget), 0);
    h.run(2.0);
    for (const ObjectRef* o : {&over().window, &over().kills, &over().time, &over().bonus,
                               &over().money, &over().btnsWidget})
        EXPECT_FLOAT_EQ(alphaOf(*o), 1) << (*o)->name();
    EXPECT_FLOAT_EQ(alphaOf(over().gameObject().ref()), 1);
}

TEST_F(MatchClockTest, TheNextBattleStartsRunningAndTheMenuGoesThroughTheLoadingScreen) {
    loadArena(0);
    endWith(0, 0);
    ASSERT_TRUE(OverGame::isOverGame);
    // isOverGame is static and outlives the scene, so starting a battle has to clear it, or the
    // new match would count as already over.
    loadArena(0);
    EXPECT_FALSE(OverGame::isOverGame);
    h.engine.registerScene("LoadingScene", [](Scene&) {});
    // Halted on purpose: the final check for 1 then shows that leaving restores the time scale.
    h.engine.time().setTimeScale(0);
    over().ToMenu();
    // The scene change takes effect during a step, so the active name is read after it.
    h.step();
    EXPECT_EQ(LoadingScene::sceneName, "MainMenu");
    EXPECT_EQ(h.engine.activeSceneName(), "LoadingScene");
    EXPECT_FLOAT_EQ(h.engine.time().timeScale(), 1);
}

} // namespace
} // namespace wa::test
