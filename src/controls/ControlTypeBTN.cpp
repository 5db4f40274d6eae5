/*
 * Passes its position to the linked Controls, or to one found in the scene.
 */
#include "controls/ControlTypeBTN.h"

#include "controls/Controls.h"
#include "platform/core/Scene.h"

namespace wa {

void ControlTypeBTN::onClick() {
    Controls* c = controls.get();
    if (!c) c = scene().findObjectOfType<Controls>();
    if (c) c->ChangeControlOnPauseId(_id);
}

} // namespace wa
