// The start-up screen stays up for a moment of real time once its first frame has been
// drawn, however the frames are paced, and the program still reaches the menu in well
// under a second of simulated time.
#include "shell/StartScene.h"
#include "app/GameRun.h"
#include "scenes/RunStatics.h"

#include "platform/store/TempDir.h"
#include "profile/ProfileFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace wa::test {
namespace {

class StartSceneTest : public ProfileFixture {
protected:
    StartSceneTest() {
        StartScene::nextScene = "Next";
        h.engine.registerScene("Next", [](Scene&) {});
        h.engine.registerScene(
            "Start", [](Scene& s) { s.createObject("StartScene").addComponent<StartScene>(); });
    }
    ~StartSceneTest() override { resetRunStatics(); }

    // Real seconds from the moment the start screen's first frame is on the screen (the
    // second frame begins) to its last frame, with the first frame taking `firstDraw`
    // seconds to draw and every later one `dt`.
    double shownFor(double firstDraw, double dt) {
        h.engine.loadScene("Start");
        h.step(dt); // switched to at the end of this frame
        EXPECT_EQ(h.engine.activeSceneName(), "Start");
        h.step(dt); // the start screen's first frame
        h.step(firstDraw);
        const double seen = h.clock.now();
        double last = seen;
        for (int f = 0; f < 2000 && h.engine.activeSceneName() == "Start"; ++f) {
            h.step(dt); // drawn before the switch at its end
            last = h.clock.now();
        }
        EXPECT_EQ(h.engine.activeSceneName(), "Next");
        return last - seen;
    }
};

TEST_F(StartSceneTest, StaysUpForItsRealTimeWhateverTheFramePacing) {
    struct Case {
        const char* what;
        double firstDraw, dt; // seconds
    };
    const Case cases[] = {
        {"60 frames a second", 1.0 / 60, 1.0 / 60},
        {"4 frames a second", 0.25, 0.25},
        {"a first frame that takes 2 s to draw", 2.0, 1.0 / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double shown = shownFor(c.firstDraw, c.dt);
        EXPECT_GE(shown, StartScene::kShownFor - 1e-6);
        // Then the load's own short wait and its one step: a few frames more at most.
        EXPECT_LE(shown, StartScene::kShownFor + 0.1 + 3 * c.dt + 1e-6);
    }
}

TEST(StartSceneInTheProgram, TheRealStartScreenHoldsAndTheMenuFollowsSoon) {
    TempDir dir;
    setenv("XDG_STATE_HOME", dir.path().c_str(), 1); // the log file goes here, not to $HOME
    Options o;
    o.headless = true;
    o.seed = 7;
    o.language = "EN";
    o.profilePath = (dir.path() / "profile.db").string();
    GameRun run(o);
    ASSERT_FALSE(run.failed()) << run.error();
    Engine& e = run.engine();
    double first = -1, last = -1; // real seconds of the start screen's first and last frames
    for (int i = 0; i < 600 && e.activeSceneName() != "MainMenu"; ++i) {
        const bool start = e.activeSceneName() == "Start";
        run.frame();
        if (!start) continue;
        last = e.time().realtimeSinceStartup();
        if (first < 0) first = last;
    }
    ASSERT_EQ(e.activeSceneName(), "MainMenu");
    EXPECT_GE(last - first, StartScene::kShownFor);
    EXPECT_LT(e.time().realtimeSinceStartup(), 1.0) << "simulated seconds to the menu";
}

} // namespace
} // namespace wa::test
