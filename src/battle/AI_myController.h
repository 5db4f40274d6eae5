// AI_myController: a bot's choice of where to drive. It alternates between chasing the
// player's car and heading for a start slot, never picking the same target twice in a row,
// and picks anew when it gets within 10 m of its target or collides with anything.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wa {

class AI_myController : public Component {
public:
    ObjectRef target, oldTarget;

    static constexpr float kReachedDistance = 10; // m, in the bot's own frame
    static constexpr int kMaxTargetDraws = 64;    // then the old target is kept, with a warning

    void FindTarget();

    void start() override;
    void update() override;
};

} // namespace wa
