/*
 * Scrolls by shifting the direct children and adding the same amount to offset_. Drags, springs
 * and momentum all move content through moveRelative(). update() does nothing during a drag, and
 * otherwise lets a spring take precedence over momentum. Once a press, drag or momentum ends,
 * restrict() may start a spring that brings the content back to the view's edges.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WrapContent.h"

#include <cmath>
#include <vector>

namespace wa {

namespace {
constexpr float kClickSlop = 20; // virtual pixels of scrolling after which a release is no click

// Grows the box by the widgets of o and its active descendants; an inactive object hides its whole
// subtree. min and max mean nothing until any is true. All four corners are transformed because
// rotation can make any of them the extreme one.
void grow(const GameObject& o, const Mat4& toView, Vec2& min, Vec2& max, bool& any) {
    if (!o.activeSelf()) return;
    if (const Widget* w = o.getComponent<Widget>()) {
        const Mat4 m = toView * o.localToWorld();
        const Vec2 a = w->rectMin(), b = w->rectMax();
        for (Vec2 c : {a, b, Vec2(a.x, b.y), Vec2(b.x, a.y)}) {
            const Vec2 p(m * Vec4(c, 0, 1));
            min = any ? glm::min(min, p) : p;
            max = any ? glm::max(max, p) : p;
            any = true;
        }
    }
    for (std::size_t i = 0; i < o.childCount(); ++i)
        grow(*o.child(i), toView, min, max, any);
}
} // namespace

Vec2 ScrollView::constrain(Vec2 d) const {
    if (movement == Movement::Horizontal) d.y = 0;
    if (movement == Movement::Vertical) d.x = 0;
    return d;
}

// Deeper descendants follow their parents, so moving them too would count the shift twice.
// Changing the children without offset_ would make spring targets miss.
void ScrollView::moveRelative(Vec2 delta) {
    delta = constrain(delta);
    if (delta == Vec2(0)) return;
    offset_ += delta;
    GameObject& o = gameObject();
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.child(i);
        c->setLocalPosition(c->localPosition() + Vec3(delta, 0));
    }
}

// The target is a total offset, not a distance. Momentum is cleared so it cannot resume after the
// spring.
void ScrollView::springTo(Vec2 target, float strength) {
    velocity_ = Vec2(0);
    if (strength <= 0) {
        springing_ = false;
        moveRelative(target - offset_);
        return;
    }
    springTarget_ = target;
    springStrength_ = strength;
    springing_ = true;
}

void ScrollView::stop() {
    velocity_ = Vec2(0);
    springing_ = false;
}

void ScrollView::viewRect(Vec2& min, Vec2& max) const {
    // An active clip rectangle takes precedence over the widget's. Both are in this object's local
    // space, as contentBounds() is, so they can be compared.
    if (const Panel* p = gameObject().getComponent<Panel>(); p && p->clipping) {
        min = p->clipCenter - p->clipSize * 0.5f;
        max = p->clipCenter + p->clipSize * 0.5f;
        return;
    }
    if (const Widget* w = gameObject().getComponent<Widget>()) {
        min = w->rectMin();
        max = w->rectMax();
        return;
    }
    min = max = Vec2(0);
}

Vec2 ScrollView::viewCenter() const {
    Vec2 a, b;
    viewRect(a, b);
    return (a + b) * 0.5f;
}

// Returns false when no active widget is found, leaving min and max unset.
bool ScrollView::contentBounds(Vec2& min, Vec2& max) const {
    const GameObject& o = gameObject();
    const Mat4 toView = o.worldToLocal();
    bool any = false;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        grow(*o.child(i), toView, min, max, any);
    return any;
}

Vec2 ScrollView::restriction() const {
    if (!restrictWithinPanel || gameObject().getComponentInChildren<WrapContent>()) return Vec2(0);
    Vec2 cmin, cmax, vmin, vmax;
    if (!contentBounds(cmin, cmax)) return Vec2(0);
    viewRect(vmin, vmax);
    Vec2 d(0);
    // Each axis is corrected separately. With a view of 0 to 100, content at 20 to 300 moves by
    // -20, and content at -250 to 50 by +50. Content that fits is aligned left on x and to the top
    // on y.
    for (int a = 0; a < 2; ++a) {
        if (cmax[a] - cmin[a] <= vmax[a] - vmin[a]) // fits: its start meets the view's start
            d[a] = a == 0 ? vmin.x - cmin.x : vmax.y - cmax.y;
        else if (cmin[a] > vmin[a])
            d[a] = vmin[a] - cmin[a];
        else if (cmax[a] < vmax[a])
            d[a] = vmax[a] - cmax[a];
    }
    return constrain(d);
}

void ScrollView::restrict() {
    const Vec2 d = restriction();
    // Ignores rounding remainders, which would otherwise start a pointless spring.
    if (glm::length(d) < 0.01f) return;
    springTo(offset_ + d, 13.f);
}

void ScrollView::update() {
    if (dragging_) return;
    const float dt = time().unscaledDeltaTime();
    if (springing_) {
        // The exponential covers the same share of the distance per unit of time at any frame
        // rate. Strength 13 at 1/60 s moves about 19% of what remains.
        const Vec2 step = (springTarget_ - offset_) * (1 - std::exp(-springStrength_ * dt));
        // The exponential only approaches its target, so the last half pixel is jumped.
        if (glm::length(springTarget_ - offset_) < 0.5f) {
            moveRelative(springTarget_ - offset_);
            springing_ = false;
        } else {
            moveRelative(step);
        }
        return;
    }
    if (glm::length(velocity_) > 1) {
        moveRelative(velocity_ * dt);
        // This decay gives a total travel of about velocity / dampen, the estimate CenterOnChild
        // uses to predict the resting place.
        velocity_ *= std::exp(-dampen * dt);
        if (glm::length(velocity_) <= 1) {
            velocity_ = Vec2(0);
            if (!pressed_) restrict();
        }
    }
}

void ScrollView::onPress(bool pressed) {
    pressed_ = pressed;
    if (pressed) {
        stop();
        // The click allowance is counted afresh for each press.
        dragged_ = 0;
    } else if (!dragging_) {
        restrict();
    }
}

void ScrollView::onDragStart() {
    dragging_ = true;
    velocity_ = Vec2(0);
    springing_ = false;
    dragStarted.raise();
}

void ScrollView::onDrag(Vec2 delta) {
    const Vec2 d = constrain(delta);
    moveRelative(d);
    // Adds up path length, not net distance: 15 right and 15 back make 30 and cancel the click.
    // Movement across a locked axis does not count.
    dragged_ += glm::length(d);
    if (dragged_ > kClickSlop)
        if (auto* ui = engine().service<UiModule>()) ui->currentTouch().clickCancelled = true;
    const float dt = time().unscaledDeltaTime();
    // Averaging evens out jittery input: from rest, 10 pixels in 0.02 s is 500 per second and
    // gives 250, then 375 if repeated. The guard avoids dividing by a zero frame time.
    if (dt > 0) velocity_ = glm::mix(velocity_, d / dt, 0.5f);
}

void ScrollView::onDragEnd() {
    dragging_ = false;
    // Listeners may call springTo() here, as CenterOnChild does, so the flag is cleared first and
    // springing_ is tested afterwards; restrict() would replace their target. If momentum remains,
    // update() calls restrict() once it fades.
    dragFinished.raise();
    if (!springing_ && glm::length(velocity_) <= 1) restrict();
}

} // namespace wa
