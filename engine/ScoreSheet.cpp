/*
 * Implements the scoring rules and the sheet's counts. scoreFor() scores the dice through their
 * FaceCounts. The sheet methods count or sum over every category, or over the six face categories.
 * bonusAfterUpperEntry() and maxiMiniEntry() only report a decision, which the caller applies to
 * the sheet. possiblePoints() combines scoreFor() and the pair rule for display.
 */
#include "ScoreSheet.h"

namespace quinx {

int scoreFor(Category c, const Faces &faces)
{
    const FaceCounts n(faces);
    switch (c) {
    // Brelan scores the sum of all five dice, not only the three equal ones.
    case Category::Brelan: return n.brelan() ? sumOf(faces) : 0;
    case Category::Suite: return n.suite() ? 30 : 0;
    case Category::Full: return n.full() ? 30 : 0;
    case Category::Carre: return n.carre() ? 40 : 0;
    case Category::Quinx: return n.quinx() ? 50 : 0;
    case Category::Maxi:
    case Category::Mini: return sumOf(faces);
    // Each remaining category scores its face times the number of dice showing it: for Quatre,
    // 4,4,4,1,6 gives 4 × 3 = 12.
    default: return faceOf(c) * n[faceOf(c)];
    }
}

std::optional<Category> ScoreSheet::firstFree() const
{
    for (Category c : kCategories)
        if (isFree(c))
            return c;
    return std::nullopt;
}

void ScoreSheet::breakPair()
{
    fill(Category::Maxi, 0);
    fill(Category::Mini, 0);
}

int ScoreSheet::filledCount() const
{
    int n = 0;
    for (Category c : kCategories)
        n += isFree(c) ? 0 : 1;
    return n;
}

int ScoreSheet::upperFilledCount() const
{
    int n = 0;
    for (int f = 1; f <= 6; ++f)
        n += isFree(faceCategory(f)) ? 0 : 1;
    return n;
}

int ScoreSheet::upperSubtotal() const
{
    int s = 0;
    for (int f = 1; f <= 6; ++f)
        s += score(faceCategory(f)).value_or(0);
    return s;
}

int ScoreSheet::scoreTotal() const
{
    int s = m_bonus.value_or(0);
    for (Category c : kCategories)
        s += score(c).value_or(0);
    // The bonus is included, and a total of 0 becomes 1 only after giveOnePoint().
    return s == 0 && m_onePointGiven ? 1 : s;
}

BonusOutcome bonusAfterUpperEntry(const ScoreSheet &sheet)
{
    // Once a bonus value is set (won or missed), the outcome is no longer decided here.
    if (sheet.bonus())
        return BonusOutcome::Undecided;
    // The threshold can be reached before all six faces are filled: a subtotal of 65 with four
    // filled is already Won.
    if (sheet.upperSubtotal() >= kBonusThreshold)
        return BonusOutcome::Won;
    if (sheet.upperFilledCount() == 6)
        return BonusOutcome::Missed;
    return BonusOutcome::Undecided;
}

PairEntry maxiMiniEntry(const ScoreSheet &sheet, Category c, int diceSum)
{
    const bool maxi = c == Category::Maxi;
    const Category other = maxi ? Category::Mini : Category::Maxi;
    const int otherValue = maxi ? sheet.miniValue : sheet.maxiValue;
    // Both comparisons are strict, so equal sums break the pair: with a filled Mini worth 20, Maxi
    // at 20 breaks it. The pair can break only when the other category is filled.
    const bool inOrder = maxi ? otherValue < diceSum : diceSum < otherValue;
    return {diceSum, !sheet.isFree(other) && !inOrder, otherValue};
}

std::optional<int> possiblePoints(const ScoreSheet &sheet, const Faces &faces, Category c)
{
    if (!sheet.isFree(c))
        return std::nullopt;
    if ((c == Category::Maxi || c == Category::Mini) && maxiMiniEntry(sheet, c, sumOf(faces)).breaksPair)
        return 0;
    return scoreFor(c, faces);
}

} // namespace quinx
