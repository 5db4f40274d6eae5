// SdlEvents: SDL events as the window system hands them over, for tests that feed the SDL
// input pump, directly (SdlInputPump::handleEvent) or through SDL's own queue (push()).
// Positions are in window units: mouse rows from the top, fingers 0..1 of the window.
#pragma once

#include "platform/core/Math.h"

#include <SDL.h>

#include <cmath>

namespace wa::test::sdl {

inline SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                             Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline SDL_Event mouseMotion(int x, int y, int dx, int dy, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, float dx = 0,
                        float dy = 0) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.dx = dx;
    e.tfinger.dy = dy;
    return e;
}

inline SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

// Queues the event for the pump's next poll; false if SDL refused it.
inline bool push(SDL_Event e) {
    return SDL_PushEvent(&e) == 1;
}

enum class Pointer { Mouse, Finger };

inline const char* pointerName(Pointer p) {
    return p == Pointer::Mouse ? "mouse" : "finger";
}

// Queues a press and its release at one screen pixel (origin bottom left, as Input has it)
// of a window of `screen` pixels, so both reach the pump in the same frame: a quick click
// or tap.
inline bool pushTap(Pointer via, Vec2 at, Vec2 screen = {1280, 720}) {
    if (via == Pointer::Mouse) {
        const int x = static_cast<int>(std::lround(at.x));
        const int y = static_cast<int>(std::lround(screen.y - 1 - at.y));
        return push(mouseButton(SDL_MOUSEBUTTONDOWN, x, y)) &&
               push(mouseButton(SDL_MOUSEBUTTONUP, x, y));
    }
    const float x = at.x / screen.x, y = 1 - at.y / screen.y;
    return push(finger(SDL_FINGERDOWN, 1, x, y)) && push(finger(SDL_FINGERUP, 1, x, y));
}

} // namespace wa::test::sdl
