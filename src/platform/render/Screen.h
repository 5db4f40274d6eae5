// Screen: the size of the drawing surface in pixels. The window keeps it current;
// headless runs keep the size they were given (1280×720 unless told otherwise).
#pragma once

namespace wa {

struct Screen {
    int width = 1280;
    int height = 720;
    float aspect() const { return height > 0 ? static_cast<float>(width) / height : 1.f; }
};

} // namespace wa
