// Slider: a value 0..1 set by pressing or dragging along its own widget (the bar's
// background); the foreground sprite's fill amount and the thumb's position follow it.
// Optional steps snap the value (5 steps: 0, 0.25, … 1).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Notification.h"
#include "platform/ui/UiEventHandler.h"

namespace wa {

class SpriteWidget;

class Slider : public Component, public UiEventHandler {
public:
    Ref<SpriteWidget> foreground; // its fill amount shows the value
    ObjectRef thumb;              // moved along the bar
    int numberOfSteps = 0;        // 0 or 1: continuous

    Notification<float> changed;

    float value() const { return value_; }
    // Clamps, snaps and raises `changed` when the value moves.
    void setValue(float v);

    void start() override;
    void onPress(bool pressed) override;
    void onDrag(Vec2 delta) override;
    bool receivesChildEvents() const override { return true; } // the thumb

private:
    void fromTouch();
    void show();
    float value_ = 1;
};

} // namespace wa
