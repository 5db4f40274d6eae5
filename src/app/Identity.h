// The program's identity, handed to the platform, which names no product: the title of
// its window, the folder name of its data, state and installed resources, and the
// environment variable that points at another resource folder.
#pragma once

namespace wa {

inline constexpr const char* kGameTitle = "Wreck Arena";
inline constexpr const char* kGameFolder = "wreck-arena";
inline constexpr const char* kResourcesVariable = "WRECK_ARENA_RESOURCES";

} // namespace wa
