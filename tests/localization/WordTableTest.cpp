/*
 * Pins down the word table format, first for single lines and then for whole texts. Apostrophes
 * delimit key and text and have no escape, so the line parser must decide which of them belong to
 * the text. Entries keep the order of their lines.
 */
#include "localization/WordTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace wa {
namespace {

using Entry = std::optional<std::pair<std::string, std::string>>;

Entry entry(const char* key, const char* text) {
    return std::pair{key, text};
}

TEST(WordTableLine, SplitsAtApostrophesAndPutsInnerOnesBack) {
    struct Case {
        std::string line;
        Entry expected;
    };
    // The last apostrophe after the text begins is dropped as the closing one, wherever it stands:
    // 'x'b reads xb, while l'a'b'c keeps its three inner ones. A line without apostrophes is no
    // entry, but a key alone is one with an empty text.
    const std::vector<Case> cases = {
        {"'a' = 'text'", entry("a", "text")},
        {"'a' 'It's fine'", entry("a", "It's fine")},
        {"'a' 'It's fine'\r", entry("a", "It's fine\r")},
        {"'a' = 'l'a'b'c'", entry("a", "l'a'b'c")},
        {"'a'='x'", entry("a", "x")},
        {"'a' = ''", entry("a", "")},
        {"'key'", entry("key", "")},
        {"'key", entry("key", "")},
        {"lead'key", entry("key", "")},
        {"'' = 'v'", entry("", "v")},
        {"' Spaced Key ' = 'v'", entry(" Spaced Key ", "v")},
        {"'a' = 'no closing", entry("a", "no closing")},
        {"'a' = 'x' trailing", entry("a", "x trailing")},
        {"'a' = 'x'b", entry("a", "xb")},
        {"", std::nullopt},
        {"\r", std::nullopt},
        {"# a comment without quotes", std::nullopt},
        {"key = text", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordTable::parseLine(c.line), c.expected) << c.line;
}

TEST(WordTable, ReadsLinesInOrderAndTheFirstOfAKeyWins) {
    const auto table = WordTable::parse("'b' = 'one'\n"
                                        "\n"
                                        "comment line\n"
                                        "'a' = 'two'\n"
                                        "'b' = 'three'\n"
                                        "'c' = 'last, no line feed'");
    // Four entries give three keys: the second 'b' changes neither the text nor the order.
    EXPECT_EQ(table.keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(*table.find("b"), "one");
    EXPECT_EQ(*table.find("c"), "last, no line feed");
    EXPECT_EQ(table.find("d"), nullptr);
    EXPECT_EQ(table.find("B"), nullptr) << "keys keep their case";
}

TEST(WordTable, CarriageReturnsStayInTheTexts) {
    const auto table = WordTable::parse("'a' = 'x'\r\n'b' = 'y'\r\n");
    EXPECT_EQ(table.keys(), (std::vector<std::string>{"a", "b"}));
    // Only the line feed ends a line, so the carriage return lands behind the closing apostrophe
    // and joins the text.
    EXPECT_EQ(*table.find("a"), "x\r");
    EXPECT_EQ(*table.find("b"), "y\r");
}

} // namespace
} // namespace wa
