// BattleVehicleRules: the battle's rules inside the vehicle physics, for as long as the
// battle scene lives: every foot brake is the catalogue's multiple stronger, bots drive only
// while the battle lets them, every car holds still once the match is over, a restarted car
// goes to a random start slot, collisions cost hit points and throw the car's sparks; and
// the controls learn from it whether the player's car is destroyed.
// The battle manager adds it as it wakes; when the scene ends the rules go with it and the
// vehicle package's own behaviour (or the rules installed before) is back.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Hook.h"

#include <vector>

namespace wa {

class BattleVehicleRules : public Component {
public:
    void awake() override;
    void onDestroy() override;

private:
    std::vector<HookToken> rules_;
};

} // namespace wa
