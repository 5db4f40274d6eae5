// GLSL 3.30 sources of the OpenGL backend: lit meshes, their shadow depth, the sky
// gradient, particles and the 2D canvas.
#pragma once

namespace wa::glsl {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kDiscFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kCanvasVertex;
extern const char* const kCanvasFragment;

} // namespace wa::glsl
