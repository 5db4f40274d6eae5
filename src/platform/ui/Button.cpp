#include "platform/ui/Button.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiCollider.h"
#include "platform/ui/Widget.h"

#include <algorithm>

namespace wa {

void Button::init() {
    if (initialised_) return;
    initialised_ = true;
    GameObject* t = tweenTarget.get();
    target_ = Ref<Widget>((t ? t : &gameObject())->getComponent<Widget>());
    if (Widget* w = target_.get()) defaultColor_ = w->color;
}

Widget* Button::target() const {
    return target_.get();
}

Vec4 Button::colorFor(State s) const {
    switch (s) {
    case State::Normal:
        return defaultColor_;
    case State::Hover:
        return hoverColor;
    case State::Pressed:
        return pressedColor;
    case State::Disabled:
        return disabledColor;
    }
    return defaultColor_;
}

void Button::setState(State state, bool immediate) {
    init();
    state_ = state;
    Widget* w = target_.get();
    if (!w) return;
    to_ = Vec3(colorFor(state));
    from_ = Vec3(w->color);
    t_ = immediate || duration <= 0 ? 1.f : 0.f;
    if (t_ >= 1) w->color = Vec4(to_, w->color.a);
}

void Button::update() {
    if (t_ >= 1) return;
    Widget* w = target_.get();
    if (!w) return;
    t_ = std::min(1.f, t_ + time().unscaledDeltaTime() / duration);
    w->color = Vec4(glm::mix(from_, to_, t_), w->color.a);
}

bool Button::isEnabled() const {
    if (!enabled()) return false;
    const UiCollider* c = gameObject().getComponent<UiCollider>();
    return c && c->enabled();
}

void Button::setIsEnabled(bool on) {
    if (UiCollider* c = gameObject().getComponent<UiCollider>()) c->setEnabled(on);
    setState(on ? State::Normal : State::Disabled, true);
}

void Button::start() {
    init();
}

void Button::onEnable() {
    if (!initialised_) return;
    setState(isEnabled() ? (hovered_ ? State::Hover : State::Normal) : State::Disabled, true);
}

void Button::onPress(bool pressed) {
    pressed_ = pressed;
    if (isEnabled())
        setState(pressed ? State::Pressed : (hovered_ ? State::Hover : State::Normal), false);
    pressChanged.raise(pressed);
}

void Button::onClick() {
    if (isEnabled()) clicked.raise();
}

void Button::onHover(bool over) {
    hovered_ = over;
    if (isEnabled() && !pressed_) setState(over ? State::Hover : State::Normal, false);
    hoverChanged.raise(over);
}

void Button::onDragOver(GameObject* dragged) {
    if (isEnabled() && dragged == &gameObject()) setState(State::Pressed, false);
    dragOver.raise(dragged);
}

void Button::onDragOut(GameObject* dragged) {
    if (isEnabled() && dragged == &gameObject()) setState(State::Normal, false);
    dragOut.raise(dragged);
}

} // namespace wa
