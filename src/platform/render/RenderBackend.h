// RenderBackend: what the render service hands a backend each frame, and what a backend
// offers. The service does the scene work (culling, visibility, batching, shadow fitting,
// particle packing); a backend only draws it (OpenGL) or keeps the canvas's books (null).
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Canvas2D.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wa {

class RenderSettings;

inline constexpr int kShadowMapSize = 1024; // texels along each side

// Colours are picked in sRGB and lit in linear space. Gamma 2 stands in for the sRGB curve,
// on the CPU as in the shaders (squares and square roots cost far less than pow()).
inline Vec3 srgbToLinear(const Vec3& c) {
    return c * c;
}
inline Vec3 linearToSrgb(const Vec3& c) {
    return glm::sqrt(glm::max(c, Vec3(0)));
}

struct MeshBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::uint32_t firstInstance = 0; // into FrameDrawList::instances
    std::uint32_t instanceCount = 0;
    float size = 0; // the largest instance's bounds diagonal, metres
};

struct ParticleInstance {
    Vec3 position{0};        // world, metres
    float size = 1;          // metres across
    std::uint32_t color = 0; // packColor, sRGB and alpha
    float rotation = 0;      // radians
    float additive = 1;      // 1 adds light, 0 covers
};

struct ParticleRange {
    std::uint32_t first = 0, count = 0; // into FrameDrawList::particles
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0; // bottom-left origin
};

struct CameraPass {
    Mat4 view{1}, projection{1}; // projection with clip depth 0..1
    Vec3 eye{0}, right{1, 0, 0}, up{0, 1, 0};
    PixelRect viewport;
    bool clear = true; // colour and depth; else depth only
    bool sky = true;   // with clear: paint the sky gradient
    Vec4 background{0, 0, 0, 1};
    bool round = false; // only the disc inscribed in the viewport is drawn
    // Opaque batches first, smaller shapes before larger ones (what stands in front of the
    // ground hides it before it is shaded), then the transparent ones.
    std::uint32_t firstBatch = 0, batchCount = 0;
    std::uint32_t firstRange = 0, rangeCount = 0; // particle ranges
};

struct SunPass {
    bool enabled = false;
    Vec3 towardSun{0, 1, 0}; // unit
    Vec3 color{0};           // linear, times intensity
    bool shadows = false;
    float shadowStrength = 0;
    Mat4 lightViewProjection{1}; // clip depth 0..1
    float texelSize = 0;         // metres of ground per shadow-map texel
    // Metres the shadow lookup moves: off the surface at grazing light, towards the sun per
    // unit of the slope's tangent, towards the sun always (the light's biases in metres).
    Vec3 shadowBias{0};
};

struct FrameDrawList {
    int width = 0, height = 0; // drawable pixels
    const RenderSettings* settings = nullptr;
    SunPass sun;
    std::vector<Mat4> instances;
    // Per instance: its pose when the shadow map the cameras read was drawn (the map is
    // drawn at the end of the frame before), so a moving car looks itself up where it was.
    std::vector<Mat4> mapPoses;
    std::vector<MeshBatch> batches;
    std::uint32_t firstShadowBatch = 0, shadowBatchCount = 0;
    std::vector<ParticleInstance> particles; // covering ones before glowing ones
    std::vector<ParticleRange> particleRanges;
    std::vector<CameraPass> cameras; // in drawing order

    void clear() {
        instances.clear();
        mapPoses.clear();
        batches.clear();
        particles.clear();
        particleRanges.clear();
        cameras.clear();
        firstShadowBatch = shadowBatchCount = 0;
        sun = SunPass();
    }
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    virtual bool drawsImages() const = 0;
    virtual Canvas2D& canvas() = 0;
    // Textures for 3D surfaces: repeating and mipmapped.
    virtual TextureId createSurfaceTexture(int width, int height, const std::uint8_t* rgba) = 0;
    // The drawing surface in pixels; a backend without one keeps `current`.
    virtual void drawableSize(int& width, int& height) const = 0;
    virtual void beginFrame() = 0;
    virtual void draw(const FrameDrawList& frame) = 0;
    // Ends the frame. With a path, first writes the image there; false and `error` when
    // that failed.
    virtual bool present(const std::string& screenshotPath, std::string& error) = 0;
};

} // namespace wa
