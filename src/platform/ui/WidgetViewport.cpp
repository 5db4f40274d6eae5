#include "platform/ui/WidgetViewport.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"

#include <algorithm>

namespace wa {

void WidgetViewport::lateUpdate() {
    // The anchors place the widget when the HUD is drawn, after this step: until then the
    // camera keeps its own viewport rather than jump to where the widget was built.
    if (!laidOut_) {
        laidOut_ = true;
        return;
    }
    Camera* target = view.get();
    const Camera* ui = uiCamera.get();
    const auto* widget = gameObject().getComponent<Widget>();
    if (!target || !ui || !widget) return;
    const GameObject& o = gameObject();
    const Vec3 a = ui->worldToScreenPoint(o.transformPoint(Vec3(widget->rectMin(), 0)));
    const Vec3 b = ui->worldToScreenPoint(o.transformPoint(Vec3(widget->rectMax(), 0)));
    const float w = static_cast<float>(std::max(1, ui->screenWidth()));
    const float h = static_cast<float>(std::max(1, ui->screenHeight()));
    target->rect = {std::min(a.x, b.x) / w, std::min(a.y, b.y) / h, std::abs(b.x - a.x) / w,
                    std::abs(b.y - a.y) / h};
}

} // namespace wa
