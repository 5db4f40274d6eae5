/*
 * Closes a match: the figures from the Dashboard are settled first, then the labels are filled
 * from the result while a routine waits to fade the window in. The clock in Timer sets isOverGame
 * before it opens the window, and that flag keeps it from opening twice. Both ways out leave the
 * scene, and destroying the instance clears the flag.
 */
#include "battle/OverGame.h"

#include "battle/Dashboard.h"
#include "battle/LeaveBattle.h"
#include "battle/MatchSettlement.h"
#include "localization/FontSelector.h"
#include "localization/Words.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "profile/Prefs.h"
#include "shell/LoadingScene.h"

#include <string>

namespace wa {

namespace {

constexpr Vec4 kLostColor{0.8f, 0.2f, 0.1f, 1};
constexpr Vec4 kWonColor{0.1f, 0.75f, 0.1f, 1};

void setText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.get()) l->setText(text);
}

// The widget (or panel) alpha of an object, for the fades.
void setAlpha(const ObjectRef& ref, float a) {
    GameObject* o = ref.get();
    if (!o) return;
    // An object may carry a Widget, a Panel or both; whichever is there gets the alpha.
    if (auto* w = o->getComponent<Widget>()) w->setAlpha(a);
    if (auto* p = o->getComponent<Panel>()) p->alpha = a;
}

} // namespace

void OverGame::start() {
    // The flag is static and outlives a scene, so a new match has to clear it.
    isOverGame = false;
    if (!Instance) Instance = Ref<OverGame>(this);
}

void OverGame::onDestroy() {
    // Only the registered instance may clear the flag; a duplicate being destroyed must not resume
    // a finished match.
    if (Instance.get() == this) isOverGame = false;
}

void OverGame::OpenOverGameWindow() {
    const Dashboard* d = Dashboard::Instance.get();
    MatchFigures figures;
    figures.arena = Prefs::GetIntPrefs(Prefs::activeLevel);
    // Without a Dashboard the counts are 0, and the match is still settled and paid.
    figures.killsThisMatch = d ? d->countEnemiesKillInCurrentLevel : 0;
    figures.kills = d ? d->countEnemiesKill : 0;
    figures.deaths = d ? d->deathPlayerCount : 0;
    // Settling pays money, so a second call of this method would pay a second time.
    result = settleMatch(figures);
    moneyBonus = result.bonus;
    startRoutine(appear());

    for (const Ref<Label>* l : {&killsLabel, &timeLabel, &moneyLabel, &titleLabel, &killInfoLabel,
                                &bonusLabel, &bonusInfoLabel, &totalInfoLabel, &deathInfoLabel})
        if (Label* label = l->get()) label->setFont(FontSelector::GetFont());
    setText(killInfoLabel, Words::GetWords("killInfo"));
    setText(deathInfoLabel, Words::GetWords("deathInfo"));
    setText(bonusInfoLabel, Words::GetWords("bonus"));
    setText(totalInfoLabel, Words::GetWords("all"));
    setText(bonusLabel, std::to_string(result.bonus));
    setText(killsLabel, std::to_string(result.kills) + "/" + std::to_string(result.killGoal));
    setText(timeLabel, std::to_string(result.deaths));
    setText(moneyLabel, std::to_string(result.reward));
    setText(titleLabel, Words::GetWords(titleWord(result)));
    if (Label* title = titleLabel.get()) title->color = result.levelOpened ? kWonColor : kLostColor;
}

const char* OverGame::titleWord(const MatchResult& result) {
    return result.levelOpened ? "levelComplete" : "gameover";
}

// The collider goes on after the first 0.3 s, before the fades begin.
Routine OverGame::appear() {
    co_await waitSeconds(0.3f);
    if (UiCollider* c = backCollider.get()) c->setEnabled(true);
    auto* tweens = engine().service<TweenService>();
    struct Fade {
        ObjectRef target;
        float duration, delay;
    };
    // Delays count from the end of that wait. The buttons start at 2.0 s and take 0.4 s, so the
    // window is complete about 2.7 s after opening.
    const Fade fades[] = {{gameObject().ref(), 0.3f, 0}, {window, 0.3f, 0.3f},
                          {kills, 0.2f, 0.8f},           {time, 0.2f, 1.1f},
                          {bonus, 0.2f, 1.4f},           {money, 0.2f, 1.6f},
                          {btnsWidget, 0.4f, 2.0f}};
    for (const Fade& f : fades) {
        // Without a tween service everything is shown at once, so the window stays usable.
        if (!tweens) {
            setAlpha(f.target, 1);
            continue;
        }
        // Hidden now, since the tween starts only after its delay and the row would otherwise be
        // visible until then.
        setAlpha(f.target, 0);
        // The callback runs long after this loop has ended, so it holds its own copy of the ref.
        ObjectRef target = f.target;
        tweens->value(
            gameObject(), 0, 1, f.duration, [target](float v) { setAlpha(target, v); },
            TweenOptions{}.after(f.delay));
    }
}

void OverGame::ResartLevel() {
    Engine& e = engine();
    e.time().setTimeScale(1);
    LoadingScene::sceneName = e.activeSceneName();
    e.loadScene("LoadingScene");
}

void OverGame::ToMenu() {
    leaveBattleForMenu(engine());
}

} // namespace wa
