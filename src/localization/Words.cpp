/*
 * Serves lookups from one table held in statics. GetWords and GetKeys both go through table(),
 * which builds it on first use. SetLocalization replaces it at once and only then tells the
 * listeners, so a handler already reads the new words.
 */
#include "localization/Words.h"

#include "localization/LanguageCodes.h"
#include "platform/res/Resources.h"

namespace wa {

namespace {
constexpr std::string_view kMissingWord = "ERROR!";
}

Log& Words::log() {
    static Log silent;
    return engine_ ? engine_->log() : silent;
}

const WordTable& Words::table() {
    if (!dWords) Generate();
    return *dWords;
}

std::string Words::GetWords(std::string_view key) {
    const std::string* text = table().find(key);
    return text ? *text : std::string(kMissingWord);
}

// Null has to be caught here, since building a string_view from it is undefined.
std::string Words::GetWords(const char* key) {
    return key ? GetWords(std::string_view(key)) : std::string(kMissingWord);
}

void Words::SetLocalization(std::string nLocalization) {
    log().info("words: language set to {}", nLocalization);
    loc = std::move(nLocalization);
    Generate();
    onLanguageChanged.raise();
}

void Words::Generate() {
    // An empty table goes in first, so table() has something to dereference even without an
    // engine, Resources or the text. Lookups then read ERROR! and don't load again until the next
    // Generate.
    dWords.emplace();
    if (loc == kUndefinedLocalization) loc = "EN";
    log().info("deviceLocalization {}", loc);
    const Resources* resources = engine_ ? engine_->service<Resources>() : nullptr;
    if (!resources) return;
    if (const auto text = resources->loadText("WORDS/" + loc)) *dWords = WordTable::parse(*text);
}

const std::vector<std::string>& Words::GetKeys() {
    return table().keys();
}

SystemLanguage Words::GetSystemLanguage() {
    for (const auto& entry : kLanguageCodes)
        if (entry.code == loc) return entry.language;
    return SystemLanguage::English;
}

void Words::ResetStatics() {
    loc = "EN";
    dWords.reset();
    onLanguageChanged.clear();
}

} // namespace wa
