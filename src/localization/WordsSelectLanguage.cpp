/*
 * Maps the device language to a word-table code and hands it to Words. awake detects the language
 * and makes the first choice; SetWords can narrow it later through the single instance, testing
 * the device's code and not the one in use. The conversions scan kLanguageCodes and answer the
 * undefined marker on a miss.
 */
#include "localization/WordsSelectLanguage.h"

#include "localization/LanguageCodes.h"
#include "localization/Words.h"
#include "platform/core/Engine.h"

#include <algorithm>

namespace wa {

void WordsSelectLanguage::awake() {
    gameObject().dontDestroyOnLoad();
    single = Ref<WordsSelectLanguage>(this);

    const auto* source = engine().service<SystemLanguageSource>();
    deviceLanguage = source ? source->language() : detectSystemLanguage();
    deviceLocalization = ConvertToLocalizationFromLanguage(deviceLanguage);
    if (deviceLocalization == kUndefinedLocalization)
        engine().log().info(
            "words: device language {} has no word table of its own ({}, read as EN)",
            systemLanguageName(deviceLanguage), deviceLocalization);
    else
        engine().log().info("words: device language {} uses the word table {}",
                            systemLanguageName(deviceLanguage), deviceLocalization);
    // An undefined code is passed on as it is: Words::Generate turns it into EN, while
    // deviceLocalization keeps the marker.
    Words::SetLocalization(deviceLocalization);
}

std::string WordsSelectLanguage::ConvertToLocalizationFromLanguage(SystemLanguage sLanguage) {
    // The table has a single Chinese row, so both script variants are folded into it and give ZH.
    if (sLanguage == SystemLanguage::ChineseSimplified ||
        sLanguage == SystemLanguage::ChineseTraditional)
        sLanguage = SystemLanguage::Chinese;
    for (const auto& entry : kLanguageCodes)
        if (entry.language == sLanguage) return std::string(entry.code);
    return std::string(kUndefinedLocalization);
}

std::string WordsSelectLanguage::ConverToSelectedLocalization(std::string_view language) {
    for (const auto& entry : kLanguageCodes)
        if (entry.name == language) return std::string(entry.code);
    return std::string(kUndefinedLocalization);
}

void WordsSelectLanguage::SetWords(const std::vector<std::string>& supportedLanguage) {
    WordsSelectLanguage* instance = single.get();
    if (!instance) {
        Words::log().error("Add a script \"WordsSelectLanguage\" in start scene!");
        return;
    }
    instance->_setWords(supportedLanguage);
}

// For device code DE, the list {EN, DE} selects DE and {FR} selects EN, although EN isn't listed.
// An empty list leaves the current language alone.
void WordsSelectLanguage::_setWords(const std::vector<std::string>& supportedLanguage) {
    if (BuildSupportLocalization(deviceLocalization, supportedLanguage))
        Words::SetLocalization(deviceLocalization);
    else if (!supportedLanguage.empty())
        Words::SetLocalization("EN");
}

bool WordsSelectLanguage::BuildSupportLocalization(
    std::string_view nLocalization, const std::vector<std::string>& nSupportedLocalization) {
    return std::find(nSupportedLocalization.begin(), nSupportedLocalization.end(), nLocalization) !=
           nSupportedLocalization.end();
}

} // namespace wa
