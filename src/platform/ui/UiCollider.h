// UiCollider: the touchable rectangle of a UI object, on the object's HUD plane. By
// default it covers the widget on the same object; otherwise its own centre and size
// (local virtual pixels). Switched off, it is not touched; hidden (alpha 0) or clipped
// away by a scroll view, neither.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/UiElement.h"

namespace wa {

class UiCollider : public UiElement {
public:
    UiCollider() : UiElement(Kind::Collider) {}
    bool fitWidget = true; // follow the widget on the same object
    Vec2 center{0};        // local virtual pixels, when not fitting a widget
    Vec2 size{100};

    // Local rectangle after fitting.
    void rect(Vec2& min, Vec2& max) const;
    bool contains(Vec2 local) const {
        Vec2 a, b;
        rect(a, b);
        return local.x >= a.x && local.x <= b.x && local.y >= a.y && local.y <= b.y;
    }
};

} // namespace wa
