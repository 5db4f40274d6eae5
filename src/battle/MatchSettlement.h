// MatchSettlement: what a finished match earns, apart from the window that shows it. The
// result window shows a MatchResult, the match report prints the same one.
#pragma once

namespace wa {

// What the battle counted, for the arena played.
struct MatchFigures {
    int arena = 0;          // activeLevel
    int killsThisMatch = 0; // kills that count for the arena's goals
    int kills = 0;          // kills that are paid
    int deaths = 0;         // of the player's car
};

struct MatchResult {
    int arena = 0;    // the arena settled (0 for an arena outside the table)
    int kills = 0;    // paid kills, shown over killGoal
    int killGoal = 0; // kills in one match that open the next arena
    int deaths = 0;
    int bonus = 0;            // the one-time kill-goal bonus paid now, or 0
    int reward = 0;           // all paid: the match, the kills, the bonus
    bool levelOpened = false; // the kill goal of the next arena was met
    int moneyBefore = 0, moneyAfter = 0;
};

// Pays the reward and the bonus (once per arena), opens the next arena when its goal is
// met, and writes all that to the profile. An arena outside the table is settled as arena
// 0 with a warning.
MatchResult settleMatch(const MatchFigures& figures);

} // namespace wa
