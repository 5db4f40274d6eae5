// The battle's statics as at a program start; a test that binds a fresh engine resets them.
#pragma once

namespace wa {

void resetBattleStatics();

} // namespace wa
