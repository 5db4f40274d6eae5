// The whole frame, phase by phase: a counting module that fills every hook, a second that
// fills only two, and a counting component with a routine, journalled over real frames.
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wa {
namespace {

using Journal = std::vector<std::string>;

// Leaves one entry for each hook it overrides, so a phase that is skipped, repeated or moved
// changes the journal.
struct EveryPhase : EngineModule {
    explicit EveryPhase(Journal& j) : j(j) {}
    Journal& j;
    void frameBegin() override { j.push_back("frameBegin"); }
    void gatherInput() override { j.push_back("input"); }
    void particles() override { j.push_back("particles"); }
    void tweens() override { j.push_back("tweens"); }
    void uiEvents() override { j.push_back("uiEvents"); }
    void visibility() override { j.push_back("visibility"); }
    void render3D() override { j.push_back("render3D"); }
    void hud() override { j.push_back("hud"); }
    void guiBegin() override { j.push_back("guiBegin"); }
    void gui() override { j.push_back("gui"); }
    void commit() override { j.push_back("commit"); }
    void present() override { j.push_back("present"); }
};

// Added after EveryPhase, so its entries must follow that module's in the phases they share. The
// hooks it leaves out must add nothing.
struct CommitsOnly : EngineModule {
    explicit CommitsOnly(Journal& j) : j(j) {}
    Journal& j;
    void gatherInput() override { j.push_back("second:input"); }
    void commit() override { j.push_back("second:commit"); }
};

struct Counting : Component {
    // Set by the test right after addComponent; that is early enough because start, the first call
    // to use it, waits for the next frame.
    Journal* j = nullptr;
    void start() override {
        j->push_back("c:start");
        startRoutine(tick());
    }
    Routine tick() {
        for (;;) {
            // The wait comes before the first entry, so the frame that runs start has no c:routine
            // yet.
            co_await nextFrame();
            j->push_back("c:routine");
        }
    }
    void fixedUpdate() override { j->push_back("c:fixed"); }
    void update() override { j->push_back("c:update"); }
    void lateUpdate() override { j->push_back("c:late"); }
    void onGui() override { j->push_back("c:onGui"); }
    void onDestroy() override { j->push_back("c:destroy"); }
};

TEST(FrameOrder, EveryPhaseRunsOnceAFrameInTheWrittenOrder) {
    Journal j; // outlives the engine, whose teardown still calls the component
    VirtualClock clock;
    Engine engine(clock);
    engine.addService(std::make_unique<EveryPhase>(j));
    engine.addService(std::make_unique<CommitsOnly>(j));
    engine.registerScene("test", [](Scene&) {});
    engine.loadScene("test");
    // The scene is taken from the engine only after this frame, which carries out the load.
    engine.frame();
    GameObject& o = engine.activeScene()->createObject("o");
    o.addComponent<Counting>().j = &j;

    // Drops the entries that the modules made during the loading frame.
    j.clear();
    clock.advance(0.02); // one physics step owed
    engine.frame();
    // The component is new, so start comes once, ahead of the physics step. Its onGui call falls
    // between the modules' guiBegin and gui.
    const Journal first = {"frameBegin", "input",    "second:input",  "c:start",  "c:fixed",
                           "c:update",   "c:late",   "particles",     "tweens",   "uiEvents",
                           "visibility", "render3D", "hud",           "guiBegin", "c:onGui",
                           "gui",        "commit",   "second:commit", "present"};
    EXPECT_EQ(j, first);

    // A steady frame: the routine resumes after update; destruction comes before the commit.
    j.clear();
    // Only marks the object: it still gets every call of the coming frame, and c:destroy follows
    // after gui.
    engine.activeScene()->destroy(o);
    clock.advance(0.02);
    engine.frame();
    // Compared with the first frame, c:start is gone, while c:routine and c:destroy are new.
    const Journal second = {"frameBegin", "input",     "second:input", "c:fixed",       "c:update",
                            "c:routine",  "c:late",    "particles",    "tweens",        "uiEvents",
                            "visibility", "render3D",  "hud",          "guiBegin",      "c:onGui",
                            "gui",        "c:destroy", "commit",       "second:commit", "present"};
    EXPECT_EQ(j, second);
}

} // namespace
} // namespace wa
