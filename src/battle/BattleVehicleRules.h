// The battle's rules inside the vehicle physics: every foot brake is the catalogue's
// multiple stronger, bots drive only while the battle lets them, every car holds still once
// the match is over, a restarted car goes to a random start slot, collisions cost hit
// points and throw the car's sparks.
#pragma once

namespace wa {

class Engine;

void installBattleVehicleRules(Engine& engine);

} // namespace wa
