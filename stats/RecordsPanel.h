#pragma once
// The records panel of the main window: the best and worst tables, the series, the extremes,
// the breakdown of the maximum score and the last-throw view.
#include "data/DataFile.h"
#include "engine/RecordsPanelControl.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace quinx {

class Core;

// One of the ten rows of the panel as it stands: a row of the table shown, a row left over from
// the other table below a shorter one, the "no score" notice, or nothing.
struct PanelRow {
    QString name;
    std::optional<int> score;
};

// One game of the current series, in the order played.
struct SeriesRow {
    int number = 0; // 1 for the first game
    int score = 0;
    QString average; // the player's exact average after that game
};

// What the records panel knows and shows: the tables as last read, which one is up and the row
// of the game just played, the series, the starting average and the last-throw view.
struct RecordsState {
    QList<TableRow> best;  // row 1 the highest
    QList<TableRow> worst; // row 1 the lowest
    bool bestTableShown = true;
    std::array<PanelRow, 10> rows; // row r is rows[r - 1]
    // Row (1 to 10) of the panel that holds the game just played, in blue; 0 for none.
    int highlightedRow = 0;
    // Rows 4 and 5 carry the right-aligned "no score" notice (the view aligns them).
    bool noticeAligned = false;
    QList<SeriesRow> series;        // empty over 100 games: the list is not shown
    long long seriesAverage = 0;    // whole number, halves to even
    bool startAverageShown = false; // etiMoyDepart
    QString startAverage;           // its text
    bool lastThrowShown = false;
    int lastSmiley = 0; // index of the smiley shown last
    // The offers of the end of an ordinary game: a new game, the last throw, the ranking.
    bool endOfGameOffersShown = false;
    // The line below the panel (etiMoyenne): the player's exact average or the invitation.
    bool averageShown = false;
    QString averageLine;
};

class RecordsPanel final : public RecordsPanelControl {
public:
    explicit RecordsPanel(Core &app) : a(app) {}
    void initMainModel();

    // What the game, the players and the tournament ask of the panel (RecordsPanelControl).
    void hide() override;
    void hideSeries() override;
    void hideEndOfGameOffers() override;
    bool endOfGameOffersShown() const override { return st.endOfGameOffersShown; }
    void hideAverage() override;
    void inviteToNewGame() override;
    void showExactAverage(const QString &average) override;
    void clearTables() override;
    void focusOk() override;
    void focusNewGameOffer() override;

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

    const RecordsState &state() const { return st; }
    // What a screen reader says: the table up, with its title and rows ("1. ANNE : 312 points"),
    // and the series with its average, its count and its games.
    QString spokenTable() const;
    QString spokenSeries() const;
    // Rows in the tables as the file counts them.
    int bestRowCount = 0;
    int worstRowCount = 0;

private:
    // The steps of the opening of the panel.
    // The dice, the throw button and the counters give way to the panel; the sheet is locked.
    void hideDiceArea();
    // The panel's pictures, the average and the buttons; a new game can be asked for after one.
    void showPanelControls();
    // The panel's rows after a table is filled in, then the row of the game just played in them.
    void fillRows(const QList<TableRow> &table);
    int gameRow() const;
    TableRow readRow(ScoreTable table, int row) const;
    // The projection: the table shown (caption, ground, rows, places, highlight), the series box's
    // contents and the starting average are written here only, from the state.
    void showTable();
    void showRowColours();
    void showSeries();
    void showStartAverage();
    // The end-of-game offers and the average line, from the state.
    void showOffers();
    void showAverage();
    RecordsState st;
    bool opening = false; // the table is shown by the Top 10 command itself
    Core &a;
};

} // namespace quinx
