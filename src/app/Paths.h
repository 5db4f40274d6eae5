// Where the program keeps its files: the profile under the XDG data folder, the log and
// the window state under the XDG state folder.
#pragma once

#include <filesystem>

namespace wa {

std::filesystem::path dataDir();  // $XDG_DATA_HOME/wreck-arena, else ~/.local/share/wreck-arena
std::filesystem::path stateDir(); // $XDG_STATE_HOME/wreck-arena, else ~/.local/state/wreck-arena

} // namespace wa
