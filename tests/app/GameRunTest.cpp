// The real program, headless: start-up, first launch, the way to the menu, bad profiles.
#include "app/GameRun.h"
#include "battle/Autopilot.h"
#include "battle/Main3D.h"
#include "battle/OverGame.h"
#include "battle/Timer.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UiModule.h"
#include "platform/vehicle/CarController.h"
#include "profile/Characteristics.h"
#include "profile/Prefs.h"
#include "shell/StartScene.h"
#include "support/GlyphInk.h"
#include "support/InputFeeder.h"
#include "weapons/CarCharacteristics.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace wa {
namespace {

namespace fs = std::filesystem;

// Gives each test a private folder and builds GameRun objects whose profile lies in it. A run's
// Options come from `headless`; `play` then steps the frames until the run ends and reports the
// scene and money, while other tests hold the GameRun themselves and step it to a condition they
// watch. Runs within one test share the profile path, so a second run finds what the first one
// saved. The battle and profile state is checked through statics such as OverGame::isOverGame and
// Prefs, which are read while a run is alive or just after it.
struct GameRunTest : ::testing::Test {
    fs::path dir;
    std::vector<std::string> lines;

    void SetUp() override {
        // The test's name is part of the folder's name, so two tests of one program run never
        // share a profile.
        dir = fs::temp_directory_path() /
              ("wa-run-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an interrupted run would still hold a profile, and the first-launch
        // checks need none to exist.
        fs::remove_all(dir);
        fs::create_directories(dir);
        setenv("XDG_STATE_HOME", dir.c_str(), 1); // the log file goes here, not to $HOME
    }
    // The GameRun objects are locals of the test bodies, so they are destroyed before their folder
    // is removed here.
    void TearDown() override { fs::remove_all(dir); }

    // `seconds` is the length of the run for callers that loop until frame() returns false. Tests
    // that pass 0 count frames themselves and stop on their own condition.
    Options headless(double seconds) {
        Options o;
        o.headless = true;
        o.seconds = seconds;
        o.seed = 7;
        o.language = "EN";
        // The same path at every call in one test: this is what lets a test start the program
        // twice on one profile.
        o.profilePath = (dir / "profile.db").string();
        return o;
    }
    // Runs to the end, keeping the log lines; returns the scene it ended in.
    std::string play(const Options& o, int* money = nullptr) {
        GameRun run(o);
        EXPECT_FALSE(run.failed()) << run.error();
        // EXPECT_FALSE records the failure but does not leave the function, so a failed run must
        // be turned away here before it is stepped. The empty name also fails the caller's
        // comparison with a scene.
        if (run.failed()) return "";
        // Each line is copied into a string of its own, since the view need not outlive the call.
        // Lines pile up over several runs of one test until the test clears them.
        run.engine().log().setHandler(
            [this](LogLevel, std::string_view l) { lines.emplace_back(l); });
        // The condition does the work: each call runs one frame, and false ends the run.
        while (run.frame()) {
        }
        if (money) *money = Characteristics::GetMoney();
        return run.engine().activeSceneName();
    }
    // Compares whole lines, so a text that is only part of a longer line does not count.
    bool logged(std::string_view what) const {
        for (auto& l : lines)
            if (l == what) return true;
        return false;
    }
};

TEST_F(GameRunTest, FirstLaunchSeedsOnceAndTheMenuIsReached) {
    int money = 0;
    EXPECT_EQ(play(headless(3), &money), "MainMenu");
    EXPECT_TRUE(logged("first launch"));
    EXPECT_EQ(money, 200);
    EXPECT_TRUE(StartScene::fromStartScene) << "nothing in the menu clears it yet";

    // Without this the first run's "first launch" would still be found and the check below would
    // fail.
    lines.clear();
    EXPECT_EQ(play(headless(3), &money), "MainMenu");
    EXPECT_FALSE(logged("first launch")) << "the same profile is not seeded again";
    EXPECT_EQ(money, 200);
}

TEST_F(GameRunTest, LogLinesOfAStartAndAMatchSayWhatTheyAre) {
    // Long enough for the start-up and the hangar's 90 second match, so lines of both are
    // collected.
    Options o = headless(100);
    o.scene = "hangar";
    o.autoplay = true;
    ::testing::internal::CaptureStdout();
    play(o);
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(logged("words: device language English uses the word table EN"));
    EXPECT_TRUE(logged("words: language set to EN"));
    // Keeps the loop below from passing on an empty or nearly empty log.
    ASSERT_GT(lines.size(), 5u);
    for (const std::string& line : lines) // words first, not a bare value or sum
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(line.front())) &&
                    line.find(' ') != std::string::npos)
            << line;
}

// Reads the start screen's percent label after the routines of every frame, as drawn.
struct PercentProbe : Component {
    // Belongs to the test. It must be set before the first frame, because lateUpdate uses it
    // without a null check.
    std::vector<std::string>* seen = nullptr;
    void lateUpdate() override {
        // The probe lives on in later scenes, so it has to stop reading once the start screen is
        // gone.
        if (engine().activeSceneName() != "Start") return;
        if (GameObject* p = engine().find("UI Root/Percent"))
            if (Label* l = p->getComponent<Label>()) seen->push_back(l->text());
    }
};

TEST_F(GameRunTest, ProgressShowsOnTheStartScreenBeforeTheMenu) {
    GameRun run(headless(0));
    ASSERT_FALSE(run.failed()) << run.error();
    std::vector<std::string> percents;
    // In the persistent scene the probe survives the change of scene. It is added before the first
    // frame, so the first text it stores is the first one shown.
    run.engine().persistentScene().createObject("probe").addComponent<PercentProbe>().seen =
        &percents;
    // The limit of 120 frames turns a stuck load into a failed check below instead of an endless
    // loop.
    for (int i = 0; i < 120 && run.engine().activeSceneName() != "MainMenu"; ++i)
        run.frame();
    EXPECT_EQ(run.engine().activeSceneName(), "MainMenu");
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.front(), "0%");
    // One text is stored per frame, so the same percentage may repeat; the search asks only that
    // 50% was shown at some point.
    EXPECT_NE(std::find(percents.begin(), percents.end(), "50%"), percents.end())
        << "the menu loads in two steps: half way is shown";
}

TEST_F(GameRunTest, ASceneNamedOnTheCommandLineFollowsTheStartUp) {
    Options o = headless(0);
    o.scene = "hangar";
    GameRun run(o);
    ASSERT_FALSE(run.failed()) << run.error();
    run.engine().log().setHandler([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
    // One frame is enough to show that the start screen comes first even when another scene is
    // named.
    run.frame();
    EXPECT_EQ(run.engine().activeSceneName(), "Start");
    for (int i = 0; i < 120 && run.engine().activeSceneName() != "hangar"; ++i)
        run.frame();
    EXPECT_EQ(run.engine().activeSceneName(), "hangar");
    EXPECT_TRUE(logged("first launch")) << "the profile is seeded on the way";
    EXPECT_EQ(Characteristics::characteristic.size(), 11u);
}

TEST_F(GameRunTest, AnArenaNamedOnTheCommandLineIsPlayedByItsOwnRules) {
    Options o = headless(8);
    o.scene = "docks";
    GameRun run(o);
    ASSERT_FALSE(run.failed()) << run.error();
    while (run.frame()) {
    }
    ASSERT_EQ(run.engine().activeSceneName(), "docks");
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::activeLevel), 3);
    ASSERT_NE(Timer::Instance.get(), nullptr);
    // Five minutes are 300 s and the whole run lasts 8 s, so about 292 must be left even if the
    // match began at once.
    EXPECT_GT(Timer::Instance->timerValue, 290) << "the docks' five minutes, not the hangar's 90 s";
}

TEST_F(GameRunTest, AnAutoplayedMatchPrintsWhatTheResultWindowShows) {
    Options o = headless(100);
    o.scene = "hangar";
    o.autoplay = true;
    ::testing::internal::CaptureStdout();
    int money = 0;
    EXPECT_EQ(play(o, &money), "hangar");
    const std::string out = ::testing::internal::GetCapturedStdout();

    // When the report is absent, find gives npos, and substr would throw on it. The clamp to
    // out.size() yields an empty text instead, and the check of moneyWord then fails with the
    // whole output shown.
    std::istringstream report(out.substr(std::min(out.size(), out.find("match over in hangar: "))));
    std::string title, kills, deaths, bonus, total;
    std::getline(report, title);
    // Each name is read twice on purpose: the first read takes the row's label and the second
    // overwrites it with the value, so "kills 3/10" would leave "3/10". This relies on labels of a
    // single word.
    report >> kills >> kills >> deaths >> deaths >> bonus >> bonus >> total >> total;
    std::string moneyWord, arrow;
    int before = -1, after = -1;
    report >> moneyWord >> before >> arrow >> after;
    // Shows that the reads above stayed in step with the rows; the numbers taken from the report
    // are used only after it.
    ASSERT_EQ(moneyWord, "money") << out;
    // Either title is accepted, because the test checks the report and not how well the autopilot
    // plays.
    EXPECT_TRUE(title.ends_with(": Game over") || title.ends_with(": Level complete!")) << title;
    EXPECT_TRUE(kills.ends_with("/10")) << kills;
    EXPECT_EQ(before, Characteristics::startMoney);
    EXPECT_EQ(after - before, std::stoi(total)) << "the reward is what was paid";
    EXPECT_EQ(after, money);
    EXPECT_EQ(std::stoi(total), Characteristics::moneyForEndRace + std::stoi(bonus));
    // Searches again from one character past the first match, so npos means there is no second
    // report.
    EXPECT_EQ(out.find("match over", out.find("match over") + 1), std::string::npos) << "once";
}

TEST_F(GameRunTest, TheResultWindowRestartsTheArenaAndLeadsBackToTheGarage) {
    Options o = headless(0);
    o.scene = "hangar";
    o.autoplay = true;
    ::testing::internal::CaptureStdout();
    GameRun run(o);
    ASSERT_FALSE(run.failed()) << run.error();
    Engine& e = run.engine();
    auto& feed = e.addService(std::make_unique<test::InputFeeder>(*e.service<Input>()));
    // Counts 60 frames to the second, so frames(3) runs 180 of them.
    auto frames = [&run](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            run.frame();
    };
    // Looks for the end of the match once per simulated second, for at most 600 seconds. A failed
    // ASSERT in a lambda leaves only the lambda, not the test.
    auto playToTheEnd = [&] {
        for (int i = 0; i < 600 && !OverGame::isOverGame; ++i)
            frames(1);
        ASSERT_TRUE(OverGame::isOverGame);
        EXPECT_EQ(e.activeSceneName(), "hangar");
        frames(3); // the window's rows and buttons fade in
    };
    // A click on one of the window's buttons, where a player sees it.
    auto click = [&](const char* button) {
        GameObject* b = OverGame::Instance->btnsWidget->findChild(button);
        ASSERT_NE(b, nullptr);
        const UIRoot* ui = e.activeScene()->findObjectOfType<UIRoot>();
        ASSERT_NE(ui, nullptr);
        const Vec2 at(ui->camera()->worldToScreenPoint(b->position()));
        // The press and the release go into separate frames, so the interface sees the finger down
        // before it is lifted. The point is captured by value because the function is handed over
        // to be called later.
        feed.next([at](Input& in) { in.touchDown(0, at); });
        run.frame();
        feed.next([at](Input& in) { in.touchUp(0, at); });
        run.frame();
    };
    // Only the fixed part of the pay. The bonus differs from match to match and is read from the
    // window after each one.
    const int reward = Characteristics::moneyForEndRace;

    playToTheEnd();
    const int afterFirst = Characteristics::GetMoney();
    EXPECT_EQ(afterFirst, Characteristics::startMoney + reward + OverGame::Instance->moneyBonus);
    click("restart");
    // The scene's name alone would end this loop at once, since the finished match is also in
    // "hangar". Waiting for isOverGame to clear as well makes sure the new match has replaced it.
    for (int i = 0; i < 600 && (e.activeSceneName() != "hangar" || OverGame::isOverGame); ++i)
        run.frame();
    ASSERT_EQ(e.activeSceneName(), "hangar");
    frames(1);
    EXPECT_FALSE(OverGame::isOverGame) << "a fresh match";
    ASSERT_NE(Timer::Instance.get(), nullptr);
    // Near the full 90 s after one second of play, so the clock has started over and not run on.
    EXPECT_GT(Timer::Instance->timerValue, 85);

    playToTheEnd();
    const int afterSecond = Characteristics::GetMoney();
    // Built on the first match's balance, so a reward that is lost or paid twice shows up here.
    EXPECT_EQ(afterSecond, afterFirst + reward + OverGame::Instance->moneyBonus);
    click("menu");
    for (int i = 0; i < 600 && e.activeSceneName() != "MainMenu"; ++i)
        run.frame();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(e.activeSceneName(), "MainMenu");
    EXPECT_FALSE(OverGame::isOverGame);
    EXPECT_EQ(Characteristics::GetMoney(), afterSecond) << "kept, and each match paid once";
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::activeLevel), 0);
}

// The garage showed car 5 ("Buffalo": speed 5, handling 2, armour 2) when the program last
// ran; the next start goes straight into an arena, and the car on the track is that car with
// its own statistics, not car 0's (speed 3: top speed 150).
TEST_F(GameRunTest, AnArenaReachedAtStartUpFitsTheGaragesCurrentCar) {
    {
        // The first run has a block of its own, so it is destroyed before the second one opens the
        // same profile.
        GameRun first(headless(0));
        ASSERT_FALSE(first.failed()) << first.error();
        for (int i = 0; i < 600 && first.engine().activeSceneName() != "MainMenu"; ++i)
            first.frame();
        ASSERT_EQ(first.engine().activeSceneName(), "MainMenu");
        Prefs::SetIntPrefs(Prefs::currentCar, 5);
        first.frame();
    }
    Options o = headless(0);
    o.scene = "hangar";
    GameRun run(o);
    ASSERT_FALSE(run.failed()) << run.error();
    // Main3D::Instance may be null until the arena is up, so it is tested before its playerCar.
    for (int i = 0; i < 600 && !(Main3D::Instance && Main3D::Instance->playerCar); ++i)
        run.frame();
    ASSERT_EQ(run.engine().activeSceneName(), "hangar");
    GameObject& car = *Main3D::Instance->playerCar.get();
    EXPECT_EQ(car.name(), Characteristics::nameCar[5]);
    const auto& loadout = *car.getComponent<CarCharacteristics>();
    EXPECT_EQ(loadout.speed, 5);
    EXPECT_EQ(loadout.handing, 2);
    // `armor` holds hit points by now, not the level: level 2 gives 2 * 200 + 1000 = 1400.
    EXPECT_EQ(loadout.armor, 2 * 200 + 1000);
    const auto& controller = *car.getComponent<CarController>();
    // Two speed levels above car 0's 3, and 20 above its top speed of 150.
    EXPECT_EQ(controller.maxSpeed(), 170);
    EXPECT_FLOAT_EQ(controller.steeringHelp(), 0.2f);
}

TEST_F(GameRunTest, TheResultWindowDrawsCjkWordsInTheFaceOfTheirLanguage) {
    const std::map<std::string, std::string> faceOf = {
        {"JA", "Noto Sans CJK JP"}, {"ZH", "Noto Sans CJK SC"}, {"KO", "Noto Sans CJK KR"}};
    // Every language gets a new GameRun on the same profile path; the language comes from the
    // options.
    for (const auto& [code, family] : faceOf) {
        Options o = headless(0);
        o.language = code;
        o.scene = "hangar";
        o.autoplay = true;
        ::testing::internal::CaptureStdout();
        GameRun run(o);
        ASSERT_FALSE(run.failed()) << run.error();
        // At most 200 simulated seconds, well over twice the length of a hangar match.
        for (int i = 0; i < 200 * 60 && !OverGame::isOverGame; ++i)
            run.frame();
        for (int i = 0; i < 3 * 60; ++i) // the window's rows fade in
            run.frame();
        ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(OverGame::isOverGame) << code;
        UiModule& ui = *run.engine().service<UiModule>();
        const OverGame& window = *OverGame::Instance;
        for (const Ref<Label>* l :
             {&window.titleLabel, &window.killInfoLabel, &window.deathInfoLabel,
              &window.bonusInfoLabel, &window.totalInfoLabel}) {
            const Label& label = *l->get();
            // A label without glyphs would let the loop below pass without checking anything.
            ASSERT_FALSE(label.layout().glyphs.empty()) << code << " " << label.text();
            for (const TextGlyph& g : label.layout().glyphs) {
                if (g.max.x <= g.min.x) continue; // a space
                EXPECT_EQ(test::familyOf(ui, g), family) << code << " " << label.text();
                // The right family is not enough: a glyph whose box holds no drawn pixels would be
                // invisible on screen.
                EXPECT_GT(test::inkInsideTheBox(ui, g), 0) << code << " " << label.text();
            }
        }
    }
}

TEST_F(GameRunTest, UnusableProfilePathFailsWithStatusTwo) {
    // A plain file stands where the profile's folder would have to be, so nothing can be created
    // below it. The temporary stream closes the file at the end of the statement.
    std::ofstream(dir / "file") << "not a folder";
    Options o = headless(1);
    o.profilePath = (dir / "file" / "profile.db").string();
    GameRun run(o);
    ASSERT_TRUE(run.failed());
    EXPECT_EQ(*run.failed(), 2);
    EXPECT_NE(run.error().find("profile"), std::string::npos);
}

TEST_F(GameRunTest, CorruptProfileIsMovedAsideAndAFreshOneStarts) {
    // 8192 copies of one byte: a file that exists and has a plausible size but no valid database
    // content.
    std::ofstream(dir / "profile.db", std::ios::binary) << std::string(8192, '\x5a');
    int money = 0;
    EXPECT_EQ(play(headless(2), &money), "MainMenu");
    EXPECT_TRUE(logged("first launch"));
    EXPECT_EQ(money, 200);
    int movedAside = 0;
    // A match at position 0 means that the name starts with the prefix, so the fresh profile.db is
    // not counted.
    for (auto& e : fs::directory_iterator(dir))
        movedAside += e.path().filename().string().find("profile.db.corrupt-") == 0;
    EXPECT_EQ(movedAside, 1);
}

TEST_F(GameRunTest, DriveModeRunsAnArenaWithBotsAndRefusesUnknownArenas) {
    Options o = headless(12);
    o.drive = "docks";
    o.bots = 2;
    o.car = 5;
    o.autoplay = true;
    ::testing::internal::CaptureStdout();
    {
        // The run ends with this block, so whatever it prints while closing down is also in the
        // captured text checked below.
        GameRun run(o);
        ASSERT_FALSE(run.failed()) << run.error();
        while (run.frame()) {
        }
        ASSERT_EQ(run.engine().activeSceneName(), "docks");
        const Main3D& m = *Main3D::Instance;
        GameObject& car = *m.playerCar.get();
        EXPECT_EQ(car.name(), Characteristics::nameCar[5]);
        EXPECT_EQ(m.carsOnTrack.size(), 3u) << "the player and two bots";
        const auto* pilot = car.getComponent<Autopilot>();
        ASSERT_NE(pilot, nullptr) << "autoplay seats the battle's driver";
        EXPECT_NE(pilot->prey(), nullptr);
        EXPECT_GT(car.getComponent<CarController>()->speed(), 10.f);
        // The two checks belong together: the drive mode does set the active level, but the car it
        // was given is used without becoming the profile's current car.
        EXPECT_EQ(Prefs::GetIntPrefs(Prefs::activeLevel), 3) << "the docks' rules";
        EXPECT_EQ(Prefs::GetIntPrefs(Prefs::currentCar), 0) << "the garage's car is kept";
        EXPECT_FALSE(OverGame::isOverGame);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "no match report";
    o.drive = "Moon";
    // value_or(0) makes a run that did not fail compare as 0, so the check fails cleanly instead
    // of reading an empty optional.
    EXPECT_EQ(GameRun(o).failed().value_or(0), 2);
}

TEST_F(GameRunTest, UnknownSceneOrLanguageFailsWithStatusTwo) {
    Options o = headless(1);
    o.scene = "Atlantis";
    GameRun atlantis(o);
    EXPECT_EQ(atlantis.failed().value_or(0), 2);
    // The names are in byte order, which puts capitals before small letters: "docks" and "hangar"
    // follow "Start".
    EXPECT_EQ(atlantis.error(), "no scene named 'Atlantis' (City, Desert, LoadingScene, MainMenu, "
                                "Parking, Start, docks, hangar)")
        << "the names it knows";
    // Starts from fresh options, so the bad language is the only thing that can make this run
    // fail.
    o = headless(1);
    o.language = "XX";
    EXPECT_EQ(GameRun(o).failed().value_or(0), 2);
}

} // namespace
} // namespace wa
