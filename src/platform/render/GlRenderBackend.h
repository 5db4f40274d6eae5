// The OpenGL 3.3 core backend (libepoxy) drawing into a Window: a shadow map for the
// sun, then per camera the sky, the mesh batches (instanced) and the particle batches;
// the canvas draws over them. Screenshots read the back buffer before the swap.
#pragma once

#include "platform/core/Log.h"
#include "platform/render/RenderBackend.h"

#include <memory>

namespace wa {

class Window;

// Null when the window has no context or the context cannot build the shaders (logged).
std::unique_ptr<RenderBackend> makeGlRenderBackend(Window& window, Log& log);

} // namespace wa
