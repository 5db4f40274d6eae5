#include "scenes/cars/SlotTour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/AICarController.h"
#include "profile/Layers.h"
#include "scenes/arenas/ArenaLayout.h"

namespace wa {

namespace {

constexpr float kHeadway = 3;      // metres closer that count as headway
constexpr float kEyeHeight = 1.2f; // metres above the ground of the line of sight to a slot

float flatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

} // namespace

void SlotTour::start() {
    std::vector<GameObject*> found;
    scene().findAllWithTag(Tags::kStartPosition, found);
    slots_.clear();
    for (GameObject* s : found)
        slots_.push_back(s->ref());
    if (slots_.empty()) {
        engine().log().warning("drive: no start slots for {} to tour", gameObject().name());
        return;
    }
    // Begin with the slot after the nearest, so cars that start side by side part ways.
    const Vec3 here = gameObject().position();
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < found.size(); ++i)
        if (flatDistance(found[i]->position(), here) <
            flatDistance(found[nearest]->position(), here))
            nearest = i;
    next_ = nearest;
    // The AI says when it keeps stalling on the way: then try another slot.
    if (auto* ai = gameObject().getComponent<AICarController>())
        ai->onUnreachable = [this](AICarController&) {
            ++abandoned_;
            advance();
        };
    advance();
}

void SlotTour::fixedUpdate() {
    GameObject* slot = target();
    if (!slot) return;
    const float dt = Time::kFixedDelta;
    sinceChange_ += dt;
    const float d = flatDistance(slot->position(), gameObject().position());
    if (d < reachDistance) {
        ++reached_;
        advance();
        return;
    }
    if (d < best_ - kHeadway) {
        best_ = d;
        sinceCloser_ = 0;
    } else if ((sinceCloser_ += dt) > giveUpAfter) {
        ++abandoned_;
        advance();
    }
}

void SlotTour::onCollisionEnter(const Collision&) {
    if (!giveUpOnBump || slots_.empty() || sinceChange_ < bumpPause) return;
    ++abandoned_;
    advance();
}

void SlotTour::onDestroy() {
    if (auto* ai = gameObject().getComponent<AICarController>()) ai->onUnreachable = nullptr;
}

// The next slot in turn that the car can see from where it is, so it drives on an open
// line; when none is in sight, simply the next one.
void SlotTour::advance() {
    PhysicsWorld& world = PhysicsWorld::of(scene());
    const Vec3 eye = gameObject().position() + Vec3(0, kEyeHeight, 0);
    const std::uint32_t scenery = ~Layers::mask(Layers::kCars);
    for (std::size_t k = 1; k <= slots_.size(); ++k) {
        const std::size_t i = (next_ + k) % slots_.size();
        GameObject* slot = slots_[i].get();
        if (!slot) continue;
        const Vec3 to = slot->position() + Vec3(0, kEyeHeight, 0) - eye;
        const float d = glm::length(to);
        RaycastHit hit;
        if (d < reachDistance || world.raycast(eye, to / d, hit, d, scenery)) continue;
        next_ = i;
        aim();
        return;
    }
    next_ = (next_ + 1) % slots_.size();
    aim();
}

void SlotTour::aim() {
    sinceCloser_ = sinceChange_ = 0;
    auto* ai = gameObject().getComponent<AICarController>();
    GameObject* slot = target();
    if (!slot) return;
    best_ = flatDistance(slot->position(), gameObject().position());
    if (ai) ai->setChasePoint(slot->position());
}

} // namespace wa
