// Light: the scene's sun, a directional light shining along its object's forward (+Z),
// with shadow mapping. The first enabled light is the sun; ambient light and fog are the
// scene's RenderSettings.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wa {

class Light : public Component {
public:
    Vec3 color{1.f, 0.96f, 0.88f}; // sRGB as picked
    float intensity = 1.1f;        // multiplies the colour
    bool shadows = true;
    float shadowStrength = 0.8f; // 0: shadows vanish, 1: no sunlight at all in shadow
    // Where a surface looks itself up in the shadow map, in map texels: off the surface along
    // its normal (this much at grazing light, none face-on, so contact shadows stay put) and
    // towards the sun (a constant and a part growing with the slope's tangent). Smaller
    // values stripe lit faces with their own shadow; larger ones part shadows from their
    // casters.
    float shadowNormalBias = 3;
    float shadowSlopeBias = 0.5f;
    float shadowBias = 0.5f;

    Vec3 direction() const; // the way the light travels, unit length

    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderService;
    std::size_t index_ = 0;
};

} // namespace wa
