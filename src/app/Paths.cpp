/*
 * Builds both folders from an absolute XDG variable or else from HOME, so XDG_DATA_HOME=/srv gives
 * /srv/wreck-arena.
 */
#include "app/Paths.h"

#include "app/Identity.h"

#include <cstdlib>

namespace wa {

static std::filesystem::path xdgDir(const char* variable, const char* fallbackBelowHome) {
    // XDG asks to ignore relative values.
    if (const char* v = std::getenv(variable); v && *v == '/')
        return std::filesystem::path(v) / kGameFolder;
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the current folder, giving a relative path.
    const std::filesystem::path base = home && *home ? home : ".";
    return base / fallbackBelowHome / kGameFolder;
}

std::filesystem::path dataDir() {
    return xdgDir("XDG_DATA_HOME", ".local/share");
}
std::filesystem::path stateDir() {
    return xdgDir("XDG_STATE_HOME", ".local/state");
}

} // namespace wa
