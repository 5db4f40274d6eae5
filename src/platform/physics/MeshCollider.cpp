/*
 * Turns vertex and index lists into a Bullet shape. The result is a triangle mesh, or a convex
 * hull when one is asked for, when the triangles are unusable, or when the collider belongs to a
 * body. The hull takes its scale while it is built, the mesh afterwards through local scaling.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletRay.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace wa {
namespace {

// Bullet reads triangles in place, so the copies must live exactly as long as the shape.
struct TriangleData {
    std::vector<int> indices;
    std::vector<float> vertices;
    btTriangleIndexVertexArray array;
    // The array stores raw pointers into indices and vertices, so neither vector may grow
    // afterwards and the object must not be copied.
    TriangleData(const std::vector<Vec3>& v, const std::vector<std::uint32_t>& idx)
        : indices(idx.begin(), idx.end()) {
        vertices.reserve(v.size() * 3);
        for (const Vec3& p : v)
            vertices.insert(vertices.end(), {p.x, p.y, p.z});
        btIndexedMesh mesh;
        mesh.m_numTriangles = static_cast<int>(indices.size() / 3);
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        mesh.m_triangleIndexStride = 3 * sizeof(int);
        mesh.m_numVertices = static_cast<int>(v.size());
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        mesh.m_vertexStride = 3 * sizeof(float);
        array.addIndexedMesh(mesh, PHY_INTEGER);
    }
};

// TriangleData comes first in the base list, so the array is filled before Bullet reads it to
// build its search tree.
class OwningTriangleMesh : private TriangleData, public btBvhTriangleMeshShape {
public:
    OwningTriangleMesh(const std::vector<Vec3>& v, const std::vector<std::uint32_t>& idx)
        : TriangleData(v, idx), btBvhTriangleMeshShape(&array, true) {}
};

std::unique_ptr<btCollisionShape> hull(const std::vector<Vec3>& vertices, const Vec3& scale) {
    if (vertices.empty()) return std::make_unique<btSphereShape>(0.001f); // a point, not garbage
    std::vector<btVector3> points;
    points.reserve(vertices.size());
    for (const Vec3& v : vertices)
        points.push_back(toBt(v));
    return std::make_unique<PlanedConvexHull>(points, toBt(glm::abs(scale)));
}

} // namespace

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const Vec3& scale, bool moving) const {
    // A requested hull ignores the indices, so they may be empty here.
    if (convex) return hull(vertices, scale);
    // Indices must form whole triples and name existing vertices: with 4 vertices, index 4 is
    // refused. Bullet would otherwise read past the end of the vertex data.
    bool valid = indices.size() >= 3 && indices.size() % 3 == 0;
    for (std::uint32_t i : indices)
        valid = valid && i < vertices.size();
    if (!valid) {
        engine().log().warning("physics: mesh collider on {} has bad triangles; using its hull",
                               gameObject().name());
        return hull(vertices, scale);
    }
    if (moving) {
        engine().log().warning("physics: triangle mesh on moving body {} uses its convex hull",
                               gameObject().name());
        return hull(vertices, scale);
    }
    auto shape = std::make_unique<OwningTriangleMesh>(vertices, indices);
    shape->setLocalScaling(toBt(scale));
    return shape;
}

} // namespace wa
