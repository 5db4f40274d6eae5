#include "platform/input/Input.h"

#include <algorithm>

namespace wa {

void Input::gatherInput() {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0);
    }
    pointerDelta_ = Vec2(0);
    down_.fill(false);
    up_.fill(false);
    padDown_.fill(false);
    text_.clear();
    focusLost_ = false;
}

Touch* Input::find(int finger) {
    for (auto& t : touches_)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

void Input::touchDown(int finger, Vec2 position) {
    if (Touch* t = find(finger)) { // a lost release: treat as a fresh press
        t->position = position;
        t->phase = TouchPhase::Began;
        return;
    }
    touches_.push_back({finger, position, Vec2(0), TouchPhase::Began});
}

void Input::touchMove(int finger, Vec2 position) {
    Touch* t = find(finger);
    if (!t) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
}

void Input::touchUp(int finger, Vec2 position) {
    Touch* t = find(finger);
    if (!t) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
}

void Input::pointerMoved(Vec2 position, Vec2 delta, float screenHeight) {
    pointer_ = position;
    pointerDelta_ += delta;
    pointerPresent_ = true;
    if (screenHeight > 0) screenHeight_ = screenHeight;
}

float Input::axis(std::string_view name) const {
    const float scale = 10.f / screenHeight_;
    if (name == "Mouse X") return pointerDelta_.x * scale;
    if (name == "Mouse Y") return pointerDelta_.y * scale;
    return 0;
}

void Input::keyChanged(Key k, bool pressed) {
    if (pressed && !held_[idx(k)]) down_[idx(k)] = true;
    if (!pressed && held_[idx(k)]) up_[idx(k)] = true;
    held_[idx(k)] = pressed;
}

void Input::padButtonChanged(PadButton b, bool pressed) {
    const auto i = static_cast<std::size_t>(b);
    if (pressed && !padHeld_[i]) padDown_[i] = true;
    padHeld_[i] = pressed;
}

} // namespace wa
