#pragma once
// The records panel of the main window: the best and worst tables, the series, the extremes,
// the breakdown of the maximum score and the last-throw view.
#include <QString>
#include <QStringList>

namespace quinx {

enum class ScoreTable;

class Core;

class RecordsPanel {
public:
    explicit RecordsPanel(Core &app) : a(app) {}
    void initMainModel();

    // Opens the panel on the best table (menu "Top 10", end of an ordinary game).
    void top10Command();
    // Fills and shows the best table, then the worst table.
    void afficheBest();
    void affichePire();
    // Puts a new random smiley on imaPire, never the one shown last.
    void getSmiley();
    // "Cette série" button: fills and shows the series box.
    void seriesCommand();
    // Menu "Cette série": the Top 10, then the series.
    void serieMenuCommand();

    // Clicks of the panel.
    void imaPireClick(); // also run once more by a double click
    void okBestClick();  // cmdOKBest
    void okTempClick();  // cmdOKTemp
    void lisTempClick(); // any line of the series list
    void etiMoyDepartClick();
    void seriesExtremes();     // etiMoyTitre or etiMoy
    void maxiScoreBreakdown(); // etiMaxiScore
    void lastThrowClick();     // imaLastCoup
    void newGameClick();       // imaUnautre

    // The sixteen lines of the maximum-score breakdown, each followed by a line break.
    static QString maxiScoreText();
    // Picture file of smiley k (0..40).
    static QString smileyPicture(int k);
    static constexpr int SmileyCount = 41;

    bool bestTableShown = true;
    bool lastThrowShown = false;
    int lastSmiley = 0;
    int bestRowCount = 0;
    int worstRowCount = 0;
    // Rows 4 and 5 carry the right-aligned "no score" notice (the view aligns them).
    bool noticeAligned = false;

private:
    // The steps of the opening of the panel.
    // The dice, the throw button and the counters give way to the panel; the sheet is locked.
    void hideDiceArea();
    // The panel's pictures, the average and the buttons; a new game can be asked for after one.
    void showPanelControls();
    // "Pas de score enregistré !" across rows 4 and 5 of an empty table.
    void showNoScoreNotice();
    void highlight(bool entered);
    void fillRow(int r, ScoreTable table);
    Core &a;
};

} // namespace quinx
