/*
 * Gives a scene a dark sky without sun disc or fog, and a main camera whose zero culling mask
 * leaves out every object layer.
 */
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "scenes/SceneData.h"

namespace wa {

void useDarkBackdrop(Scene& s) {
    RenderSettings& look = RenderSettings::of(s);
    look.skyTop = {0.03f, 0.04f, 0.08f};
    look.skyHorizon = {0.22f, 0.12f, 0.08f};
    look.skyBottom = {0.02f, 0.02f, 0.03f};
    look.sunDisc = false;
    look.fog = false;
    Camera& camera = s.createObject("Main Camera").addComponent<Camera>();
    camera.cullingMask = 0;
}

} // namespace wa
