// TouchHandler: what a HUD control hears from the touch dispatcher (TouchInput). A
// component derives from Component and from this and overrides the messages it needs;
// the point is where the touch's ray met the control's collider, in world units.
#pragma once

#include "platform/core/Math.h"

namespace wa {

class TouchHandler {
public:
    virtual ~TouchHandler() = default;
    virtual void OnTouchDown(const Vec3& /*point*/) {}
    virtual void OnTouchStay(const Vec3& /*point*/) {} // moved or held still
    virtual void OnTouchEnd(const Vec3& /*point*/) {}
    virtual void OnTouchExit(const Vec3& /*point*/) {} // cancelled, or slid off
};

} // namespace wa
