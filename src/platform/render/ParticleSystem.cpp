/*
 * Emits and moves particles in a pool whose first live_ entries are the living ones. awake() sizes
 * the pool, so it has to run before anything is emitted. play() fires the burst and starts the
 * steady rate; each simulate() then ages and moves the living, emits new ones and rebuilds the
 * bounds. Particles are kept in world space and do not follow the object once spawned.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderService.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wa {

namespace {
constexpr float kGravity = 9.81f; // m/s²
constexpr float kDegrees = std::numbers::pi_v<float> / 180;
float lerp(const Vec2& range, float t) {
    return range.x + (range.y - range.x) * t;
}
} // namespace

void ParticleSystem::awake() {
    pool_.resize(static_cast<std::size_t>(std::max(settings.maxParticles, 0)));
    // Each system draws its own sequence, seeded by its handle, so effects never consume
    // the engine's random source that the game's rules depend on.
    rng_ ^= (gameObject().slot().index + 1) * 0x85ebca6bu ^ slot().index * 0xc2b2ae35u;
    // The shifts and xors in random01 would turn a zero state into zero for ever.
    if (rng_ == 0) rng_ = 1;
}

void ParticleSystem::onEnable() {
    if (auto* r = engine().service<RenderService>()) r->addParticles(*this);
    if (settings.playOnAwake) play();
}

void ParticleSystem::onDisable() {
    if (auto* r = engine().service<RenderService>()) r->removeParticles(*this);
    clear();
    emitting_ = false;
}

void ParticleSystem::play() {
    emitting_ = settings.rate > 0;
    playTime_ = 0;
    emitDebt_ = 0;
    emit(settings.burst);
}

// Living particles carry on until their lifetime ends; clear() removes them at once.
void ParticleSystem::stop() {
    emitting_ = false;
}

void ParticleSystem::clear() {
    live_ = 0;
    bounds_ = Bounds();
}

// Emits as many as the pool has room for and drops the rest, so a full pool loses particles
// instead of delaying them.
void ParticleSystem::emit(int count) {
    if (count <= 0 || pool_.empty()) return;
    const Mat4& pose = gameObject().localToWorld();
    for (int i = 0; i < count && live_ < pool_.size(); ++i)
        spawn(pose);
}

float ParticleSystem::random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, and dividing by their largest value gives 0 to 1 with
    // both ends included.
    return static_cast<float>(rng_ >> 8) * (1.f / 16777215.f);
}

void ParticleSystem::spawn(const Mat4& pose) {
    const ParticleSettings& s = settings;
    // A direction in the cone around +Z, uniform over the cone's cap.
    const float cosMax = std::cos(std::clamp(s.coneAngle, 0.f, 180.f) * kDegrees);
    // Choosing the cosine evenly, not the angle, avoids crowding at the axis. An angle of 60
    // degrees gives cosines from 0.5 to 1.
    const float cosT = 1 - random01() * (1 - cosMax);
    const float sinT = std::sqrt(std::max(0.f, 1 - cosT * cosT));
    const float phi = random01() * 2 * std::numbers::pi_v<float>;
    Vec3 dir = glm::mat3(pose) * Vec3(sinT * std::cos(phi), sinT * std::sin(phi), cosT);
    // Normalised so the object's scale does not change the speed; a pose scaled to zero falls back
    // to +Z.
    const float len = glm::length(dir);
    dir = len > 0 ? dir / len : Vec3(0, 0, 1);

    // Relies on emit() having checked that a slot is free.
    Particle& p = pool_[live_++];
    p.position = Vec3(pose[3]);
    if (s.radius > 0) {
        const Vec3 offset(random01() * 2 - 1, random01() * 2 - 1, random01() * 2 - 1);
        p.position += offset * s.radius;
    }
    p.velocity = dir * lerp(s.speed, random01());
    p.age = 0;
    p.lifetime = std::max(lerp(s.lifetime, random01()), 1e-3f);
    p.size = lerp(s.size, random01());
    p.rotation = random01() * 2 * std::numbers::pi_v<float>;
    p.spin = lerp(s.spin, random01()) * kDegrees;
    bounds_.encapsulate(p.position);
}

void ParticleSystem::simulate(float dt) {
    const ParticleSettings& s = settings;
    if (dt <= 0) return;
    bounds_ = Bounds();
    const Vec3 fall(0, -kGravity * s.gravity * dt, 0);
    // Stops at 0, since a large drag or step would otherwise reverse the velocity. A drag of 2.5
    // over 0.02 s keeps 0.95 of it.
    const float keep = std::max(0.f, 1 - s.drag * dt);
    for (std::size_t i = 0; i < live_;) {
        Particle& p = pool_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last living particle fills the gap, and i stays so that it is moved in this step
            // too.
            p = pool_[--live_];
            continue;
        }
        p.velocity = p.velocity * keep + fall;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        bounds_.encapsulate(p.position);
        ++i;
    }
    if (emitting_) {
        playTime_ += dt;
        if (s.duration > 0 && playTime_ >= s.duration) emitting_ = false;
        // Fractions carry over between steps: 90 a second at 1/60 s is 1.5 a step, so 1 is
        // emitted, then 2. They appear after the loop above and first move in the next step.
        emitDebt_ += s.rate * dt;
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        emit(n);
    }
    // The bounds so far hold only centres; this adds half the largest size, reached at the start
    // or, with endSize above 1, at the end.
    if (live_ > 0) bounds_.expand(0.5f * std::max(s.size.y, s.size.y * s.endSize));
}

} // namespace wa
