// Time: the frame's view of time. Scaled values stop when the time scale is 0; unscaled
// and real values do not. The engine advances it once per frame and per physics step.
#pragma once

#include "platform/core/Clock.h"

namespace wa {

class Time {
public:
    static constexpr float kFixedDelta = 0.02f;      // seconds per physics step
    static constexpr float kMaxFrameDelta = 1.f / 3; // a hitch never runs away

    explicit Time(const Clock& clock) : clock_(&clock), origin_(clock.now()) {}

    float deltaTime() const { return delta_; }                 // scaled, seconds
    float unscaledDeltaTime() const { return unscaledDelta_; } // seconds
    double time() const { return time_; }                      // scaled since start
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return clock_->now() - origin_; }
    long frameCount() const { return frames_; }

    float timeScale() const { return scale_; }
    void setTimeScale(float s) { scale_ = s < 0 ? 0 : s; }

    int targetFrameRate() const { return targetFps_; } // 0 or less: as fast as possible
    void setTargetFrameRate(int fps) { targetFps_ = fps; }

    Stopwatch makeStopwatch() const { return Stopwatch(*clock_); }

private:
    friend class Engine;
    const Clock* clock_;
    double origin_;
    float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
    double time_ = 0, unscaledTime_ = 0, fixedOwed_ = 0;
    long frames_ = 0;
    int targetFps_ = 60;
};

} // namespace wa
