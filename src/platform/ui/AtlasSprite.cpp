#include "platform/ui/AtlasSprite.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiModule.h"

namespace wa {

void AtlasSprite::setSpriteName(std::string_view name) {
    if (name == name_ && resolved_) return;
    name_ = name;
    resolved_ = false;
}

void AtlasSprite::awake() {
    resolved_ = false;
}

Sprite AtlasSprite::currentSprite() const {
    if (!resolved_) {
        sprite_ = {};
        if (!name_.empty())
            if (auto* ui = gameObject().engine().service<UiModule>()) sprite_ = ui->sprite(name_);
        resolved_ = true;
    }
    return sprite_;
}

} // namespace wa
