#pragma once
// What the progress window's charts draw, handed to the chart module (history/ui/chart), which the
// program loads when the window first opens so that Qt Charts stays off the path to the first window.
#include "history/Progress.h"

class QWidget;

namespace quinx::history {

enum class ProgressChart {
    Scores,  // each game's score and the moving average
    Spread,  // how many games in each band of scores
    Verdict, // the points lost to the best play per game, and their trend
};

// The entry point of the module: one chart of the figures, or null.
using MakeProgressChart = QWidget *(*)(const ProgressFigures &figures, ProgressChart which, QWidget *parent);
inline constexpr const char *kMakeProgressChartSymbol = "quinx_progress_chart";

} // namespace quinx::history
