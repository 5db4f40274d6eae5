// AtlasSprite: a sprite widget that names its sprite in the UI module's atlas
// ("coin", "lock", "weapon_saw"). The name is looked up once when it changes.
#pragma once

#include "platform/ui/SpriteWidget.h"

#include <string>
#include <string_view>

namespace wa {

class AtlasSprite : public SpriteWidget {
public:
    void setSpriteName(std::string_view name);
    Sprite currentSprite() const override;

    void awake() override;

private:
    std::string name_;
    mutable Sprite sprite_;
    mutable bool resolved_ = false;
};

} // namespace wa
