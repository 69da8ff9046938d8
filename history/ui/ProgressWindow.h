#pragma once
// frmProgression: a player's progress through the games the history keeps. Charts of each game's
// score with its moving average, of the spread of the scores and of the master's verdict per game
// (points lost to the best play) with its trend; the rates players talk about; the list of the
// games, each of which opens its analysis (frmAnalyse, fed from the database); the games to a CSV
// file. The charts come from a module (quinx_progress_chart) loaded when the window first opens.
#include "advisor/ui/AnalysisWindow.h"
#include "history/GameRow.h"
#include "history/Progress.h"
#include "history/ui/ProgressChartData.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

class QComboBox;
class QLabel;
class QTabWidget;
class QTableView;
class QTreeWidget;

namespace quinx {

class Core;
class GameWindowHost;
namespace advisor {
class Advisor;
}
namespace history {
class History;
class Trainer;
} // namespace history

class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    ProgressWindow(Core &core, history::History &history, advisor::Advisor &advisor,
                   history::MakeProgressChart makeChart, QWidget *parent);
    ~ProgressWindow() override;

    // Shows this roster player's games (the list of the window's choice follows).
    void showPlayer(const QString &name);
    // The trainer whose figures are shown beside the games' verdict.
    void setTrainer(history::Trainer *trainer);
    const QString &player() const { return m_player; }
    const std::vector<history::GameRow> &games() const { return m_games; }
    const history::ProgressFigures &figures() const { return m_figures; }

    // The analysis of the game shown at this row of the list (0 is the latest game), once the
    // master's table is there.
    void openAnalysis(int row);
    AnalysisWindow *analysis() const { return m_analysis; }
    // The player's games to a CSV file chosen in the desktop's dialog.
    void exportCsv();
    // Studies the games still without a verdict, a few at a time (the timer's step; tests call it).
    void studyMore();
    bool studying() const { return m_study.isActive(); }

private:
    void load();
    void render();
    void renderTraining();
    void renderCharts();
    void setChart(int tab, history::ProgressChart which);
    int gameIndexOfRow(int row) const;

    Core &a;
    history::History &m_history;
    advisor::Advisor &m_advisor;
    history::MakeProgressChart m_makeChart;
    QString m_player;
    std::vector<history::GameRow> m_games;
    history::ProgressFigures m_figures;
    QTimer m_study;
    QTimer m_reload;
    int m_studySteps = 0;
    int m_pendingAnalysis = -1; // a row waiting for the master's table
    QPointer<AnalysisWindow> m_analysis;

    QComboBox *m_who = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_training = nullptr;
    history::Trainer *m_trainer = nullptr;
    QTabWidget *m_tabs = nullptr;
    QTreeWidget *m_rates = nullptr;
    QTableView *m_list = nullptr;
    class GameList *m_model = nullptr;
};

// The charts' maker from the module quinx_progress_chart, or null when it cannot be loaded.
history::MakeProgressChart loadProgressChartModule();

// "&Progression" (the Score menu): the current player's progress. Opens the history's database once
// the game window is shown.
class ProgressCommand : public QObject {
    Q_OBJECT
public:
    ProgressCommand(GameWindowHost &w, Core &core, history::History &history, advisor::Advisor &advisor);
    void request();
    ProgressWindow *window() const { return m_window; }
    void setTrainer(history::Trainer *trainer) { m_trainer = trainer; }

private:
    GameWindowHost &w;
    Core &a;
    history::History &m_history;
    advisor::Advisor &m_advisor;
    QPointer<ProgressWindow> m_window;
    history::MakeProgressChart m_makeChart = nullptr;
    bool m_chartLoaded = false;
    history::Trainer *m_trainer = nullptr;
};

// Adds "&Progression" and "&Entraînement" to the game window and opens the history.
void attachHistory(GameWindowHost &w, Core &core, history::History &history, advisor::Advisor &advisor);

} // namespace quinx
