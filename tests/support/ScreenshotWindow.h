// For tests that render real frames into PNG files: where the files go
// (WA_SCREENSHOT_DIR, else ./screenshots) and a 1280×720 window that remembers nothing.
// Such tests skip when there is no display.
#pragma once

#include "platform/core/Log.h"
#include "platform/render/RenderService.h"
#include "platform/render/Window.h"

#include <gtest/gtest.h>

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

// Writes the frame `step` draws next to `file` in screenshotDir() and shows it; checks the
// file holds a real picture (a blank or single-colour frame compresses to almost nothing).
inline void shootFrame(RenderService& render, Window& window, const std::string& file,
                       const std::function<void()>& step) {
    const auto path = screenshotDir() / file;
    std::filesystem::remove(path);
    render.saveScreenshot(path.string());
    step();
    window.swap();
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 60000u) << path;
}

} // namespace wa::test
