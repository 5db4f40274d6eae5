// SlotTour: drives its car round the arena's start slots in turn, through the car's
// AICarController: each slot is the chase point until the car comes within
// `reachDistance` of it, then the next one in turn that is in plain sight is. Like a bot in battle,
// it also gives up on a slot when the AI reports it unreachable (it keeps stalling on the way) or
// makes no headway towards it for a while, and optionally when the car bumps into something. The
// drive mode's autoplay driver, and the way the tests send cars round an arena.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <vector>

namespace wa {

class SlotTour : public Component {
public:
    float reachDistance = 10;  // metres, measured flat
    float giveUpAfter = 5;     // seconds without getting 3 m closer to the slot
    bool giveUpOnBump = false; // any bump also gives up the slot
    float bumpPause = 1;       // seconds after a change of slot in which bumps are ignored

    int reached() const { return reached_; }     // slots reached so far
    int abandoned() const { return abandoned_; } // slots given up on
    GameObject* target() const { return slots_.empty() ? nullptr : slots_[next_].get(); }

    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onDestroy() override;

private:
    void advance();
    void aim();
    std::vector<ObjectRef> slots_;
    std::size_t next_ = 0;
    int reached_ = 0, abandoned_ = 0;
    float best_ = 0;        // closest the car has come to the slot, metres
    float sinceCloser_ = 0; // seconds since it last came 3 m closer
    float sinceChange_ = 0; // seconds since the slot changed
};

} // namespace wa
