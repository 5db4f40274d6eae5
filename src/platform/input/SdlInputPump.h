// SdlInputPump: feeds Input from SDL's event queue once per frame, in the Input phase.
// Provides: touches from SDL finger events (finger ids from 1; SDL's mouse events copied
// from touches are ignored); the mouse as finger 0 (left button) and as the pointer; keys
// mapped to wa::Key; typed text; game controllers opened and closed as they are plugged
// in and out (sticks -1..1 with +Y up, triggers 0..1, a small dead zone); focus loss
// (which also lets go of held keys, buttons and touches); the quit request
// (engine.quit()); window events handed to the Window (resize, F11, Alt+Enter, whose keys
// the game then does not see); every polled event raised to `events` first (the GUI
// backend reads them there).
// Does not: map keys to game actions, draw, own the window.
// Depends on: SDL2 (events and game controller subsystems).
//
// Registration: add the Input service first, then the pump:
//     auto& input = engine.addService(std::make_unique<Input>());
//     engine.addService(std::make_unique<SdlInputPump>(engine, input, &window));
// so Input::gatherInput() clears last frame's state before the pump feeds this frame's.
// An Input that is not an engine service is cleared by the pump itself.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Notification.h"
#include "platform/input/Input.h"

#include <SDL.h>

#include <array>

namespace wa {

class Window;

class SdlInputPump : public EngineModule {
public:
    // Without a window, positions are taken as pixels of the Screen service's size.
    SdlInputPump(Engine& engine, Input& input, Window* window = nullptr);
    ~SdlInputPump() override;
    SdlInputPump(const SdlInputPump&) = delete;
    SdlInputPump& operator=(const SdlInputPump&) = delete;

    void gatherInput() override; // polls every waiting event
    // One event, as polling hands it over; tests call it directly.
    void handleEvent(const SDL_Event& event);

    Notification<const SDL_Event&> events;

    int gamepadCount() const;

private:
    struct Surface {
        float width, height; // drawable pixels
        float scale;         // drawable pixels per window unit
    };
    Surface surface() const;
    Vec2 mousePixels(int x, int y, const Surface& s) const;
    void mouseButton(const SDL_MouseButtonEvent& e, bool down);
    void finger(const SDL_TouchFingerEvent& e);
    void releaseEverything();
    void padAdded(int deviceIndex);
    void padRemoved(SDL_JoystickID id);
    void padAxis(const SDL_ControllerAxisEvent& e);

    Engine& engine_;
    Input& input_;
    Window* window_;
    bool sdlReady_ = false;
    bool clearsInput_; // the Input is not a service: this pump clears it
    bool orderChecked_ = false;
    bool mouseDown_ = false;

    struct Finger {
        SDL_TouchID device = 0;
        SDL_FingerID id = 0;
        bool used = false;
    };
    std::array<Finger, 16> fingers_{};
    int primaryFinger_ = -1; // the slot that drives the pointer

    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
    };
    std::array<Pad, 8> pads_{};
};

} // namespace wa
