// RenderSettings: a scene's sky, ambient light, fog and shadow range; one per scene (a
// scene module). The active scene's settings apply to every camera.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace wa {

class RenderSettings : public SceneModule {
public:
    // Sky gradient, sRGB: straight up, at the horizon, straight down.
    Vec3 skyTop{0.23f, 0.45f, 0.78f};
    Vec3 skyHorizon{0.74f, 0.84f, 0.93f};
    Vec3 skyBottom{0.42f, 0.42f, 0.40f};
    bool sunDisc = true; // a glow in the sky where the sun is

    // Hemisphere ambient, sRGB: light from above and from below.
    Vec3 ambientSky{0.55f, 0.62f, 0.72f};
    Vec3 ambientGround{0.36f, 0.33f, 0.30f};
    float ambientIntensity = 0.55f;

    // Exponential-squared fog: visibility exp(-(density × distance)²), distance in metres.
    bool fog = true;
    Vec3 fogColor{0.74f, 0.84f, 0.93f}; // sRGB; the horizon colour blends distant shapes in
    float fogDensity = 0.006f;          // per metre

    float shadowDistance = 70; // metres in front of the main camera that receive shadows

    // The scene's settings, made with the defaults above when it has none yet.
    static RenderSettings& of(Scene& scene);
};

} // namespace wa
