// OverGame: the end of a match. `isOverGame` freezes every car and stops all damage from the
// moment the clock runs out until the scene is left.
#pragma once

namespace wa {

class OverGame {
public:
    static inline bool isOverGame = false;
};

} // namespace wa
