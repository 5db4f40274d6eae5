// Hook: the newest held value is in force, dropping a token takes back only its own value,
// and with nothing held the default is back.
#include "platform/core/Hook.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace wa::test {
namespace {

TEST(HookTest, DroppingATokenBringsBackWhatWasInForceBeforeIt) {
    Hook<float> brake{1.f};
    EXPECT_EQ(brake.get(), 1.f);
    EXPECT_FALSE(brake);

    std::optional<HookToken> battle{brake.install(2.f)};
    std::optional<HookToken> drive{brake.install(3.f)};
    EXPECT_EQ(brake.get(), 3.f) << "the newest install is in force";
    drive.reset();
    EXPECT_EQ(brake.get(), 2.f) << "dropping the newest restores the one before";
    battle.reset();
    EXPECT_EQ(brake.get(), 1.f) << "nothing held: the default";
    EXPECT_FALSE(brake);
}

TEST(HookTest, DroppingAnOlderTokenLeavesTheNewestInForce) {
    Hook<std::function<int()>> rule;
    HookToken older = rule.install([] { return 1; });
    HookToken newer = rule.install([] { return 2; });
    older.reset();
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule(), 2);
    EXPECT_EQ(rule.installed(), 1u);
    newer.reset();
    EXPECT_FALSE(rule);
}

TEST(HookTest, AMovedTokenKeepsTheRuleAndDropsItOnce) {
    Hook<int> h{0};
    HookToken first = h.install(1);
    HookToken moved = std::move(first);
    first.reset(); // the moved-from token holds nothing: this takes nothing back
    EXPECT_EQ(h.get(), 1);
    EXPECT_TRUE(moved.held());

    HookToken other = h.install(2);
    moved = std::move(other); // assigning drops the value it held before
    EXPECT_EQ(h.get(), 2);
    EXPECT_EQ(h.installed(), 1u);
    moved.reset();
    EXPECT_EQ(h.get(), 0);
}

TEST(HookTest, ATokenMayOutliveItsHook) {
    HookToken token;
    {
        auto h = std::make_unique<Hook<int>>(0);
        token = h->install(5);
        EXPECT_TRUE(token.held());
    }
    EXPECT_FALSE(token.held());
    token.reset(); // nothing to take back, and nothing to crash on
}

} // namespace
} // namespace wa::test
