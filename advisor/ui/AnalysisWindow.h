#pragma once
// frmAnalyse: the analysis of the last ordinary game that ended. For each turn the dice of each
// throw, what the player kept and entered, what the master would have chosen and what each choice
// cost in expected points; the totals (the expected score at the start, the sum of the losses, the
// final score and the share of luck); and a chart of the expected final score after each decision.
#include "advisor/Play.h"
#include "advisor/ui/ChartData.h"
#include "engine/GameRecord.h"

#include <QDialog>
#include <QPointer>

class QStandardItemModel;
class QTreeView;

namespace quinx {

class Core;
class GameWindowHost;
namespace advisor {
class Advisor;
}

class AnalysisWindow : public QDialog {
    Q_OBJECT
public:
    // makeChart draws the chart (none: a note says it is not available).
    AnalysisWindow(const advisor::Analysis &analysis, const GameRecord &record, advisor::MakeChart makeChart,
                   QWidget *parent);
    // The decisions that cost most (indexes into the analysis's decisions), at most three.
    static std::vector<int> costliest(const advisor::Analysis &analysis);

private:
    void fillTurns(const advisor::Analysis &analysis, const GameRecord &record, const std::vector<int> &marked);
    QTreeView *m_turns = nullptr;
    QStandardItemModel *m_model = nullptr;
};

// The chart's maker from the module quinx_chart, or null when the module cannot be loaded.
advisor::MakeChart loadChartModule();

// "Analyse de la partie" (F8, the Score menu): prepares the solver when needed and opens the window.
class AnalysisCommand : public QObject {
    Q_OBJECT
public:
    AnalysisCommand(GameWindowHost &w, Core &core, advisor::Advisor &advisor);
    void request();
    AnalysisWindow *window() const { return m_window; }

private:
    void open();
    GameWindowHost &w;
    Core &a;
    advisor::Advisor &m_advisor;
    QPointer<AnalysisWindow> m_window;
    // The chart module, loaded at the first analysis.
    advisor::MakeChart m_makeChart = nullptr;
    bool m_chartLoaded = false;
    bool m_pending = false;
};

} // namespace quinx
