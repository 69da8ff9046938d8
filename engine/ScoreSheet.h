#pragma once
// The score sheet of the current game and the scoring rules: what each category scores with a set
// of dice, the bonus of the six faces and the pair rule of Maxi and Mini. Plain values, no window.
#include "engine/Category.h"
#include "engine/Dice.h"

#include <array>
#include <optional>

namespace quinx {

// Points category c gives with these faces: 0 when its combination is missing. Maxi and Mini give
// the sum of the faces; whether that keeps the pair is maxiMiniEntry's question.
int scoreFor(Category c, const Faces &faces);

class ScoreSheet {
public:
    // The score of a filled category, nothing while it is free.
    std::optional<int> score(Category c) const { return m_scores[number(c)]; }
    bool isFree(Category c) const { return !score(c).has_value(); }
    // Filled with 0: a later throw of its combination is a missed one.
    bool isScratched(Category c) const { return score(c) == 0; }
    // The free category with the lowest number.
    std::optional<Category> firstFree() const;

    void fill(Category c, int points) { m_scores[number(c)] = points; }
    // A broken Maxi/Mini pair: both read 0, and the points of the one filled first are lost.
    void breakPair();

    int filledCount() const;
    int upperFilledCount() const;
    int upperSubtotal() const;

    // 40 when won, 0 once missed, nothing while undecided.
    std::optional<int> bonus() const { return m_bonus; }
    bool bonusAwarded() const { return m_bonus == 40; }
    void setBonus(int points) { m_bonus = points; }

    // Every category's score plus the bonus; a game that ends on 0 is given 1.
    int scoreTotal() const;
    void giveOnePoint() { m_onePointGiven = true; }

    int maxiValue = 0;             // dice sum at the last click on Maxi in this game
    int miniValue = 0;             // dice sum at the last click on Mini in this game
    bool bonusJustAwarded = false; // the bonus came in this turn

private:
    std::array<std::optional<int>, kCategoryCount + 1> m_scores{}; // [1..13]
    std::optional<int> m_bonus;
    bool m_onePointGiven = false;
};

// What the entry of an upper category decides about the bonus.
enum class BonusOutcome { Undecided, Won, Missed };
BonusOutcome bonusAfterUpperEntry(const ScoreSheet &sheet);
inline constexpr int kBonusPoints = 40;
inline constexpr int kBonusThreshold = 65;

// Entering Maxi or Mini with this dice sum: the category's value, and whether it breaks the pair
// (Maxi not above a filled Mini, Mini not below a filled Maxi), which costs the other's value.
struct PairEntry {
    int value = 0;
    bool breaksPair = false;
    int otherValue = 0;
};
PairEntry maxiMiniEntry(const ScoreSheet &sheet, Category c, int diceSum);

// What entering c with these dice would write in its box now, shown before the player chooses
// ("Montrer les points possibles"): nothing for a filled category, the category's points for a
// free one, and 0 for a Maxi or Mini that would break the pair.
std::optional<int> possiblePoints(const ScoreSheet &sheet, const Faces &faces, Category c);

} // namespace quinx
