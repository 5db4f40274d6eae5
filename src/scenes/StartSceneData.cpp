// The first scene: the objects that live for the whole run, and the start-up screen.
#include "scenes/SceneData.h"

#include "localization/FontSelector.h"
#include "localization/WordsSelectLanguage.h"
#include "platform/ui/UIRoot.h"
#include "profile/Layers.h"
#include "scenes/UiKit.h"
#include "shell/StartScene.h"

namespace wa {

void buildStartScene(Scene& s) {
    // Created first so the language is set before the catalogue names the arenas.
    s.createObject("WordsSelectLanguage").addComponent<WordsSelectLanguage>();
    s.createObject("FontSelector").addComponent<FontSelector>();

    useDarkBackdrop(s);

    UIRoot& root = UIRoot::create(s, "UI Root", Layers::kUI);
    GameObject& ui = root.gameObject();
    Label& title = addLabel(ui, "Title", "WRECK ARENA", 96, {0, 110}, {1.f, 0.78f, 0.22f, 1});
    title.setFont(Font{"DejaVu Sans:bold"});
    title.setEffect(Label::Effect::Outline, {0.25f, 0.08f, 0.02f, 1}, {3, -3});
    addLabel(ui, "Subtitle", "car combat", 30, {0, 30}, {0.85f, 0.85f, 0.9f, 1});
    addSprite(ui, "LoaderBack", "bar_back", {620, 34}, {0, -150});
    Sprite2D& loader = addSprite(ui, "Loader", "bar_fill", {600, 22}, {0, -150});
    loader.setFillAmount(0);
    Label& percent = addLabel(ui, "Percent", "0%", 30, {0, -200});

    StartScene& start = s.createObject("StartScene").addComponent<StartScene>();
    start.loader = Ref<Sprite2D>(&loader);
    start.percentLabel = Ref<Label>(&percent);
}

} // namespace wa
