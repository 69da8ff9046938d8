#pragma once
// A player's progress as the figures the progress window draws, from their games in the order
// they were played: each score with its moving average, the spread of the scores, the master's
// verdict of each game (points lost to the best play) with its trend, and the rates players talk
// about (bonus reached, Quinx made, each category scratched). Plain numbers, no window.
#include "history/GameRow.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace quinx::history {

struct ProgressFigures {
    int games = 0;
    int window = 0;                   // games in the moving average
    std::vector<int> scores;          // in the order played
    std::vector<double> scoreAverage; // moving average at each game (over fewer at the start)
    double average = 0;
    int best = 0;
    int worst = 0;
    int bucketWidth = 0;     // the spread: scores in buckets of this width
    int spreadFrom = 0;      // the first bucket's lowest score (the worst score's bucket)
    std::vector<int> spread; // games per bucket, from spreadFrom up to the best score's bucket
    // The master's verdicts: game index (0 is the first game) and points lost, for the games
    // studied so far, and the moving average of those verdicts at each of them.
    std::vector<std::pair<int, double>> verdicts;
    std::vector<double> verdictTrend;
    double verdictAverage = 0;
    int studied = 0; // games the master has looked at (a verdict, or moves he could not read)
    // Shares of the games, 0 to 1.
    double bonusRate = 0;
    double quinxRate = 0;
    std::array<double, kCategoryCount> scratchRate{}; // [number(c) - 1]
};

// The moving average's width for so many games: 5, and more as the games grow (at most 50).
int movingWindow(int games);
ProgressFigures progressOf(const std::vector<GameRow> &games);

// The games as CSV text (one header line, then one line per game): date and time, kind, score,
// the thirteen entries, the bonus and the points lost. Fields by ';', decimals with `decimal`.
QString csvOf(const std::vector<GameRow> &games, QChar decimal);

} // namespace quinx::history
