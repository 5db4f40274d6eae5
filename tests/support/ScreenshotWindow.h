// For tests that render real frames into PNG files: where the files go
// (WA_SCREENSHOT_DIR, else ./screenshots) and a 1280×720 window that remembers nothing.
// Such tests skip when there is no display.
#pragma once

#include "platform/core/Log.h"
#include "platform/render/Window.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace wa::test {

inline std::filesystem::path screenshotDir() {
    const char* dir = std::getenv("WA_SCREENSHOT_DIR");
    std::filesystem::path p = dir && *dir ? dir : "screenshots";
    std::filesystem::create_directories(p);
    return p;
}

// Opens `window`; returns why it could not (the reason to skip), or an empty string.
inline std::string openScreenshotWindow(Window& window, Log& log) {
    if (!std::getenv("DISPLAY")) return "no display";
    WindowSettings ws;
    ws.width = 1280;
    ws.height = 720;
    ws.fullscreen = false;
    ws.vsync = false;
    ws.stateFile.clear();
    return window.open(ws, log);
}

} // namespace wa::test
