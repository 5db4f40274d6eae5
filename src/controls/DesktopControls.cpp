/*
 * Reads the keys and the pad into one stick vector, from which the pedals follow by a threshold;
 * fire is read on its own. The keyboard comes first, then the D-pad, then the analog stick, and
 * the left trigger is laid over pad input only. Nothing is kept between calls.
 */
#include "controls/DesktopControls.h"

#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace wa {

namespace {

float held(bool on) {
    return on ? 1.f : 0.f;
}

// The pad's left stick with its dead zone cut away and the rest stretched back to 0..1.
Vec2 padStick(const Input& in) {
    const Vec2 raw(in.padAxis(PadAxis::LeftX), in.padAxis(PadAxis::LeftY));
    const float len = glm::length(raw);
    if (len <= DesktopControls::kStickDeadZone) return Vec2(0);
    // A length of 0.575 gives (0.575 - 0.15) / 0.85 = 0.5, so the push grows from 0 at the zone's
    // edge without a jump. The min holds a corner push longer than 1 to 1.
    const float scaled = std::min(1.f, (len - DesktopControls::kStickDeadZone) /
                                           (1.f - DesktopControls::kStickDeadZone));
    return raw / len * scaled;
}

} // namespace

Vec2 DesktopControls::stick(const Input& in) {
    Vec2 v(held(in.key(Key::Right) || in.key(Key::D)) - held(in.key(Key::Left) || in.key(Key::A)),
           held(in.key(Key::Up) || in.key(Key::W)) - held(in.key(Key::Down) || in.key(Key::S)));
    // Opposite keys cancel to zero, and then the pad has its turn.
    if (v != Vec2(0) || !in.gamepadConnected()) return v;
    v = Vec2(held(in.padButton(PadButton::DpadRight)) - held(in.padButton(PadButton::DpadLeft)),
             held(in.padButton(PadButton::DpadUp)) - held(in.padButton(PadButton::DpadDown)));
    if (v == Vec2(0)) v = padStick(in);
    const float back = in.padAxis(PadAxis::LeftTrigger);
    // The stronger pull back wins: y 0.6 with the trigger at 0.8 gives -0.8, while y -1 stays -1.
    if (back > kTriggerOn) v.y = std::min(v.y, -back);
    return v;
}

bool DesktopControls::pedal(const Input& in, PedalKind kind) {
    const Vec2 v = stick(in);
    switch (kind) {
    case PedalKind::Gas:
        return v.y >= kPedalOn;
    case PedalKind::Brake:
        return v.y <= -kPedalOn;
    case PedalKind::Left:
        return v.x <= -kPedalOn;
    case PedalKind::Right:
        return v.x >= kPedalOn;
    }
    return false;
}

bool DesktopControls::fire(const Input& in) {
    if (in.key(Key::T) || in.key(Key::Space)) return true;
    return in.gamepadConnected() &&
           (in.padButton(PadButton::A) || in.padAxis(PadAxis::RightTrigger) > kTriggerOn);
}

} // namespace wa
