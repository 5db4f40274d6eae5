#include "platform/render/GlShaders.h"

namespace wa::glsl {

// Meshes: per-vertex attributes 0..3, the instance's model matrix in 4..7 and its pose when
// the shadow map was drawn in 8..11 (the map is a frame old: a moving car must look itself
// up where it stood then, or it shadows its own lit faces). Colours come
// in as sRGB, are lit in linear space and go out as sRGB. A software driver runs both
// sides of every branch, so the fragment shader has none: switches are blend factors
// (no sun: black sun colour; no shadows: strength 0; no texture: a white one).
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat4 aMapModel;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec3 uShadowBias; // metres: normal offset at grazing light, slope bias, constant bias
uniform vec3 uSunDir;
uniform vec3 uEye;
uniform float uFogDensity;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vShadow;
out float vFog;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    mat3 m = mat3(aModel);
    // Cofactor matrix: normals stay perpendicular under non-uniform scale.
    mat3 cof = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float handed = dot(m[0], cross(m[1], m[2])) < 0.0 ? -1.0 : 1.0;
    vec3 n = normalize(cof * aNormal * handed);
    vWorld = world.xyz;
    vNormal = n;
    vColor = aColor;
    vUv = aUv;
    // The map's depth over one texel changes with the slope to the light. Off the surface
    // along its normal (most at grazing light, none face-on, where it would only lift the
    // contact shadows off the ground) and towards the sun by a bias that grows with the
    // slope's tangent, the lookup clears the face's own texels.
    float cosL = clamp(dot(n, uSunDir), 0.05, 1.0);
    float sinL = sqrt(1.0 - cosL * cosL);
    vec3 lookup = (aMapModel * vec4(aPosition, 1.0)).xyz + n * (uShadowBias.x * sinL) +
                  uSunDir * (uShadowBias.z + uShadowBias.y * min(sinL / cosL, 4.0));
    vShadow = (uLightViewProj * vec4(lookup, 1.0)).xyz * 0.5 + 0.5;
    float d = length(uEye - world.xyz) * uFogDensity;
    vFog = exp(-d * d);
    gl_Position = uViewProj * world;
}
)";

const char* const kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vShadow;
in float vFog;
out vec4 fragColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uSpecular;
uniform float uShininess;
uniform float uUnlit;
uniform float uTextureScale;
uniform sampler2D uTexture;
uniform vec3 uEye;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;

void main() {
    vec4 base = vColor * uColor * texture(uTexture, vUv * uTextureScale);
    vec3 albedo = base.rgb * base.rgb; // gamma 2 stands in for sRGB, cheaper than pow()
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    float ndl = max(dot(n, uSunDir), 0.0);

    // One bilinear comparison filters 2×2 texels; fade out near the map's edge.
    float lit = texture(uShadowMap, vShadow);
    vec2 edge = min(vShadow.xy, 1.0 - vShadow.xy);
    lit = mix(1.0, lit, clamp(min(edge.x, edge.y) * 12.0, 0.0, 1.0) * step(vShadow.z, 1.0));
    float visible = mix(1.0 - uShadowStrength, 1.0, lit);

    vec3 h = normalize(uSunDir + normalize(uEye - vWorld));
    float x = max(dot(n, h), 0.0);
    float highlight = x / (uShininess - uShininess * x + x); // Schlick's stand-in for pow()
    vec3 color = albedo * ambient +
                 uSunColor * ((albedo * ndl + highlight * uSpecular * min(ndl * 8.0, 1.0)) * visible);
    color = mix(color, albedo, uUnlit) + uEmission;
    color = mix(uFogColor, color, vFog);
    fragColor = vec4(sqrt(max(color, vec3(0.0))), base.a);
}
)";

const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * aModel * vec4(aPosition, 1.0); }
)";

const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// A triangle over the whole viewport, drawn after the opaque meshes; each pixel finds its
// view direction.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0); // on the far plane: only where nothing was drawn
}
)";

// A round viewport's disc (drawn with the sky's full-screen triangle): its background,
// and the stencil mark that keeps the camera's drawing inside it.
const char* const kDiscFragment = R"(#version 330 core
out vec4 fragColor;
uniform vec2 uCentre; // window pixels
uniform float uRadius;
uniform vec4 uColor;
void main() {
    if (distance(gl_FragCoord.xy, uCentre) > uRadius) discard;
    fragColor = uColor;
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInvViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform int uSun;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float t = dir.y;
    // Square roots shape the gradient; powers by squaring make the glow (no pow()).
    float up = sqrt(max(t, 0.0)), down = sqrt(sqrt(max(-t, 0.0)));
    vec3 c = t >= 0.0 ? mix(uHorizon, uTop, up) : mix(uHorizon, uBottom, down);
    float s = max(dot(dir, uSunDir), 0.0);
    float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s32 = s8 * s8 * s8 * s8;
    float disc = smoothstep(0.9993, 0.9997, s);
    c += uSunColor * (float(uSun) * (disc * 1.5 + s32 * s8 * 0.18 + s4 * s2 * 0.06));
    fragColor = vec4(c, 1.0);
}
)";

// Particles: a quad per instance facing the camera; premultiplied output, so glowing
// (additive) and covering (alpha) particles share one blend state and one draw call.
const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPositionSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aRotation;
layout(location = 4) in float aAdditive;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uEye;
uniform float uFogDensity;
out vec2 vCorner;
out vec4 vColor;
out float vAdditive;
out float vFog;
void main() {
    float c = cos(aRotation), s = sin(aRotation);
    vec2 r = vec2(c * aCorner.x - s * aCorner.y, s * aCorner.x + c * aCorner.y);
    vec3 world = aPositionSize.xyz + (uRight * r.x + uUp * r.y) * (aPositionSize.w * 0.5);
    vCorner = aCorner;
    vColor = aColor;
    vAdditive = aAdditive;
    float d = length(uEye - world) * uFogDensity;
    vFog = exp(-d * d);
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
in float vAdditive;
in float vFog;
out vec4 fragColor;
uniform vec3 uFogColor;
void main() {
    float r2 = dot(vCorner, vCorner);
    if (r2 >= 1.0) discard;
    float soft = (1.0 - r2) * (1.0 - r2);
    float alpha = vColor.a * soft;
    vec3 rgb = mix(mix(uFogColor, vColor.rgb, vFog), vColor.rgb, vAdditive);
    alpha *= mix(1.0, vFog, vAdditive);
    fragColor = vec4(rgb * alpha, alpha * (1.0 - vAdditive));
}
)";

const char* const kCanvasVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kCanvasFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

} // namespace wa::glsl
