// Sprite2D: a sprite widget that holds its sprite directly (a Sprite value, e.g. taken
// from the atlas by a scene builder).
#pragma once

#include "platform/ui/SpriteWidget.h"

namespace wa {

class Sprite2D : public SpriteWidget {
public:
    Sprite sprite;
    Sprite currentSprite() const override { return sprite; }
};

} // namespace wa
