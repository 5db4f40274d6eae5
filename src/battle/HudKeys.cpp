/*
 * Polls the input once per update and forwards presses to the HUD or the match manager; a missing
 * input service, HUD or manager makes the press do nothing.
 */
#include "battle/HudKeys.h"

#include "battle/Dashboard.h"
#include "battle/Main3D.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace wa {

namespace {

bool pressed(const Input& in, Key key, PadButton button) {
    // The pad's button is asked for only while a gamepad is connected; the keyboard works either
    // way.
    return in.keyDown(key) || (in.gamepadConnected() && in.padButtonDown(button));
}

} // namespace

void HudKeys::update() {
    const Input* in = engine().service<Input>();
    if (!in) return;
    if (pressed(*in, Key::R, PadButton::Y))
        if (Dashboard* d = Dashboard::Instance.get()) d->RestartCar();
    if (pressed(*in, Key::Escape, PadButton::Back))
        if (Main3D* m = Main3D::Instance.get()) m->ToMenu();
}

} // namespace wa
