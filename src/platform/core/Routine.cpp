/*
 * Runs coroutines in slots that the scheduler reuses. start() binds a frame to a slot and resumes
 * it at once; at each wait an awaiter records the innermost frame and the wake condition there,
 * and resumeDue() later checks that condition and resumes that frame. Nested routines share their
 * root's slot and hand control to each other directly, so the scheduler destroys only the root.
 */
#include "platform/core/Routine.h"

#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

namespace wa {

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A nested routine that ended normally makes its parent the leaf and jumps straight into it.
    // After an exception finished is already set, so the parent stays suspended and control
    // returns to resume(), which ends the whole chain.
    if (p.continuation && !p.state->finished) {
        p.state->leaf = p.continuation;
        return p.continuation;
    }
    p.state->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // No exception crosses a frame: the whole routine, nested parents included, ends here.
    try {
        throw;
    } catch (const std::exception& e) {
        state->scheduler->log().error("routine: ended by exception: {}", e.what());
    } catch (...) {
        state->scheduler->log().error("routine: ended by unknown exception");
    }
    state->finished = true;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    RoutineState* s = parent.promise().state;
    // The child borrows the parent's slot, so its waits are recorded where the scheduler looks.
    // Returning its handle starts it immediately.
    h_.promise().state = s;
    h_.promise().continuation = parent;
    s->leaf = h_;
    return h_;
}

namespace detail {
void TimeWait::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* s = h.promise().state;
    const Time& t = s->scheduler->time();
    s->leaf = h;
    s->wait = kind;
    s->until = (kind == WaitKind::Scaled ? t.time() : t.realtimeSinceStartup()) + seconds;
    // resumeDue() also requires a later frame than this one, so even a wait of 0 seconds lasts
    // until the next frame.
    s->frame = t.frameCount();
}
void FrameWait::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* s = h.promise().state;
    s->leaf = h;
    s->wait = WaitKind::Frame;
    s->frame = s->scheduler->time().frameCount();
}
} // namespace detail

RoutineScheduler::~RoutineScheduler() {
    // Destroying the root is enough: a nested routine's frame is owned by a Routine object living
    // in its parent's frame.
    for (auto& s : states_)
        if (s->root) s->root.destroy();
}

RoutineId RoutineScheduler::start(const void* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    RoutineState* s;
    if (!free_.empty()) {
        s = free_.back();
        free_.pop_back();
    } else {
        states_.push_back(std::make_unique<RoutineState>());
        free_.reserve(states_.capacity()); // so that ending a routine never allocates
        s = states_.back().get();
    }
    // The generation survives the reset so that ids from the slot's earlier use stay stale: an id
    // with generation 1 no longer matches once end() has made it 2.
    const std::uint32_t generation = s->generation;
    *s = RoutineState{};
    s->generation = generation;
    s->root = h;
    s->leaf = h;
    s->scheduler = this;
    s->owner = owner;
    h.promise().state = s;
    // Taken before resume(), because a routine that finishes without waiting raises the generation
    // in end(); the returned id then correctly reads as not running.
    RoutineId id{s, s->generation};
    resume(*s);
    return id;
}

void RoutineScheduler::resume(RoutineState& s) {
    s.running = true;
    s.wait = WaitKind::None;
    s.leaf.resume();
    s.running = false;
    // A frame cannot be destroyed while it executes, so stop() and stopAll() only set cancelled on
    // a running routine and the slot is ended here.
    if (s.finished || s.cancelled) end(s);
}

void RoutineScheduler::end(RoutineState& s) {
    if (!s.root) return;
    // The slot is emptied and its generation raised before destroy(), so destructors in the frame
    // that call stop() find nothing to end. It joins free_ last, so a start() made by those
    // destructors cannot take it too early.
    Routine::Handle root = s.root;
    s.root = {};
    s.leaf = {};
    s.owner = nullptr;
    if (++s.generation == 0) s.generation = 1;
    root.destroy();
    free_.push_back(&s);
}

bool RoutineScheduler::running(RoutineId id) const {
    return id.state && id.state->generation == id.generation && id.state->root &&
           !id.state->cancelled;
}

void RoutineScheduler::stop(RoutineId id) {
    if (!running(id)) return;
    if (id.state->running)
        id.state->cancelled = true;
    else
        end(*id.state);
}

void RoutineScheduler::stopAll(const void* owner) {
    if (!owner) return;
    for (auto& s : states_) {
        if (!s->root || s->owner != owner) continue;
        if (s->running)
            s->cancelled = true;
        else
            end(*s);
    }
}

std::size_t RoutineScheduler::count() const {
    std::size_t n = 0;
    for (auto& s : states_)
        n += (s->root && !s->cancelled) ? 1 : 0;
    return n;
}

void RoutineScheduler::resumeDue() {
    const long frame = time_.frameCount();
    // States appended during the loop lie beyond n. Each state is a separate allocation, so s
    // stays valid when states_ grows.
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& s = *states_[i];
        if (!s.root || s.running || s.cancelled) continue;
        bool due = false;
        switch (s.wait) {
        case WaitKind::None:
            break;
        case WaitKind::Frame:
            due = frame > s.frame;
            break;
        case WaitKind::Scaled:
            due = frame > s.frame && time_.time() >= s.until;
            break;
        case WaitKind::Real:
            due = frame > s.frame && time_.realtimeSinceStartup() >= s.until;
            break;
        case WaitKind::Until:
            // predicateData points at the condition stored in the suspended coroutine's frame, so
            // it is valid only while that wait lasts.
            due = s.predicate(s.predicateData);
            break;
        }
        if (due) resume(s);
    }
}

} // namespace wa
