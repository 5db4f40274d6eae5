#include "battle/AI_myController.h"

#include "battle/Main3D.h"
#include "platform/core/Engine.h"
#include "platform/vehicle/AICarController.h"

namespace wa {

void AI_myController::start() {
    if (auto* ai = gameObject().getComponent<AICarController>())
        ai->mode = AICarController::Mode::Chase;
    FindTarget();
}

void AI_myController::update() {
    const GameObject* t = target.get();
    if (!t) return;
    const Vec3 local = gameObject().inverseTransformPoint(t->position());
    if (glm::length(local) < kReachedDistance) FindTarget();
}

void AI_myController::FindTarget() {
    const Main3D* m = Main3D::Instance.get();
    if (!m) return;
    GameObject* player = m->playerCar.get();
    const int slots = static_cast<int>(m->startPos.size());
    // With one possible target, and that one the last, there is nothing else to pick.
    const int choices = (player ? 1 : 0) + slots;
    if (choices == 0) return;
    if (choices == 1 && (player ? player->ref() : m->startPos[0]) == oldTarget) return;
    Random& rnd = engine().random();
    ObjectRef candidate;
    // Slots whose objects are gone read as absent: a bounded number of draws, so a list of
    // dead slots without a player cannot hold the frame for ever.
    for (int draw = 0; draw < kMaxTargetDraws && (!candidate || candidate == oldTarget); ++draw) {
        if (rnd.rangeInclusive(0, 99) >= 50)
            candidate = player ? player->ref() : ObjectRef();
        else if (slots > 0)
            candidate = m->startPos[static_cast<std::size_t>(rnd.rangeInclusive(0, slots - 1))];
        else
            candidate = ObjectRef();
    }
    if (!candidate || candidate == oldTarget) {
        engine().log().warning("battle: no new target for {} in {} draws, keeping the old one",
                               gameObject().name(), kMaxTargetDraws);
        return;
    }
    target = candidate;
    oldTarget = target;
    if (auto* ai = gameObject().getComponent<AICarController>()) ai->setChaseTarget(target.get());
}

} // namespace wa
