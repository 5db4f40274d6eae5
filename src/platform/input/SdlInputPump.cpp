/*
 * Drains the SDL event queue once per frame and translates each event into calls on Input.
 * gatherInput() first clears Input itself when Input was not the engine's service at construction,
 * then passes the events one by one to handleEvent(), which sends them on to the mouse, finger and
 * gamepad methods. Positions are turned into drawable pixels counted from the bottom left. The
 * mouse is finger 0 and touch slots start at finger 1, so the two never collide. The pump
 * remembers what is down, so it can release it when the window loses focus.
 */
#include "platform/input/SdlInputPump.h"

#include "platform/render/Screen.h"
#include "platform/render/Window.h"

#include <cmath>

namespace wa {

namespace {

// Shared by constructor and destructor: SDL counts the users of each subsystem, so the same flags
// must be given back.
constexpr Uint32 kSubsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
// Shares of the full travel that read as 0, because a stick or trigger at rest seldom reports
// exactly 0.
constexpr float kStickDeadZone = 0.12f;
constexpr float kTriggerDeadZone = 0.05f;

// Maps by key symbol, which follows the keyboard layout, not by physical position. Key::Count
// means no mapping and must not reach Input, whose arrays end just before that index.
Key keyFrom(SDL_Keycode k) {
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_l:
        return Key::L;
    case SDLK_t:
        return Key::T;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_w:
        return Key::W;
    case SDLK_a:
        return Key::A;
    case SDLK_s:
        return Key::S;
    case SDLK_d:
        return Key::D;
    case SDLK_q:
        return Key::Q;
    case SDLK_e:
        return Key::E;
    case SDLK_r:
        return Key::R;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::Shift;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_F1:
        return Key::F1;
    case SDLK_F11:
        return Key::F11;
    case SDLK_BACKQUOTE:
        return Key::Tilde;
    default:
        return Key::Count;
    }
}

// As with keyFrom(), PadButton::Count stands for a button that Input does not know.
PadButton buttonFrom(Uint8 b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::DpadRight;
    default:
        return PadButton::Count;
    }
}

float stick(Sint16 raw) {
    // The raw range is -32768 to 32767, so the lowest value would fall just below -1 without the
    // limit.
    const float v = std::max(static_cast<float>(raw) / 32767.f, -1.f);
    const float m = std::abs(v);
    if (m < kStickDeadZone) return 0;
    // Stretches what lies beyond the dead zone back to 0..1, so there is no jump at its edge: 0.12
    // gives 0, 0.56 gives 0.5 and 1 gives 1. The sign is put back last.
    return std::copysign((m - kStickDeadZone) / (1 - kStickDeadZone), v);
}

float trigger(Sint16 raw) {
    const float v = std::clamp(static_cast<float>(raw) / 32767.f, 0.f, 1.f);
    // The same stretch for a one-sided range: 0.525 gives (0.525 - 0.05) / 0.95 = 0.5.
    return v < kTriggerDeadZone ? 0 : (v - kTriggerDeadZone) / (1 - kTriggerDeadZone);
}

} // namespace

// clearsInput_ is decided here, from whether the given Input is already the engine's service. If
// it is, clearing is left to that service's own turn; if not, as with a separate Input, the pump
// clears it. A failure to start SDL events is only logged, and the pump then feeds nothing.
SdlInputPump::SdlInputPump(Engine& engine, Input& input, Window* window)
    : engine_(engine), input_(input), window_(window),
      clearsInput_(engine.service<Input>() != &input) {
    sdlReady_ = SDL_InitSubSystem(kSubsystems) == 0;
    if (!sdlReady_) engine.log().warning("input: SDL events unavailable: {}", SDL_GetError());
}

SdlInputPump::~SdlInputPump() {
    // Controllers are closed while their subsystem is still running.
    for (Pad& p : pads_)
        if (p.controller) SDL_GameControllerClose(p.controller);
    if (sdlReady_) SDL_QuitSubSystem(kSubsystems);
}

void SdlInputPump::gatherInput() {
    // Checked at the first frame and not in the constructor, because an Input added as a service
    // after the pump shows up only by then.
    if (!orderChecked_) {
        orderChecked_ = true;
        if (clearsInput_ && engine_.service<Input>() == &input_)
            engine_.log().error("input: the Input service was added after the SDL pump; "
                                "it clears each frame's events after the pump feeds them");
    }
    // Comes before the events are read and before the early return, so per-frame flags are cleared
    // even without SDL events.
    if (clearsInput_) input_.gatherInput();
    if (!sdlReady_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handleEvent(e);
}

int SdlInputPump::gamepadCount() const {
    int n = 0;
    for (const Pad& p : pads_)
        n += p.controller ? 1 : 0;
    return n;
}

SdlInputPump::Surface SdlInputPump::surface() const {
    // These values stand when there is neither an open window nor a Screen, or when the window
    // reports an empty drawable.
    Surface s{1280, 720, 1};
    if (window_ && window_->isOpen()) {
        int dw = 0, dh = 0, ww = 0, wh = 0;
        window_->drawableSize(dw, dh);
        window_->windowSize(ww, wh);
        if (dw > 0 && dh > 0) {
            s.width = static_cast<float>(dw);
            s.height = static_cast<float>(dh);
            // Mouse events come in window units, while Input wants drawable pixels: a drawable
            // 2560 wide in a window 1280 wide gives a scale of 2.
            s.scale = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.f;
        }
    } else if (const Screen* screen = engine_.service<Screen>()) {
        s.width = static_cast<float>(screen->width);
        s.height = static_cast<float>(screen->height);
    }
    return s;
}

// SDL counts rows from the top; Input from the bottom.
Vec2 SdlInputPump::mousePixels(int x, int y, const Surface& s) const {
    // With a height of 720 and a scale of 1, row 0 becomes 719 and row 719 becomes 0.
    return {static_cast<float>(x) * s.scale, s.height - 1 - static_cast<float>(y) * s.scale};
}

void SdlInputPump::handleEvent(const SDL_Event& e) {
    // Listeners get the raw event before it is mapped, including the kinds the switch ignores.
    events.raise(e);
    switch (e.type) {
    case SDL_QUIT:
        engine_.quit();
        break;
    case SDL_WINDOWEVENT:
        if (window_) window_->handleEvent(e);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            input_.focusLost();
            releaseEverything();
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A key event that the window reports as handled does not reach Input.
        if (window_ && window_->handleEvent(e)) break;
        const Key k = keyFrom(e.key.keysym.sym);
        if (k != Key::Count) input_.keyChanged(k, e.type == SDL_KEYDOWN);
        break;
    }
    case SDL_TEXTINPUT:
        input_.typed(e.text.text);
        break;
    case SDL_MOUSEMOTION: {
        // SDL can also report touches as mouse events. These are dropped here and in
        // mouseButton(), since finger() handles the touch itself.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        const Surface s = surface();
        const Vec2 p = mousePixels(e.motion.x, e.motion.y, s);
        const Vec2 delta(static_cast<float>(e.motion.xrel) * s.scale,
                         -static_cast<float>(e.motion.yrel) * s.scale);
        input_.pointerMoved(p, delta, s.height);
        // The pointer follows the mouse at all times, but finger 0 exists only while the left
        // button is down.
        if (mouseDown_) input_.touchMove(0, p);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
        mouseButton(e.button, true);
        break;
    case SDL_MOUSEBUTTONUP:
        mouseButton(e.button, false);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(e.tfinger);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        padAdded(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        padRemoved(e.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const PadButton b = buttonFrom(e.cbutton.button);
        if (b != PadButton::Count) input_.padButtonChanged(b, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    }
    case SDL_CONTROLLERAXISMOTION:
        padAxis(e.caxis);
        break;
    default:
        break;
    }
}

void SdlInputPump::mouseButton(const SDL_MouseButtonEvent& e, bool down) {
    if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
    const Surface s = surface();
    const Vec2 p = mousePixels(e.x, e.y, s);
    if (down) {
        // Places the pointer before the press, so that a click without an earlier motion event has
        // the right position.
        input_.pointerMoved(p, Vec2(0), s.height);
        input_.touchDown(0, p);
        mouseDown_ = true;
    } else if (mouseDown_) {
        input_.touchUp(0, p);
        mouseDown_ = false;
    }
}

void SdlInputPump::finger(const SDL_TouchFingerEvent& e) {
    const Surface s = surface();
    // SDL gives finger positions as fractions of the window from the top left: (0.25, 0.25) on
    // 1280 by 720 becomes (320, 540).
    const Vec2 p(e.x * s.width, (1 - e.y) * s.height);
    int slot = -1;
    for (int i = 0; i < static_cast<int>(fingers_.size()); ++i) {
        const Finger& f = fingers_[static_cast<std::size_t>(i)];
        // Device and finger id together identify a touch, as two touch devices may use the same
        // finger id.
        if (f.used && f.device == e.touchId && f.id == e.fingerId) slot = i;
    }
    if (e.type == SDL_FINGERDOWN) {
        if (slot < 0)
            for (int i = 0; i < static_cast<int>(fingers_.size()) && slot < 0; ++i)
                if (!fingers_[static_cast<std::size_t>(i)].used) slot = i;
        if (slot < 0) return; // more fingers than anyone plays with
        fingers_[static_cast<std::size_t>(slot)] = {e.touchId, e.fingerId, true};
        // Slots are reused after a lift, so finger numbers stay small; the added 1 keeps 0 for the
        // mouse.
        input_.touchDown(slot + 1, p);
        // The first finger down steers the pointer until it lifts. Fingers already down do not
        // take over after that; the next new press does.
        if (primaryFinger_ < 0) {
            primaryFinger_ = slot;
            input_.pointerMoved(p, Vec2(0), s.height);
        }
        return;
    }
    // A movement or lift of a finger that got no slot, or was already released on focus loss, is
    // dropped.
    if (slot < 0) return;
    if (slot == primaryFinger_)
        input_.pointerMoved(p, Vec2(e.dx * s.width, -e.dy * s.height), s.height);
    if (e.type == SDL_FINGERMOTION) {
        input_.touchMove(slot + 1, p);
        return;
    }
    input_.touchUp(slot + 1, p);
    fingers_[static_cast<std::size_t>(slot)].used = false;
    if (slot == primaryFinger_) primaryFinger_ = -1;
}

// Releases that happen while the window has no focus never arrive.
void SdlInputPump::releaseEverything() {
    // Goes through keyChanged(), so a key pressed in this same frame still shows as held until the
    // next one.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k)
        if (input_.key(static_cast<Key>(k))) input_.keyChanged(static_cast<Key>(k), false);
    if (mouseDown_) {
        input_.touchUp(0, input_.pointerPosition());
        mouseDown_ = false;
    }
    for (int i = 0; i < static_cast<int>(fingers_.size()); ++i) {
        Finger& f = fingers_[static_cast<std::size_t>(i)];
        if (!f.used) continue;
        // touchUp() changes a touch but removes none, so the count and indexes hold during this
        // loop.
        for (int t = 0; t < input_.touchCount(); ++t)
            if (input_.touch(t).fingerId == i + 1) input_.touchUp(i + 1, input_.touch(t).position);
        f.used = false;
    }
    primaryFinger_ = -1;
}

void SdlInputPump::padAdded(int deviceIndex) {
    // SDL announces the pads present at start-up too; one may already be open.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // Adding events carry a device index, which can change as pads come and go; the instance id
    // stays with the pad, and removal events use it too.
    for (const Pad& p : pads_)
        if (p.controller && p.id == id) return;
    Pad* free = nullptr;
    for (Pad& p : pads_)
        if (!p.controller && !free) free = &p;
    // With all slots taken, a further pad is left unopened.
    if (!free) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        engine_.log().warning("input: gamepad {} not opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    free->controller = c;
    free->id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    engine_.log().info("input: gamepad connected: {}",
                       SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?");
    input_.padConnectedChanged(true);
}

void SdlInputPump::padRemoved(SDL_JoystickID id) {
    for (Pad& p : pads_)
        if (p.controller && p.id == id) {
            SDL_GameControllerClose(p.controller);
            p = Pad();
            engine_.log().info("input: gamepad disconnected");
        }
    // All pads feed the same buttons and axes of Input, so these are reset only when the last pad
    // has gone; otherwise a button held at that moment would stay down.
    if (gamepadCount() > 0) return;
    input_.padConnectedChanged(false);
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
        input_.padButtonChanged(static_cast<PadButton>(b), false);
    for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a)
        input_.padAxisChanged(static_cast<PadAxis>(a), 0);
}

void SdlInputPump::padAxis(const SDL_ControllerAxisEvent& e) {
    switch (e.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        input_.padAxisChanged(PadAxis::LeftX, stick(e.value));
        break;
    case SDL_CONTROLLER_AXIS_LEFTY:
        // SDL counts stick y as positive downwards; the sign is turned here and for the right
        // stick, so that up is positive.
        input_.padAxisChanged(PadAxis::LeftY, -stick(e.value));
        break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        input_.padAxisChanged(PadAxis::RightX, stick(e.value));
        break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        input_.padAxisChanged(PadAxis::RightY, -stick(e.value));
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        input_.padAxisChanged(PadAxis::LeftTrigger, trigger(e.value));
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        input_.padAxisChanged(PadAxis::RightTrigger, trigger(e.value));
        break;
    default:
        break;
    }
}

} // namespace wa
