#include "platform/tween/TweenService.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace wa {

TweenService::TweenService(Engine& engine) : engine_(engine) {
    tweens_.reserve(64);
}

TweenId TweenService::add(Tween t, GameObject& owner, const TweenOptions& o) {
    t.id = ++lastId_;
    t.owner = owner.ref();
    t.delay = std::max(0.f, o.delay);
    t.duration = std::max(0.f, t.duration);
    t.ease = o.ease;
    t.unscaled = o.unscaled;
    t.onComplete = o.onComplete;
    t.bornFrame = engine_.time().frameCount();
    tweens_.push_back(std::move(t));
    return lastId_;
}

TweenId TweenService::value(GameObject& owner, float from, float to, float duration,
                            std::function<void(float)> set, TweenOptions o) {
    Tween t{};
    t.kind = Kind::Float;
    t.from = Vec4(from);
    t.to = Vec4(to);
    t.duration = duration;
    t.setFloat = std::move(set);
    return add(std::move(t), owner, o);
}

TweenId TweenService::scale(GameObject& object, Vec3 to, float duration, TweenOptions o) {
    Tween t{};
    t.kind = Kind::Scale;
    t.to = Vec4(to, 0);
    t.duration = duration;
    return add(std::move(t), object, o);
}

TweenId TweenService::moveLocalX(GameObject& object, float to, float duration, TweenOptions o) {
    Tween t{};
    t.kind = Kind::LocalX;
    t.to = Vec4(to);
    t.duration = duration;
    return add(std::move(t), object, o);
}

void TweenService::cancel(TweenId id) {
    for (auto& t : tweens_)
        if (t.id == id) t.dead = true;
}

bool TweenService::running(TweenId id) const {
    for (auto& t : tweens_)
        if (t.id == id) return !t.dead && t.owner;
    return false;
}

std::size_t TweenService::count() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.dead && t.owner; }));
}

void TweenService::apply(Tween& t, GameObject& o, float k) {
    const Vec4 v = glm::mix(t.from, t.to, k);
    switch (t.kind) {
    case Kind::Float:
        if (t.setFloat) t.setFloat(v.x);
        break;
    case Kind::Scale:
        o.setLocalScale(Vec3(v));
        break;
    case Kind::LocalX: {
        Vec3 p = o.localPosition();
        p.x = v.x;
        o.setLocalPosition(p);
        break;
    }
    }
}

void TweenService::tweens() {
    const Time& time = engine_.time();
    const long frame = time.frameCount();
    // By index: callbacks may add tweens (they wait for the next frame) or cancel some.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].dead || tweens_[i].bornFrame == frame) continue;
        GameObject* o = tweens_[i].owner.get();
        if (!o) {
            tweens_[i].dead = true;
            continue;
        }
        Tween& t = tweens_[i];
        t.elapsed += t.unscaled ? time.unscaledDeltaTime() : time.deltaTime();
        if (t.elapsed < t.delay) continue;
        if (!t.started) {
            t.started = true;
            if (t.kind == Kind::Scale) t.from = Vec4(o->localScale(), 0);
            if (t.kind == Kind::LocalX) t.from = Vec4(o->localPosition().x);
        }
        const float run = t.elapsed - t.delay;
        const bool done = run >= t.duration;
        apply(t, *o, ease(t.ease, done ? 1.f : run / t.duration));
        if (done) {
            tweens_[i].dead = true;
            if (auto cb = std::move(tweens_[i].onComplete)) cb();
        }
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
}

} // namespace wa
