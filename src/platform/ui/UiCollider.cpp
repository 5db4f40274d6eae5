/*
 * Gives a collider's local rectangle: the bounds of the widget on its object when fitting one,
 * otherwise the centre plus and minus half the size.
 */
#include "platform/ui/UiCollider.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace wa {

void UiCollider::rect(Vec2& min, Vec2& max) const {
    if (fitWidget)
        if (const Widget* w = gameObject().getComponent<Widget>()) {
            min = w->rectMin();
            max = w->rectMax();
            return;
        }
    min = center - size * 0.5f;
    max = center + size * 0.5f;
}

} // namespace wa
