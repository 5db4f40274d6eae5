// A steady battle frame allocates nothing: the bots drive and pick targets, the clock ticks,
// the bars follow the bots. Counted through the global operator new of this test program.
#include "BattleFixture.h"

#include <cstdlib>
#include <new>

namespace {
long gAllocations = 0;
bool gCounting = false;
} // namespace

// The replacement pairs malloc with free; the compiler cannot see that new came from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (gCounting) ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
// The nothrow forms too, so every new of the program pairs with the free below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (gCounting) ++gAllocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace wa::test {
namespace {

using SteadyBattleFrameTest = BattleFixture;

TEST_F(SteadyBattleFrameTest, ThreeSecondsOfBattleAllocateNothing) {
    loadArena(0);
    h.run(14); // engines started, bars made, every clock digit drawn once, lists grown
    gAllocations = 0;
    gCounting = true;
    h.run(3);
    gCounting = false;
    EXPECT_EQ(gAllocations, 0);
}

} // namespace
} // namespace wa::test
