// A steady battle frame allocates nothing: the bots drive and pick targets, the clock ticks,
// the bars follow the bots, a car collects a health pickup. Counted through the global
// operator new of this test program.
#include "battle/HealthRecovery.h"

#include "BattleFixture.h"
#include "support/HeapCounter.h"

namespace wa::test {
namespace {

using SteadyBattleFrameTest = BattleFixture;

TEST_F(SteadyBattleFrameTest, ThreeSecondsOfBattleAllocateNothing) {
    loadArena(0);
    h.run(14); // engines started, bars made, every clock digit drawn once, lists grown
    auto* pickup = h.scene().findObjectOfType<HealthRecovery>();
    ASSERT_NE(pickup, nullptr) << "the first pickup appears after 10 s";
    int logged = 0; // the fixture's handler keeps copies of the lines; count them instead
    h.engine.log().setHandler([&logged](LogLevel, std::string_view) { ++logged; });

    const long before = heapAllocations();
    player().setPosition(pickup->gameObject().position() - Vec3(0, 0.5f, 0));
    h.run(3);
    EXPECT_EQ(heapAllocations() - before, 0);
    EXPECT_EQ(h.scene().findObjectOfType<HealthRecovery>(), nullptr) << "collected";
    EXPECT_GT(logged, 0);
}

} // namespace
} // namespace wa::test
