/*
 * Paints square grey pictures from noise and simple arithmetic and hands them to the renderer as
 * textures. A request enters through get(), which at the first call with a renderer present paints
 * one picture per surface kind and keeps the ids in a service on the engine; later calls only look
 * an id up. For each pixel, paint() asks shade() for one brightness, which comes from hashes,
 * smooth noise and distances to seams. Nothing depends on time or a random generator, so a given
 * pixel gets the same shade on each run.
 */
#include "scenes/arenas/SurfaceTextures.h"

#include "platform/render/RenderService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace wa {

namespace {

constexpr int kSize = 128; // pixels per side; every pattern repeats at this period

float hash(int x, int y, int seed) {
    // Unsigned arithmetic: the products are meant to wrap.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 982451653u;
    // Mixing high bits into low ones hides the regular grid that the plain sums would show. The
    // low 16 bits then give 0 to 1, both ends included.
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffff) / 65535.f;
}

// Value noise that repeats every `period` cells, sampled at pixel (x, y).
float tiledNoise(float x, float y, int period, int seed) {
    const float cell = static_cast<float>(kSize) / static_cast<float>(period);
    const float fx = x / cell, fy = y / cell;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const auto at = [&](int cx, int cy) {
        // The second remainder brings negative cells into range too: with period 4, cell 4 becomes
        // 0 and cell -1 becomes 3.
        return hash(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
    };
    // The curve is flat at both ends of a cell, so neighbouring cells join without a crease.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

float fbm(float x, float y, int seed) {
    float sum = 0, weight = 0.5f, total = 0;
    // Cells shrink from 32 pixels to 2 while the weights halve. The weights add up to 0.96875,
    // hence the division that restores the full 0 to 1 range.
    for (int octave = 0, period = 4; octave < 5; ++octave, period *= 2, weight *= 0.5f) {
        sum += tiledNoise(x, y, period, seed + octave) * weight;
        total += weight;
    }
    return sum / total;
}

// Distance in pixels to the nearest tile border, with tiles `tile` pixels across.
float seamDistance(int x, int y, int tile) {
    const int dx = std::min(x % tile, tile - x % tile), dy = std::min(y % tile, tile - y % tile);
    return static_cast<float>(std::min(dx, dy));
}

float shade(Surface kind, int x, int y) {
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    switch (kind) {
    case Surface::Grain:
        return 0.8f + 0.2f * fbm(fx, fy, 11);
    case Surface::SteelPlate: {
        // Raised diamond tread, plate seams and a rivet in every corner.
        const int u = (x + y) & 15, v = (x - y + 256) & 15;
        const bool bump = (u < 3 && v > 4 && v < 12) || (v < 3 && u > 4 && u < 12);
        float s = 0.86f + 0.1f * fbm(fx, fy, 23) + (bump ? 0.1f : 0.f);
        // Pixels 0, 1 and 127 are nearer than 1.5, so the seam is three pixels wide and straddles
        // the picture's edge.
        if (seamDistance(x, y, kSize) < 1.5f) s *= 0.55f;
        const int cx = std::min(x, kSize - x), cy = std::min(y, kSize - y);
        if (cx > 4 && cx < 9 && cy > 4 && cy < 9) s *= 1.12f;
        return s;
    }
    case Surface::ConcreteSlabs: {
        float s = 0.8f + 0.16f * fbm(fx, fy, 37) + 0.05f * hash(x, y, 5);
        if (seamDistance(x, y, kSize / 2) < 1.2f) s *= 0.62f;
        const float stain = tiledNoise(fx, fy, 3, 41);
        if (stain > 0.72f) s *= 1.f - (stain - 0.72f) * 0.6f;
        return s;
    }
    case Surface::SandRipples: {
        const float warp = fbm(fx, fy, 53) * 6.2831853f * 2;
        // Six whole waves fit the height, so top and bottom meet; the warp shifts them by up to
        // two waves.
        const float ripple = std::sin(fy / kSize * 6.2831853f * 6 + warp);
        return 0.88f + 0.035f * ripple + 0.07f * fbm(fx * 2, fy * 2, 59);
    }
    case Surface::Corrugated: {
        const float wave = std::sin(fx / kSize * 6.2831853f * 8);
        const float streak = tiledNoise(fx * 0.25f, fy * 4, 8, 61);
        return 0.78f + 0.14f * wave + 0.08f * streak;
    }
    case Surface::Asphalt: {
        const float speck = hash(x, y, 71);
        return 0.78f + 0.12f * fbm(fx, fy, 73) + (speck > 0.93f ? 0.14f : 0.f) -
               (speck < 0.05f ? 0.1f : 0.f);
    }
    case Surface::Windows: {
        // Four square bays per tile (square, so a pane reads the same on every face),
        // each a pane in a frame, some of them lit.
        const int bx = x / 64, by = y / 64, u = x % 64, v = y % 64;
        float s = 0.9f + 0.08f * fbm(fx, fy, 79);
        if (u >= 11 && u < 53 && v >= 11 && v < 53) {
            // The sum runs from 1 to 4 over the four bays, so just the bay with bx and by both 1
            // is lit.
            const bool lit = (bx + by * 2 + 1) % 4 == 0;
            s = (lit ? 0.74f : 0.3f) + 0.14f * static_cast<float>(u + v - 22) / 84.f;
            if (u == 31 || u == 32 || v == 31 || v == 32) s = 0.55f; // glazing bars
        } else if (u >= 8 && u < 56 && v >= 8 && v < 56) {
            s = 0.62f;
        }
        return s;
    }
    case Surface::Count:
        break;
    }
    return 1.f;
}

std::vector<std::uint8_t> paint(Surface kind) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize * kSize * 4));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Steel can reach 1.06 on a bump; unclamped, that would wrap to nearly black in a
            // byte.
            const float s = std::clamp(shade(kind, x, y), 0.f, 1.f);
            const auto v = static_cast<std::uint8_t>(std::lround(s * 255));
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    return rgba;
}

} // namespace

TextureId SurfaceTextures::get(Engine& engine, Surface surface) {
    auto* render = engine.service<RenderService>();
    // Leaving before the service is made keeps empty ids from being stored, so a later call with a
    // renderer can still paint them.
    if (!render) return {};
    auto* self = engine.service<SurfaceTextures>();
    if (!self) {
        self = &engine.addService(std::make_unique<SurfaceTextures>());
        for (int k = 0; k < static_cast<int>(Surface::Count); ++k) {
            const auto pixels = paint(static_cast<Surface>(k));
            self->textures_[static_cast<std::size_t>(k)] =
                render->createTexture(kSize, kSize, pixels.data());
        }
    }
    return self->textures_[static_cast<std::size_t>(surface)];
}

} // namespace wa
