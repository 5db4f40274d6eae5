// PressedLook: how a HUD control shows that it is held: a little smaller and darker. Kept
// by the control that owns it; the object's first widget is the one tinted.
#pragma once

#include "platform/core/Math.h"

namespace wa {

class GameObject;

class PressedLook {
public:
    float scale = 0.88f;               // share of the normal size while held
    Vec4 tint{0.62f, 0.62f, 0.62f, 1}; // multiplies the normal colour's RGB while held

    // Shows `pressed` on `object`; does nothing while the shown state is already right.
    void show(GameObject& object, bool pressed);

private:
    bool captured_ = false, shown_ = false;
    Vec3 normalScale_{1};
    Vec4 normalColor_{1};
};

} // namespace wa
