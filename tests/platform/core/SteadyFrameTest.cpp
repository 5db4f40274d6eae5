// The engine's own frame allocates nothing once warm: frame and physics handlers, waiting
// routines and a destroy-after-delay list cost no heap allocation per frame.
#include "EngineHarness.h"
#include "support/HeapCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace wa {
namespace {

struct Busy : Component {
    float angle = 0;
    int ticks = 0;
    void fixedUpdate() override { ++ticks; }
    void update() override { angle += time().deltaTime(); }
    Routine blink() {
        for (;;) {
            co_await waitSeconds(0.25f);
            co_await nextFrame();
            co_await waitUntil([this] { return ticks % 2 == 0; });
        }
    }
    void start() override { startRoutine(blink()); }
};

TEST(SteadyFrameTest, AWarmEngineFrameAllocatesNothing) {
    test::EngineHarness h;
    for (int i = 0; i < 200; ++i)
        h.scene().createObject("o").addComponent<Busy>();
    h.run(1.0);
    const long before = test::heapAllocations();
    h.run(2.0);
    EXPECT_EQ(test::heapAllocations() - before, 0);

    // The counter does count what is allocated.
    const long quiet = test::heapAllocations();
    auto probe = std::make_unique<std::vector<int>>(8);
    EXPECT_GT(test::heapAllocations(), quiet);
}

TEST(SteadyFrameTest, SwitchingAndDestroyingObjectsAllocatesNothingOnceWarm) {
    test::EngineHarness h;
    GameObject& blinker = h.scene().createObject("blinker");
    h.scene().createObject("child", &blinker).addComponent<Busy>();
    std::vector<GameObject*> doomed;
    for (int i = 0; i < 40; ++i) {
        GameObject& o = h.scene().createObject("doomed");
        h.scene().createObject("part", &o).addComponent<Busy>();
        doomed.push_back(&o);
    }
    auto churn = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            blinker.setActive(i % 2 == 0);
            h.scene().destroy(*doomed.back());
            doomed.pop_back();
            h.step();
        }
    };
    churn(10); // buffers and free lists grow to their size
    const long before = test::heapAllocations();
    churn(20);
    EXPECT_EQ(test::heapAllocations() - before, 0);
}

} // namespace
} // namespace wa
