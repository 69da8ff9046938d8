#pragma once
// What the analysis chart draws, handed to the chart module (advisor/ui/chart), which the program
// loads at the first analysis so that Qt Charts and the OpenGL libraries it brings stay off the
// path to the first window.
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace quinx::advisor {

struct ChartData {
    double start = 0;           // expected final score of the empty sheet
    std::vector<double> played; // expected final score after each decision made
    std::vector<double> best;   // expected final score of the best choice at each decision
    std::vector<int> costliest; // indexes (into played) of the decisions that cost most
    std::vector<int> turns;     // the turn (1..13) of each decision
    QStringList labels;         // a short name of each decision: "T3 L2"
};

// The entry point of the module.
using MakeChart = QWidget *(*)(const ChartData &data, QWidget *parent);
inline constexpr const char *kMakeChartSymbol = "quinx_analysis_chart";

} // namespace quinx::advisor
