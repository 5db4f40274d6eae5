// Words: the interface texts of the current language, looked up by key.
// The table of the current code is read from the text resource "WORDS/" + code on the
// first lookup and again on every language change; a key the table lacks reads "ERROR!".
// Main thread only. Resources and the log come from the bound engine (Game::Bind binds it).
#pragma once

#include "localization/WordTable.h"
#include "platform/core/Engine.h"
#include "platform/core/Notification.h"
#include "platform/input/SystemLanguage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wa {

class Words {
public:
    using VoidDelegate = Notification<>;

    // The text for `key`, or "ERROR!" when the table has none (a null key included).
    static std::string GetWords(std::string_view key);
    static std::string GetWords(const char* key);

    // Logs the code, makes it current, rebuilds the table, then raises onLanguageChanged.
    static void SetLocalization(std::string nLocalization);
    static const std::string& GetLocalization() { return loc; }

    // Rebuilds the table for the current code; "undefined" becomes "EN" first.
    static void Generate();
    static void ReParse() { Generate(); }

    // The table's keys in file order.
    static const std::vector<std::string>& GetKeys();
    // The device language of the current code; English for a code outside the fourteen.
    static SystemLanguage GetSystemLanguage();

    static std::string example1() { return GetWords("Hello"); }

    // Raised after each language change.
    static constinit inline VoidDelegate onLanguageChanged;

    // Back to the state of a fresh run: "EN", no table, no handlers.
    static void ResetStatics();

    // The engine whose resources and log the lookups use; none reads no table.
    static void Bind(Engine* engine) { engine_ = engine; }
    // The bound engine's log, or a silent one while none is bound.
    static Log& log();

private:
    static const WordTable& table();

    // constinit: lookups from other files' static initialisers find these ready.
    static constinit inline std::string loc = "EN";
    static constinit inline std::optional<WordTable> dWords; // absent until first needed
    static constinit inline Engine* engine_ = nullptr;
};

} // namespace wa
