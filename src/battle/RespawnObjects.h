// RespawnObjects: a trigger volume that sends a stray bot back to a random start slot.
// Only bodies tagged "enemie" count; everything else passes.
#pragma once

#include "platform/core/Component.h"

namespace wa {

class RespawnObjects : public Component {
public:
    void onTriggerEnter(GameObject& other) override;
};

} // namespace wa
