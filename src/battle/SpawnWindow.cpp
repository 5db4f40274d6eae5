/*
 * Shows the running kill and death counts while the player is out of play. Opening and closing
 * mirror each other: the car is deactivated and the clock stopped, then the car is reactivated,
 * its engine started and the clock resumed. The fixed captions are set once at start, the counts
 * on each opening. A missing Dashboard, car or Timer is skipped, so the window still works without
 * them.
 */
#include "battle/SpawnWindow.h"

#include "battle/Dashboard.h"
#include "battle/Main3D.h"
#include "battle/Timer.h"
#include "localization/FontSelector.h"
#include "localization/Words.h"
#include "platform/ui/Panel.h"
#include "platform/vehicle/CarController.h"

#include <string>

namespace wa {

namespace {

void showRoot(const ObjectRef& root, bool on) {
    GameObject* r = root.get();
    if (!r) return;
    r->setActive(on);
    // The alpha is set along with the active state, so a panel left transparent cannot open
    // invisible.
    if (auto* panel = r->getComponent<Panel>()) panel->alpha = on ? 1.f : 0.f;
}

GameObject* playerCar() {
    const Main3D* m = Main3D::Instance.get();
    return m ? m->playerCar.get() : nullptr;
}

} // namespace

void SpawnWindow::start() {
    if (!Instance) Instance = Ref<SpawnWindow>(this);
    for (const Ref<Label>* l : {&spawnLabel, &killInfoLabel, &deathInfoLabel, &killCountLabel,
                                &deathcountLabel, &infoLabel})
        if (Label* label = l->get()) label->setFont(FontSelector::GetFont());
    const auto word = [](const Ref<Label>& l, const char* key) {
        if (Label* label = l.get()) label->setText(Words::GetWords(key));
    };
    word(spawnLabel, "spawn");
    word(killInfoLabel, "killInfo");
    word(deathInfoLabel, "deathInfo");
    word(infoLabel, "info");
}

void SpawnWindow::OpenWindow() {
    const Dashboard* d = Dashboard::Instance.get();
    // Without a Dashboard both counts read 0.
    if (Label* l = killCountLabel.get()) l->setText(std::to_string(d ? d->countEnemiesKill : 0));
    if (Label* l = deathcountLabel.get()) l->setText(std::to_string(d ? d->deathPlayerCount : 0));
    showRoot(root, true);
    if (GameObject* car = playerCar()) car->setActive(false);
    if (Timer* t = Timer::Instance.get()) t->StopTimer();
}

void SpawnWindow::CloseWindow() {
    if (GameObject* car = playerCar()) {
        // The car is made active again before its engine is started.
        car->setActive(true);
        if (auto* controller = car->getComponent<CarController>()) controller->startEngine();
    }
    if (Timer* t = Timer::Instance.get()) t->StartTimer();
    showRoot(root, false);
}

} // namespace wa
