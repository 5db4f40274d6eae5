// A rendered frame read back from its PNG file, and the measures the screenshot tests
// assert with: what a region of the frame shows, and how much two frames differ there.
// Points are in screen pixels as cameras give them (origin at the bottom left).
#pragma once

#include "platform/core/Math.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace wa::test {

struct FrameImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // rows from the top, as the file stores them

    bool empty() const { return rgba.empty(); }
    // (x, y) from the top left, as the file stores it; 0..1 per channel.
    Vec4 at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return Vec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.f;
    }
    // The same from a screen point (origin at the bottom left).
    Vec4 atScreen(int x, int y) const { return at(x, height - 1 - y); }
};

inline FrameImage readPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    FrameImage out;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
    image.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) return {};
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}

// A box of screen pixels around `centre`, `half` pixels each way, clipped to the frame.
struct ScreenBox {
    Vec2 centre{0};
    Vec2 half{8};
};

inline void forEachPixel(const FrameImage& f, const ScreenBox& box,
                         const std::function<void(int, int)>& visit) {
    const int x0 = std::max(0, static_cast<int>(box.centre.x - box.half.x));
    const int x1 = std::min(f.width - 1, static_cast<int>(box.centre.x + box.half.x));
    const int y0 = std::max(0, static_cast<int>(box.centre.y - box.half.y));
    const int y1 = std::min(f.height - 1, static_cast<int>(box.centre.y + box.half.y));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            visit(x, y);
}

// The share (0..1) of the box's pixels for which `test` holds.
inline float shareOf(const FrameImage& f, const ScreenBox& box,
                     const std::function<bool(Vec3)>& test) {
    int hits = 0, all = 0;
    forEachPixel(f, box, [&](int x, int y) {
        ++all;
        if (test(Vec3(f.atScreen(x, y)))) ++hits;
    });
    return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.f;
}

// The mean absolute difference per channel (0..1) of two frames of one size inside the box.
inline float meanDifference(const FrameImage& a, const FrameImage& b, const ScreenBox& box) {
    if (a.width != b.width || a.height != b.height) return 1.f;
    double sum = 0;
    int all = 0;
    forEachPixel(a, box, [&](int x, int y) {
        const Vec3 d = glm::abs(Vec3(a.atScreen(x, y)) - Vec3(b.atScreen(x, y)));
        sum += (d.x + d.y + d.z) / 3.0;
        ++all;
    });
    return all ? static_cast<float>(sum / all) : 0.f;
}

inline float luminance(Vec3 c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

} // namespace wa::test
