/*
 * Rewrites the pedal's pressed state each frame from the finger flag or the mapped keys, so either
 * one holds it and both must be let go to release it.
 */
#include "controls/PedalTouch.h"

#include "controls/DesktopControls.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/vehicle/PedalButton.h"

namespace wa {

void PedalTouch::update() {
    PedalButton* pedal = gameObject().getComponent<PedalButton>();
    if (!pedal) return;
    const Input* in = engine().service<Input>();
    pedal->pressed = finger_ || (in && DesktopControls::pedal(*in, pedal->kind));
    look.show(gameObject(), pedal->pressed);
}

void PedalTouch::onDisable() {
    finger_ = false;
    look.show(gameObject(), false);
}

} // namespace wa
