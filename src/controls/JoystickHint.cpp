/*
 * Fades the hint by alpha alone, leaving its object active, and copies the real knob's offset from
 * its base onto the faint knob.
 */
#include "controls/JoystickHint.h"

#include "controls/Joystick.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace wa {

void JoystickHint::update() {
    const Joystick* j = joystick.get();
    Widget* w = gameObject().getComponent<Widget>();
    if (!j || !w) return;
    const GameObject* base = j->myJoystick.get();
    const bool baseShown = base && base->activeInHierarchy();
    w->setAlpha(baseShown ? 0.f : shownAlpha);
    GameObject* k = knob.get();
    if (!k) return;
    const GameObject* realKnob = j->stick.get();
    // A floating joystick's knob is not moved home on release, so impulse decides whether its
    // offset still counts.
    if (j->impulse > 0 && base && realKnob)
        k->setPosition(gameObject().position() + realKnob->position() - base->position());
    else
        k->setLocalPosition(Vec3(0));
}

} // namespace wa
