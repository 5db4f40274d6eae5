// ControlsAutoHide: takes the on-screen controls (the objects of the schemes that hear
// touches: joysticks, fire buttons, pedals) out of sight while the player drives with the
// keyboard or a gamepad, and brings them back at the first touch or mouse press. Hidden,
// a control's widgets and colliders are off, so it draws nothing and catches no touch,
// but its components run on and the keys still drive through it. The scheme stays the
// chosen one; nothing is stored.
// The press that brings them back is an ordinary press too: on a bare spot it already
// reaches the control that appears there; on another HUD element it stays that
// element's, and the controls come back once every finger is lifted.
// Kept by Controls, which runs it every frame before the touch dispatcher.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

#include <vector>

namespace wa {

class Engine;
class GameObject;
class TouchHandler;

class ControlsAutoHide {
public:
    bool hidden() const { return hidden_; }
    // Follows this frame's input; `schemes` are the scheme objects, on or off.
    void update(Engine& engine, const std::vector<ObjectRef>& schemes);

private:
    void hide(const std::vector<ObjectRef>& schemes);
    void switchOff(GameObject& control);
    void show();

    bool hidden_ = false, showWhenLifted_ = false;
    Vec2 lastStick_{0};
    bool lastFire_ = false;
    std::vector<Ref<Component>> off_;     // the widgets and colliders switched off
    std::vector<TouchHandler*> controls_; // found when hiding; kept for its capacity
};

} // namespace wa
