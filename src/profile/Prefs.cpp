/*
 * Forwards each read and write to the profile store of the engine bound at that moment. The store
 * is looked up again on every call and never kept, so binding another engine takes effect at the
 * next access.
 */
#include "profile/Prefs.h"

#include "platform/store/ProfileStore.h"
#include "profile/Game.h"

namespace wa {

// The bound engine's store. An engine bound without one says so, once per run.
ProfileStore* Prefs::store() {
    if (auto* s = Game::service<ProfileStore>()) return s;
    // With no engine bound the flag stays false, so a later engine without a store still gets its
    // warning.
    if (!storeMissingReported && Game::GetEngine()) {
        storeMissingReported = true;
        Game::log().warning("profile: no profile store; reads give defaults, writes are dropped");
    }
    return nullptr;
}

int Prefs::GetIntPrefs(std::string_view key) {
    auto* s = store();
    return s ? s->getInt(key) : 0;
}

void Prefs::SetIntPrefs(std::string_view key, int value) {
    if (auto* s = store()) s->setInt(key, value);
}

float Prefs::GetFloatPrefs(std::string_view key) {
    auto* s = store();
    return s ? s->getFloat(key) : 0.f;
}

void Prefs::SetFloatPrefs(std::string_view key, float value) {
    if (auto* s = store()) s->setFloat(key, value);
}

std::string Prefs::GetStringPrefs(std::string_view key) {
    auto* s = store();
    return s ? s->getString(key) : std::string();
}

void Prefs::SetStringPrefs(std::string_view key, std::string_view value) {
    if (auto* s = store()) s->setString(key, value);
}

} // namespace wa
