/*
 * Builds a Bullet terrain shape from a grid of heights, or a tiny box when the list does not match
 * the grid's size. makeShape and shapeOffset have to use the same height range, because Bullet
 * centres the shape on that range and the offset undoes the shift.
 */
#include "platform/physics/HeightfieldCollider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>

namespace wa {
namespace {

// The shape keeps a pointer to its samples; owning them here ties their lifetimes.
struct HeightSamples {
    std::vector<float> samples;
};

// HeightSamples is the first base because bases are built in order: the samples must exist before
// Bullet takes their address.
class OwningHeightfield : private HeightSamples, public btHeightfieldTerrainShape {
public:
    OwningHeightfield(int columns, int rows, std::vector<float> heights, float lo, float hi)
        : HeightSamples{std::move(heights)},
          btHeightfieldTerrainShape(columns, rows, samples.data(), lo, hi, 1, false) {}
};

} // namespace

bool HeightfieldCollider::valid() const {
    return columns >= 2 && rows >= 2 &&
           heights.size() == static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
}

// Needs a valid grid, since an empty list has no smallest element to read.
void HeightfieldCollider::heightRange(float& lo, float& hi) const {
    const auto [mn, mx] = std::minmax_element(heights.begin(), heights.end());
    lo = *mn;
    // A flat grid at height 2 gets the range 2 to 2.001, so the shape keeps some thickness.
    hi = std::max(*mx, lo + 0.001f);
}

std::unique_ptr<btCollisionShape> HeightfieldCollider::makeShape(const Vec3& scale, bool) const {
    if (!valid()) {
        engine().log().warning("physics: heightfield on {} needs rows × columns heights",
                               gameObject().name());
        return std::make_unique<btBoxShape>(btVector3(0.001f, 0.001f, 0.001f));
    }
    float lo, hi;
    heightRange(lo, hi);
    auto shape = std::make_unique<OwningHeightfield>(columns, rows, heights, lo, hi);
    shape->setLocalScaling(btVector3(cellSize * scale.x, scale.y, cellSize * scale.z));
    return shape;
}

// Bullet centres the grid on its bounding box; the offset puts sample (0, 0) at the origin.
Vec3 HeightfieldCollider::shapeOffset(const Vec3& scale) const {
    if (!valid()) return Vec3(0);
    float lo, hi;
    heightRange(lo, hi);
    // Three columns 2 m apart span 4 m, so x moves by 2 m before the scale.
    return Vec3((columns - 1) * cellSize * 0.5f, (lo + hi) * 0.5f, (rows - 1) * cellSize * 0.5f) *
           scale;
}

} // namespace wa
