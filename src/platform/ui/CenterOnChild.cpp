/*
 * Keeps a scroll view resting on one entry by choosing a child and springing the view's offset to
 * it. Enabling subscribes recenter() to the view's dragFinished, and start() runs it once.
 * recenter() passes its choice to centerOn(), which records the entry before raising centered.
 * Disabling unsubscribes from the remembered view, not from whichever view is above by then.
 */
#include "platform/ui/CenterOnChild.h"

#include "platform/core/GameObject.h"
#include "platform/ui/ScrollView.h"

namespace wa {

ScrollView* CenterOnChild::view() const {
    return gameObject().getComponentInParent<ScrollView>();
}

Vec2 CenterOnChild::fromCentre(const GameObject& target) const {
    const ScrollView* v = view();
    const Vec3 p = v->gameObject().inverseTransformPoint(target.position());
    return Vec2(p) - v->viewCenter();
}

void CenterOnChild::centerOn(GameObject* target) {
    ScrollView* v = view();
    if (!v || !target || !target->isChildOf(gameObject())) return;
    GameObject* entry = target;
    while (entry->parent() != &gameObject())
        entry = entry->parent();
    centered_ = ObjectRef(entry);
    // The spring aims at the target itself, though the entry above it is reported. At offset 0, a
    // target 100 right of centre gives -100.
    v->springTo(v->offset() - fromCentre(*target), springStrength);
    centered.raise(entry);
}

void CenterOnChild::recenter() {
    ScrollView* v = view();
    GameObject& o = gameObject();
    if (!v || o.childCount() == 0) return;
    // Where the content would stop: momentum decays exponentially, travelling v / dampen.
    const Vec2 travel = v->dampen > 0 ? v->velocity() / v->dampen : Vec2(0);
    GameObject* best = nullptr;
    float bestDist = 0;
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.child(i);
        if (!c->activeSelf() || c->destroyQueued()) continue;
        // With travel -280, a child at 300 scores 20 and beats a centred one, which scores 280.
        const float d = glm::length(fromCentre(*c) + travel);
        if (!best || d < bestDist) {
            best = c;
            bestDist = d;
        }
    }
    if (best) centerOn(best);
}

void CenterOnChild::start() {
    recenter();
}

void CenterOnChild::onEnable() {
    if (ScrollView* v = view()) {
        subscribed_ = Ref<ScrollView>(v);
        subscription_ = v->dragFinished.add([this] { recenter(); });
    }
}

void CenterOnChild::onDisable() {
    if (ScrollView* v = subscribed_.get()) v->dragFinished.remove(subscription_);
    subscribed_.reset();
}

} // namespace wa
