// TypeControls: marks a scheme object of the battle HUD with its kind and carries the
// scheme's own kill and clock labels, which the HUD writes into while the scheme is on.
#pragma once

#include "controls/typeControl.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"

#include <functional>

namespace wa {

class TypeControls : public Component {
public:
    typeControl currentTypeControl = typeControl::joisticLeft;
    Ref<Label> activeKillEnemiesLabel;
    Ref<Label> activeTimerLabel;

    // The match's kill count (the dashboard's countEnemiesKill); the battle sets it.
    // Empty: the kill label keeps its text.
    static inline std::function<int()> killCount;

    // Whenever the scheme is switched on, its kill label catches up with the count.
    void onEnable() override;

    static void resetStatics() { killCount = {}; }
};

} // namespace wa
