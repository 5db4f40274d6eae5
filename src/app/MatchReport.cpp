/*
 * Writes one report per battle: sceneChanged() arms it and notes the arena's name, and commit()
 * waits for the match to be over.
 */
#include "app/MatchReport.h"

#include "battle/Main3D.h"
#include "battle/OverGame.h"
#include "localization/Words.h"
#include "platform/core/Scene.h"

#include <fmt/format.h>

namespace wa {

void MatchReport::sceneChanged(const Scene& scene) {
    // Only a battle has a manager; the menu and the loading screen report nothing.
    reported_ = !Main3D::Instance;
    if (!reported_) arena_ = scene.name();
}

void MatchReport::commit() {
    if (reported_ || !OverGame::isOverGame) return;
    const OverGame* over = OverGame::Instance.get();
    // Returns with the report still armed, so a later commit can write it once the instance
    // exists.
    if (!over) return;
    // Keeps further commits silent until a scene change arms the report again.
    reported_ = true;
    const MatchResult& r = over->result;
    write_(fmt::format("match over in {}: {}\n"
                       "  {} {}/{}\n"
                       "  {} {}\n"
                       "  {} {}\n"
                       "  {} {}\n"
                       "  money {} -> {}\n",
                       arena_, Words::GetWords(OverGame::titleWord(r)), Words::GetWords("killInfo"),
                       r.kills, r.killGoal, Words::GetWords("deathInfo"), r.deaths,
                       Words::GetWords("bonus"), r.bonus, Words::GetWords("all"), r.reward,
                       r.moneyBefore, r.moneyAfter));
}

} // namespace wa
