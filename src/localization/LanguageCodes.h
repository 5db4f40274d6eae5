// The fourteen word-table codes, the device languages converted to each, and the language
// names the selector accepts. One table, read by Words and WordsSelectLanguage.
#pragma once

#include "platform/input/SystemLanguage.h"

#include <array>
#include <string_view>

namespace wa {

struct LanguageCode {
    std::string_view code;   // word table "WORDS/" + code
    SystemLanguage language; // what GetSystemLanguage answers for the code
    std::string_view name;   // accepted by ConverToSelectedLocalization, exact case
};

inline constexpr std::array kLanguageCodes{
    LanguageCode{"EN", SystemLanguage::English, "English"},
    LanguageCode{"DE", SystemLanguage::German, "German"},
    LanguageCode{"IT", SystemLanguage::Italian, "Italian"},
    LanguageCode{"ES", SystemLanguage::Spanish, "Spanish"},
    LanguageCode{"PT", SystemLanguage::Portuguese, "Portuguese"},
    LanguageCode{"PL", SystemLanguage::Polish, "Polish"},
    LanguageCode{"FR", SystemLanguage::French, "French"},
    LanguageCode{"ZH", SystemLanguage::Chinese, "Chinese"},
    LanguageCode{"JA", SystemLanguage::Japanese, "Japanese"},
    LanguageCode{"RU", SystemLanguage::Russian, "Russian"},
    LanguageCode{"KO", SystemLanguage::Korean, "Korean"},
    LanguageCode{"TR", SystemLanguage::Turkish, "Turkish"},
    LanguageCode{"DA", SystemLanguage::Danish, "Danish"},
    LanguageCode{"NB", SystemLanguage::Norwegian, "Norwegian"},
};

// The marker for a language outside the table; Words reads it as "EN".
inline constexpr std::string_view kUndefinedLocalization = "undefined";

} // namespace wa
