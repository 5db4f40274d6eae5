/*
 * Checks price texts against a table: a nonzero amount carries exactly three spaces, empty leading
 * groups included, so 1500 gets two in front and one inside, while zero stands bare.
 */
#include "garage/ConvertString.h"

#include <gtest/gtest.h>

#include <climits>

namespace wa {
namespace {

TEST(ConvertStringTest, GroupsDigitsWithTheFixedSeparators) {
    const struct {
        int amount;
        const char* text;
    } cases[] = {
        {0, "0"},
        {5, "   5"},
        {200, "   200"},
        {1500, "  1 500"},
        {999999, "  999 999"},
        {10000000, " 10 000 000"},
        {2000000000, "2 000 000 000"},
        {-200, "-   200"},
        {INT_MIN, "-2 147 483 648"},
    };
    for (const auto& c : cases) EXPECT_EQ(ConvertString::FormatPrice(c.amount), c.text) << c.amount;
}

} // namespace
} // namespace wa
