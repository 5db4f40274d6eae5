// UiElement: the common base of the components the UI module walks every frame (widgets,
// panels, colliders, anchors), so one type check per component finds out which it is.
#pragma once

#include "platform/core/Component.h"

namespace wa {

class UiElement : public Component {
public:
    enum class Kind { Widget, Panel, Collider, Anchor };
    Kind uiKind() const { return kind_; }

protected:
    explicit UiElement(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
};

} // namespace wa
