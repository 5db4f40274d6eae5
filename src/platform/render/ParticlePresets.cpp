/*
 * Fills in ParticleSettings for four effects; fields a preset does not set keep their defaults.
 * Each pool holds more than the effect has alive at once: smoke at 14 a second living up to 3.5 s
 * needs about 49 of its 80. Raising a rate or lifetime may need a larger maxParticles too, because
 * emission stops at a full pool. Negative gravity makes particles rise.
 */
#include "platform/render/ParticlePresets.h"

namespace wa {

ParticleSettings sparksParticles() {
    ParticleSettings s;
    s.maxParticles = 96;
    s.rate = 60;
    s.lifetime = {0.25f, 0.6f};
    s.speed = {4, 9};
    s.size = {0.06f, 0.12f};
    s.endSize = 0.4f;
    s.startColor = {1.f, 0.9f, 0.55f, 1};
    s.endColor = {1.f, 0.45f, 0.1f, 0};
    s.gravity = 1;
    s.drag = 0.5f;
    s.coneAngle = 40;
    return s;
}

ParticleSettings flameParticles() {
    ParticleSettings s;
    s.maxParticles = 160;
    s.rate = 90;
    s.lifetime = {0.35f, 0.6f};
    s.speed = {6, 9};
    s.size = {0.25f, 0.45f};
    s.endSize = 3.5f;
    s.startColor = {1.f, 0.72f, 0.3f, 0.75f};
    s.endColor = {0.8f, 0.16f, 0.03f, 0};
    s.gravity = -0.15f;
    s.drag = 1.2f;
    s.coneAngle = 8;
    s.spin = {-90, 90};
    return s;
}

ParticleSettings smokeParticles() {
    ParticleSettings s;
    s.maxParticles = 80;
    s.rate = 14;
    s.lifetime = {2.f, 3.5f};
    s.speed = {0.6f, 1.4f};
    s.size = {0.6f, 1.0f};
    s.endSize = 4;
    s.startColor = {0.32f, 0.31f, 0.30f, 0.55f};
    s.endColor = {0.55f, 0.55f, 0.55f, 0};
    s.gravity = -0.08f;
    s.drag = 0.4f;
    s.coneAngle = 20;
    s.radius = 0.3f;
    s.spin = {-30, 30};
    s.additive = 0;
    return s;
}

ParticleSettings explosionParticles() {
    ParticleSettings s;
    s.maxParticles = 90;
    s.rate = 0;
    // With a rate of 0, play() emits just this burst. Playing again while all 70 are alive adds
    // only the 20 that still fit.
    s.burst = 70;
    s.lifetime = {0.5f, 1.1f};
    s.speed = {3, 9};
    s.size = {1.f, 1.8f};
    s.endSize = 2.8f;
    s.startColor = {1.f, 0.7f, 0.32f, 0.6f};
    s.endColor = {0.45f, 0.1f, 0.03f, 0};
    s.gravity = -0.2f;
    s.additive = 0.7f; // partly covering, so the fireball keeps its colour where it is thick
    s.drag = 2.5f;
    // At 180 degrees the cone opens to the full sphere.
    s.coneAngle = 180;
    s.radius = 0.6f;
    s.spin = {-120, 120};
    return s;
}

} // namespace wa
