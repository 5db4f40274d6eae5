// HeightfieldCollider: terrain from a grid of heights. Sample (column c, row r) sits at
// local (c × cellSize, heights[r × columns + c], r × cellSize): the grid starts at the
// object's origin and extends along +X (columns) and +Z (rows). Static scenery only.
#pragma once

#include "platform/physics/Collider.h"

#include <vector>

namespace wa {

class HeightfieldCollider : public Collider {
public:
    int columns = 0;            // samples along X, at least 2
    int rows = 0;               // samples along Z, at least 2
    float cellSize = 1.f;       // metres between samples, before the object's scale
    std::vector<float> heights; // metres, rows × columns, row by row

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool moving) const override;
    Vec3 shapeOffset(const Vec3& scale) const override;

private:
    bool valid() const;
    void heightRange(float& lo, float& hi) const;
};

} // namespace wa
