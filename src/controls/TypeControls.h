// TypeControls: marks a scheme object of the battle HUD with its kind and carries the
// scheme's own kill and clock labels, which the HUD writes into while the scheme is on.
#pragma once

#include "controls/typeControl.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"

namespace wa {

class TypeControls : public Component {
public:
    typeControl currentTypeControl = typeControl::joisticLeft;
    Ref<Label> activeKillEnemiesLabel;
    Ref<Label> activeTimerLabel;

    // Whenever the scheme is switched on, its kill label catches up with the match's kill
    // count (ControlsHooks::killCount).
    void onEnable() override;
};

} // namespace wa
