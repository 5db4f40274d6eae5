/*
 * Writes the match's kill count into the label on enable, leaving its text alone when label or
 * hook is unset.
 */
#include "controls/TypeControls.h"

#include "controls/ControlsHooks.h"

#include <string>

namespace wa {

void TypeControls::onEnable() {
    const ControlsHooks& hooks = ControlsHooks::of(engine());
    if (Label* l = activeKillEnemiesLabel.get(); l && hooks.killCount)
        l->setText(std::to_string(hooks.killCount()));
}

} // namespace wa
