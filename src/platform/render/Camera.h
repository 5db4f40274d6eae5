// Camera: a perspective or orthographic view of the scene from its object's pose.
// Provides the projection math (world ↔ viewport ↔ screen, rays through screen points)
// for every backend; drawing is the render service's business (it draws the enabled
// cameras in increasing depth).
// Viewport space: (0,0) bottom left to (1,1) top right of the camera's viewport rectangle,
// z = distance in front of the camera. Screen space: pixels, (0,0) bottom left.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstdint>

namespace wa {

struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1; // fractions of the screen
};

class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60.f;        // degrees, vertical (perspective)
    float orthographicSize = 1.f;    // half the view height in world units (orthographic)
    float nearClip = 0.3f;           // metres
    float farClip = 1000.f;          // metres
    ViewportRect rect;               // part of the screen drawn into
    std::uint32_t cullingMask = ~0u; // layers drawn
    float depth = 0;                 // cameras draw in increasing depth
    bool clearColor = true;          // false: draw over what earlier cameras drew (depth only)
    bool drawSky = true;             // with clearColor: the scene's sky gradient, not background
    Vec4 background{0.45f, 0.6f, 0.8f, 1};
    bool round = false; // draws only the disc inscribed in its viewport (a radar's map)

    // Pixel size of the whole screen this camera draws into.
    void setScreenSize(int width, int height) {
        screenW_ = width;
        screenH_ = height;
    }
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    float aspect() const;

    Mat4 view() const;
    Mat4 projection() const;
    Mat4 viewProjection() const { return projection() * view(); }

    Vec3 worldToViewportPoint(const Vec3& world) const;
    Vec3 viewportToWorldPoint(const Vec3& viewport) const;
    Vec3 worldToScreenPoint(const Vec3& world) const;
    Vec3 screenToWorldPoint(const Vec3& screen) const;
    Vec3 screenToViewportPoint(const Vec3& screen) const;
    Vec3 viewportToScreenPoint(const Vec3& viewport) const;
    Ray viewportPointToRay(const Vec2& viewport) const;
    Ray screenPointToRay(const Vec2& screen) const;
    bool drawsLayer(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }

    // Registers with the render service, which keeps the screen size current.
    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderService;
    int screenW_ = 1280, screenH_ = 720;
    std::size_t index_ = 0; // in the render service's list while enabled
};

} // namespace wa
