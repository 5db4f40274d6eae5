// TouchInput: the touch dispatcher of the battle HUD. Every frame with touches it casts a
// ray from the HUD camera through each touch, keeps only colliders on `touchInputMask`,
// and tells the control hit (its TouchHandler components) "OnTouchDown", "OnTouchStay",
// "OnTouchEnd" or "OnTouchExit" by the touch's phase. A control touched last frame but
// not in this one hears "OnTouchExit". A frame without touches does nothing at all, so a
// finger that left a control is reported in the next frame that has any touch.
#pragma once

#include "controls/TouchHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/input/Input.h"
#include "profile/Layers.h"

#include <cstdint>
#include <vector>

namespace wa {

class Camera;

class TouchInput : public Component {
public:
    struct Hit {
        ObjectRef object;
        Vec3 point{0}; // world units, on the control's plane
    };

    std::uint32_t touchInputMask = Layers::mask(Layers::kUI);
    // The HUD camera object the rays start from (the dashboard's 2D camera). Empty: the
    // camera of the UI root this object lives under.
    ObjectRef mainCam2D;
    std::vector<ObjectRef> touchList;  // controls touched in this frame
    std::vector<ObjectRef> touchesOld; // controls touched in the previous frame
    Hit hit;                           // the latest ray hit

    void awake() override;
    void update() override;

private:
    Camera* camera() const;
    static void send(GameObject& control, TouchPhase phase, const Vec3& point);
};

} // namespace wa
