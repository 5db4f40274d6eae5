/*
 * Packs colours into 32 bits and takes in mesh geometry. The filling constructor and later changes
 * both go through setGeometry, which cuts the indices down to whole triangles within the vertices,
 * then rebuilds the bounds and raises the version.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace wa {

std::uint32_t packColor(const Vec4& c) {
    const auto byte = [](float v) {
        // Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 128, not 127.
        return static_cast<std::uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
    };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

Vec4 unpackColor(std::uint32_t p) {
    return Vec4(static_cast<float>(p & 255u), static_cast<float>(p >> 8 & 255u),
                static_cast<float>(p >> 16 & 255u), static_cast<float>(p >> 24 & 255u)) /
           255.f;
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
    setGeometry(std::move(vertices), std::move(indices));
}

void Mesh::setGeometry(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    // Indices past the vertices or a partial triangle would read past the GPU buffer.
    indices_.resize(indices_.size() / 3 * 3);
    const auto n = static_cast<std::uint32_t>(vertices_.size());
    // t stays where it is after an erase, because the next triangle slides into the gap.
    for (std::size_t t = 0; t < indices_.size();) {
        if (indices_[t] >= n || indices_[t + 1] >= n || indices_[t + 2] >= n)
            indices_.erase(indices_.begin() + static_cast<std::ptrdiff_t>(t),
                           indices_.begin() + static_cast<std::ptrdiff_t>(t + 3));
        else
            t += 3;
    }
    bounds_ = Bounds();
    for (const auto& v : vertices_)
        bounds_.encapsulate(v.position);
    ++version_;
}

} // namespace wa
