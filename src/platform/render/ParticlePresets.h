// Ready-made particle looks. Each returns settings to adjust further, e.g.
// `auto s = flameParticles(); s.rate = 80; obj.addComponent<ParticleSystem>(s);`
#pragma once

#include "platform/render/ParticleSystem.h"

namespace wa {

ParticleSettings sparksParticles();    // short bright streaks that fall, from impacts
ParticleSettings flameParticles();     // a hot jet along forward (flamethrower, burning)
ParticleSettings smokeParticles();     // slow dark puffs that rise and grow
ParticleSettings explosionParticles(); // one burst of fire that balloons out and fades

} // namespace wa
