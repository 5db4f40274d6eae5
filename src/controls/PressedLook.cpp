/*
 * Applies or undoes the held look only when the state changes, working from the scale and colour
 * captured on the first call.
 */
#include "controls/PressedLook.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace wa {

void PressedLook::show(GameObject& object, bool pressed) {
    Widget* w = object.getComponent<Widget>();
    if (!captured_) {
        captured_ = true;
        normalScale_ = object.localScale();
        if (w) normalColor_ = w->color;
    }
    if (pressed == shown_) return;
    shown_ = pressed;
    object.setLocalScale(pressed ? normalScale_ * scale : normalScale_);
    if (w) {
        const Vec3 rgb = pressed ? Vec3(normalColor_) * Vec3(tint) : Vec3(normalColor_);
        // Alpha comes from the current colour, so a fade made meanwhile is kept.
        w->color = Vec4(rgb, w->color.a);
    }
}

} // namespace wa
