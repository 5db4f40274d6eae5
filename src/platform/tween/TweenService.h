// TweenService: value animations advanced once per frame after the late frame handlers.
// Provides: tweens of a float handed to a setter; tweens of an object's local scale and
// of its local x position; each with a duration, a delay, an easing curve, scaled game
// time (halted by time scale 0) or unscaled time, and a completion callback. Every tween
// belongs to an object (a weak handle): when the object is destroyed the tween is dropped
// silently, its setter and callback never called again.
// Does not: know about widgets (setters do); repeat or yoyo (routines loop tweens).
// Depends on: platform/core.
//
// Timing: a tween started during frame N first moves in frame N+1, so after k frames of
// dt it stands at elapsed time k·dt (minus the delay). Relative tweens (scale, local x)
// read their start value when the delay is over.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace wa {

struct TweenOptions {
    float delay = 0; // seconds before it starts moving
    Ease ease = Ease::InOutSine;
    bool unscaled = false;            // true: runs while the time scale is 0
    std::function<void()> onComplete; // after the final value was set

    TweenOptions& after(float seconds) {
        delay = seconds;
        return *this;
    }
    TweenOptions& easing(Ease e) {
        ease = e;
        return *this;
    }
    TweenOptions& unscaledTime() {
        unscaled = true;
        return *this;
    }
    TweenOptions& then(std::function<void()> fn) {
        onComplete = std::move(fn);
        return *this;
    }
};

using TweenId = std::uint64_t; // 0: none

class TweenService : public EngineModule {
public:
    explicit TweenService(Engine& engine);

    TweenId value(GameObject& owner, float from, float to, float duration,
                  std::function<void(float)> set, TweenOptions options = {});
    TweenId scale(GameObject& object, Vec3 to, float duration, TweenOptions options = {});
    TweenId moveLocalX(GameObject& object, float to, float duration, TweenOptions options = {});

    void cancel(TweenId id); // no final value, no callback
    bool running(TweenId id) const;
    std::size_t count() const;

    void tweens() override;

private:
    enum class Kind { Float, Scale, LocalX };
    struct Tween {
        TweenId id;
        Kind kind;
        ObjectRef owner;
        Vec4 from, to;
        float duration, delay, elapsed = 0;
        Ease ease;
        bool unscaled, started = false, dead = false;
        long bornFrame;
        std::function<void(float)> setFloat;
        std::function<void()> onComplete;
    };
    TweenId add(Tween t, GameObject& owner, const TweenOptions& o);
    void apply(Tween& t, GameObject& owner, float k);

    Engine& engine_;
    std::vector<Tween> tweens_;
    TweenId lastId_ = 0;
};

} // namespace wa
