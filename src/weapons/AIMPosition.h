// AIMPosition: the guided launcher's target marker on the HUD, the scene's single instance.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wa {

class AIMPosition : public Component {
public:
    static inline Ref<AIMPosition> Instance;
    ObjectRef root; // the marker object that is shown and hidden

    void awake() override {
        if (!Instance) Instance = Ref<AIMPosition>(this);
    }
    void ShowAIM() {
        if (GameObject* r = root.get()) r->setActive(true);
    }
    void HideAIM() {
        if (GameObject* r = root.get()) r->setActive(false);
    }
};

} // namespace wa
