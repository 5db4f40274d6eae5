// Panel: a group of widgets drawn together. Its alpha multiplies every widget below it;
// its depth orders it against other panels (widgets of a deeper panel draw on top of any
// widget of a shallower one). With clipping on, descendants are drawn and touched only
// inside the clip rectangle (local virtual pixels), as scroll views need.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/UiElement.h"

namespace wa {

class Panel : public UiElement {
public:
    Panel() : UiElement(Kind::Panel) {}
    float alpha = 1; // 0..1, multiplies everything below
    int depth = 0;   // larger draws later
    bool clipping = false;
    Vec2 clipCenter{0}; // local virtual pixels
    Vec2 clipSize{0};   // local virtual pixels
};

} // namespace wa
