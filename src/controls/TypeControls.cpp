#include "controls/TypeControls.h"

#include <string>

namespace wa {

void TypeControls::onEnable() {
    if (Label* l = activeKillEnemiesLabel.get(); l && killCount)
        l->setText(std::to_string(killCount()));
}

} // namespace wa
