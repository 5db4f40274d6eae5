// Timer: the match clock, the scene's single instance. It counts the arena's match length
// down on the HUD, one second whenever the seconds digit of a real-time stopwatch changes,
// and ends the match in the first frame with no time left.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/ui/Label.h"

#include <optional>

namespace wa {

class Timer : public Component {
public:
    static inline Ref<Timer> Instance;
    std::optional<Stopwatch> stopwatchP; // real time; made with the component's first run
    float timerValue = 0;                // seconds left
    int oldTime = 0, currentTime = 0;    // the stopwatch's seconds digit last seen

    void StartTimer();
    void StopTimer();
    void ResetTimer();

    void start() override;
    void update() override;

private:
    void show();
    // What the label shows, so an unchanged clock is not written again.
    int shown_ = -1;
    Ref<Label> shownOn_;
};

} // namespace wa
