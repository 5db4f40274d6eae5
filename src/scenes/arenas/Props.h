// Street and yard props shared by the arenas, each drawn into an ArenaKit look and made
// solid where a car should bump into it. `base` is the ground point under the prop.
#pragma once

#include "scenes/arenas/ArenaKit.h"

#include <cstdint>

namespace wa {

// A street lamp `height` tall whose arm reaches along `yaw`; the lamp head goes to `glow`.
void lampPost(ArenaKit& k, int look, int glow, const Vec3& base, float yaw, float height = 8);
// A round low-poly tree; `size` scales it (1: about 6 m tall).
void tree(ArenaKit& k, int look, const Vec3& base, float size, std::uint32_t seed);
// A concrete lane barrier, 3 m long, lengthwise along `yaw`.
void barrier(ArenaKit& k, int look, const Vec3& base, float yaw, const Vec4& color);
// A burnt-out car shell; `flipped` lays it on its roof.
void wreck(ArenaKit& k, int look, const Vec3& base, float yaw, const Vec4& color, bool flipped);
// An ordinary parked car, lengthwise along `yaw`.
void parkedCar(ArenaKit& k, int look, const Vec3& base, float yaw, const Vec4& color);
// A shipping container 12.2 m (or 6.1 m when short) long, lengthwise along `yaw`.
void container(ArenaKit& k, int look, const Vec3& base, float yaw, bool shortOne,
               const Vec4& color);
// A dumpster, solid.
void dumpster(ArenaKit& k, int look, const Vec3& base, float yaw, const Vec4& color);

} // namespace wa
