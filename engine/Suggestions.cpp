/*
 * Pure rules for a throw. CheckBigOnes() sets the announcement and the reproach for suite, full,
 * carré and quinx. CheckDiceCombination() starts from classify() and walks from candidate to
 * candidate until it reaches a free category or gives up. It falls back to MaxiMini(), which in
 * turn falls back to LastChance(). The QT_TRANSLATE_NOOP strings are only marked for translation
 * and are translated when used.
 */
#include "Suggestions.h"

#include <QCoreApplication>

namespace quinx::rules {

namespace {

// One combination of the announcements: present in the dice, and how it is announced.
struct BigOne {
    bool present;
    Category category;
    const char *announcement;
    const char *reproach;
};

void reproach(Announcement &a, const char *text)
{
    // A later reproach or announcement overwrites the text, so the last one raised wins; regret
    // stays true once set.
    a.text = QCoreApplication::translate("Annonces", text);
    a.regret = true;
}

void announce(Announcement &a, const BigOne &b)
{
    a.text = QCoreApplication::translate("Annonces", b.announcement);
    // An announcement moves the focus but leaves regret as it was.
    a.focus = b.category;
}

} // namespace

Announcement CheckBigOnes(const ScoreSheet &sheet, const FaceCounts &n, bool suggestionsOn)
{
    Announcement a;
    const BigOne suite{n.suite(), Category::Suite, QT_TRANSLATE_NOOP("Annonces", "S U I T E"),
                       QT_TRANSLATE_NOOP("Annonces", "c'était une suite !")};
    const BigOne full{n.full(), Category::Full, QT_TRANSLATE_NOOP("Annonces", "F U L L"),
                      QT_TRANSLATE_NOOP("Annonces", "c'était un full !")};
    const BigOne carre{n.carre(), Category::Carre, QT_TRANSLATE_NOOP("Annonces", "C A R R E"),
                       QT_TRANSLATE_NOOP("Annonces", "c'était un carré !")};
    const BigOne quinx{n.quinx(), Category::Quinx, QT_TRANSLATE_NOOP("Annonces", "Q U I N X"),
                       QT_TRANSLATE_NOOP("Annonces", "c'était un quinx !")};

    // A suite ends the look at once when it is announced.
    if (suite.present && sheet.isScratched(suite.category))
        reproach(a, suite.reproach);
    // An announced suite returns at once, so full, carré and quinx are not looked at; a reproached
    // suite lets the look go on.
    if (suggestionsOn && suite.present && sheet.isFree(suite.category)) {
        announce(a, suite);
        return a;
    }
    for (const BigOne &b : {full, carre}) {
        if (b.present && sheet.isScratched(b.category))
            reproach(a, b.reproach);
        if (suggestionsOn && b.present && sheet.isFree(b.category))
            announce(a, b);
    }
    // A missed quinx is the last word.
    if (quinx.present) {
        a.fiveOfAKind = true;
        if (sheet.isScratched(quinx.category))
            reproach(a, quinx.reproach);
        else if (suggestionsOn && sheet.isFree(quinx.category))
            announce(a, quinx);
    }
    return a;
}

namespace {

// The first classification of the dice: the category the throw looks best for, before looking at
// what is free. Nothing when the dice fit none.
std::optional<Category> classify(const FaceCounts &n, int sum)
{
    // Five dice allow at most one face on three or more, so the loop finds that face, if any.
    int best = 0, face = 0;
    for (int f = 1; f <= 6; ++f) {
        if (n[f] >= 3) {
            best = n[f];
            face = f;
        }
    }
    std::optional<Category> s;
    if (face)
        s = faceCategory(face);
    // Later checks override earlier ones. For 5,5,5,6,6 (sum 27), Cinq becomes Brelan, then Full;
    // for 6,6,6,1,2 (sum 21), it stays Six.
    if (face > 4 && sum > 23)
        s = Category::Brelan;
    if (best == 3 && n.anyExactly(2))
        s = Category::Full;
    if (best == 4)
        s = n[4] == 4 ? Category::Quatre : n[5] == 4 ? Category::Cinq : n[6] == 4 ? Category::Six : Category::Carre;
    if (best == 5)
        s = Category::Quinx;
    if (n.suite())
        s = Category::Suite;
    // With no triple and no suite, throws under 17 prefer Un when any die shows one, else Deux for
    // a pair of twos, else nothing. Sums from 17 to 21 give Mini, and 22 up give Maxi.
    if (!s) {
        if (sum < 17) {
            if (n[2] >= 2)
                s = Category::Deux;
            if (n[1] >= 1)
                s = Category::Un;
        } else if (sum < 22) {
            s = Category::Mini;
        } else {
            s = Category::Maxi;
        }
    }
    return s;
}

// The first face of first..last on exactly k dice.
std::optional<int> faceOnExactly(const FaceCounts &n, int k, int first, int last)
{
    // The count must be exact: a face on four dice is not found when k is 3.
    for (int f = first; f <= last; ++f)
        if (n[f] == k)
            return f;
    return std::nullopt;
}

Suggestion maxiIfAbove(const ScoreSheet &sheet, const FaceCounts &n, int sum)
{
    // Maxi only above the last Mini sum; a miniValue of 0 (Mini never clicked) accepts any sum.
    return sheet.miniValue < sum ? Suggestion::to(Category::Maxi) : LastChance(sheet, n);
}

Suggestion miniIfBelow(const ScoreSheet &sheet, const FaceCounts &n, int sum)
{
    // A maxiValue of 0 means Maxi was never clicked, so Mini is suggested whatever the sum.
    const bool aboveMaxi = sum >= sheet.maxiValue && sheet.maxiValue != 0;
    return aboveMaxi ? LastChance(sheet, n) : Suggestion::to(Category::Mini);
}

} // namespace

Suggestion CheckDiceCombination(const ScoreSheet &sheet, const FaceCounts &n, int sum)
{
    std::optional<Category> s = classify(n, sum);
    bool fromCarre = false;
    // Each step either ends or moves to another candidate; the candidates run out long before this.
    for (int guard = 0; guard < 32 && s; ++guard) {
        const Category c = *s;
        // A free category is taken at once, except Maxi and Mini, which go through the order check
        // below.
        if (sheet.isFree(c) && c != Category::Maxi && c != Category::Mini)
            return Suggestion::to(c);
        if (isUpper(c)) {
            // A filled face box with four 4s, 5s or 6s tries Carré first; fromCarre stops a bounce
            // from Carré back to the face box and again to Carré.
            if (!fromCarre && (n[4] == 4 || n[5] == 4 || n[6] == 4)) {
                s = Category::Carre;
                continue;
            }
            return MaxiMini(sheet, n, sum);
        }
        switch (c) {
        case Category::Brelan:
            // A filled Brelan moves on only for a triple of 5s or 6s; any other triple stays.
            if (n[5] == 3)
                s = Category::Cinq;
            else if (n[6] == 3)
                s = Category::Six;
            else
                return Suggestion::stay();
            break;
        case Category::Full: {
            // Triples of 5 or 6 are left out here; they reach Cinq or Six through Brelan.
            const std::optional<int> f = faceOnExactly(n, 3, 1, 4);
            s = f ? faceCategory(*f) : Category::Brelan;
            break;
        }
        case Category::Carre: {
            fromCarre = true;
            const std::optional<int> f = faceOnExactly(n, 4, 1, 6);
            // A quinx has no face on exactly four dice, so a filled Carré stays there.
            if (!f)
                return Suggestion::stay();
            s = faceCategory(*f);
            break;
        }
        case Category::Quinx: s = sheet.isFree(Category::Carre) ? Category::Carre : Category::Full; break;
        case Category::Suite: return MaxiMini(sheet, n, sum);
        case Category::Maxi: return sheet.isFree(c) ? maxiIfAbove(sheet, n, sum) : MaxiMini(sheet, n, sum);
        case Category::Mini: return sheet.isFree(c) ? miniIfBelow(sheet, n, sum) : MaxiMini(sheet, n, sum);
        default: return Suggestion::stay();
        }
    }
    return Suggestion::stay();
}

Suggestion MaxiMini(const ScoreSheet &sheet, const FaceCounts &n, int sum)
{
    // High throws (over 23) prefer Maxi, then Mini only when strictly below the recorded Maxi sum.
    if (sum > 23) {
        if (sheet.isFree(Category::Maxi))
            return maxiIfAbove(sheet, n, sum);
        if (sheet.isFree(Category::Mini))
            return sum < sheet.maxiValue ? Suggestion::to(Category::Mini) : LastChance(sheet, n);
        return LastChance(sheet, n);
    }
    // Lower throws prefer a free Brelan when there is a triple, then Mini, then Maxi.
    if (n.brelan() && sheet.isFree(Category::Brelan))
        return Suggestion::to(Category::Brelan);
    if (sheet.isFree(Category::Mini))
        return miniIfBelow(sheet, n, sum);
    if (sheet.isFree(Category::Maxi))
        return maxiIfAbove(sheet, n, sum);
    return LastChance(sheet, n);
}

Suggestion LastChance(const ScoreSheet &sheet, const FaceCounts &n)
{
    // Un is the first box to sacrifice.
    if (sheet.isFree(Category::Un))
        return Suggestion::to(Category::Un);
    const std::optional<int> f = faceOnExactly(n, 2, 1, 6);
    if (!f)
        return Suggestion::nowhere();
    // The lowest face on exactly two dice; when no face has a pair, the suggestion is nowhere.
    if (sheet.isFree(faceCategory(*f)))
        return Suggestion::to(faceCategory(*f));
    // The largest pair from 2 up; a lone pair of ones leaves the focus where it is.
    int g = *f;
    // For 3,3,5,5,6 with Trois filled, g becomes 5: the suggestion is Cinq if free, else nowhere.
    for (int k = 6; k >= 2; --k) {
        if (n[k] == 2) {
            g = k;
            break;
        }
    }
    // g stays below 2 only when the lone pair is of ones, whose box is already filled at this
    // point.
    if (g < 2)
        return Suggestion::stay();
    return sheet.isFree(faceCategory(g)) ? Suggestion::to(faceCategory(g)) : Suggestion::nowhere();
}

} // namespace quinx::rules
