/*
 * Turns the object's pose and the lens settings into left-handed matrices with clip depth 0..1,
 * and maps points between world, viewport and screen. Screen conversions pass through viewport
 * space, and rays come from unprojecting two points. Matrices are computed anew on each call, so a
 * changed setting shows at once.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderService.h"

#include <glm/gtc/matrix_transform.hpp>

namespace wa {

void Camera::onEnable() {
    if (auto* r = engine().service<RenderService>()) r->addCamera(*this);
}

void Camera::onDisable() {
    if (auto* r = engine().service<RenderService>()) r->removeCamera(*this);
}

float Camera::aspect() const {
    const float w = screenW_ * rect.width, h = screenH_ * rect.height;
    return h > 0 ? w / h : 1.f;
}

Mat4 Camera::view() const {
    const GameObject& o = gameObject();
    const Vec3 eye = o.position();
    return glm::lookAtLH(eye, eye + o.forward(), o.up());
}

Mat4 Camera::projection() const {
    if (orthographic) {
        const float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_ZO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_ZO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
    const Vec4 clip = viewProjection() * Vec4(world, 1);
    // In perspective a point level with the eye has w near 0, so the divide is skipped to keep x
    // and y finite. Behind the eye w is negative and x and y come out mirrored, so callers must
    // check z as well.
    const Vec3 ndc = std::abs(clip.w) > 1e-8f ? Vec3(clip) / clip.w : Vec3(clip);
    // z is the distance along the view direction, as a caller expects for "in front".
    const float z = glm::dot(world - gameObject().position(), gameObject().forward());
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, z};
}

Vec3 Camera::viewportToWorldPoint(const Vec3& v) const {
    const GameObject& o = gameObject();
    const float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
    if (orthographic) {
        const float h = orthographicSize, w = h * aspect();
        return o.position() + o.right() * (nx * w) + o.up() * (ny * h) + o.forward() * v.z;
    }
    // Half the view's height at distance 1: 60 degrees give about 0.577, so at z = 10 the top edge
    // lies 5.77 above the axis.
    const float th = std::tan(glm::radians(fieldOfView) * 0.5f);
    const Vec3 dir = o.forward() + o.right() * (nx * th * aspect()) + o.up() * (ny * th);
    return o.position() + dir * v.z; // dir has unit forward component
}

Vec3 Camera::viewportToScreenPoint(const Vec3& v) const {
    return {(rect.x + v.x * rect.width) * screenW_, (rect.y + v.y * rect.height) * screenH_, v.z};
}

Vec3 Camera::screenToViewportPoint(const Vec3& s) const {
    const float w = rect.width * screenW_, h = rect.height * screenH_;
    // A viewport without width or height maps to 0 on that axis instead of dividing by zero.
    return {w > 0 ? (s.x - rect.x * screenW_) / w : 0, h > 0 ? (s.y - rect.y * screenH_) / h : 0,
            s.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::viewportPointToRay(const Vec2& v) const {
    const Vec3 nearPoint = viewportToWorldPoint({v, nearClip});
    // One unit deeper at the same viewport point: these rays fan out in perspective and run
    // parallel to forward in orthographic mode.
    const Vec3 farPoint = viewportToWorldPoint({v, nearClip + 1});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::screenPointToRay(const Vec2& s) const {
    return viewportPointToRay(Vec2(screenToViewportPoint({s, 0})));
}

} // namespace wa
