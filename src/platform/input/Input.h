// Input: the frame's view of touches, pointer, keys, gamepads and typed text.
// Provides: state that the SDL event pump (or a test) feeds once per frame before the
// frame handlers run; the mouse counts as finger 0.
// Does not: read devices itself (see the SDL pump), map keys to game actions.
// Screen positions are pixels with (0,0) at the bottom left of the window.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace wa {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};      // pixels
    Vec2 deltaPosition{0}; // pixels moved since last frame
    TouchPhase phase = TouchPhase::Began;
};

// Keys the game asks about; the pump maps physical keys onto these.
enum class Key {
    Escape,
    L,
    T,
    Space,
    Enter,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    Q,
    E,
    R,
    Shift,
    Tab,
    F1,
    F11,
    Tilde,
    Count
};

enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

class Input : public EngineModule {
public:
    // Touches of this frame, in finger order of arrival. A touch that goes down and up
    // within one frame (a quick click or tap) reads Began in this frame and Ended in the
    // next, so every reader sees both its press and its release.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int i) const { return touches_[static_cast<std::size_t>(i)].touch; }

    // "Mouse X" / "Mouse Y": pointer movement this frame, in screen heights × 10 so that a
    // drag across the whole screen reads about 10; other names read 0.
    float axis(std::string_view name) const;
    Vec2 pointerPosition() const { return pointer_; }
    bool pointerPresent() const { return pointerPresent_; }

    bool key(Key k) const { return held_[idx(k)]; }
    bool keyDown(Key k) const { return down_[idx(k)]; }
    bool keyUp(Key k) const { return up_[idx(k)]; }

    bool gamepadConnected() const { return padConnected_; }
    bool padButton(PadButton b) const { return padHeld_[static_cast<std::size_t>(b)]; }
    bool padButtonDown(PadButton b) const { return padDown_[static_cast<std::size_t>(b)]; }
    // Sticks -1..1, triggers 0..1.
    float padAxis(PadAxis a) const { return padAxis_[static_cast<std::size_t>(a)]; }

    std::string_view textTyped() const { return text_; } // UTF-8 typed this frame
    bool focusLostThisFrame() const { return focusLost_; }

    // Feeding, by the pump or by tests; gatherInput() turns last frame's Ended touches away
    // and clears the per-frame flags, so feed after gatherInput().
    void gatherInput() override;
    void touchDown(int finger, Vec2 position);
    void touchMove(int finger, Vec2 position);
    void touchUp(int finger, Vec2 position);
    void pointerMoved(Vec2 position, Vec2 delta, float screenHeight);
    void keyChanged(Key k, bool pressed);
    void padConnectedChanged(bool connected) { padConnected_ = connected; }
    void padButtonChanged(PadButton b, bool pressed);
    void padAxisChanged(PadAxis a, float value) { padAxis_[static_cast<std::size_t>(a)] = value; }
    void typed(std::string_view utf8) { text_ += utf8; }
    void focusLost() { focusLost_ = true; }

private:
    static std::size_t idx(Key k) { return static_cast<std::size_t>(k); }
    struct Slot {
        Touch touch;
        bool lifted = false; // up already in the frame it went down: ends in the next
        Vec2 liftedAt{0};
    };
    Slot* find(int finger);
    std::vector<Slot> touches_;
    Vec2 pointer_{0}, pointerDelta_{0};
    bool pointerPresent_ = false;
    float screenHeight_ = 720;
    // A key or button let go in the frame it went down stays held for that frame and is
    // released in the next, so a quick tap is seen like a quick click (releaseNext).
    std::array<bool, static_cast<std::size_t>(Key::Count)> held_{}, down_{}, up_{}, releaseNext_{};
    bool padConnected_ = false;
    std::array<bool, static_cast<std::size_t>(PadButton::Count)> padHeld_{}, padDown_{},
        padReleaseNext_{};
    std::array<float, static_cast<std::size_t>(PadAxis::Count)> padAxis_{};
    std::string text_;
    bool focusLost_ = false;
};

} // namespace wa
