// WindowState: the window's size and fullscreen choice, remembered across runs in a small
// text file ("width height fullscreen") that the program names.
#pragma once

#include <string>

namespace wa {

struct WindowState {
    int width = 1280, height = 720; // windowed size, pixels
    bool fullscreen = false;

    static constexpr int kMinWidth = 320, kMinHeight = 240, kMaxSide = 16384;

    // The remembered state; defaults when the file is missing or unreadable.
    static WindowState load(const std::string& file);
    // Creates the folder as needed; false when the file cannot be written.
    bool save(const std::string& file) const;
};

} // namespace wa
