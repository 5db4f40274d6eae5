// Button: a colour-tint button. It tints the widget of its target (its own object unless
// `tweenTarget` names another) for the states Normal, Hover, Pressed and Disabled, and
// raises notifications for press, release, hover, drag over/out and click. Derived
// buttons override the event handlers or setState to add sprites or other reactions.
// Tints change the colour's RGB only, so alpha fades of the target keep working; they
// blend over `duration` seconds of unscaled time (menus work while the game is paused).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Notification.h"
#include "platform/ui/UiEventHandler.h"

namespace wa {

class Widget;

class Button : public Component, public UiEventHandler {
public:
    enum class State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    ObjectRef tweenTarget; // object whose widget is tinted; empty: own object
    Vec4 hoverColor{0.88f, 0.88f, 0.88f, 1};
    Vec4 pressedColor{0.7f, 0.7f, 0.7f, 1};
    Vec4 disabledColor{0.5f, 0.5f, 0.5f, 1};
    float duration = 0.15f; // seconds of a tint change

    Notification<> clicked;
    Notification<bool> pressChanged; // true on touch-down, false on release
    Notification<bool> hoverChanged;
    Notification<GameObject*> dragOver, dragOut; // argument: the object the touch pressed

    State state() const { return state_; }
    virtual void setState(State state, bool immediate);
    // Enabled: the component is on and its object's collider is present and on. Setting
    // switches the collider and shows Normal or Disabled.
    bool isEnabled() const;
    void setIsEnabled(bool enabled);
    Widget* target() const;

    void start() override;
    void update() override;
    void onEnable() override;
    void onPress(bool pressed) override;
    void onClick() override;
    void onHover(bool over) override;
    void onDragOver(GameObject* dragged) override;
    void onDragOut(GameObject* dragged) override;

protected:
    // One-time set-up: finds the target widget and records its colour.
    virtual void init();

private:
    Vec4 colorFor(State s) const;
    State state_ = State::Normal;
    Vec3 from_{1}, to_{1};
    float t_ = 1;
    Vec4 defaultColor_{1};
    Ref<Widget> target_;
    bool initialised_ = false, hovered_ = false, pressed_ = false;
};

} // namespace wa
