/*
 * Turns the running game into solver input and the solver's answer into advice texts. stateOf and
 * momentOf read the sheet, dice and last turn record into a Moment; adviceList asks the solver for
 * that Moment's ranked choices; choiceText and the score texts word them through
 * QCoreApplication::translate in the "Conseil" context. A Moment has to come from momentOf before
 * the other functions are given it, and choiceText recomputes each entry's points from that
 * Moment's sheet and faces.
 */
#include "Advice.h"

#include "engine/Game.h"

#include <QLocale>
#include <QStringList>

#include <QCoreApplication>
#include <cstdlib>

namespace quinx::advisor {

SheetState stateOf(const ScoreSheet &sheet)
{
    SheetState s;
    // Each category that is not free sets the bit of its number, so the mask uses the same 1..13
    // numbering as the solver.
    for (Category c : quinx::kCategories)
        if (!sheet.isFree(c))
            s.filled |= bit(number(c));
    s.upperSubtotal = sheet.upperSubtotal();
    // The sums kept by the sheet for Maxi and Mini are those of the last click, taken or not:
    // only a filled category's score counts.
    s.maxiValue = sheet.score(Category::Maxi).value_or(0);
    s.miniValue = sheet.score(Category::Mini).value_or(0);
    return s;
}

std::optional<Moment> momentOf(const Game &game, bool tournamentActive)
{
    // No advice during a tournament or while no dice are shown; the checks below also need at
    // least one recorded turn.
    if (tournamentActive || !game.dice().onTable)
        return std::nullopt;
    const GameRecord &record = game.gameRecord();
    if (record.turns.empty())
        return std::nullopt;
    const TurnRecord &turn = record.turns.back();
    const int throwsDone = int(turn.throws.size());
    // A decision is open only while the last turn has 1 to 3 throws and no category entered, and
    // fewer than kCategories boxes are filled.
    if (turn.category || throwsDone < 1 || throwsDone > 3 || game.sheet().filledCount() >= kCategories)
        return std::nullopt;
    Moment m;
    m.state = stateOf(game.sheet());
    m.total = game.sheet().scoreTotal();
    m.faces = game.dice().value;
    m.kept = game.dice().kept;
    m.throwsDone = throwsDone;
    return m;
}

std::vector<Choice> adviceList(const Solver &solver, const Moment &m)
{
    std::vector<Choice> list = choices(solver, m.state, m.total, m.faces, m.throwsDone);
    const DiceCounts all = countsOf(m.faces);
    // Keeping every die has the same counts as the throw itself. Only that keep is removed;
    // entries stay. For faces 2 2 5 5 6, the keep {2,2,5,5,6} is dropped.
    std::erase_if(list, [&](const Choice &c) { return !c.enter && c.keep == all; });
    return list;
}

QString categoryName(int category)
{
    // Indexed by category number; slot 0 is empty so names[c] matches c. QT_TRANSLATE_NOOP only
    // marks the strings, and translation happens on return.
    static const char *const names[14] = {"",
                                          QT_TRANSLATE_NOOP("Conseil", "case 1"),
                                          QT_TRANSLATE_NOOP("Conseil", "case 2"),
                                          QT_TRANSLATE_NOOP("Conseil", "case 3"),
                                          QT_TRANSLATE_NOOP("Conseil", "case 4"),
                                          QT_TRANSLATE_NOOP("Conseil", "case 5"),
                                          QT_TRANSLATE_NOOP("Conseil", "case 6"),
                                          QT_TRANSLATE_NOOP("Conseil", "Brelan"),
                                          QT_TRANSLATE_NOOP("Conseil", "Suite"),
                                          QT_TRANSLATE_NOOP("Conseil", "Full"),
                                          QT_TRANSLATE_NOOP("Conseil", "Carré"),
                                          QT_TRANSLATE_NOOP("Conseil", "Quinx"),
                                          QT_TRANSLATE_NOOP("Conseil", "Maxi"),
                                          QT_TRANSLATE_NOOP("Conseil", "Mini")};
    // Numbers outside 1..kCategories give an empty string.
    return category >= 1 && category <= kCategories ? QCoreApplication::translate("Conseil", names[category])
                                                    : QString();
}

QString placeText(int category)
{
    // Categories 1 to 6 take "dans la" and the others "en": 5 gives "dans la case 5", and 9 gives
    // "en Full".
    return category <= 6 ? QCoreApplication::translate("Conseil", "dans la %1").arg(categoryName(category))
                         : QCoreApplication::translate("Conseil", "en %1").arg(categoryName(category));
}

QString keepText(const DiceCounts &keep)
{
    QStringList faces;
    // Faces run from 6 down, each repeated by its count: two 6s and one 3 give "6 6 3". An empty
    // keep gives an empty string, which choiceText reads as rethrowing all five dice.
    for (int f = 6; f >= 1; --f)
        for (int k = 0; k < keep[size_t(f)]; ++k)
            faces << QString::number(f);
    return faces.join(QLatin1Char(' '));
}

namespace {

// Counted (%n): French says "0 point", English "0 points".
QString pointsText(int points)
{
    // std::abs lets -2 pick the plural; 0, 1 and -1 take the singular string, and %n fills in the
    // number.
    return std::abs(points) > 1 ? QCoreApplication::translate("Conseil", "%n points", nullptr, points)
                                : QCoreApplication::translate("Conseil", "%n point", nullptr, points);
}

} // namespace

QString choiceText(const Choice &c, const Moment &m)
{
    if (!c.enter) {
        const QString kept = keepText(c.keep);
        return kept.isEmpty() ? QCoreApplication::translate("Conseil", "Relancer les cinq dés")
                              : QCoreApplication::translate("Conseil", "Garder %1 et relancer").arg(kept);
    }
    const DiceCounts n = countsOf(m.faces);
    // The points shown come from the entry itself, bonus or Maxi/Mini loss included, not from the
    // choice's expected value.
    const Entry e = enter(m.state, c.category, n);
    const QString where = placeText(c.category);
    if (c.category == kMaxi || c.category == kMini) {
        // Negative points mean the sum did not fit against the other half of the pair: enter()
        // then gives minus the other's value and clears both. With Mini at 20 and a Maxi sum of
        // 18, the text shows 0 points and the 20 points lost from the Mini.
        if (e.points < 0) {
            const QString other = categoryName(c.category == kMaxi ? kMini : kMaxi);
            return QCoreApplication::translate("Conseil", "Marquer %1 : 0 point et perdre les %2 du %3")
                .arg(where, pointsText(-e.points), other);
        }
        return QCoreApplication::translate("Conseil", "Marquer %1 : %2").arg(where, pointsText(e.points));
    }
    // For the other categories, enter() adds the upper bonus when the entry crosses
    // kBonusThreshold. The gap between e.points and the bare category score is that bonus.
    const int own = categoryScore(c.category, n);
    if (e.points > own)
        return QCoreApplication::translate("Conseil", "Marquer %1 : %2 et le bonus de %3")
            .arg(where, pointsText(own))
            .arg(e.points - own);
    return QCoreApplication::translate("Conseil", "Marquer %1 : %2").arg(where, pointsText(own));
}

// QLocale() is the default locale, so the decimal separator follows it; 'f' with 1 gives exactly
// one decimal.
QString scoreText(double value) { return QLocale().toString(value, 'f', 1); }

QString expectationText(double value)
{
    return QCoreApplication::translate("Conseil", "Espérance finale : %1").arg(scoreText(value));
}

// Below 0.05, a value rounds to 0.0 at one decimal, so such a loss cannot be told from none.
bool costsNothing(double loss) { return loss < 0.05; }

QString costText(double best, double value)
{
    const double cost = best - value;
    if (costsNothing(cost))
        return QString();
    // best 251.3 and value 248.9 give a cost of 2.4, shown as "-2,4".
    return QStringLiteral("-%1").arg(scoreText(cost));
}

// Losses under the threshold print as 0,0 rather than a rounded tiny value, in step with
// costText's empty string.
QString lossText(double loss) { return scoreText(costsNothing(loss) ? 0.0 : loss); }

} // namespace quinx::advisor
