// JoystickHint: a faint picture of a floating joystick at its resting place, so the player
// sees where to put the thumb while the real base is hidden. While keys or a pad push the
// knob, the hint's knob shows the push. Its object carries the faint base widget; `knob`
// is the faint knob below it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace wa {

class Joystick;

class JoystickHint : public Component {
public:
    Ref<Joystick> joystick;
    ObjectRef knob;
    float shownAlpha = 0.45f; // 0..1 while the real base is hidden

    void update() override;
};

} // namespace wa
