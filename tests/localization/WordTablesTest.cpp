// The shipped word tables: every language defines every key the game looks up, in
// well-formed lines.
#include "localization/WordTable.h"
#include "platform/res/Resources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace wa {
namespace {

// The tests below load one table for each code, so a new language must be added here to be
// checked.
const std::vector<std::string> kCodes = {"EN", "DE", "IT", "ES", "PT", "PL", "FR",
                                         "ZH", "JA", "RU", "KO", "TR", "DA", "NB"};

// Every key the game's windows ask for, spelled as the stored tables spell them.
const std::set<std::string> kGameKeys = {
    "level1",
    "level2",
    "level3",
    "level4",
    "level5",
    "killInfo",
    "deathInfo",
    "bonus",
    "all",
    "gameover",
    "levelComplete",
    "spawn",
    "info",
    "speed",
    "armor",
    "handing",
    "damage",
    "lock",
    "watchToOpen",
    "back",
    "time",
    "forOpenLevel",
    "forOpenLevel2",
    "bonusAlrady",
    "destroy",
    "destroyDiscription",
    "comingSoon",
    "notification",
    "confirmDiscripriot",
    "confirmWeaponDiscription",
    "confirmCarsDiscription",
    "youDontHaveMoney",
    "cancel",
    "buy",
    "dailyBonus",
    "daylyDiscription",
    "get",
    "day",
    "leaderboard",
    "rating",
    "rank",
    "nameLeaderboard",
    "kill",
    "name",
    "done",
    "yourNickname",
    "settings",
    "rate",
    "autodrive",
    "music",
    "sound",
    "on",
    "off",
    "resume",
    "pause",
    "changeControl",
    "Hello",
};

// Walks the text one sequence at a time: the lead byte gives the length, and each following byte
// must start with the bits 10. This checks the structure of the bytes and not the characters they
// stand for.
bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // For ü, stored as C3 BC, C3 >> 5 is 6, so the length is 2, and BC >> 6 is 2 as a
        // following byte needs.
        const std::size_t n = c < 0x80           ? 1
                              : (c >> 5) == 0x6  ? 2
                              : (c >> 4) == 0xE  ? 3
                              : (c >> 3) == 0x1E ? 4
                                                 : 0;
        // A length of 0 marks a byte that cannot lead a sequence and would keep i from advancing.
        // The second test stops a sequence cut off by the end of the text before its bytes are
        // read.
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += n;
    }
    return true;
}

// As sets, tables compare equal even when they list their keys in a different order.
std::set<std::string> keysOf(const WordTable& t) {
    return {t.keys().begin(), t.keys().end()};
}

struct WordTables : ::testing::Test {
    // The path starts at the source directory given by the build, so the working directory does
    // not matter.
    Resources resources{std::filesystem::path(WA_SOURCE_DIR) / "resources"};
};

TEST_F(WordTables, EnglishDefinesEveryKeyTheGameAsksFor) {
    const auto text = resources.loadText("WORDS/EN");
    ASSERT_TRUE(text);
    // Equality works both ways: a missing key fails, and so does an extra one.
    EXPECT_EQ(keysOf(WordTable::parse(*text)), kGameKeys);
}

TEST_F(WordTables, EveryTableDefinesExactlyTheEnglishKeys) {
    const auto english = keysOf(WordTable::parse(*resources.loadText("WORDS/EN")));
    for (const auto& code : kCodes) {
        const auto text = resources.loadText("WORDS/" + code);
        ASSERT_TRUE(text) << code;
        EXPECT_EQ(keysOf(WordTable::parse(*text)), english) << code;
    }
}

TEST_F(WordTables, EveryLineIsOneWellFormedEntry) {
    for (const auto& code : kCodes) {
        const std::string text = *resources.loadText("WORDS/" + code);
        EXPECT_TRUE(validUtf8(text)) << code;
        // The parser would keep a carriage return as the last character of the word.
        EXPECT_EQ(text.find('\r'), std::string::npos) << code << " has CR line ends";
        ASSERT_FALSE(text.empty());
        // The loop below relies on the final line feed: the last end + 1 then equals text.size()
        // and ends it.
        EXPECT_EQ(text.back(), '\n') << code;

        std::set<std::string> seen;
        std::size_t begin = 0;
        for (int number = 1; begin < text.size(); ++number) {
            const std::size_t end = text.find('\n', begin);
            const std::string line = text.substr(begin, end - begin);
            begin = end + 1;
            const auto where = code + ".txt:" + std::to_string(number) + ": " + line;

            // 'key' = 'text', the key without apostrophes or spaces, the text not empty
            // and not padded.
            ASSERT_GE(line.size(), 8u) << where;
            // Searching from 1 skips the opening apostrophe, so the next one found closes the key.
            const std::size_t close = line.find('\'', 1);
            ASSERT_NE(close, std::string::npos) << where;
            const std::string key = line.substr(1, close - 1);
            EXPECT_EQ(line.front(), '\'') << where;
            // These five characters fix the spacing around the equals sign and put the text at
            // close + 5.
            EXPECT_EQ(line.compare(close, 5, "' = '"), 0) << where;
            EXPECT_EQ(line.back(), '\'') << where;
            EXPECT_EQ(key.find(' '), std::string::npos) << where;
            // The parser keeps the first entry of a key, so a repeated one would never be seen in
            // the game.
            EXPECT_TRUE(seen.insert(key).second) << where << " repeats its key";

            // The parser accepts much looser lines, so its result is compared with the pieces cut
            // out by position.
            const auto parsed = WordTable::parseLine(line);
            ASSERT_TRUE(parsed) << where;
            EXPECT_EQ(parsed->first, key) << where;
            const std::string& word = parsed->second;
            // For 'on' = 'An' the size is 11 and close is 3, so the text is 11 - 3 - 6 = 2
            // characters from position 8.
            EXPECT_EQ(word, line.substr(close + 5, line.size() - close - 6)) << where;
            ASSERT_FALSE(word.empty()) << where;
            EXPECT_NE(word.front(), ' ') << where;
            EXPECT_NE(word.back(), ' ') << where;
        }
    }
}

} // namespace
} // namespace wa
