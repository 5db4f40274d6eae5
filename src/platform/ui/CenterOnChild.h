// CenterOnChild: makes the scroll view above it come to rest with one entry (a direct
// child of this object) at the centre of the view: after every drag it picks the entry
// nearest to where the momentum would carry the content, and springs there. It reports
// the centred entry and can centre any object below it on request.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Notification.h"

namespace wa {

class ScrollView;

class CenterOnChild : public Component {
public:
    float springStrength = 8; // per second; ≤ 0 jumps

    Notification<GameObject*> centered; // raised when an entry is chosen

    GameObject* centeredObject() const { return centered_.get(); }
    // Springs `target` (this object's child or a deeper descendant) to the view centre.
    void centerOn(GameObject* target);
    // Centres the entry nearest to the view centre.
    void recenter();

    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    ScrollView* view() const;
    Vec2 fromCentre(const GameObject& target) const; // view-space distance from the centre
    ObjectRef centered_;
    Ref<ScrollView> subscribed_;
    std::uint64_t subscription_ = 0;
};

} // namespace wa
