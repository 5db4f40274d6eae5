/*
 * Keeps the input state of one frame, built from the events fed in after gatherInput() has closed
 * the previous frame. Presses and releases set flags that last until the next gatherInput(). A
 * release that arrives in the same frame as its press is held back and carried out by that next
 * call, so readers polling once per frame see both.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace wa {

void Input::gatherInput() {
    std::erase_if(touches_, [](const Slot& s) {
        return s.touch.phase == TouchPhase::Ended || s.touch.phase == TouchPhase::Canceled;
    });
    for (auto& s : touches_) {
        Touch& t = s.touch;
        t.deltaPosition = Vec2(0);
        t.phase = TouchPhase::Stationary;
        // A held-back release happens now: the finger jumps to where it was lifted, and the jump
        // counts as this frame's movement.
        if (s.lifted) {
            s.lifted = false;
            t.deltaPosition = s.liftedAt - t.position;
            t.position = s.liftedAt;
            t.phase = TouchPhase::Ended;
        }
    }
    pointerDelta_ = Vec2(0);
    down_.fill(false);
    up_.fill(false);
    padDown_.fill(false);
    // Must follow the clearing of up_ above, or the delayed release would lose its flag.
    for (std::size_t k = 0; k < held_.size(); ++k)
        if (releaseNext_[k]) {
            releaseNext_[k] = held_[k] = false;
            up_[k] = true;
        }
    for (std::size_t b = 0; b < padHeld_.size(); ++b)
        if (padReleaseNext_[b]) padReleaseNext_[b] = padHeld_[b] = false;
    text_.clear();
    focusLost_ = false;
}

Input::Slot* Input::find(int finger) {
    for (auto& s : touches_)
        if (s.touch.fingerId == finger) return &s;
    return nullptr;
}

void Input::touchDown(int finger, Vec2 position) {
    if (Slot* s = find(finger)) { // a lost release: treat as a fresh press
        *s = Slot{{finger, position, Vec2(0), TouchPhase::Began}};
        return;
    }
    touches_.push_back({{finger, position, Vec2(0), TouchPhase::Began}});
}

void Input::touchMove(int finger, Vec2 position) {
    Slot* s = find(finger);
    if (!s || s->lifted) return;
    Touch& t = s->touch;
    t.deltaPosition += position - t.position;
    t.position = position;
    // Began stays Began although the position moves on, so a press that is dragged at once is
    // still seen as a press.
    if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
}

void Input::touchUp(int finger, Vec2 position) {
    Slot* s = find(finger);
    if (!s || s->lifted) return;
    Touch& t = s->touch;
    if (t.phase == TouchPhase::Began) { // nobody has seen the press yet
        s->lifted = true;
        s->liftedAt = position;
        return;
    }
    t.deltaPosition += position - t.position;
    t.position = position;
    t.phase = TouchPhase::Ended;
}

void Input::pointerMoved(Vec2 position, Vec2 delta, float screenHeight) {
    pointer_ = position;
    pointerDelta_ += delta;
    pointerPresent_ = true;
    if (screenHeight > 0) screenHeight_ = screenHeight;
}

float Input::axis(std::string_view name) const {
    // On a window 720 high, a movement of 72 pixels reads 1.
    const float scale = 10.f / screenHeight_;
    if (name == "Mouse X") return pointerDelta_.x * scale;
    if (name == "Mouse Y") return pointerDelta_.y * scale;
    return 0;
}

void Input::keyChanged(Key k, bool pressed) {
    const std::size_t i = idx(k);
    // A tap within frame 1 leaves held and down set there; frame 2 clears held and sets up.
    // Another press before frame 1 ends cancels the delayed release.
    releaseNext_[i] = !pressed && down_[i]; // down and up in one frame
    if (releaseNext_[i]) return;
    // Repeated key-down events for a held key do not set down_ again.
    if (pressed && !held_[i]) down_[i] = true;
    if (!pressed && held_[i]) up_[i] = true;
    held_[i] = pressed;
}

void Input::padButtonChanged(PadButton b, bool pressed) {
    const auto i = static_cast<std::size_t>(b);
    padReleaseNext_[i] = !pressed && padDown_[i];
    if (padReleaseNext_[i]) return;
    if (pressed && !padHeld_[i]) padDown_[i] = true;
    padHeld_[i] = pressed;
}

} // namespace wa
