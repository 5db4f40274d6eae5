/*
 * Turns a finger's point or a key push into the knob's place and the impulse and direction fields
 * that the input rules read. Both sources end in moveStick() and both releases in letGo(). finger_
 * shuts out the key path in update(), and keys_ remembers that a key push has yet to be released.
 */
#include "controls/Joystick.h"

#include "controls/DesktopControls.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace wa {

void Joystick::onEnable() {
    // The first joystick enabled keeps the place. On a switch the old one must be disabled before
    // the new one is enabled, or the new one is not registered.
    if (!Instance) Instance = Ref<Joystick>(this);
    if (joysticStatic) showBase(true);
}

void Joystick::onDisable() {
    if (Instance.get() == this) Instance.reset();
    // A scheme switched away in mid-push must not drive on when it comes back.
    finger_ = keys_ = false;
    letGo(true);
}

void Joystick::start() {
    _isPressed = false;
}

Vec2 Joystick::centre() const {
    return joysticStatic ? Vec2(gameObject().position()) : startTouchPosition;
}

void Joystick::showBase(bool shown) {
    if (GameObject* base = myJoystick.get()) base->setActive(shown);
    if (GameObject* knob = stick.get()) knob->setActive(shown);
}

void Joystick::moveStick(Vec2 c, Vec2 p) {
    const Vec2 d = p - c;
    const float len = glm::length(d);
    // The floor keeps a radius of 0 from dividing by zero.
    const float r = std::max(radius, 1e-6f);
    Vec2 knob = c + d;
    // With radius 0.25 and a point (0.3, 0.4) from the centre, len is 0.5: the knob stops at
    // (0.15, 0.2), impulse is 1, and xImpulse is 1.2 clamped to 1, since it is taken from the
    // point and not from the knob.
    if (len < r) {
        impulse = len / r;
    } else {
        knob = c + d / len * r;
        impulse = 1;
    }
    if (GameObject* k = stick.get()) k->setPosition(Vec3(knob, k->position().z));
    xImpulse = std::clamp(d.x / r, -1.f, 1.f);
    xDirection = d.x < 0 ? -1 : 1;
    yDirection = d.y < 0 ? -1 : 1;
}

// xImpulse may keep its value because steering multiplies it by impulse, which is 0 here. Without
// knobHome a static knob stays where the finger slid off.
void Joystick::letGo(bool knobHome) {
    impulse = 0;
    _isPressed = false;
    yDirection = 0;
    xDirection = 0;
    if (!joysticStatic)
        showBase(false);
    else if (knobHome)
        if (GameObject* k = stick.get()) k->setLocalPosition(Vec3(0));
}

void Joystick::OnTouchDown(const Vec3& point) {
    _isPressed = true;
    finger_ = true;
    keys_ = false;
    startTouchPosition = Vec2(point);
    if (!joysticStatic) {
        if (GameObject* base = myJoystick.get())
            base->setPosition(Vec3(startTouchPosition, base->position().z));
        showBase(true);
    }
    moveStick(centre(), Vec2(point));
}

void Joystick::OnTouchStay(const Vec3& point) {
    _isPressed = true;
    finger_ = true;
    keys_ = false;
    if (!joysticStatic) showBase(true);
    moveStick(centre(), Vec2(point));
}

void Joystick::OnTouchEnd(const Vec3&) {
    finger_ = false;
    letGo(true);
}

void Joystick::OnTouchExit(const Vec3&) {
    finger_ = false;
    letGo(false);
}

void Joystick::update() {
    if (finger_) return;
    const Input* in = engine().service<Input>();
    const Vec2 push = in ? DesktopControls::stick(*in) : Vec2(0);
    if (push != Vec2(0)) {
        keys_ = true;
        _isPressed = true;
        // A hidden floating base keeps the spot of its last touch: push from there.
        const GameObject* base = myJoystick.get();
        const Vec2 c = joysticStatic || !base ? centre() : Vec2(base->position());
        moveStick(c, c + push * radius);
    } else if (keys_) {
        // Cleared so that the release runs once, in the first frame without a push.
        keys_ = false;
        letGo(true);
    }
}

} // namespace wa
