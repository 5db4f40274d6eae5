// SystemLanguage: the interface language the desktop asks for.
// Provides: the language list, parsing of POSIX locale names ("de_DE.UTF-8", "zh_TW",
// "C") and of language codes ("DE", "nb"), detection from LC_ALL, LC_MESSAGES and LANG
// (the first one set and non-empty wins, as for the C library), and SystemLanguageSource,
// an engine service that a program can pin to one language (--lang).
// Does not: choose a word table or a font (the game's localization does), read the GNU
// LANGUAGE priority list, or ask a desktop session over D-Bus.
// Depends on: the process environment only.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace wa {

enum class SystemLanguage {
    Unknown,
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese, // no script or region given
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian, // Bokmål and Nynorsk alike
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

// English name of the language ("German", "ChineseSimplified"), for logs.
const char* systemLanguageName(SystemLanguage language);

// The language of an ISO 639 code, any case ("DE", "de", "nb", "no"); Unknown otherwise.
SystemLanguage systemLanguageFromCode(std::string_view code);

// The language of a POSIX locale name "language[_territory][.codeset][@modifier]"; a '-'
// separator ("pt-BR") is accepted too. "C", "POSIX" and "" are Unknown. Chinese follows
// the script or region: Hant, TW, HK, MO traditional; Hans, CN, SG simplified.
SystemLanguage systemLanguageFromLocale(std::string_view locale);

// Reads a variable; null when unset.
using EnvLookup = std::function<const char*(const char*)>;

// The language of the first of LC_ALL, LC_MESSAGES, LANG that is set and non-empty.
SystemLanguage detectSystemLanguage();
SystemLanguage detectSystemLanguage(const EnvLookup& env);

// Engine service: the device language as the game should see it. Unpinned it detects
// from the environment at each call.
class SystemLanguageSource {
public:
    SystemLanguageSource() = default;
    explicit SystemLanguageSource(SystemLanguage pinned) : pinned_(pinned) {}

    void pin(SystemLanguage language) { pinned_ = language; }
    SystemLanguage language() const { return pinned_ ? *pinned_ : detectSystemLanguage(); }

private:
    std::optional<SystemLanguage> pinned_;
};

} // namespace wa
