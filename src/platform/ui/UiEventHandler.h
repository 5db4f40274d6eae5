// UiEventHandler: what a component on a UI object hears from the touch and pointer events
// of the UI module. A component derives from Component and from this, and overrides what
// it needs. Press and drag events also reach ancestors that ask for child events (scroll
// views); the others go to the touched object only.
#pragma once

#include "platform/core/Math.h"

namespace wa {

class GameObject;

class UiEventHandler {
public:
    virtual ~UiEventHandler() = default;
    virtual void onPress(bool /*pressed*/) {}   // touch went down on / came up from it
    virtual void onClick() {}                   // released over the object it pressed
    virtual void onHover(bool /*over*/) {}      // pointer without a press
    virtual void onSelect(bool /*selected*/) {} // focus: given by a press or by code
    virtual void onDragStart() {}
    virtual void onDrag(Vec2 /*delta*/) {} // virtual pixels of the root
    virtual void onDragEnd() {}
    // A pressed touch moved onto / off this object; `dragged` is the object it pressed.
    virtual void onDragOver(GameObject* /*dragged*/) {}
    virtual void onDragOut(GameObject* /*dragged*/) {}
    // True to hear the press and drag events of descendants too.
    virtual bool receivesChildEvents() const { return false; }
};

} // namespace wa
