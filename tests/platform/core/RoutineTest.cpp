/*
 * Tests component routines that wait on time, frames or conditions, and also a notification list,
 * a random source and a stopwatch. The routine tests share a stepped engine and one component
 * whose routines append a string to a list as they pass a point. A test starts routines, advances
 * the engine, then reads that list or the engine's count of live routines.
 */
#include "EngineHarness.h"
#include "platform/core/Notification.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace wa {
namespace {

struct Waiter : Component {
    std::vector<std::string> marks;
    bool ready = false;
    Routine scaled(float s) {
        co_await waitSeconds(s);
        marks.push_back("scaled");
    }
    Routine real(float s) {
        co_await waitRealSeconds(s);
        marks.push_back("real");
    }
    Routine frames(int n) {
        for (int i = 0; i < n; ++i)
            co_await nextFrame();
        marks.push_back("frames");
    }
    Routine until() {
        co_await waitUntil([this] { return ready; });
        marks.push_back("until");
    }
    Routine child() {
        marks.push_back("child-begin");
        co_await waitSeconds(0.5f);
        marks.push_back("child-end");
    }
    Routine parent() {
        co_await child();
        marks.push_back("parent");
    }
    Routine throws() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
};

struct RoutineTest : ::testing::Test {
    test::EngineHarness h;
    Waiter& w = h.scene().createObject("w").addComponent<Waiter>();
    void SetUp() override { h.step(); }
    bool has(const char* m) const {
        return std::find(w.marks.begin(), w.marks.end(), m) != w.marks.end();
    }
};

TEST_F(RoutineTest, ScaledWaitsHaltAtTimeScaleZeroRealWaitsDoNot) {
    w.startRoutine(w.scaled(1.f));
    w.startRoutine(w.real(1.f));
    h.engine.time().setTimeScale(0);
    // None of these two seconds counts for the scaled wait, which still has its whole second to
    // go: 0.9 s at normal scale is too early, 0.9 + 0.2 = 1.1 s is enough.
    h.run(2.0);
    EXPECT_FALSE(has("scaled"));
    EXPECT_TRUE(has("real"));
    h.engine.time().setTimeScale(1);
    h.run(0.9);
    EXPECT_FALSE(has("scaled"));
    h.run(0.2);
    EXPECT_TRUE(has("scaled"));
}

TEST_F(RoutineTest, TimeScaleOneWaitsMatchTheClock) {
    w.startRoutine(w.scaled(0.5f));
    h.run(0.45, 0.05);
    EXPECT_FALSE(has("scaled"));
    h.run(0.1, 0.05);
    EXPECT_TRUE(has("scaled"));
}

TEST_F(RoutineTest, FrameAndConditionWaits) {
    // Starting it already reaches the first wait, so steps one and two only move it to the second
    // and third waits, and step three leaves the loop and adds the mark.
    w.startRoutine(w.frames(3));
    w.startRoutine(w.until());
    h.step();
    h.step();
    EXPECT_FALSE(has("frames"));
    h.step();
    EXPECT_TRUE(has("frames"));
    EXPECT_FALSE(has("until"));
    w.ready = true;
    h.step();
    EXPECT_TRUE(has("until"));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeParentContinues) {
    w.startRoutine(w.parent());
    EXPECT_EQ(w.marks, (std::vector<std::string>{"child-begin"}))
        << "runs at once to its first wait";
    h.run(0.6);
    EXPECT_EQ(w.marks, (std::vector<std::string>{"child-begin", "child-end", "parent"}));
    EXPECT_EQ(h.engine.routines().count(), 0u);
}

TEST_F(RoutineTest, SwitchingOffOrDestroyingTheOwnerEndsItsRoutines) {
    w.startRoutine(w.parent());
    w.startRoutine(w.scaled(0.1f));
    // The parent and the child it awaits count as one routine, so this is 2 and not 3.
    EXPECT_EQ(h.engine.routines().count(), 2u);
    // Ends both routines at once, with no step needed; the run that follows outlasts both waits to
    // show that nothing resumes.
    w.setEnabled(false);
    EXPECT_EQ(h.engine.routines().count(), 0u);
    h.run(1.0);
    EXPECT_EQ(w.marks, (std::vector<std::string>{"child-begin"}));

    w.setEnabled(true);
    w.startRoutine(w.scaled(0.1f));
    h.scene().destroy(w.gameObject());
    h.run(0.5);
    EXPECT_EQ(h.engine.routines().count(), 0u);
}

TEST_F(RoutineTest, StopByIdAndThrowingRoutineEndsWithLogLine) {
    std::vector<std::string> errors;
    h.engine.log().setHandler([&](LogLevel l, std::string_view s) {
        if (l == LogLevel::Error) errors.emplace_back(s);
    });
    RoutineId id = w.startRoutine(w.scaled(0.2f));
    EXPECT_TRUE(w.routineRunning(id));
    w.stopRoutine(id);
    EXPECT_FALSE(w.routineRunning(id));
    w.startRoutine(w.throws());
    // Runs past the stopped routine's 0.2 s wait, so a missing mark means that the stop took
    // effect.
    h.run(0.5);
    EXPECT_FALSE(has("scaled"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(h.engine.routines().count(), 0u);
}

TEST(NotificationTest, RemovingAndAddingWhileRaisingIsSafe) {
    Notification<int> n;
    std::vector<int> calls;
    n.raise(1); // no handlers: nothing happens
    // Declared ahead of the first handler, which captures it by reference and reads the id
    // assigned further down.
    Notification<int>::Id second = 0;
    n.add([&](int v) {
        calls.push_back(v);
        n.remove(second);                                // remove a later handler mid-raise
        n.add([&](int x) { calls.push_back(100 + x); }); // joins from the next raise on
    });
    second = n.add([&](int v) { calls.push_back(-v); });
    n.raise(7);
    EXPECT_EQ(calls, (std::vector<int>{7}));
    calls.clear();
    // The first handler gives 8 and the one it added during the previous raise gives 108. It also
    // adds another, so three remain: itself and two added ones.
    n.raise(8);
    EXPECT_EQ(calls, (std::vector<int>{8, 108}));
    EXPECT_EQ(n.count(), 3u);
}

TEST(RandomTest, BoundsAreHonoured) {
    Random r(42);
    bool sawLo = false, sawHi = false;
    // Range checks alone would pass if an end value never came up, so the flags also require both
    // 1 and 3 to be drawn.
    for (int i = 0; i < 2000; ++i) {
        const int v = r.rangeInclusive(1, 3);
        ASSERT_TRUE(v >= 1 && v <= 3);
        sawLo |= v == 1;
        sawHi |= v == 3;
        const int e = r.rangeExclusive(0, 3);
        ASSERT_TRUE(e >= 0 && e < 3);
        const float f = r.rangeClosed(0.1f, 0.7f);
        ASSERT_TRUE(f >= 0.1f && f <= 0.7f);
    }
    EXPECT_TRUE(sawLo && sawHi);
    Random a(7), b(7);
    EXPECT_EQ(a.rangeInclusive(0, 1000000), b.rangeInclusive(0, 1000000)) << "seedable";
}

TEST(StopwatchTest, CountsOnlyWhileRunning) {
    VirtualClock c;
    Stopwatch s(c);
    s.start();
    c.advance(2);
    s.stop();
    c.advance(5);
    EXPECT_DOUBLE_EQ(s.elapsedSeconds(), 2);
    // Starting again resumes the total: the 5 seconds spent stopped are left out, giving 2 + 1 =
    // 3.
    s.start();
    c.advance(1);
    EXPECT_DOUBLE_EQ(s.elapsedSeconds(), 3);
    s.reset();
    EXPECT_DOUBLE_EQ(s.elapsedSeconds(), 0);
}

} // namespace
} // namespace wa
