#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletConvert.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace wa {

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const Vec3& scale, bool) const {
    const Vec3 half = glm::max(glm::abs(size * scale) * 0.5f, Vec3(0.001f));
    auto box = std::make_unique<btBoxShape>(toBt(half));
    // Bullet keeps its collision margin inside the box; a thin box must not go hollow.
    box->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
    return box;
}

} // namespace wa
