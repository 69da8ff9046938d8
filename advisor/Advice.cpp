#include "Advice.h"

#include "engine/Game.h"

#include <QLocale>
#include <QStringList>

#include <cstdlib>

namespace quinx::advisor {

SheetState stateOf(const ScoreSheet &sheet)
{
    SheetState s;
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
    if (tournamentActive || !game.dice.onTable)
        return std::nullopt;
    const GameRecord &record = game.gameRecord();
    if (record.turns.empty())
        return std::nullopt;
    const TurnRecord &turn = record.turns.back();
    const int throwsDone = int(turn.throws.size());
    if (turn.category || throwsDone < 1 || throwsDone > 3 || game.sheet.filledCount() >= kCategories)
        return std::nullopt;
    Moment m;
    m.state = stateOf(game.sheet);
    m.total = game.sheet.scoreTotal();
    m.faces = game.dice.value;
    m.kept = game.dice.kept;
    m.throwsDone = throwsDone;
    return m;
}

std::vector<Choice> adviceList(const Solver &solver, const Moment &m)
{
    std::vector<Choice> list = choices(solver, m.state, m.total, m.faces, m.throwsDone);
    const DiceCounts all = countsOf(m.faces);
    std::erase_if(list, [&](const Choice &c) { return !c.enter && c.keep == all; });
    return list;
}

QString categoryName(int category)
{
    static const char *const names[14] = {"",       "case 1", "case 2", "case 3", "case 4", "case 5", "case 6",
                                          "Brelan", "Suite",  "Full",   "Carré",  "Quinx",  "Maxi",   "Mini"};
    return category >= 1 && category <= kCategories ? QString::fromUtf8(names[category]) : QString();
}

QString keepText(const DiceCounts &keep)
{
    QStringList faces;
    for (int f = 6; f >= 1; --f)
        for (int k = 0; k < keep[size_t(f)]; ++k)
            faces << QString::number(f);
    return faces.join(QLatin1Char(' '));
}

namespace {

QString pointsText(int points)
{
    return std::abs(points) > 1 ? QStringLiteral("%1 points").arg(points) : QStringLiteral("%1 point").arg(points);
}

} // namespace

QString choiceText(const Choice &c, const Moment &m)
{
    if (!c.enter) {
        const QString kept = keepText(c.keep);
        return kept.isEmpty() ? QStringLiteral("Relancer les cinq dés")
                              : QStringLiteral("Garder %1 et relancer").arg(kept);
    }
    const DiceCounts n = countsOf(m.faces);
    const Entry e = enter(m.state, c.category, n);
    const QString name = categoryName(c.category);
    if (c.category == kMaxi || c.category == kMini) {
        if (e.points < 0) {
            const QString other = categoryName(c.category == kMaxi ? kMini : kMaxi);
            return QStringLiteral("Marquer en %1 : 0 point et perdre les %2 du %3")
                .arg(name, pointsText(-e.points), other);
        }
        return QStringLiteral("Marquer en %1 : %2").arg(name, pointsText(e.points));
    }
    const int own = categoryScore(c.category, n);
    if (e.points > own)
        return QStringLiteral("Marquer en %1 : %2 et le bonus de %3").arg(name, pointsText(own)).arg(e.points - own);
    return QStringLiteral("Marquer en %1 : %2").arg(name, pointsText(own));
}

QString scoreText(double value) { return QLocale().toString(value, 'f', 1); }

QString expectationText(double value) { return QStringLiteral("Espérance finale : %1").arg(scoreText(value)); }

QString costText(double best, double value)
{
    const double cost = best - value;
    if (cost < 0.05)
        return QString();
    return QStringLiteral("-%1").arg(scoreText(cost));
}

} // namespace quinx::advisor
