// "LoadingScene": the progress bar, the percent label, a spinner and the weapon pictures.
#include "scenes/SceneData.h"

#include "platform/ui/UIRoot.h"
#include "profile/Layers.h"
#include "scenes/UiKit.h"
#include "shell/LoadingScene.h"
#include "weapons/WeaponDefs.h"

namespace wa {

void buildLoadingScene(Scene& s) {
    useDarkBackdrop(s);

    // The root comes before its widgets because addLabel and addSprite take their layer from the
    // parent.
    UIRoot& root = UIRoot::create(s, "UI Root", Layers::kUI);
    GameObject& ui = root.gameObject();
    Label& title = addLabel(ui, "Title", "WRECK ARENA", 44, {0, 290}, {1.f, 0.78f, 0.22f, 1});
    title.setFont(Font{"DejaVu Sans:bold"});
    anchor(title.gameObject(), UiAnchor::Side::Top, {0, -70});
    Sprite2D& weapon = addSprite(ui, "Weapon", "weapon_minigun", {256, 256}, {0, 60});
    // Zero alpha keeps the picture invisible until something raises it.
    weapon.color = Vec4(1, 1, 1, 0);
    // The back is 20 wider and 12 taller than the fill at the same position, which leaves a frame
    // around the bar.
    addSprite(ui, "LoaderBack", "bar_back", {620, 34}, {0, -150});
    Sprite2D& bar = addSprite(ui, "Loader", "bar_fill", {600, 22}, {0, -150});
    bar.setFillAmount(0);
    Label& percent = addLabel(ui, "Percent", "0%", 30, {0, -200});
    Sprite2D& spinner = addSprite(ui, "Spinner", "spinner", {64, 64}, {-60, 60});
    anchor(spinner.gameObject(), UiAnchor::Side::BottomRight, {-60, 60});

    // LoadingScene reaches its widgets through these references, some to a component and some to
    // the whole object.
    LoadingScene& loading = s.createObject("LoadingScene").addComponent<LoadingScene>();
    loading.loader = bar.gameObject().ref();
    loading.percentLabel = Ref<Label>(&percent);
    loading.weapon = Ref<Sprite2D>(&weapon);
    loading.spinner = spinner.gameObject().ref();
    loading.loadingLabel = title.gameObject().ref();
    // Icons without a sprite are left out, so weaponsArray can be shorter than kWeaponDefs and its
    // indices need not match.
    for (const WeaponDef& w : kWeaponDefs)
        if (Sprite sprite = uiSprite(s, w.icon)) loading.weaponsArray.push_back(sprite);
}

} // namespace wa
