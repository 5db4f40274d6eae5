// ControlTypeBTN: a scheme button of the pause window. A click selects the scheme at
// position `_id` (Controls::ChangeControlOnPauseId), which also stores it as the player's
// choice; the chosen button is shown enlarged.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiEventHandler.h"

namespace wa {

class Controls;

class ControlTypeBTN : public Component, public UiEventHandler {
public:
    int _id = 0;
    Ref<Controls> controls; // empty: the scene's Controls

    void onClick() override;
};

} // namespace wa
