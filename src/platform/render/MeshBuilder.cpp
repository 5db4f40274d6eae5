/*
 * Merges parts by appending their transformed vertices and shifted indices to two growing lists,
 * which build() hands over to a Mesh.
 */
#include "platform/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace wa {

Mat4 makeTransform(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(rotation) *
           glm::scale(Mat4(1), scale);
}

MeshBuilder& MeshBuilder::add(const Mesh& part, const Mat4& transform, const Vec4& tint) {
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals at right angles to their surface under uneven scale. It
    // changes their length, so they are normalised again below.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    // A negative determinant means the transform reverses the winding; swapping the last two
    // corners of each triangle turns it back.
    const bool mirrored = glm::determinant(linear) < 0;
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (MeshVertex v : part.vertices()) {
        v.position = Vec3(transform * Vec4(v.position, 1));
        const Vec3 n = normalMatrix * v.normal;
        v.normal = glm::dot(n, n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
        v.color = packColor(unpackColor(v.color) * tint);
        vertices_.push_back(v);
    }
    const auto& idx = part.indices();
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        indices_.push_back(base + idx[t]);
        indices_.push_back(base + idx[t + (mirrored ? 2 : 1)]);
        indices_.push_back(base + idx[t + (mirrored ? 1 : 2)]);
    }
    return *this;
}

Mesh MeshBuilder::build() {
    Mesh mesh(std::move(vertices_), std::move(indices_));
    // A moved-from vector has no guaranteed contents, so both are cleared before the builder is
    // used again.
    vertices_.clear();
    indices_.clear();
    return mesh;
}

} // namespace wa
