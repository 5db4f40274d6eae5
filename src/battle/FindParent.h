// FindParent: ties a car's body collider to its car. The body becomes the car's main
// collider, a bot's body is tagged "enemie", and the car learns whether its body is on screen.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wa {

class FindParent : public Component {
public:
    ObjectRef _parent; // the car this collider belongs to; set in the car template

    void onEnable() override;
    void onBecameVisible() override;
    void onBecameInvisible() override;
};

} // namespace wa
