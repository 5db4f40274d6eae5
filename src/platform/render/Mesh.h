// Mesh: triangles with per-vertex normal, colour and texture coordinates, built on the CPU
// (see MeshShapes.h and MeshBuilder.h) and shared between renderers. The backend keeps
// its GPU copy in the mesh and uploads again when the geometry changes.
// Winding: cross(b - a, c - a) points out of a triangle's front face.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace wa {

// RGBA, 8 bits per channel, red in the lowest byte.
std::uint32_t packColor(const Vec4& rgba);
Vec4 unpackColor(std::uint32_t packed);

struct MeshVertex {
    Vec3 position{0};          // metres, mesh space
    Vec3 normal{0, 1, 0};      // unit length
    std::uint32_t color = ~0u; // packColor, sRGB as picked; multiplies the material colour
    Vec2 uv{0};                // metres along the surface for planar parts (textures tile)
};

class Mesh {
public:
    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    void setGeometry(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; } // 3 per triangle
    std::size_t triangleCount() const { return indices_.size() / 3; }
    const Bounds& bounds() const { return bounds_; }
    // Changes with every setGeometry; the GPU copy follows it.
    std::uint64_t version() const { return version_; }

    // The backend's copy of this geometry; a copied mesh starts without one.
    struct GpuSlot {
        std::shared_ptr<void> handle;
        std::uint64_t version = 0;
        GpuSlot() = default;
        GpuSlot(const GpuSlot&) {}
        GpuSlot& operator=(const GpuSlot&) {
            handle.reset();
            version = 0;
            return *this;
        }
        GpuSlot(GpuSlot&&) = default;
        GpuSlot& operator=(GpuSlot&&) = default;
    };
    GpuSlot& gpu() const { return gpu_; }

private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
    mutable GpuSlot gpu_;
};

} // namespace wa
