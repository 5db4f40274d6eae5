// Window: the game's SDL2 window with an OpenGL 3.3 core context.
// Provides: opening with a message instead of a crash when there is no display or no
// usable OpenGL; resizing; fullscreen toggled by F11 and Alt+Enter; the windowed size and
// the fullscreen choice remembered across runs (WindowState, written when it closes);
// buffer swaps.
// Does not: poll events (the SDL input pump hands it the window events), draw (the render
// service does), decide what the program prints.
// Depends on: SDL2.
#pragma once

#include "platform/core/Log.h"
#include "platform/render/WindowState.h"

#include <cstdint>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace wa {

struct WindowSettings {
    std::string title;              // the program's name, in the title bar
    int width = 0, height = 0;      // pixels; 0: the remembered size
    std::optional<bool> fullscreen; // unset: as remembered (windowed the first time)
    bool vsync = true;
    std::string stateFile; // where the size is remembered; empty: nowhere
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and makes its OpenGL context current. Returns an empty string on
    // success, else why it could not (nothing stays open).
    std::string open(const WindowSettings& settings, Log& log);
    // Remembers the size and closes; safe to call twice.
    void close();
    bool isOpen() const { return window_ != nullptr; }

    // Resizes and fullscreen shortcuts. Returns true for a key it used (F11, Alt+Enter),
    // which the game then does not see.
    bool handleEvent(const SDL_Event& event);
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    bool fullscreen() const { return fullscreen_; }

    void drawableSize(int& width, int& height) const; // pixels
    void windowSize(int& width, int& height) const;   // window units (pixels without HiDPI)
    std::uint32_t id() const;
    void swap();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Log* log_ = nullptr;
    WindowState state_;
    std::string stateFile_;
    bool fullscreen_ = false;
};

} // namespace wa
