/*
 * Turns touches on the bar into a value: onPress and onDrag go through fromTouch to setValue. That
 * stores the value and updates the visuals before it raises changed, so listeners find both
 * current.
 */
#include "platform/ui/Slider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/UiModule.h"

#include <cmath>

namespace wa {

void Slider::setValue(float v) {
    v = v < 0 ? 0 : v > 1 ? 1 : v;
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        // With 5 steps, 0.3 * 4 = 1.2 rounds to 1 and gives 0.25.
        v = std::round(v * steps) / steps;
    }
    const bool moved = v != value_;
    value_ = v;
    show();
    if (moved) changed.raise(value_);
}

void Slider::show() {
    if (SpriteWidget* fg = foreground.get()) fg->setFillAmount(value_);
    const Widget* bar = gameObject().getComponent<Widget>();
    if (GameObject* t = thumb.get(); t && bar) {
        const Vec2 a = bar->rectMin(), b = bar->rectMax();
        const Vec3 local(a.x + (b.x - a.x) * value_, (a.y + b.y) * 0.5f, 0);
        // Goes through world space because the thumb may have another parent than the bar; its own
        // z is kept.
        const Vec3 world = gameObject().transformPoint(local);
        const Vec3 p = t->parent() ? t->parent()->inverseTransformPoint(world) : world;
        t->setLocalPosition(Vec3(p.x, p.y, t->localPosition().z));
    }
}

void Slider::fromTouch() {
    const Widget* bar = gameObject().getComponent<Widget>();
    auto* ui = engine().service<UiModule>();
    if (!bar || !ui || bar->width() <= 0) return;
    const Vec3 local = gameObject().inverseTransformPoint(ui->currentTouch().worldPosition);
    setValue((local.x - bar->rectMin().x) / static_cast<float>(bar->width()));
}

// Shows the initial value without raising changed.
void Slider::start() {
    show();
}

void Slider::onPress(bool pressed) {
    if (pressed) fromTouch();
}

void Slider::onDrag(Vec2) {
    fromTouch();
}

} // namespace wa
