#include "app/MatchReport.h"

#include "battle/Main3D.h"
#include "battle/OverGame.h"
#include "platform/core/Scene.h"
#include "profile/Characteristics.h"

#include <fmt/format.h>

namespace wa {

namespace {

std::string_view textOf(const Ref<Label>& label) {
    const Label* l = label.get();
    return l ? std::string_view(l->text()) : std::string_view("?");
}

} // namespace

void MatchReport::sceneChanged(const Scene& scene) {
    // Only a battle has a manager; the menu and the loading screen report nothing.
    reported_ = !Main3D::Instance;
    if (reported_) return;
    arena_ = scene.name();
    moneyBefore_ = Characteristics::GetMoney();
}

void MatchReport::commit() {
    if (reported_ || !OverGame::isOverGame) return;
    const OverGame* over = OverGame::Instance.get();
    if (!over) return;
    reported_ = true;
    write_(fmt::format("match over in {}: {}\n"
                       "  {} {}\n"
                       "  {} {}\n"
                       "  {} {}\n"
                       "  {} {}\n"
                       "  money {} -> {}\n",
                       arena_, textOf(over->titleLabel), textOf(over->killInfoLabel),
                       textOf(over->killsLabel), textOf(over->deathInfoLabel),
                       textOf(over->timeLabel), textOf(over->bonusInfoLabel),
                       textOf(over->bonusLabel), textOf(over->totalInfoLabel),
                       textOf(over->moneyLabel), moneyBefore_, Characteristics::GetMoney()));
}

} // namespace wa
