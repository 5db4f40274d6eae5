// The battle HUD's control schemes as scene data: the six schemes of the Controls list
// with their joysticks, pedal buttons, fire buttons and their own kill and clock labels,
// the touch dispatcher, and the pause window's row of scheme buttons.
//
// Positions: 0 a floating joystick under the right thumb (fire on the left), 1 a floating
// joystick under the left thumb (fire on the right), 2 pedal buttons, 3 pedal buttons with
// automatic gas, 4 the default, a fixed joystick under the left thumb, 5 a fixed joystick
// under the right thumb.
#pragma once

#include "controls/Controls.h"
#include "platform/core/GameObject.h"

namespace wa {

inline constexpr int kControlSchemeCount = 6;

// Builds the schemes and the touch dispatcher under `hud`, an object below the battle's
// UI root (on its layer). The schemes start switched off; Controls switches the stored
// one on when the battle starts.
Controls& buildControlsHud(GameObject& hud);

// The six scheme buttons in three columns and two rows (about 690 × 290 virtual pixels)
// centred on `center` (virtual pixels of `parent`), each showing its layout in miniature,
// wired to `controls` as its changeBtns.
void buildSchemeChooser(GameObject& parent, Controls& controls, Vec2 center = Vec2(0));

} // namespace wa
