// StartPosition: a start slot of an arena: where cars start, respawn and where bots drive to.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wa {

class StartPosition : public Component {
public:
    bool emptyPlace = true; // false only on the slot the player's car starts on
    ObjectRef direction;    // the slot's first child: a car placed here faces it

    void awake() override {
        if (gameObject().childCount() > 0) direction = gameObject().child(0)->ref();
    }
    // The rotation a car on this slot gets: upright, looking at `direction`.
    Quat facing() const {
        const GameObject* d = direction.get();
        if (!d) return gameObject().rotation();
        const Vec3 to = d->position() - gameObject().position();
        if (to.x == 0 && to.z == 0) return gameObject().rotation();
        return lookRotation({to.x, 0, to.z});
    }
};

} // namespace wa
