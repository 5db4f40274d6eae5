// Small builders for the HUD of the scenes: labels and sprites placed under a parent in
// virtual pixels of the UI root.
#pragma once

#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite2D.h"
#include "platform/ui/UiAnchor.h"

#include <string>
#include <string_view>

namespace wa {

// A sprite of the built-in atlas by name; the null sprite without a UI module.
Sprite uiSprite(Scene& scene, std::string_view name);

Label& addLabel(GameObject& parent, std::string name, std::string_view text, float size,
                Vec2 position, Vec4 color = Vec4(1));
Sprite2D& addSprite(GameObject& parent, std::string name, std::string_view sprite, Vec2 size,
                    Vec2 position, Vec4 color = Vec4(1));
// Pins `object` to a side or corner of the screen.
void anchor(GameObject& object, UiAnchor::Side side, Vec2 offset = Vec2(0));

} // namespace wa
