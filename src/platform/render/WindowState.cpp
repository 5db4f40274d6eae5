/*
 * Reads and writes the state as three integers in text, using defaults for a file it cannot
 * accept.
 */
#include "platform/render/WindowState.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace wa {

WindowState WindowState::load(const std::string& file) {
    WindowState s;
    if (file.empty()) return s;
    std::ifstream in(file);
    int w = 0, h = 0, full = 0;
    if (!(in >> w >> h >> full)) return s;
    // One side out of range discards the whole file, fullscreen included: "200 720 1" gives
    // 1280x720, windowed.
    if (w < kMinWidth || h < kMinHeight || w > kMaxSide || h > kMaxSide) return s;
    s.width = w;
    s.height = h;
    s.fullscreen = full == 1;
    return s;
}

bool WindowState::save(const std::string& file) const {
    if (file.empty()) return false;
    std::error_code ec;
    const auto parent = std::filesystem::path(file).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Write beside and rename, so a crash mid-write never leaves half a file.
    const std::string temp = file + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << width << ' ' << height << ' ' << (fullscreen ? 1 : 0) << '\n';
        // A failed open or write, such as a full disk, shows up here, before the rename could
        // replace the older file.
        if (!out.flush()) return false;
    }
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

} // namespace wa
