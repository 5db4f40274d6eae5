// RenderStats: what one frame drew. Both backends count the same way.
#pragma once

namespace wa {

struct RenderStats {
    int drawCalls = 0;         // every draw call: shadow + sky + meshes + particles + canvas
    int shadowDrawCalls = 0;   // batches drawn into the sun's shadow map
    int skyDrawCalls = 0;      // one per camera that clears to the sky
    int meshDrawCalls = 0;     // mesh batches (one material, one mesh) over all cameras
    int particleDrawCalls = 0; // particle batches over all cameras
    int canvasDrawCalls = 0;   // 2D batches (HUD, menus)
    int renderersDrawn = 0;    // mesh instances over all cameras
    long trianglesDrawn = 0;   // over all cameras, shadows left out
    int visibleRenderers = 0;  // renderers seen by at least one camera
    int particles = 0;         // live particles
    int cameras = 0;           // enabled cameras
};

} // namespace wa
