// HudKeys: the keys and gamepad buttons of the battle HUD's two match controls, for a
// player at a keyboard or a pad: R or the pad's Y puts the player's car back on a start
// slot (Dashboard::RestartCar: at any time, also while wrecked, hit points unchanged);
// Escape or the pad's Back leaves the match for the menu (Main3D::ToMenu).
#pragma once

#include "platform/core/Component.h"

namespace wa {

class HudKeys : public Component {
public:
    void update() override;
};

} // namespace wa
