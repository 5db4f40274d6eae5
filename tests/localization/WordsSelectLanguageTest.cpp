/*
 * Checks how the device language chooses the word table, first in the plain conversions to codes
 * and then with the selector component in a running engine. A SystemLanguageSource pinned to a
 * language stands for the device; the selector reads it and hands the resulting code to Words.
 * SetWords can later limit the choice to a list of supported codes. The outcome is read from the
 * selector's fields, from Words and from the captured log.
 */
#include "LocalizationFixture.h"

#include "localization/Words.h"
#include "localization/WordsSelectLanguage.h"

namespace wa {
namespace {

using L = SystemLanguage;

TEST(WordsSelectLanguageConversion, DeviceLanguagesToCodes) {
    // A language without a table converts to "undefined" and not to EN; Words makes it English
    // when it receives the code. All three Chinese values share ZH.
    const std::vector<std::pair<L, const char*>> cases = {
        {L::English, "EN"},
        {L::German, "DE"},
        {L::Italian, "IT"},
        {L::Spanish, "ES"},
        {L::Portuguese, "PT"},
        {L::Polish, "PL"},
        {L::French, "FR"},
        {L::Chinese, "ZH"},
        {L::ChineseSimplified, "ZH"},
        {L::ChineseTraditional, "ZH"},
        {L::Japanese, "JA"},
        {L::Russian, "RU"},
        {L::Korean, "KO"},
        {L::Turkish, "TR"},
        {L::Danish, "DA"},
        {L::Norwegian, "NB"},
        {L::Swedish, "undefined"},
        {L::Finnish, "undefined"},
        {L::Unknown, "undefined"},
    };
    for (const auto& [language, code] : cases)
        EXPECT_EQ(WordsSelectLanguage::ConvertToLocalizationFromLanguage(language), code)
            << systemLanguageName(language);
}

TEST(WordsSelectLanguageConversion, LanguageNamesToCodesExactCaseOnly) {
    // Names match whole, so a different case or a trailing space gives "undefined".
    // ChineseSimplified is refused as a name although the enum value of that name converts to ZH.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"English", "EN"},
        {"German", "DE"},
        {"Italian", "IT"},
        {"Spanish", "ES"},
        {"Portuguese", "PT"},
        {"Polish", "PL"},
        {"French", "FR"},
        {"Chinese", "ZH"},
        {"Japanese", "JA"},
        {"Russian", "RU"},
        {"Korean", "KO"},
        {"Turkish", "TR"},
        {"Danish", "DA"},
        {"Norwegian", "NB"},
        {"german", "undefined"},
        {"GERMAN", "undefined"},
        {"German ", "undefined"},
        {"Swedish", "undefined"},
        {"ChineseSimplified", "undefined"},
        {"", "undefined"},
    };
    for (const auto& [name, code] : cases)
        EXPECT_EQ(WordsSelectLanguage::ConverToSelectedLocalization(name), code) << name;
}

TEST(WordsSelectLanguageConversion, SupportIsExactEquality) {
    EXPECT_TRUE(WordsSelectLanguage::BuildSupportLocalization("DE", {"EN", "DE"}));
    // "de" does not stand in for "DE", so a caller's list must use the upper-case codes.
    EXPECT_FALSE(WordsSelectLanguage::BuildSupportLocalization("DE", {"de", "EN"}));
    EXPECT_FALSE(WordsSelectLanguage::BuildSupportLocalization("DE", {}));
}

struct SelectorTest : test::LocalizationFixture {
    void SetUp() override {
        // The base goes first because it resets the statics and adds the Resources service that
        // reads these files.
        LocalizationFixture::SetUp();
        dir.write("WORDS/EN.txt", "'Hello' = 'Hello'\n");
        dir.write("WORDS/ZH.txt", "'Hello' = '你好'\n");
        dir.write("WORDS/DE.txt", "'Hello' = 'Hallo'\n");
    }
    // Pins the language before the selector exists, since the selector takes it up during the
    // step.
    WordsSelectLanguage& startWith(L language) {
        auto* source = h.engine.service<SystemLanguageSource>();
        // A test may call this twice; the second call finds the service in the engine and only
        // pins it anew.
        if (!source) source = &h.engine.addService(std::make_unique<SystemLanguageSource>());
        source->pin(language);
        auto& selector = h.scene().createObject("Language").addComponent<WordsSelectLanguage>();
        h.step();
        return selector;
    }
};

TEST_F(SelectorTest, ASwedishDeviceStartsInEnglish) {
    auto& selector = startWith(L::Swedish);
    EXPECT_EQ(selector.deviceLanguage, L::Swedish);
    // The field keeps the raw conversion result, while Words already answers EN.
    EXPECT_EQ(selector.deviceLocalization, "undefined");
    EXPECT_EQ(Words::GetLocalization(), "EN");
    EXPECT_EQ(Words::GetWords("Hello"), "Hello");
    EXPECT_TRUE(logged("words: device language Swedish has no word table of its own (undefined, "
                       "read as EN)",
                       LogLevel::Info));
}

TEST_F(SelectorTest, BothChineseScriptsUseTheChineseTable) {
    for (L language : {L::ChineseSimplified, L::ChineseTraditional}) {
        // Clears what the first pass left in the statics, so both languages start from the same
        // state. The log is not cleared, but each expected line names its own language.
        resetLocalizationStatics();
        auto& selector = startWith(language);
        EXPECT_EQ(selector.deviceLocalization, "ZH");
        EXPECT_EQ(Words::GetWords("Hello"), "你好") << systemLanguageName(language);
        EXPECT_TRUE(logged(std::string("words: device language ") + systemLanguageName(language) +
                               " uses the word table ZH",
                           LogLevel::Info));
    }
}

TEST_F(SelectorTest, TheSelectorSurvivesSceneChanges) {
    startWith(L::German);
    h.engine.registerScene("next", [](Scene&) {});
    h.engine.loadScene("next");
    h.step();
    h.step();
    ASSERT_EQ(h.engine.activeSceneName(), "next");
    // The selector was made in the old scene, so a live handle here shows that its object was
    // carried over.
    ASSERT_TRUE(WordsSelectLanguage::single);
    EXPECT_EQ(WordsSelectLanguage::single->deviceLocalization, "DE");
}

TEST_F(SelectorTest, SetWordsWithoutASelectorLogsAndChangesNothing) {
    // DE differs from the default EN, so a fallback to English would show in the last check.
    Words::SetLocalization("DE");
    WordsSelectLanguage::SetWords({"EN"});
    EXPECT_TRUE(logged("Add a script \"WordsSelectLanguage\" in start scene!", LogLevel::Error));
    EXPECT_EQ(Words::GetLocalization(), "DE");
}

TEST_F(SelectorTest, SetWordsKeepsASupportedDeviceLanguageElseFallsBackToEnglish) {
    startWith(L::German);
    int changes = 0;
    // Added after the selector has started, so the change made at startup is not counted.
    Words::onLanguageChanged.add([&] { ++changes; });

    // DE is already the current code, yet setting it again notifies. This call therefore counts as
    // the first change and the fallback from DE to EN as the second.
    WordsSelectLanguage::SetWords({"EN", "DE"});
    EXPECT_EQ(Words::GetLocalization(), "DE");
    WordsSelectLanguage::SetWords({"EN", "FR"});
    EXPECT_EQ(Words::GetLocalization(), "EN");
    EXPECT_EQ(changes, 2);
    WordsSelectLanguage::SetWords({});
    // The code alone proves little here, as a fallback would also give EN; the unchanged counter
    // shows that nothing was set.
    EXPECT_EQ(Words::GetLocalization(), "EN");
    EXPECT_EQ(changes, 2) << "an empty list changes nothing";
}

} // namespace
} // namespace wa
