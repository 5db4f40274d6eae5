/*
 * Places an object at a fraction of the root's virtual screen plus an offset, and recomputes when
 * that size changes or set() clears the remembered one.
 */
#include "platform/ui/UiAnchor.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIRoot.h"

namespace wa {

void UiAnchor::apply(const UIRoot& root) {
    const Vec2 size = root.virtualSize();
    if (size == applied_) return;
    applied_ = size;
    Vec2 k(0.5f);
    switch (side_) {
    case Side::Center:
        break;
    case Side::Left:
        k = {0, 0.5f};
        break;
    case Side::Right:
        k = {1, 0.5f};
        break;
    case Side::Top:
        k = {0.5f, 1};
        break;
    case Side::Bottom:
        k = {0.5f, 0};
        break;
    case Side::TopLeft:
        k = {0, 1};
        break;
    case Side::TopRight:
        k = {1, 1};
        break;
    case Side::BottomLeft:
        k = {0, 0};
        break;
    case Side::BottomRight:
        k = {1, 0};
        break;
    }
    // The root's origin is the centre: size 1280×720, TopRight and offset (-20, -10) give (620,
    // 350).
    const Vec2 inRoot = (k - Vec2(0.5f)) * size + offset_;
    GameObject& o = gameObject();
    const float z = o.localPosition().z;
    Vec3 local(inRoot, 0);
    // Under another parent the point goes through world space into that parent's units; z is kept.
    if (GameObject* parent = o.parent(); parent && parent != &root.gameObject())
        local = parent->inverseTransformPoint(root.gameObject().transformPoint(local));
    o.setLocalPosition(Vec3(local.x, local.y, z));
}

} // namespace wa
