/*
 * Opens a window with the display variables and the driver choice overridden, and checks that the
 * result is either a real screen or an error with the window left closed. Both outcomes pass,
 * because some machines can show a window without a display server.
 */
#include "platform/render/Window.h"
#include "platform/core/Log.h"
#include "support/EnvOverride.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace wa {
namespace {

using test::EnvOverride;

TEST(Window, MissingDisplayIsReportedNotReplacedByAnInvisibleWindow) {
    EnvOverride display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    Log log;
    Window window;
    WindowSettings s;
    s.stateFile.clear();
    const std::string error = window.open(s, log);
    if (error.empty()) {
        // Only a real screen (a console's display driver) may have opened.
        const std::string used = SDL_GetCurrentVideoDriver();
        EXPECT_NE(used, "offscreen");
        EXPECT_NE(used, "dummy");
    } else {
        EXPECT_NE(error.find("no display"), std::string::npos) << error;
        EXPECT_FALSE(window.isOpen());
        EXPECT_EQ(window.id(), 0u);
    }
}

} // namespace
} // namespace wa
