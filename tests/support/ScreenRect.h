// An axis-aligned box of screen pixels, for tests that check HUD pieces do not overlap.
#pragma once

#include "platform/core/Math.h"

namespace wa::test {

struct Box {
    Vec2 min, max;
    bool overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

} // namespace wa::test
