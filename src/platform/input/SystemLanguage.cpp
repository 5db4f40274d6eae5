/*
 * Turns a locale name or a language code into a SystemLanguage by text alone, and takes that name
 * from the environment when asked to detect. Detection hands the first usable variable to the
 * locale parser, which cuts off the suffix, splits at the first separator and looks the language
 * part up in one code table. Only Chinese needs the remaining parts, which decide between its
 * traditional and simplified forms. Nothing is cached, so each detection reads the variables
 * again, and text that matches no entry ends as Unknown.
 */
#include "platform/input/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace wa {

namespace {

using L = SystemLanguage;

struct CodeEntry {
    std::string_view code; // ISO 639, lower case
    SystemLanguage language;
};

// Codes must be lower case, because the lookup lowers its key but not the entries. Several codes
// may share a language, as "nb", "nn" and "no" do; "zh" must stay mapped to plain Chinese, the
// value that sets off the search for a script or region.
constexpr std::array kCodes{
    CodeEntry{"af", L::Afrikaans},     CodeEntry{"ar", L::Arabic},
    CodeEntry{"eu", L::Basque},        CodeEntry{"be", L::Belarusian},
    CodeEntry{"bg", L::Bulgarian},     CodeEntry{"ca", L::Catalan},
    CodeEntry{"zh", L::Chinese},       CodeEntry{"cs", L::Czech},
    CodeEntry{"da", L::Danish},        CodeEntry{"nl", L::Dutch},
    CodeEntry{"en", L::English},       CodeEntry{"et", L::Estonian},
    CodeEntry{"fi", L::Finnish},       CodeEntry{"fr", L::French},
    CodeEntry{"de", L::German},        CodeEntry{"el", L::Greek},
    CodeEntry{"he", L::Hebrew},        CodeEntry{"iw", L::Hebrew},
    CodeEntry{"hi", L::Hindi},         CodeEntry{"hu", L::Hungarian},
    CodeEntry{"is", L::Icelandic},     CodeEntry{"id", L::Indonesian},
    CodeEntry{"it", L::Italian},       CodeEntry{"ja", L::Japanese},
    CodeEntry{"ko", L::Korean},        CodeEntry{"lv", L::Latvian},
    CodeEntry{"lt", L::Lithuanian},    CodeEntry{"nb", L::Norwegian},
    CodeEntry{"nn", L::Norwegian},     CodeEntry{"no", L::Norwegian},
    CodeEntry{"pl", L::Polish},        CodeEntry{"pt", L::Portuguese},
    CodeEntry{"ro", L::Romanian},      CodeEntry{"ru", L::Russian},
    CodeEntry{"sh", L::SerboCroatian}, CodeEntry{"sr", L::SerboCroatian},
    CodeEntry{"hr", L::SerboCroatian}, CodeEntry{"bs", L::SerboCroatian},
    CodeEntry{"sk", L::Slovak},        CodeEntry{"sl", L::Slovenian},
    CodeEntry{"es", L::Spanish},       CodeEntry{"sv", L::Swedish},
    CodeEntry{"th", L::Thai},          CodeEntry{"tr", L::Turkish},
    CodeEntry{"uk", L::Ukrainian},     CodeEntry{"vi", L::Vietnamese},
};

// Changes ASCII letters only, so the result does not depend on the C locale of the process; other
// bytes pass through unchanged.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Splits "zh_Hant_TW" / "pt-BR" at the first separator.
std::pair<std::string_view, std::string_view> splitFirst(std::string_view s) {
    // Both halves are views into the caller's text and drop the separator: "Hant_TW" gives "Hant"
    // and "TW".
    const std::size_t at = s.find_first_of("_-");
    if (at == std::string_view::npos) return {s, {}};
    return {s.substr(0, at), s.substr(at + 1)};
}

// The first part that is recognised decides, so in "zh_Hans_HK" the script wins over the region
// and the result is simplified.
SystemLanguage chineseVariant(std::string_view rest) {
    while (!rest.empty()) {
        auto [part, tail] = splitFirst(rest);
        const std::string p = lower(part);
        if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return L::ChineseTraditional;
        if (p == "hans" || p == "cn" || p == "sg") return L::ChineseSimplified;
        // Unknown or empty parts are skipped. The tail is always shorter than the rest, so the
        // loop ends.
        rest = tail;
    }
    return L::Chinese;
}

} // namespace

const char* systemLanguageName(SystemLanguage language) {
    switch (language) {
    case L::Unknown:
        return "Unknown";
    case L::Afrikaans:
        return "Afrikaans";
    case L::Arabic:
        return "Arabic";
    case L::Basque:
        return "Basque";
    case L::Belarusian:
        return "Belarusian";
    case L::Bulgarian:
        return "Bulgarian";
    case L::Catalan:
        return "Catalan";
    case L::Chinese:
        return "Chinese";
    case L::ChineseSimplified:
        return "ChineseSimplified";
    case L::ChineseTraditional:
        return "ChineseTraditional";
    case L::Czech:
        return "Czech";
    case L::Danish:
        return "Danish";
    case L::Dutch:
        return "Dutch";
    case L::English:
        return "English";
    case L::Estonian:
        return "Estonian";
    case L::Finnish:
        return "Finnish";
    case L::French:
        return "French";
    case L::German:
        return "German";
    case L::Greek:
        return "Greek";
    case L::Hebrew:
        return "Hebrew";
    case L::Hindi:
        return "Hindi";
    case L::Hungarian:
        return "Hungarian";
    case L::Icelandic:
        return "Icelandic";
    case L::Indonesian:
        return "Indonesian";
    case L::Italian:
        return "Italian";
    case L::Japanese:
        return "Japanese";
    case L::Korean:
        return "Korean";
    case L::Latvian:
        return "Latvian";
    case L::Lithuanian:
        return "Lithuanian";
    case L::Norwegian:
        return "Norwegian";
    case L::Polish:
        return "Polish";
    case L::Portuguese:
        return "Portuguese";
    case L::Romanian:
        return "Romanian";
    case L::Russian:
        return "Russian";
    case L::SerboCroatian:
        return "SerboCroatian";
    case L::Slovak:
        return "Slovak";
    case L::Slovenian:
        return "Slovenian";
    case L::Spanish:
        return "Spanish";
    case L::Swedish:
        return "Swedish";
    case L::Thai:
        return "Thai";
    case L::Turkish:
        return "Turkish";
    case L::Ukrainian:
        return "Ukrainian";
    case L::Vietnamese:
        return "Vietnamese";
    }
    // Reached only by a value outside the enumerators. With no default label above, compilers can
    // warn when a new language has no case.
    return "Unknown";
}

// Compares the whole text, so "DE" is German but "de_DE" is Unknown; splitting is left to
// systemLanguageFromLocale().
SystemLanguage systemLanguageFromCode(std::string_view code) {
    const std::string key = lower(code);
    for (const auto& entry : kCodes)
        if (entry.code == key) return entry.language;
    return L::Unknown;
}

SystemLanguage systemLanguageFromLocale(std::string_view locale) {
    // The codeset and the modifier say nothing about the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // With the suffix gone, "sr@latin" leaves just "sr", which the table can match, and
    // "de_DE.UTF-8" splits into "de" and "DE".
    const auto [language, rest] = splitFirst(locale);
    const SystemLanguage found = systemLanguageFromCode(language);
    return found == L::Chinese ? chineseVariant(rest) : found;
}

SystemLanguage detectSystemLanguage(const EnvLookup& env) {
    // The first non-empty variable settles the answer even if its language is Unknown: LC_ALL=C
    // hides LANG=de_DE.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = env(name); value && *value) return systemLanguageFromLocale(value);
    return L::Unknown;
}

SystemLanguage detectSystemLanguage() {
    // The pointer from getenv is parsed before the call returns and is not kept, so later changes
    // to the environment cannot leave it dangling.
    return detectSystemLanguage([](const char* name) { return std::getenv(name); });
}

} // namespace wa
