/*
 * Feeds hand-made SDL events to the input pump and checks the state that game code then reads from
 * Input: touches, pointer, keys, text and gamepad. Events act on Input as soon as they are
 * handled, while a harness step moves on to the next frame, which ages touch phases and clears
 * one-frame flags such as keyDown. The tests therefore depend on where the steps stand between
 * events. A release that arrives in the same frame as its press is held back until the next step,
 * so that a quick tap is still seen.
 */
#include "platform/input/SdlInputPump.h"
#include "EngineHarness.h"
#include "platform/render/Screen.h"
#include "support/SdlEvents.h"

#include <gtest/gtest.h>

namespace wa {
namespace {

using namespace test::sdl;

// The members are initialised in the order they are declared, and the pump takes both the engine
// and input, so it has to stay last. The engine receives ownership of the services, and the
// fixture keeps references only.
struct SdlInputPumpTest : ::testing::Test {
    test::EngineHarness h;
    Screen& screen = h.engine.addService(std::make_unique<Screen>());
    Input& input = h.engine.addService(std::make_unique<Input>());
    SdlInputPump& pump = h.engine.addService(std::make_unique<SdlInputPump>(h.engine, input));

    void send(const SDL_Event& e) { pump.handleEvent(e); }
    // Finds a touch by finger id, since its index can change as touches come and go. Returns null
    // when that finger has no touch, so tests assert on the result before reading through it where
    // the touch might be absent.
    const Touch* touch(int finger) const {
        for (int i = 0; i < input.touchCount(); ++i)
            if (input.touch(i).fingerId == finger) return &input.touch(i);
        return nullptr;
    }
};

TEST_F(SdlInputPumpTest, MouseIsFingerZeroWithTheOriginAtTheBottomLeft) {
    h.step();
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    ASSERT_NE(touch(0), nullptr);
    EXPECT_EQ(touch(0)->phase, TouchPhase::Began);
    // SDL counts y down from the top and Input counts it up from the bottom. With a height of 720,
    // row 50 becomes 720 - 1 - 50 = 669.
    EXPECT_EQ(touch(0)->position, Vec2(100, 669));
    EXPECT_EQ(input.pointerPosition(), Vec2(100, 669));

    h.step();
    // The movement of -36 is upwards in SDL, so it reads as +36 here. The axes scale pixels by 10
    // / 720, which gives 1.0 for 72 pixels and 0.5 for 36.
    send(mouseMotion(172, 14, 72, -36));
    EXPECT_EQ(touch(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(touch(0)->deltaPosition, Vec2(72, 36));
    EXPECT_NEAR(input.axis("Mouse X"), 72 * 10.f / 720, 1e-5f);
    EXPECT_NEAR(input.axis("Mouse Y"), 36 * 10.f / 720, 1e-5f);

    h.step();
    // The right button goes down during the left-button drag. Releasing the left one still ends
    // finger 0, although no release of the right button is sent.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 172, 14, SDL_BUTTON_RIGHT));
    send(mouseButton(SDL_MOUSEBUTTONUP, 172, 14));
    EXPECT_EQ(touch(0)->phase, TouchPhase::Ended);
    h.step();
    EXPECT_EQ(input.touchCount(), 0);
    send(mouseMotion(10, 10, 1, 1)); // moving with no button held is no touch
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(input.pointerPresent());
}

TEST_F(SdlInputPumpTest, MouseEventsCopiedFromTouchesAreIgnored) {
    h.step();
    // SDL marks mouse events that it makes out of touches with this mouse id. Accepting them would
    // report one finger twice, once as finger 0 and once under its own id.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    send(mouseMotion(120, 50, 20, 0, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.pointerPresent());
}

TEST_F(SdlInputPumpTest, FingersBecomeTouchesAndTheFirstDrivesThePointer) {
    h.step();
    // SDL's finger ids are replaced by small ones counted from 1, because 0 belongs to the mouse.
    // Positions arrive as fractions of the window: 0.25 * 1280 = 320 and (1 - 0.5) * 720 = 360,
    // without the extra pixel taken off for the mouse.
    send(finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
    send(finger(SDL_FINGERDOWN, 99, 0.75f, 0.25f));
    ASSERT_NE(touch(1), nullptr);
    ASSERT_NE(touch(2), nullptr);
    EXPECT_EQ(touch(1)->position, Vec2(320, 360));
    EXPECT_EQ(touch(2)->position, Vec2(960, 540));
    EXPECT_EQ(input.pointerPosition(), Vec2(320, 360));

    h.step();
    send(finger(SDL_FINGERMOTION, 99, 0.8f, 0.25f, 0.05f, 0));
    EXPECT_EQ(input.pointerPosition(), Vec2(320, 360)); // the second finger does not steer it
    // A change of -0.1 in SDL's downward y is 0.1 * 720 = 72 pixels upwards, so the axis reads
    // about 1.
    send(finger(SDL_FINGERMOTION, 77, 0.25f, 0.4f, 0, -0.1f));
    EXPECT_EQ(touch(1)->phase, TouchPhase::Moved);
    EXPECT_NEAR(input.axis("Mouse Y"), 72 * 10.f / 720, 1e-4f);

    send(finger(SDL_FINGERUP, 77, 0.25f, 0.4f));
    EXPECT_EQ(touch(1)->phase, TouchPhase::Ended);
    h.step();
    send(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)); // the freed id is used again
    EXPECT_EQ(touch(1)->phase, TouchPhase::Began);
    EXPECT_EQ(touch(2)->phase, TouchPhase::Stationary);
    send(finger(SDL_FINGERUP, 12345, 0.5f, 0.5f)); // a finger never seen going down
    EXPECT_EQ(input.touchCount(), 2);
}

// Covers a touch whose press and release arrive before the frame ends. If the release were applied
// at once, game code would miss Began, so the touch shows Began at the press position for this
// frame and Ended at the lift position in the next. The delta then covers the whole way: 4 pixels
// for the mouse and 320 for the finger.
TEST_F(SdlInputPumpTest, APressAndReleaseInOneFrameReadAsBeganThenEnded) {
    struct Case {
        const char* name;
        SDL_Event down, up;
        int finger;
        Vec2 at, liftedAt;
    } cases[] = {{"mouse",
                  mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50),
                  mouseButton(SDL_MOUSEBUTTONUP, 104, 50),
                  0,
                  {100, 669},
                  {104, 669}},
                 {"finger",
                  finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f),
                  finger(SDL_FINGERUP, 7, 0.5f, 0.5f),
                  1,
                  {320, 360},
                  {640, 360}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.step();
        send(c.down);
        send(c.up);
        ASSERT_NE(touch(c.finger), nullptr);
        EXPECT_EQ(touch(c.finger)->phase, TouchPhase::Began);
        EXPECT_EQ(touch(c.finger)->position, c.at);
        h.step();
        ASSERT_NE(touch(c.finger), nullptr);
        EXPECT_EQ(touch(c.finger)->phase, TouchPhase::Ended);
        EXPECT_EQ(touch(c.finger)->position, c.liftedAt);
        EXPECT_EQ(touch(c.finger)->deltaPosition, c.liftedAt - c.at);
        // The ended touch is gone one frame later, which also leaves Input empty for the next
        // case.
        h.step();
        EXPECT_EQ(input.touchCount(), 0);
    }
}

TEST_F(SdlInputPumpTest, AKeyOrPadButtonTappedWithinOneFrameIsHeldForThatFrame) {
    h.step();
    send(key(SDL_KEYDOWN, SDLK_t));
    send(key(SDL_KEYUP, SDLK_t));
    EXPECT_TRUE(input.key(Key::T));
    EXPECT_TRUE(input.keyDown(Key::T));
    EXPECT_FALSE(input.keyUp(Key::T));
    h.step();
    EXPECT_FALSE(input.key(Key::T));
    EXPECT_TRUE(input.keyUp(Key::T));
    h.step();
    EXPECT_FALSE(input.keyUp(Key::T));

    // Pressed again before the frame ends: held on, as a key that never let go.
    send(key(SDL_KEYDOWN, SDLK_t));
    send(key(SDL_KEYUP, SDLK_t));
    // The second press cancels the release that was waiting, so the step that follows does not let
    // the key go.
    send(key(SDL_KEYDOWN, SDLK_t));
    h.step();
    EXPECT_TRUE(input.key(Key::T));

    // These calls go straight to Input without the pump, so for pad buttons it is Input itself
    // that holds the release back.
    input.padButtonChanged(PadButton::A, true);
    input.padButtonChanged(PadButton::A, false);
    EXPECT_TRUE(input.padButton(PadButton::A));
    h.step();
    EXPECT_FALSE(input.padButton(PadButton::A));
}

TEST_F(SdlInputPumpTest, KeysMapOntoTheGamesKeys) {
    // Several SDL keys may share one game key, as both Enter keys and both Shift keys do. The loop
    // therefore releases each key before it presses the next.
    const std::pair<SDL_Keycode, Key> table[] = {{SDLK_ESCAPE, Key::Escape},
                                                 {SDLK_AC_BACK, Key::Escape},
                                                 {SDLK_l, Key::L},
                                                 {SDLK_t, Key::T},
                                                 {SDLK_SPACE, Key::Space},
                                                 {SDLK_RETURN, Key::Enter},
                                                 {SDLK_KP_ENTER, Key::Enter},
                                                 {SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},
                                                 {SDLK_UP, Key::Up},
                                                 {SDLK_DOWN, Key::Down},
                                                 {SDLK_w, Key::W},
                                                 {SDLK_a, Key::A},
                                                 {SDLK_s, Key::S},
                                                 {SDLK_d, Key::D},
                                                 {SDLK_q, Key::Q},
                                                 {SDLK_e, Key::E},
                                                 {SDLK_r, Key::R},
                                                 {SDLK_LSHIFT, Key::Shift},
                                                 {SDLK_RSHIFT, Key::Shift},
                                                 {SDLK_TAB, Key::Tab},
                                                 {SDLK_F1, Key::F1},
                                                 {SDLK_F11, Key::F11},
                                                 {SDLK_BACKQUOTE, Key::Tilde}};
    for (const auto& [sym, k] : table) {
        h.step();
        send(key(SDL_KEYDOWN, sym));
        EXPECT_TRUE(input.keyDown(k)) << SDL_GetKeyName(sym);
        EXPECT_TRUE(input.key(k));
        // Without this step the release would fall in the same frame as the press and be held
        // back, and keyUp would still be false.
        h.step();
        send(key(SDL_KEYUP, sym));
        EXPECT_TRUE(input.keyUp(k)) << SDL_GetKeyName(sym);
        EXPECT_FALSE(input.key(k));
    }
    h.step();
    // A key with no mapping must leave every game key up, so the loop goes through the whole enum.
    send(key(SDL_KEYDOWN, SDLK_z));
    for (int k = 0; k < static_cast<int>(Key::Count); ++k)
        EXPECT_FALSE(input.key(static_cast<Key>(k)));
}

TEST_F(SdlInputPumpTest, TextQuitAndRawEvents) {
    int raised = 0;
    pump.events.add([&](const SDL_Event&) { ++raised; });
    h.step();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "h\xc3\xa9");
    send(text);
    send(text);
    // Text adds up within a frame. In the literal, the second h ends the hex escape before it
    // because it is not a hex digit; a letter from a to f there would be read as part of the
    // escape.
    EXPECT_EQ(input.textTyped(), "h\xc3\xa9h\xc3\xa9");
    EXPECT_FALSE(h.engine.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    EXPECT_TRUE(h.engine.quitRequested());
    // Two text events and one quit: raw listeners also get the events that the pump handles
    // itself.
    EXPECT_EQ(raised, 3);
}

TEST_F(SdlInputPumpTest, FocusLossLetsGoOfEverythingHeld) {
    h.step();
    send(key(SDL_KEYDOWN, SDLK_w));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    send(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    // Puts the presses in an earlier frame, so that losing focus acts on input that is already
    // held.
    h.step();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    send(focus);
    EXPECT_TRUE(input.focusLostThisFrame());
    EXPECT_TRUE(input.keyUp(Key::W));
    EXPECT_FALSE(input.key(Key::W));
    EXPECT_EQ(touch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(touch(1)->phase, TouchPhase::Ended);
    h.step();
    EXPECT_FALSE(input.focusLostThisFrame());
    EXPECT_EQ(input.touchCount(), 0);
    send(mouseButton(SDL_MOUSEBUTTONUP, 10, 10)); // the late release changes nothing
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputPumpTest, GamepadAxesAndButtons) {
    const auto axis = [&](Uint8 a, Sint16 v) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = a;
        e.caxis.value = v;
        send(e);
    };
    struct Case {
        Uint8 sdl;
        PadAxis axis;
        Sint16 raw;
        float value;
    } cases[] = {{SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX, 32767, 1},
                 {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX, -32768, -1},
                 {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX, 2000, 0},   // dead zone
                 {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftY, -32768, 1}, // pushed up
                 {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightY, 32767, -1},
                 {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightX, 16384, 0.432f},
                 {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::RightTrigger, 32767, 1},
                 {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::LeftTrigger, 1000, 0}};
    for (const auto& c : cases) {
        axis(c.sdl, c.raw);
        EXPECT_NEAR(input.padAxis(c.axis), c.value, 2e-3f)
            << static_cast<int>(c.sdl) << " " << c.raw;
    }
    h.step();
    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    send(b);
    EXPECT_TRUE(input.padButtonDown(PadButton::Start));
    EXPECT_TRUE(input.padButton(PadButton::Start));

    // Unplugging the last pad lets go of what it held.
    h.step();
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // No event in this test adds a pad, so the id is one the pump was not told about; with no pad
    // left, held buttons and axes are cleared all the same.
    removed.cdevice.which = 4711;
    send(removed);
    EXPECT_FALSE(input.gamepadConnected());
    EXPECT_FALSE(input.padButton(PadButton::Start));
    EXPECT_EQ(input.padAxis(PadAxis::RightTrigger), 0);
    EXPECT_EQ(pump.gamepadCount(), 0);
}

// Here Input is a local object and not an engine service, so the engine does not step it and the
// pump has to end its frame. Only the one-frame keyDown goes away with the step, while the key
// itself stays held because no release was sent.
TEST(SdlInputPumpOrder, AnInputThatIsNoServiceIsClearedByThePump) {
    test::EngineHarness h;
    Input input;
    SdlInputPump& pump = h.engine.addService(std::make_unique<SdlInputPump>(h.engine, input));
    h.step();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_SPACE;
    pump.handleEvent(e);
    EXPECT_TRUE(input.keyDown(Key::Space));
    h.step();
    EXPECT_FALSE(input.keyDown(Key::Space));
    EXPECT_TRUE(input.key(Key::Space));
}

} // namespace
} // namespace wa
