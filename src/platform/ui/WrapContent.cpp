/*
 * Recycles a fixed set of children as a scroll row: start() spaces them out, then each late update
 * shifts those more than half a row from the view centre by whole rows. Only positions change, not
 * child order.
 */
#include "platform/ui/WrapContent.h"

#include "platform/core/GameObject.h"
#include "platform/ui/ScrollView.h"

namespace wa {

ScrollView* WrapContent::view() const {
    return gameObject().getComponentInParent<ScrollView>();
}

int WrapContent::axis() const {
    const ScrollView* v = view();
    // Falls back to horizontal when no scroll view is found above.
    return v && v->movement == ScrollView::Movement::Vertical ? 1 : 0;
}

void WrapContent::start() {
    reposition();
    wrap();
}

void WrapContent::reposition() {
    GameObject& o = gameObject();
    const int a = axis();
    // Y points up, so a vertical list steps downwards: with itemSize 100, child 2 lands at -200.
    const float step = static_cast<float>(itemSize) * (a == 1 ? -1.f : 1.f);
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.child(i);
        Vec3 p = c->localPosition();
        p[a] = step * static_cast<float>(i);
        p[1 - a] = 0;
        c->setLocalPosition(p);
    }
}

void WrapContent::wrap() {
    ScrollView* v = view();
    GameObject& o = gameObject();
    const std::size_t n = o.childCount();
    // Keeps row above zero for the divisions below.
    if (!v || n == 0 || itemSize <= 0) return;
    const int a = axis();
    const float row = static_cast<float>(itemSize) * static_cast<float>(n);
    const float half = row * 0.5f;
    const Mat4 toView = v->gameObject().worldToLocal();
    const float centre = v->viewCenter()[a];
    for (std::size_t i = 0; i < n; ++i) {
        GameObject* c = o.child(i);
        const float d = Vec3(toView * Vec4(c->position(), 1))[a] - centre;
        // The grid's scale relative to the view maps a view distance to a local one.
        const float k = o.lossyScale()[a] / v->gameObject().lossyScale()[a];
        // Rounding up to whole rows lets one pass suffice: five entries of 100 give half 250, so d
        // = -760 shifts by 1000 to 240, while exactly 250 stays.
        float shift = 0;
        if (d < -half)
            shift = row * std::ceil((-half - d) / row);
        else if (d > half)
            shift = -row * std::ceil((d - half) / row);
        if (shift != 0) {
            Vec3 p = c->localPosition();
            p[a] += shift / (k != 0 ? k : 1);
            c->setLocalPosition(p);
        }
    }
}

} // namespace wa
