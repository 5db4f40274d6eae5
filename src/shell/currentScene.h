// The kind of scene the back key is in.
#pragma once

namespace wa {

enum class currentScene { gameScene = 0, menuScene = 1 };

} // namespace wa
