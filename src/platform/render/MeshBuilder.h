// MeshBuilder: merges meshes, each placed by a transform and tinted, into one mesh, so a
// compound object (a car body with its cabin, bumpers and lights) is one draw call.
#pragma once

#include "platform/render/Mesh.h"

#include <vector>

namespace wa {

// Translation, then rotation, then scale, as a GameObject composes its local pose.
Mat4 makeTransform(const Vec3& position, const Quat& rotation = Quat(1, 0, 0, 0),
                   const Vec3& scale = Vec3(1));

class MeshBuilder {
public:
    // Appends `part` moved by `transform`; its vertex colours are multiplied by `tint`.
    // A mirroring transform keeps the faces pointing outwards.
    MeshBuilder& add(const Mesh& part, const Mat4& transform = Mat4(1), const Vec4& tint = Vec4(1));
    std::size_t vertexCount() const { return vertices_.size(); }
    // The merged mesh; the builder is empty afterwards.
    Mesh build();

private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace wa
