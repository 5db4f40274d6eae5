// UiAnchor: keeps a UI object at a point of the screen's edge or corner, offset in
// virtual pixels, so HUD elements stick to their edges at any aspect. Applied by the UI
// module when it first sees the anchor, whenever the root's virtual size changes, and
// after the side or offset is set; in between the object may be moved freely (tweens).
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/UiElement.h"

namespace wa {

class UIRoot;

class UiAnchor : public UiElement {
public:
    UiAnchor() : UiElement(Kind::Anchor) {}
    enum class Side {
        Center,
        Left,
        Right,
        Top,
        Bottom,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight
    };

    Vec2 offset() const { return offset_; }
    void set(Side side, Vec2 offset = Vec2(0)) {
        side_ = side;
        offset_ = offset;
        applied_ = Vec2(-1);
    }

    // Moves the object if the root's size differs from the one last applied.
    void apply(const UIRoot& root);

private:
    Side side_ = Side::Center;
    Vec2 offset_{0};
    Vec2 applied_{-1};
};

} // namespace wa
