/*
 * Turns a player's games, oldest first, into the progress window's figures and into CSV text.
 * progressOf walks the games once to gather scores, verdicts and per-category counts. It then
 * derives the moving averages, the spread buckets and the rates from what it gathered.
 */
#include "Progress.h"

#include "advisor/Advice.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace quinx::history {

// Example: 40 games give 2, raised to 5; 300 games give 15; 2000 games give 100, capped at 50. An
// empty history still gets a width of 5.
int movingWindow(int games) { return std::clamp(games / 20, 5, 50); }

namespace {

// The average of the last `window` values up to each one.
std::vector<double> moving(const std::vector<double> &values, int window)
{
    std::vector<double> out;
    out.reserve(values.size());
    double sum = 0;
    // A running sum: each value enters once and leaves once it is `window` places behind, so the
    // work stays linear. Until the window fills, the divisor is the count so far. With a width of
    // 5, the first output is the first value itself and the third is the mean of three.
    for (size_t i = 0; i < values.size(); ++i) {
        sum += values[i];
        if (i >= size_t(window))
            sum -= values[i - size_t(window)];
        out.push_back(sum / double(std::min(i + 1, size_t(window))));
    }
    return out;
}

} // namespace

ProgressFigures progressOf(const std::vector<GameRow> &games)
{
    ProgressFigures f;
    f.games = int(games.size());
    f.window = movingWindow(f.games);
    // With no games only `games` (0) and `window` (5) are set; every other figure stays 0 or
    // empty, so nothing below divides by a zero count.
    if (games.empty())
        return f;
    std::vector<double> scores;
    std::vector<double> verdicts;
    int bonus = 0, quinx = 0;
    std::array<int, kCategoryCount> scratched{};
    // Best and worst start from the first game, not from 0, so a history of only high scores keeps
    // its true worst.
    f.best = games.front().score;
    f.worst = games.front().score;
    double total = 0;
    for (size_t i = 0; i < games.size(); ++i) {
        const GameRow &g = games[i];
        f.scores.push_back(g.score);
        scores.push_back(g.score);
        total += g.score;
        f.best = std::max(f.best, g.score);
        f.worst = std::min(f.worst, g.score);
        if (g.studied())
            ++f.studied;
        // The index is the game's place in the whole list, not among the verdicts, so each verdict
        // lines up with the score of the same game.
        if (g.verdict) {
            f.verdicts.emplace_back(int(i), *g.verdict);
            verdicts.push_back(*g.verdict);
        }
        if (g.bonus > 0)
            ++bonus;
        if (g.entry(Category::Quinx).value_or(0) > 0)
            ++quinx;
        // Comparing the optional entry with 0 counts only boxes that hold a zero; an empty box is
        // not counted as a scratch.
        for (Category c : kCategories)
            if (g.entry(c) == 0)
                ++scratched[size_t(number(c) - 1)];
    }
    f.scoreAverage = moving(scores, f.window);
    f.average = total / f.games;
    f.verdictTrend = moving(verdicts, f.window);
    // When no game has a verdict this loop is empty and the average stays 0.
    for (double v : verdicts)
        f.verdictAverage += v / double(verdicts.size());
    f.bucketWidth = 25;
    // Buckets start at the worst score rounded down to a multiple of 25, with a negative score
    // read as 0. Example: worst 137 and best 260 give spreadFrom 125 and (260 − 125) / 25 + 1 = 6
    // buckets. A score of 180 then lands in bucket (180 − 125) / 25 = 2.
    f.spreadFrom = std::max(f.worst, 0) / f.bucketWidth * f.bucketWidth;
    f.spread.assign(size_t((f.best - f.spreadFrom) / f.bucketWidth + 1), 0);
    for (int s : f.scores)
        ++f.spread[size_t((std::max(s, 0) - f.spreadFrom) / f.bucketWidth)];
    f.bonusRate = double(bonus) / f.games;
    f.quinxRate = double(quinx) / f.games;
    for (size_t c = 0; c < scratched.size(); ++c)
        f.scratchRate[c] = double(scratched[c]) / f.games;
    return f;
}

QString csvOf(const std::vector<GameRow> &games, QChar decimal)
{
    // The columns' names are read by a person in a spreadsheet: in the language of the run.
    QStringList header{QCoreApplication::translate("Progression", "date"),
                       QCoreApplication::translate("Progression", "genre"),
                       QCoreApplication::translate("Progression", "score")};
    for (Category c : kCategories)
        header << advisor::categoryName(number(c));
    header << QCoreApplication::translate("Progression", "bonus")
           << QCoreApplication::translate("Progression", "points perdus");
    QString out = header.join(QLatin1Char(';')) + QLatin1Char('\n');
    for (const GameRow &g : games) {
        // The stored time is written in local time, in a fixed sortable form.
        QStringList line{g.playedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), kindText(g.kind),
                         QString::number(g.score)};
        for (Category c : kCategories) {
            const auto e = g.entry(c);
            // An empty box gives an empty field, so a scratched 0 stays distinct from a box that
            // was never filled.
            line << (e ? QString::number(*e) : QString());
        }
        line << QString::number(g.bonus);
        // Only the verdict gets two decimals and the caller's decimal sign; for example, 3.5 with
        // ',' becomes 3,50.
        line << (g.verdict ? QString::number(*g.verdict, 'f', 2).replace(QLatin1Char('.'), decimal) : QString());
        out += line.join(QLatin1Char(';')) + QLatin1Char('\n');
    }
    return out;
}

} // namespace quinx::history
