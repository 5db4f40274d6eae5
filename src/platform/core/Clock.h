// Clock: the source of real time. Windowed runs read the steady clock; headless runs and
// tests use a virtual clock that only moves when told, so every "real" time (stopwatch,
// real time since start, frame deltas) advances with the simulated frames.
#pragma once

#include <chrono>

namespace wa {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed origin; never goes backwards.
    virtual double now() const = 0;
};

class SteadyClock final : public Clock {
public:
    double now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

class VirtualClock final : public Clock {
public:
    double now() const override { return now_; }
    void advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }

private:
    double now_ = 0;
};

// A real-time stopwatch on a clock: start, stop, reset, elapsed.
class Stopwatch {
public:
    explicit Stopwatch(const Clock& clock) : clock_(&clock) {}
    void start() {
        if (!running_) {
            startedAt_ = clock_->now();
            running_ = true;
        }
    }
    void stop() {
        if (running_) {
            banked_ += clock_->now() - startedAt_;
            running_ = false;
        }
    }
    void reset() {
        banked_ = 0;
        startedAt_ = clock_->now();
    }
    void restart() {
        reset();
        running_ = true;
    }
    double elapsedSeconds() const {
        return banked_ + (running_ ? clock_->now() - startedAt_ : 0.0);
    }

private:
    const Clock* clock_;
    double banked_ = 0;
    double startedAt_ = 0;
    bool running_ = false;
};

} // namespace wa
