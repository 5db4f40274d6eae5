// The game's statics as at a program start: the profile's caches, the catalogue, the garage
// choice, the word table, the shell's next scenes, the controls' flags and the battle's
// single instances. A run resets them when it binds an engine and when it ends.
#pragma once

namespace wa {

void resetRunStatics();

} // namespace wa
