/*
 * Checks the static word lookup against small tables written below a temporary resource root. The
 * first lookup builds the table, which then stays until the language is set or ReParse is called.
 * A lookup that finds no key, no table or no engine answers "ERROR!" instead of failing. Language
 * changes are followed through the notification and the log.
 */
#include "LocalizationFixture.h"

#include "localization/Words.h"

namespace wa {
namespace {

struct WordsTest : test::LocalizationFixture {
    void SetUp() override {
        LocalizationFixture::SetUp();
        dir.write("WORDS/EN.txt", "'Hello' = 'Hello'\n'back' = 'Back'\n'quote' = 'It's on'\n");
        // The carriage returns become part of the German texts, so the tests expect "Zurück\r".
        dir.write("WORDS/DE.txt", "'Hello' = 'Hallo'\r\n'back' = 'Zurück'\r\n");
        // Lies in the resource root but outside WORDS, where the code "../secret" would lead if it
        // were followed as a path.
        dir.write("secret.txt", "'Hello' = 'outside'\n");
    }
};

TEST_F(WordsTest, TheFirstLookupBuildsTheEnglishTable) {
    EXPECT_EQ(Words::GetLocalization(), "EN");
    EXPECT_EQ(Words::GetWords("back"), "Back");
    EXPECT_EQ(Words::GetWords("quote"), "It's on");
    EXPECT_EQ(Words::example1(), "Hello");
    EXPECT_EQ(Words::GetKeys(), (std::vector<std::string>{"Hello", "back", "quote"}));
}

TEST_F(WordsTest, AMissingOrNullKeyReadsError) {
    EXPECT_EQ(Words::GetWords("nothing"), "ERROR!");
    EXPECT_EQ(Words::GetWords(""), "ERROR!");
    EXPECT_EQ(Words::GetWords(nullptr), "ERROR!");
    EXPECT_EQ(Words::GetWords("hello"), "ERROR!") << "keys are exact";
}

TEST_F(WordsTest, ChangingTheLanguageRebuildsLogsAndNotifies) {
    // Builds the English table first, so the later checks show a rebuild and not a first load.
    EXPECT_EQ(Words::GetWords("Hello"), "Hello");
    int raised = 0;
    Words::onLanguageChanged.add([&] {
        ++raised;
        EXPECT_EQ(Words::GetWords("back"), "Zurück\r") << "rebuilt before the notification";
    });
    Words::SetLocalization("DE");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Words::GetLocalization(), "DE");
    // Only the English file has this key.
    EXPECT_EQ(Words::GetWords("quote"), "ERROR!") << "nothing left of the English table";
    EXPECT_TRUE(logged("words: language set to DE", LogLevel::Info));
    EXPECT_TRUE(logged("deviceLocalization DE", LogLevel::Info));
}

TEST_F(WordsTest, UndefinedReadsAsEnglish) {
    Words::SetLocalization("DE");
    Words::SetLocalization("undefined");
    // The stored code itself becomes EN, so callers do not get "undefined" back.
    EXPECT_EQ(Words::GetLocalization(), "EN");
    EXPECT_EQ(Words::GetWords("Hello"), "Hello");
    EXPECT_EQ(Words::GetSystemLanguage(), SystemLanguage::English);
}

TEST_F(WordsTest, ACodeWithoutATableAnswersErrorForEveryKey) {
    for (const char* code : {"XX", "", "../secret", "/etc/passwd"}) {
        Words::SetLocalization(code);
        EXPECT_EQ(Words::GetWords("Hello"), "ERROR!") << code;
        EXPECT_TRUE(Words::GetKeys().empty()) << code;
    }
}

TEST_F(WordsTest, ReParseReadsTheResourceAgain) {
    EXPECT_EQ(Words::GetWords("Hello"), "Hello");
    // Rewrites the file after it has been read; the old text in the next lookup shows that lookups
    // use the built table.
    dir.write("WORDS/EN.txt", "'Hello' = 'Hi'\n");
    EXPECT_EQ(Words::GetWords("Hello"), "Hello") << "the table is kept until rebuilt";
    Words::ReParse();
    EXPECT_EQ(Words::GetWords("Hello"), "Hi");
}

TEST_F(WordsTest, WithoutAnEngineEveryLookupAnswersError) {
    // Words reaches its resources through the engine bound to Game, so setting a language cannot
    // bring a table back either.
    Game::Bind(nullptr);
    EXPECT_EQ(Words::GetWords("Hello"), "ERROR!");
    Words::SetLocalization("DE");
    EXPECT_EQ(Words::GetWords("Hello"), "ERROR!");
}

TEST_F(WordsTest, EachCodeAnswersItsDeviceLanguage) {
    // Only EN and DE have a file here, so the answer follows from the code and not from a loaded
    // table. SV and the lower-case de are not among the known codes and answer English.
    const std::vector<std::pair<const char*, SystemLanguage>> cases = {
        {"EN", SystemLanguage::English},    {"DE", SystemLanguage::German},
        {"IT", SystemLanguage::Italian},    {"ES", SystemLanguage::Spanish},
        {"PT", SystemLanguage::Portuguese}, {"PL", SystemLanguage::Polish},
        {"FR", SystemLanguage::French},     {"ZH", SystemLanguage::Chinese},
        {"JA", SystemLanguage::Japanese},   {"RU", SystemLanguage::Russian},
        {"KO", SystemLanguage::Korean},     {"TR", SystemLanguage::Turkish},
        {"DA", SystemLanguage::Danish},     {"NB", SystemLanguage::Norwegian},
        {"SV", SystemLanguage::English},    {"de", SystemLanguage::English},
    };
    for (const auto& [code, language] : cases) {
        Words::SetLocalization(code);
        EXPECT_EQ(Words::GetSystemLanguage(), language) << code;
    }
}

} // namespace
} // namespace wa
