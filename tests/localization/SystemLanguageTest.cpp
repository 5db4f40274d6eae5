/*
 * Checks how the device language is recognised from POSIX locale names, from bare language codes
 * and from environment variables. Detection receives its variables through a lookup callback, so
 * the tests need not change the process environment. Input that names no known language gives
 * Unknown, and a source object can be pinned to a fixed answer.
 */
#include "platform/input/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace wa {
namespace {

using L = SystemLanguage;

TEST(SystemLanguage, ParsesPosixLocaleNames) {
    // Case, encoding and the kind of separator make no difference to the language. Chinese also
    // looks at what follows: CN and SG mean simplified, TW and HK traditional, and a bare zh stays
    // plain Chinese. "_DE" has nothing before its separator, so it is Unknown.
    const std::vector<std::pair<const char*, L>> cases = {
        {"de_DE.UTF-8", L::German},
        {"de", L::German},
        {"en_US.UTF-8", L::English},
        {"EN_gb", L::English},
        {"fr-CA", L::French},
        {"ja_JP.eucJP", L::Japanese},
        {"pt_BR", L::Portuguese},
        {"sv_SE.UTF-8", L::Swedish},
        {"tr_TR.UTF-8", L::Turkish},
        {"sr_RS@latin", L::SerboCroatian},
        {"nb_NO", L::Norwegian},
        {"nn_NO.UTF-8", L::Norwegian},
        {"no", L::Norwegian},
        {"zh", L::Chinese},
        {"zh_CN", L::ChineseSimplified},
        {"zh_SG.GB2312", L::ChineseSimplified},
        {"zh-Hans", L::ChineseSimplified},
        {"zh_TW", L::ChineseTraditional},
        {"zh_HK.UTF-8", L::ChineseTraditional},
        {"zh-Hant-CN", L::ChineseTraditional}, // the script decides before the region
        {"C", L::Unknown},
        {"C.UTF-8", L::Unknown},
        {"POSIX", L::Unknown},
        {"", L::Unknown},
        {"xx_YY", L::Unknown},
        {"_DE", L::Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(systemLanguageFromLocale(locale), language) << '"' << locale << '"';
}

TEST(SystemLanguage, ParsesLanguageCodesInAnyCase) {
    // Stricter than the locale parser: de_DE is a good locale name but no code, so it gives
    // Unknown here.
    const std::vector<std::pair<const char*, L>> cases = {
        {"DE", L::German},    {"de", L::German},   {"Ja", L::Japanese},   {"ZH", L::Chinese},
        {"NB", L::Norwegian}, {"SV", L::Swedish},  {"KO", L::Korean},     {"XX", L::Unknown},
        {"", L::Unknown},     {"DEU", L::Unknown}, {"de_DE", L::Unknown},
    };
    for (const auto& [code, language] : cases)
        EXPECT_EQ(systemLanguageFromCode(code), language) << '"' << code << '"';
}

TEST(SystemLanguage, DetectionTakesTheFirstSetVariableInCLibraryOrder) {
    struct Case {
        std::map<std::string, std::string> env;
        L expected;
    };
    // An empty variable counts as unset, so an empty LC_ALL passes the choice on to LC_MESSAGES.
    // The value C counts as set: it ends the search with Unknown although LANG names German.
    const std::vector<Case> cases = {
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "ja_JP"}}, L::German},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "ja_JP"}}, L::French},
        {{{"LANG", "ru_RU.UTF-8"}}, L::Russian},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, L::Unknown},
        {{{"LC_MESSAGES", "ko_KR"}, {"LANG", "C"}}, L::Korean},
        {{}, L::Unknown},
    };
    for (const auto& c : cases) {
        // Answers null for an absent name, as getenv does, which keeps absent and empty apart.
        const auto language = detectSystemLanguage([&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(language, c.expected) << systemLanguageName(c.expected);
    }
}

TEST(SystemLanguage, EveryLanguageHasItsOwnName) {
    std::set<std::string> names;
    // Covers the values from Unknown to Vietnamese; a language placed after Vietnamese needs a new
    // upper bound.
    for (int i = int(L::Unknown); i <= int(L::Vietnamese); ++i) {
        const std::string name = systemLanguageName(L(i));
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
    }
}

TEST(SystemLanguage, APinnedSourceIgnoresTheEnvironment) {
    SystemLanguageSource source(L::Swedish);
    EXPECT_EQ(source.language(), L::Swedish);
    // A second pin replaces the first on the same source.
    source.pin(L::Korean);
    EXPECT_EQ(source.language(), L::Korean);
}

} // namespace
} // namespace wa
