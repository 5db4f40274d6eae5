/*
 * Forwards a component's requests to its scene and engine through object_. That pointer is null
 * until the component is attached, so none of these calls may be made from a constructor.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace wa {

Scene& Component::scene() const {
    return object_->scene();
}
Engine& Component::engine() const {
    return object_->engine();
}
const Time& Component::time() const {
    return object_->engine().time();
}

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    Scene& s = object_->scene();
    // Switching on reaches the scene only for an awoken component of an active object; otherwise
    // just the flag is stored. Switching off tests live_, so a component that isn't live gets no
    // disable call.
    if (on && awoken_ && !s.dormant() && object_->activeInHierarchy() && !destroyQueued_)
        s.enableComponent(*this);
    else if (!on && live_)
        s.disableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return live_;
}

RoutineId Component::startRoutine(Routine routine) {
    // Tests enabled_ and not live_, so a routine can already be started from awake, before
    // onEnable.
    if (!enabled_ || destroyQueued_ || !object_->activeInHierarchy()) {
        engine().log().warning("core: routine not started on inactive {}", object_->name());
        return {};
    }
    return engine().routines().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
    engine().routines().stop(id);
}
void Component::stopAllRoutines() {
    engine().routines().stopAll(this);
}
bool Component::routineRunning(RoutineId id) const {
    return engine().routines().running(id);
}

} // namespace wa
