// UiArt: the game's interface sprites, drawn from vector shapes when the atlas is built:
// weapon icons, the car silhouette, arena thumbnails, HUD controls (joystick, pedals,
// fire button, radar), bars, window frames, buttons, icons and decorations.
// Names (see UiArt.cpp for the full list): "white", "coin", "star", "star_empty",
// "lock", "check", "cross", "arrow_left", "arrow_right", "arrow_up", "arrow_down",
// "weapon_minigun", "weapon_big_minigun", "weapon_rocket_launcher", "weapon_flamethrower",
// "weapon_saw", "weapon_machine_gun", "weapon_jackhammer", "weapon_rpk", "weapon_mine",
// "weapon_guided_rocket", "car", "arena_hangar", "arena_desert", "arena_parking",
// "arena_docks", "arena_city", "joystick_base", "joystick_knob", "pedal_gas",
// "pedal_brake", "steer_left", "steer_right", "button_fire", "radar_disc", "radar_sweep",
// "bar_back", "bar_fill", "window", "window_header", "panel", "button", "button_pressed",
// "button_green", "button_green_pressed", "spinner", "glow", "light_sweep", "circle",
// "slider_thumb", "pause", "settings", "trophy", "gift", "skull", "clock", "health",
// "sound", "music", "crosshair", "avatar_0" … "avatar_5", "dot".
#pragma once

#include "platform/ui/SpriteAtlas.h"

#include <vector>

namespace wa {

std::vector<SpriteDef> builtInSprites();

} // namespace wa
