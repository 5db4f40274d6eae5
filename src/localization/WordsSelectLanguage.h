// WordsSelectLanguage: picks the word table from the device language when the first
// scene is created, and keeps its object for the whole run.
// The device language comes from the engine's SystemLanguageSource (which the program
// pins for --lang), or from the environment when the engine has none.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/input/SystemLanguage.h"

#include <string>
#include <string_view>
#include <vector>

namespace wa {

class WordsSelectLanguage : public Component {
public:
    static constinit inline Ref<WordsSelectLanguage> single;

    SystemLanguage deviceLanguage = SystemLanguage::Unknown;
    std::string deviceLocalization = "undefined";

    void awake() override;

    // The code for a device language, or "undefined".
    static std::string ConvertToLocalizationFromLanguage(SystemLanguage sLanguage);
    // The code for a language name ("German"), compared exactly, or "undefined".
    static std::string ConverToSelectedLocalization(std::string_view language);

    // Restricts the language to the supported codes, through the instance; without one it
    // logs an error and changes nothing.
    static void SetWords(const std::vector<std::string>& supportedLanguage);
    void _setWords(const std::vector<std::string>& supportedLanguage);
    static bool BuildSupportLocalization(std::string_view nLocalization,
                                         const std::vector<std::string>& nSupportedLocalization);

    static void ResetStatics() { single.reset(); }
};

} // namespace wa
