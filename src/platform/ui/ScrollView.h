// ScrollView: drags its content (the direct children of its object) inside a view, with
// momentum after release and a spring back when the content left the view. The view is
// the clip rectangle of a Panel on the same object, else its widget's rectangle; put a
// UiCollider on it so drags over empty space scroll too. Press and drag events of every
// descendant reach it, so buttons inside still scroll the view; once a drag has moved the
// content a little, releasing it is no click. Motion runs in unscaled time.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/ui/UiEventHandler.h"

namespace wa {

class ScrollView : public Component, public UiEventHandler {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement movement = Movement::Horizontal;
    float dampen = 6;                // per second: how fast momentum dies away
    bool restrictWithinPanel = true; // spring back inside the view (off while content wraps)

    Notification<> dragStarted, dragFinished;

    Vec2 offset() const { return offset_; } // content movement since the start position
    bool isMoving() const { return dragging_ || springing_ || glm::length(velocity_) > 1; }
    Vec2 velocity() const { return velocity_; } // virtual pixels per second

    // Moves the content at once by `delta` (virtual pixels, along the allowed axes).
    void moveRelative(Vec2 delta);
    // Eases the content towards an offset; strength ≤ 0 jumps there.
    void springTo(Vec2 targetOffset, float strength = 8);
    void stop();
    // The view rectangle in this object's local space.
    void viewRect(Vec2& min, Vec2& max) const;
    Vec2 viewCenter() const;
    // Union of the widget rectangles of the content, in this object's local space.
    bool contentBounds(Vec2& min, Vec2& max) const;

    void update() override;
    void onPress(bool pressed) override;
    void onDragStart() override;
    void onDrag(Vec2 delta) override;
    void onDragEnd() override;
    bool receivesChildEvents() const override { return true; }

private:
    Vec2 constrain(Vec2 d) const;
    Vec2 restriction() const; // offset that brings the content back inside
    void restrict();          // springs the content back inside

    Vec2 offset_{0}, velocity_{0}, springTarget_{0};
    float springStrength_ = 8, dragged_ = 0;
    bool dragging_ = false, springing_ = false, pressed_ = false;
};

} // namespace wa
