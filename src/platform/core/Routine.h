// Routine: timed behaviour as a C++20 coroutine, owned by a component.
//
//   Routine Blink::run() {
//       co_await waitSeconds(0.5f);              // scaled game time
//       co_await waitRealSeconds(1.f);           // real time, runs while paused
//       co_await nextFrame();
//       co_await waitUntil([this] { return ready; });
//       co_await otherRoutine();                 // runs a nested routine to its end
//   }
//   startRoutine(run());
//
// A started routine runs at once up to its first wait. Waiting routines resume on the main
// thread after the frame handlers. A routine ends when its owner is switched off or
// destroyed; a routine that throws is ended with a log line.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace wa {

class RoutineScheduler;

enum class WaitKind : std::uint8_t { None, Frame, Scaled, Real, Until };

struct RoutineState; // one per started routine, owned by the scheduler

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation; // parent routine, when nested
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }

    // Awaiting a routine from another runs it nested; the parent resumes when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle release() { return std::exchange(h_, {}); }

private:
    void destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// The waiting state of one started routine; the awaiters below fill it in.
struct RoutineState {
    Routine::Handle root;
    std::coroutine_handle<> leaf; // the innermost routine, resumed when the wait ends
    RoutineScheduler* scheduler = nullptr;
    const void* owner = nullptr; // the owning component
    std::uint32_t generation = 1;
    WaitKind wait = WaitKind::None;
    double until = 0; // Scaled / Real: the time to resume at
    long frame = 0;   // Frame: resume in a frame after this one
    bool (*predicate)(const void*) = nullptr;
    const void* predicateData = nullptr;
    bool running = false, finished = false, cancelled = false;
};

namespace detail {
struct TimeWait {
    WaitKind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct FrameWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
template <class F> struct UntilWait {
    F condition;
    bool await_ready() { return condition(); }
    void await_suspend(Routine::Handle h) noexcept {
        RoutineState* s = h.promise().state;
        s->leaf = h;
        s->wait = WaitKind::Until;
        s->predicate = [](const void* d) { return (*static_cast<const F*>(d))(); };
        s->predicateData = &condition;
    }
    void await_resume() const noexcept {}
};
} // namespace detail

inline detail::TimeWait waitSeconds(float s) {
    return {WaitKind::Scaled, s};
}
inline detail::TimeWait waitRealSeconds(float s) {
    return {WaitKind::Real, s};
}
inline detail::FrameWait nextFrame() {
    return {};
}
template <class F> detail::UntilWait<F> waitUntil(F condition) {
    return {std::move(condition)};
}

struct RoutineId {
    RoutineState* state = nullptr;
    std::uint32_t generation = 0;
};

} // namespace wa
