/*
 * Checks readJson and writeJson on two small structs whose fields are registered with
 * WA_JSON_FIELDS. Table holds a list of Row, so the tests reach nested objects, arrays and the
 * paths in error messages. Reading is all or nothing: on success the fields present in the text
 * are replaced and the others keep their value, while on failure the struct stays as it was.
 */
#include "platform/res/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace wa {
namespace {

struct Row {
    // Defaults other than zero and empty let a test tell a kept default from a field that was
    // cleared.
    int id = 7;
    std::string namePlayer = "none";
    int value = 0;
    bool player = false;
    bool operator==(const Row&) const = default;
};
// The member names serve as the JSON keys, so renaming a member changes the format.
WA_JSON_FIELDS(Row, id, namePlayer, value, player)

struct Table {
    std::vector<Row> playerList;
    float scale = 1.5f;
    std::uint8_t small = 3;
    std::int64_t big = 0;
    std::vector<std::string> tags;
    bool operator==(const Table&) const = default;
};
WA_JSON_FIELDS(Table, playerList, scale, small, big, tags)

TEST(Json, FillsFieldsByNameAndKeepsDefaultsOfAbsentOnes) {
    Table t;
    std::string error;
    ASSERT_TRUE(readJson(R"({"playerList": [
            {"id": 1, "namePlayer": "Ann", "value": 12, "player": true, "unknown": [1, {}]},
            {"namePlayer": "Bob"},
            {"id": 3, "value": null}
        ], "extra": {"deep": [1, 2, 3]}, "small": 200, "tags": ["a", "b"]})",
                         t, &error))
        << error;
    ASSERT_EQ(t.playerList.size(), 3u);
    EXPECT_EQ(t.playerList[0], (Row{1, "Ann", 12, true}));
    // Bob's row gives no id, so it starts from Row's own default of 7.
    EXPECT_EQ(t.playerList[1], (Row{7, "Bob", 0, false}));
    EXPECT_EQ(t.playerList[2], (Row{3, "none", 0, false})) << "null keeps the default";
    EXPECT_EQ(t.scale, 1.5f);
    EXPECT_EQ(t.small, 200);
    EXPECT_EQ(t.tags, (std::vector<std::string>{"a", "b"}));
}

TEST(Json, AnAbsentFieldKeepsWhatTheStructAlreadyHeld) {
    Table t;
    t.big = 42;
    t.playerList = {Row{1, "old", 5, false}};
    ASSERT_TRUE(readJson(R"({"scale": 2})", t));
    EXPECT_EQ(t.big, 42);
    EXPECT_EQ(t.playerList.size(), 1u);
    EXPECT_EQ(t.scale, 2.0f) << "an integer fills a float";
}

TEST(Json, RefusesBadInputWithAMessageAndLeavesTheStructAlone) {
    struct Case {
        const char* text;
        const char* inMessage; // part of the expected message
    };
    // A number without a fraction that fits 64 bits but not the field is "out of range", such as
    // 2147483648, one above the largest int. The 30-digit number exceeds 64 bits and is refused
    // like 3.5, as not an integer. For scale, 1e300 fits a double but not a float, while 1e400
    // does not even fit a double and gets a different message.
    const std::vector<Case> cases = {
        {"", "parse"},
        {"{", "parse"},
        {R"({"playerList": [)", "parse"},
        {R"({"scale": 1} trailing)", "parse"},
        {"nul", "parse"},
        {"\"\xff\xfe\"", "parse"}, // not UTF-8
        {"[]", "expected an object"},
        {R"({"playerList": {}})", "playerList: expected an array"},
        {R"({"playerList": [{"id": "7"}]})", "playerList[0].id: expected an integer"},
        {R"({"playerList": [{}, {"player": 1}]})", "playerList[1].player: expected true or false"},
        {R"({"playerList": [{"namePlayer": 5}]})", "playerList[0].namePlayer: expected a string"},
        {R"({"playerList": [{"id": 3.5}]})", "expected an integer"},
        {R"({"playerList": [{"id": 1e300}]})", "expected an integer"},
        {R"({"playerList": [{"id": 2147483648}]})", "out of range"},
        {R"({"playerList": [{"id": -2147483649}]})", "out of range"},
        {R"({"playerList": [{"id": 18446744073709551615}]})", "out of range"},
        {R"({"playerList": [{"id": 123456789012345678901234567890}]})", "expected an integer"},
        {R"({"small": 256})", "small: number out of range"},
        {R"({"small": -1})", "small: number out of range"},
        {R"({"scale": 1e300})", "scale: number out of range"},
        {R"({"scale": 1e400})", "overflow"},
        {R"({"tags": ["a", 1]})", "tags[1]: expected a string"},
    };
    // A value other than the default makes a struct that was reset, and not just one that was
    // partly filled, fail the comparison.
    Table untouched;
    untouched.big = 9;
    for (const auto& c : cases) {
        Table t = untouched;
        std::string error;
        EXPECT_FALSE(readJson(c.text, t, &error)) << c.text;
        EXPECT_NE(error.find(c.inMessage), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(t, untouched) << c.text;
    }
}

TEST(Json, NumbersAtTheEdgesOfTheirFieldsFit) {
    Table t;
    ASSERT_TRUE(readJson(R"({"playerList": [{"id": 2147483647}, {"id": -2147483648}],
                             "big": -9223372036854775808, "small": 255, "scale": -3e38})",
                         t));
    EXPECT_EQ(t.playerList[0].id, 2147483647);
    // Written as a subtraction because 2147483648 is too large for an int literal, and the minus
    // sign would apply only afterwards.
    EXPECT_EQ(t.playerList[1].id, -2147483647 - 1);
    EXPECT_EQ(t.big, INT64_MIN);
    EXPECT_EQ(t.small, 255);
    EXPECT_FLOAT_EQ(t.scale, -3e38f);
}

// The enclosing object is a level of its own: nested(2) gives {"extra": [[]]}, which is three
// deep.
std::string nested(int depth) {
    return "{\"extra\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST(Json, RefusesNestingBeyondTheLimitEvenInIgnoredMembers) {
    Table t;
    // These arrays and the object around them reach exactly kMaxJsonDepth; one more array goes
    // over it.
    EXPECT_TRUE(readJson(nested(kMaxJsonDepth - 1), t));
    std::string error;
    EXPECT_FALSE(readJson(nested(kMaxJsonDepth), t, &error));
    EXPECT_NE(error.find("nesting"), std::string::npos) << error;
    // Deep enough to exhaust the stack of a reader that recursed without a limit, first with
    // brackets left open, then in well-formed text.
    EXPECT_FALSE(readJson(std::string(200000, '['), t, &error));
    EXPECT_FALSE(readJson(nested(200000), t, &error));
}

TEST(Json, WrittenTextReadsBackTheSameStruct) {
    Table t;
    t.playerList = {Row{1, "Zoë \"the\" driver", -5, true}, Row{}};
    // A quarter is exact in binary, so the comparison below needs no tolerance.
    t.scale = 0.25f;
    t.small = 0;
    t.big = INT64_MAX;
    t.tags = {"x"};
    Table back;
    ASSERT_TRUE(readJson(writeJson(t), back));
    EXPECT_EQ(back, t);
}

TEST(Json, WritingInvalidUtf8DoesNotThrow) {
    Row r;
    // The byte 0xff occurs nowhere in valid UTF-8. The test asks only that the text can be read
    // back, not what becomes of the name.
    r.namePlayer = "bad \xff byte";
    std::string text;
    EXPECT_NO_THROW(text = writeJson(r));
    Row back;
    EXPECT_TRUE(readJson(text, back));
    EXPECT_EQ(back.id, 7);
}

} // namespace
} // namespace wa
