/*
 * Compares this frame's keys and pad with the last frame's to decide when to hide, and looks at
 * the touches to decide when to show. Hiding walks the given schemes, disables the widgets and
 * colliders of each object that hears touches, and records them in off_. Showing enables just that
 * record again, so whatever was already off before stays off.
 */
#include "controls/ControlsAutoHide.h"

#include "controls/DesktopControls.h"
#include "controls/TouchHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiModule.h"

namespace wa {

namespace {

// Something of the HUD other than the hidden controls catches a press there.
bool caughtElsewhere(Engine& engine, Vec2 screen) {
    UiModule* ui = engine.service<UiModule>();
    UiHit hit;
    return ui && ui->raycast(nullptr, screen, ~0u, hit);
}

} // namespace

void ControlsAutoHide::update(Engine& engine, const std::vector<ObjectRef>& schemes) {
    const Input* in = engine.service<Input>();
    if (!in) return;
    // Keys or a pad newly pushed, not merely still held: a touch in between wins.
    const Vec2 stick = DesktopControls::stick(*in);
    const bool fire = DesktopControls::fire(*in);
    // Letting go of everything is a change too, but it fails the second half: only a change that
    // leaves something pushed can hide the controls.
    const bool newlyPushed =
        (stick != lastStick_ || fire != lastFire_) && (stick != Vec2(0) || fire);
    // Stored before the returns below, so the comparison stays current while hidden as well.
    lastStick_ = stick;
    lastFire_ = fire;

    if (!hidden_) {
        if (newlyPushed && in->touchCount() == 0) hide(schemes);
        return;
    }
    for (int i = 0; i < in->touchCount(); ++i) {
        const Touch& t = in->touch(i);
        if (t.phase != TouchPhase::Began) continue;
        // The hidden controls' colliders are off, so a hit here belongs to something else.
        if (!caughtElsewhere(engine, t.position)) {
            show();
            return;
        }
        showWhenLifted_ = true;
    }
    if (showWhenLifted_ && in->touchCount() == 0) show();
}

void ControlsAutoHide::hide(const std::vector<ObjectRef>& schemes) {
    hidden_ = true;
    for (const ObjectRef& s : schemes) {
        const GameObject* scheme = s.get();
        if (!scheme) continue;
        controls_.clear();
        scheme->getComponentsInChildren(controls_, true);
        for (TouchHandler* h : controls_)
            if (auto* c = dynamic_cast<Component*>(h)) switchOff(c->gameObject());
    }
}

void ControlsAutoHide::switchOff(GameObject& o) {
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        auto* e = dynamic_cast<UiElement*>(&o.component(i));
        // Skipping what is already off also keeps an element reached twice, through a handler
        // nested below another, from being recorded twice.
        if (!e || !e->enabled()) continue;
        if (e->uiKind() != UiElement::Kind::Widget && e->uiKind() != UiElement::Kind::Collider)
            continue;
        e->setEnabled(false);
        off_.push_back(Ref<Component>(e));
    }
    for (std::size_t i = 0; i < o.childCount(); ++i)
        switchOff(*o.child(i));
}

void ControlsAutoHide::show() {
    hidden_ = showWhenLifted_ = false;
    for (const Ref<Component>& c : off_)
        if (Component* e = c.get()) e->setEnabled(true);
    off_.clear();
}

} // namespace wa
