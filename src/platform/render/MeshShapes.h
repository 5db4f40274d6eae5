// Procedural shapes, each centred on its origin, sizes in metres, one colour per shape
// (sRGB as picked). Closed shapes have outward normals; planes and heightfields face +Y.
// Combine shapes into one mesh with MeshBuilder.
#pragma once

#include "platform/render/Mesh.h"

#include <functional>
#include <vector>

namespace wa {

Mesh makeBox(const Vec3& size, const Vec4& color = Vec4(1));
// A box whose edges and corners are rounded with `radius` (clamped to half the smallest
// side), in `segments` steps per quarter circle.
Mesh makeRoundedBox(const Vec3& size, float radius, int segments = 3, const Vec4& color = Vec4(1));
// Axis along Y.
Mesh makeCylinder(float radius, float height, int segments = 16, const Vec4& color = Vec4(1));
// A ramp: flat bottom, low edge at -Z, rising to the full height at +Z.
Mesh makeWedge(const Vec3& size, const Vec4& color = Vec4(1));
Mesh makeSphere(float radius, int segments = 16, const Vec4& color = Vec4(1));
// In the XZ plane, facing +Y, split into subdivisions × subdivisions cells.
Mesh makePlane(const Vec2& size, int subdivisions = 1, const Vec4& color = Vec4(1));

struct Heightfield {
    int columns = 0;            // samples along X (at least 2)
    int rows = 0;               // samples along Z (at least 2)
    float cellSize = 1;         // metres between samples
    std::vector<float> heights; // rows × columns, row by row from -Z; metres
    float height(int column, int row) const;
};
using HeightColor = std::function<Vec4(const Vec3& position, const Vec3& normal)>;
// Centred in XZ; colours from colorAt when given, else white. An incomplete field gives
// an empty mesh.
Mesh makeHeightfield(const Heightfield& field, const HeightColor& colorAt = {});

} // namespace wa
