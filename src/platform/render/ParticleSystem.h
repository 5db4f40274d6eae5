// ParticleSystem: camera-facing soft particles (sparks, flame, smoke, explosions) from a
// fixed-capacity pool; simulated by the render service once per frame in scaled time and
// drawn in batches. Emission switches on and off; a burst emits at once.
// Emission points along the object's forward (+Z) in a cone.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

#include <cstdint>
#include <vector>

namespace wa {

struct ParticleSettings {
    int maxParticles = 128;    // pool size, fixed once the system wakes
    float rate = 30;           // particles per second while emitting
    int burst = 0;             // particles emitted at once by play()
    float duration = 0;        // seconds of emission after play(); 0: until stopped
    Vec2 lifetime{0.6f, 1.0f}; // seconds, drawn in this range
    Vec2 speed{1, 3};          // metres per second, drawn in this range
    Vec2 size{0.2f, 0.4f};     // metres across at birth, drawn in this range
    float endSize = 1;         // size at death as a multiple of the birth size
    Vec4 startColor{1};        // sRGB and alpha at birth
    Vec4 endColor{1, 1, 1, 0}; // at death; the colour runs linearly in between
    float gravity = 0;         // multiples of 9.81 m/s² downwards; negative rises
    float drag = 0;            // share of the velocity lost per second
    float coneAngle = 15;      // degrees off the forward axis; 180 is every way
    float radius = 0;          // metres: emitted from a sphere of this size
    Vec2 spin{0, 0};           // degrees per second, drawn in this range
    float additive = 1;        // 1 glows (adds light), 0 covers (alpha blend)
    bool playOnAwake = true;
};

class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(const ParticleSettings& s) : settings(s) {}

    ParticleSettings settings;

    // Continuous emission; switching it off lets the live particles die out.
    void setEmission(bool on) { emitting_ = on; }
    bool emission() const { return emitting_; }
    void play();  // emission on, the burst, the duration clock restarts
    void stop();  // emission off
    void clear(); // removes every live particle
    void emit(int count);
    int particleCount() const { return static_cast<int>(live_); }
    int capacity() const { return static_cast<int>(pool_.size()); }
    // World-space box around the live particles (empty when there are none).
    const Bounds& bounds() const { return bounds_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    struct Particle {
        Vec3 position{0}, velocity{0};
        float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
    };
    // Live particles, for drawing.
    const Particle* particles() const { return pool_.data(); }

private:
    friend class RenderService;
    void simulate(float dt);
    float random01();
    void spawn(const Mat4& pose);

    std::vector<Particle> pool_;
    std::size_t live_ = 0;
    bool emitting_ = false;
    float emitDebt_ = 0, playTime_ = 0;
    std::uint32_t rng_ = 0x9e3779b9u;
    Bounds bounds_;
    std::size_t index_ = 0;
};

} // namespace wa
