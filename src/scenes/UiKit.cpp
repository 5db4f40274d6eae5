/*
 * Creates HUD objects as children of a given parent, in the parent's scene and on its layer.
 * Sprites are looked up by name through the engine's UI module.
 */
#include "scenes/UiKit.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiModule.h"

namespace wa {

Sprite uiSprite(Scene& scene, std::string_view name) {
    UiModule* ui = scene.engine().service<UiModule>();
    return ui ? ui->sprite(name) : Sprite{};
}

// The layer is copied once, so the parent's must be set first. The text is centred.
Label& addLabel(GameObject& parent, std::string name, std::string_view text, float size,
                Vec2 position, Vec4 color) {
    GameObject& o = parent.scene().createObject(std::move(name), &parent);
    o.setLayer(parent.layer());
    o.setLocalPosition({position, 0});
    Label& l = o.addComponent<Label>();
    l.setText(text);
    l.setFontSize(size);
    l.setAlignment(TextAlign::Center);
    l.color = color;
    return l;
}

// Without a UI module the object is still created, with a null sprite. Sizes lose their fraction:
// 33.9 becomes 33.
Sprite2D& addSprite(GameObject& parent, std::string name, std::string_view sprite, Vec2 size,
                    Vec2 position, Vec4 color) {
    GameObject& o = parent.scene().createObject(std::move(name), &parent);
    o.setLayer(parent.layer());
    o.setLocalPosition({position, 0});
    Sprite2D& s = o.addComponent<Sprite2D>();
    s.sprite = uiSprite(parent.scene(), sprite);
    s.setSize(static_cast<int>(size.x), static_cast<int>(size.y));
    s.color = color;
    return s;
}

// Each call adds a new UiAnchor, so call it once per object.
void anchor(GameObject& object, UiAnchor::Side side, Vec2 offset) {
    object.addComponent<UiAnchor>().set(side, offset);
}

} // namespace wa
