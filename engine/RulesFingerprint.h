#pragma once
// A fingerprint of the game's scoring rules, for what is computed from them and kept between runs
// (the solver's table in its cache file, the master's verdicts in the history): every category's
// score over the 252 distinct throws of five dice, the bonus's threshold and amount, and the pair
// rule of Maxi and Mini. It is computed by asking the rule functions themselves, so that changing a
// score changes it; what was kept with another fingerprint was computed for other rules.
#include "engine/Category.h"
#include "engine/Dice.h"
#include "engine/ScoreSheet.h"

#include <cstdint>

namespace quinx {

// The rule functions a fingerprint asks; by default the game's own.
struct ScoringRules {
    int (*score)(Category, const Faces &) = scoreFor;
    BonusOutcome (*bonus)(const ScoreSheet &) = bonusAfterUpperEntry;
    int bonusPoints = kBonusPoints;
    PairEntry (*pair)(const ScoreSheet &, Category, int) = maxiMiniEntry;
};

std::uint64_t fingerprintOf(const ScoringRules &rules);
// The fingerprint of the game's own rules, computed once per run (a few thousand calls).
std::uint64_t rulesFingerprint();

} // namespace quinx
