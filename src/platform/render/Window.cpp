/*
 * Opens one SDL window with an OpenGL context and keeps a WindowState in step with it until it
 * closes. open() builds that state from the remembered file, then the caller's settings, then the
 * monitor's usable size, and creates the window from it. handleEvent() and setFullscreen() update
 * it while the window lives, and close() writes it back. A null window_ means closed, and the
 * other methods then do nothing or return false or 0.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include <algorithm>

namespace wa {

Window::~Window() {
    close();
}

std::string Window::open(const WindowSettings& settings, Log& log) {
    if (window_) return "the window is already open";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("no display to open a window on (") + SDL_GetError() + ")";
    // Without a display SDL falls back to drivers that show nothing; only take those when
    // asked for by name (SDL_VIDEODRIVER).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
        // SDL counts subsystem inits, and close() does nothing while window_ is null, so each
        // failure after the init has to give it back here in open().
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";
    }
    log_ = &log;
    stateFile_ = settings.stateFile;
    state_ = WindowState::load(stateFile_);
    // Both sides must be given; one alone is ignored. A request for 100x5000 becomes 320x5000
    // before the monitor check.
    if (settings.width > 0 && settings.height > 0) {
        state_.width = std::clamp(settings.width, WindowState::kMinWidth, WindowState::kMaxSide);
        state_.height = std::clamp(settings.height, WindowState::kMinHeight, WindowState::kMaxSide);
    }
    if (settings.fullscreen) state_.fullscreen = *settings.fullscreen;
    // A size remembered on a bigger monitor still fits this one.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        state_.width = std::min(state_.width, usable.w);
        state_.height = std::min(state_.height, usable.h);
    }

    // SDL reads these attributes while creating the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // The width and height passed below remain the windowed size, also when the window starts in
    // fullscreen.
    if (state_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, state_.width, state_.height, flags);
    if (!window_) {
        std::string error = std::string("cannot open a window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return error;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::string error =
            std::string("OpenGL 3.3 core is not available (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window_);
        // Back to null, so isOpen() reports false and the destructor does not destroy the window a
        // second time.
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return error;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    SDL_SetWindowMinimumSize(window_, WindowState::kMinWidth, WindowState::kMinHeight);
    fullscreen_ = state_.fullscreen;
    int w = 0, h = 0;
    drawableSize(w, h);
    log.info("render: window {}x{}{}", w, h, fullscreen_ ? ", fullscreen" : "");
    return {};
}

void Window::close() {
    if (!window_) return;
    // An empty stateFile_ skips the save without a warning. A failed save is only logged, and
    // closing goes on.
    if (!stateFile_.empty() && !state_.save(stateFile_) && log_)
        log_->warning("render: window size not remembered: cannot write {}", stateFile_);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::handleEvent(const SDL_Event& e) {
    if (!window_) return false;
    if (e.type == SDL_WINDOWEVENT) {
        // Sizes reported in fullscreen are left out, so the windowed size survives to be saved.
        // Other windows' events and sizes under the minimum are ignored too.
        if (e.window.windowID == id() && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
            !fullscreen_ && e.window.data1 >= WindowState::kMinWidth &&
            e.window.data2 >= WindowState::kMinHeight) {
            state_.width = e.window.data1;
            state_.height = e.window.data2;
        }
        return false;
    }
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
    const SDL_Keycode key = e.key.keysym.sym;
    const bool altEnter =
        (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT) != 0;
    if (key != SDLK_F11 && !altEnter) return false;
    // Holding the key sends repeats, which would flip the mode back and forth. Matching repeats
    // and releases are still claimed.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) toggleFullscreen();
    return true;
}

void Window::setFullscreen(bool on) {
    if (!window_ || on == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        if (log_) log_->warning("render: fullscreen switch failed: {}", SDL_GetError());
        return;
    }
    // Changed only after SDL accepted the switch, so a failure leaves the flag and the remembered
    // choice as they were.
    fullscreen_ = on;
    state_.fullscreen = on;
}

void Window::drawableSize(int& width, int& height) const {
    // While closed, the arguments keep the caller's values, so give them a start value first.
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::windowSize(int& width, int& height) const {
    if (window_) SDL_GetWindowSize(window_, &width, &height);
}

std::uint32_t Window::id() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

void Window::swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

} // namespace wa
