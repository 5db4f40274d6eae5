/*
 * Turns the counted figures into a paid result: it picks the arena's row, decides the one-time
 * bonus, pays everything in one sum, then unlocks the next arena. Each call pays again; only the
 * bonus is protected against repetition.
 */
#include "battle/MatchSettlement.h"

#include "profile/Characteristics.h"
#include "profile/Game.h"
#include "profile/Prefs.h"

#include <string>

namespace wa {

MatchResult settleMatch(const MatchFigures& figures) {
    MatchResult r;
    r.arena = figures.arena;
    if (r.arena < 0 || r.arena >= static_cast<int>(Characteristics::mustKillingEnemies.size())) {
        Game::log().warning("battle: no arena {}, the result counts as arena 0's", r.arena);
        r.arena = 0;
    }
    // The same index is used in every per-arena table, so each needs at least as many entries as
    // mustKillingEnemies.
    const auto at = static_cast<std::size_t>(r.arena);
    r.kills = figures.kills;
    r.deaths = figures.deaths;
    r.killGoal = Characteristics::killEnemiesToOpenLevel[at];

    // The flag has one key per arena and is written only when the goal is met, so a missed bonus
    // stays available for later matches.
    const std::string bonusKey = Prefs::Key(Prefs::bonusDisable, r.arena);
    if (figures.killsThisMatch >= Characteristics::mustKillingEnemies[at] &&
        Prefs::GetIntPrefs(bonusKey) != 1) {
        Prefs::SetIntPrefs(bonusKey, 1);
        r.bonus = Characteristics::goldForMustKillingEnemies[at];
    }
    r.moneyBefore = Characteristics::GetMoney();
    Game::log().debug("money before: {}", r.moneyBefore);
    Game::log().debug("reward: {} for kills + {} for the match + {} bonus",
                      r.kills * Characteristics::moneyForKills, Characteristics::moneyForEndRace,
                      r.bonus);
    r.reward =
        Characteristics::moneyForEndRace + r.kills * Characteristics::moneyForKills + r.bonus;
    Characteristics::AddMoney(r.reward);
    r.moneyAfter = Characteristics::GetMoney();
    Game::log().debug("money after: {}", r.moneyAfter);

    // Judged by this match's kills, not the paid ones. Meeting the goal in arena 2 clears the lock
    // of arena 3.
    r.levelOpened = figures.killsThisMatch >= r.killGoal;
    if (r.levelOpened) {
        Prefs::SetIntPrefs(Prefs::newActiveLevel, r.arena + 1);
        Prefs::SetIntPrefs(Prefs::Key(Prefs::lockLevel, r.arena + 1), 0);
    }
    return r;
}

} // namespace wa
