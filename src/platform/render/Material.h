// Material: how a mesh's surface takes the light. Shared between renderers through
// std::shared_ptr; renderers with the same material and mesh are drawn in one batch.
// Colours are sRGB as picked; lighting happens in linear space.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Canvas2D.h"

namespace wa {

struct Material {
    Vec4 color{1};            // multiplies the vertex colours; alpha counts when transparent
    Vec3 emission{0};         // light the surface gives off, linear, added after lighting
    TextureId texture;        // optional, multiplies the colour (RenderService::createTexture)
    float textureScale = 1;   // texture repeats per metre of surface
    float specular = 0.25f;   // highlight strength, 0..1
    float shininess = 24;     // highlight exponent: 4 rough .. 128 polished
    bool transparent = false; // alpha-blended after the opaque geometry, no depth writes
    bool unlit = false;       // colour as is: no sun, ambient or shadow (fog still applies)
};

} // namespace wa
