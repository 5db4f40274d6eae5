// SurfaceTextures: the arenas' tiling detail textures (grain, steel plates, concrete
// slabs, sand ripples, corrugated sheet, asphalt, window facades), drawn by code once per engine
// and kept for its whole life. Each is light grey around white, so it shades the colour of the
// surface it multiplies. Without a renderer every texture reads as none.
#pragma once

#include "platform/core/Engine.h"
#include "platform/render/Canvas2D.h"

#include <array>

namespace wa {

enum class Surface {
    Grain,
    SteelPlate,
    ConcreteSlabs,
    SandRipples,
    Corrugated,
    Asphalt,
    Windows, // 2 × 2 window bays per tile
    Count
};

class SurfaceTextures {
public:
    // The engine's textures, made at the first call.
    static TextureId get(Engine& engine, Surface surface);

private:
    std::array<TextureId, static_cast<std::size_t>(Surface::Count)> textures_{};
};

} // namespace wa
