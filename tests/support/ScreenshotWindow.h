// For tests that render real frames into PNG files: where the files go
// (WA_SCREENSHOT_DIR, else ./screenshots), a 1280×720 window that remembers nothing, and
// the frame read back for the test to check what it shows. Such tests skip when there is
// no display, unless WA_REQUIRE_DISPLAY is set (CI), where a missing display fails them.
#pragma once

#include "support/FrameImage.h"

#include "platform/core/Log.h"
#include "platform/render/RenderService.h"
#include "platform/render/Window.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace wa::test {

inline std::filesystem::path screenshotDir() {
    const char* dir = std::getenv("WA_SCREENSHOT_DIR");
    std::filesystem::path p = dir && *dir ? dir : "screenshots";
    std::filesystem::create_directories(p);
    return p;
}

// `why` a frame cannot be rendered, as the reason to skip; a failure too where a display
// is required, so a suite that should see the screen cannot pass by skipping.
inline std::string cannotRender(std::string why) {
    if (const char* required = std::getenv("WA_REQUIRE_DISPLAY"); required && *required)
        ADD_FAILURE() << "WA_REQUIRE_DISPLAY is set, but: " << why;
    return why;
}

// The OpenGL driver keeps allocations for the life of the process and unloads the code
// that made them, so the leak checker could neither match nor suppress them: it stops
// counting from here, in this test's process (ctest runs each test in its own). Address and
// undefined-behaviour checks go on.
inline void ignoreDriverLeaks() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
}

// Opens `window`; returns why it could not (the reason to skip), or an empty string.
inline std::string openScreenshotWindow(Window& window, Log& log) {
    ignoreDriverLeaks();
    if (!std::getenv("DISPLAY")) return cannotRender("no display");
    WindowSettings ws;
    ws.width = 1280;
    ws.height = 720;
    ws.fullscreen = false;
    ws.vsync = false;
    ws.stateFile.clear();
    const std::string why = window.open(ws, log);
    return why.empty() ? why : cannotRender(why);
}

// Writes the frame `step` draws next to `file` in screenshotDir() and shows it; returns the
// frame as the file holds it (empty, with a failure, when none was written).
inline FrameImage shootFrame(RenderService& render, Window& window, const std::string& file,
                             const std::function<void()>& step) {
    const auto path = screenshotDir() / file;
    std::filesystem::remove(path);
    render.saveScreenshot(path.string());
    step();
    window.swap();
    FrameImage frame = readPng(path);
    EXPECT_FALSE(frame.empty()) << path;
    return frame;
}

} // namespace wa::test
