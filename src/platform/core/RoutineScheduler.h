// RoutineScheduler: keeps the started routines and resumes those whose wait is over.
// Owned by the engine; components start and stop routines through Component.
#pragma once

#include "platform/core/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace wa {

class Time;
class Log;

class RoutineScheduler {
public:
    RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId start(const void* owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const void* owner);
    bool running(RoutineId id) const;
    std::size_t count() const; // routines not yet ended

    // Resumes every routine whose wait is over; routines started meanwhile wait for the
    // next call.
    void resumeDue();

    const Time& time() const { return time_; }
    Log& log() const { return log_; }

private:
    friend struct Routine::promise_type;
    void resume(RoutineState& s);
    void end(RoutineState& s);
    std::vector<std::unique_ptr<RoutineState>> states_;
    std::vector<RoutineState*> free_;
    const Time& time_;
    Log& log_;
};

} // namespace wa
