// Leaving a battle for the menu: time runs again and the loading screen takes over.
#pragma once

namespace wa {

class Engine;

void leaveBattleForMenu(Engine& engine);

} // namespace wa
