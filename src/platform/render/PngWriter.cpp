/*
 * Encodes RGBA8 pixels to a PNG through libpng. writePng checks its input, creates the parent
 * folder, opens the file, points one row pointer at each pixel row and hands the rest to encode,
 * the only place where libpng errors land. The caller's error string serves as libpng's error
 * pointer, so onPngError can fill it before jumping out.
 */
#include "platform/render/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace wa {

namespace {
void onPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = message;
    // libpng requires that an error handler does not return; the jump lands at the setjmp in
    // encode, which then returns false.
    png_longjmp(png, 1);
}
void onPngWarning(png_structp, png_const_charp) {}

// Kept apart so that nothing changed after setjmp is read after a longjmp.
bool encode(png_structp png, png_infop info, FILE* file, int width, int height, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_rows(png, rows, static_cast<png_uint_32>(height));
    png_write_end(png, info);
    return true;
}
} // namespace

bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgba,
              bool bottomUp, std::string& error) {
    if (width <= 0 || height <= 0 || !rgba) {
        error = "no pixels";
        return false;
    }
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    std::vector<png_const_bytep> rows(static_cast<std::size_t>(height));
    const auto stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With bottomUp and a height of 3, output rows 0, 1, 2 read source rows 2, 1, 0; no pixels
        // are copied.
        const int src = bottomUp ? height - 1 - y : y;
        rows[static_cast<std::size_t>(y)] = rgba + static_cast<std::size_t>(src) * stride;
    }
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok =
        png && info && encode(png, info, file, width, height, const_cast<png_bytepp>(rows.data()));
    if (!ok && error.empty()) error = "libpng could not start";
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // Closing flushes buffered data, so a full disk may show only here. An earlier error message
    // is kept.
    if (std::fclose(file) != 0 && ok) {
        error = "cannot finish " + path;
        ok = false;
    }
    if (!ok) std::filesystem::remove(path, ec);
    return ok;
}

} // namespace wa
