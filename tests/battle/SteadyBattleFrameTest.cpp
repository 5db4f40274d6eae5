// A steady battle frame allocates nothing: the bots drive and pick targets, the clock ticks,
// the bars follow the bots. Counted through the global operator new of this test program.
#include "BattleFixture.h"
#include "support/HeapCounter.h"

namespace wa::test {
namespace {

using SteadyBattleFrameTest = BattleFixture;

TEST_F(SteadyBattleFrameTest, ThreeSecondsOfBattleAllocateNothing) {
    loadArena(0);
    h.run(14); // engines started, bars made, every clock digit drawn once, lists grown
    const long before = heapAllocations();
    h.run(3);
    EXPECT_EQ(heapAllocations() - before, 0);
}

} // namespace
} // namespace wa::test
