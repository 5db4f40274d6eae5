// PNG files from RGBA8 pixels (libpng), for screenshots.
#pragma once

#include <cstdint>
#include <string>

namespace wa {

// Rows from top to bottom unless bottomUp (as OpenGL reads them). False and `error` on
// failure; a half-written file is removed.
bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgba,
              bool bottomUp, std::string& error);

} // namespace wa
