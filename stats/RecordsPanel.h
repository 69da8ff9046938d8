#pragma once
// The records panel of the main window: the best and worst tables, the series, the extremes,
// the breakdown of the maximum score and the last-throw view.
#include "data/DataFile.h"
#include "engine/RecordsPanelControl.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace quinx {

class Core;
class FormModel;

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

// What the records panel tells the game window, in its own terms. The panel's ui
// (stats/ui/RecordsModelView) puts it on the panel's controls.
class RecordsView {
public:
    virtual ~RecordsView() = default;
    // The panel's controls as a new program shows them: captions, colours, pictures, all hidden.
    virtual void showStart() = 0;
    // The table of the state (`bestTableShown`), its rows and its highlighted row. At the opening
    // of the panel (`opening`) the rows 4 and 5 below a shorter best table are emptied for the
    // notice; otherwise a best table leaves the rows below it as they were.
    virtual void showTable(const RecordsState &state, bool opening) = 0;
    // Only the highlight: the row of the game just played in blue, the others plain (0: none).
    virtual void showHighlight(int row) = 0;
    virtual void showSmiley(int index) = 0;
    // The panel, the series box and the button that opens it.
    virtual void showPanel(bool shown) = 0;
    virtual void showSeriesBox(bool shown) = 0;
    virtual void showSeriesButton(bool enabled) = 0;
    // The series of the state: `count` games played (over 100: no list), a game under way or not.
    virtual void showSeries(const RecordsState &state, int count, bool gameInProgress) = 0;
    virtual void showStartAverage(const QString &text, bool shown) = 0;
    // The offers of the end of a game; the eye offers the last throw, or the table again while the
    // last throw is up.
    virtual void showOffers(bool shown) = 0;
    virtual void showEyeOffersTable(bool table) = 0;
    // The line below the panel.
    virtual void showAverageLine(const QString &text, bool shown) = 0;
    // Every row empty and hidden, the series list too.
    virtual void clearTables() = 0;
    virtual void focusOk() = 0;
    virtual void focusNewGameOffer() = 0;
};

// Makes the panel's view over the game window's model.
using RecordsViewMaker = std::function<std::unique_ptr<RecordsView>(FormModel &window)>;

class RecordsPanel final : public RecordsPanelControl {
public:
    // makeView: the panel's view over the game window's model (stats/ui/RecordsModelView), told
    // its start state at once.
    RecordsPanel(Core &app, const RecordsViewMaker &makeView);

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
    // A row for a screen reader: "1. ANNE : 312 points", the notice as it stands, or nothing for an
    // empty row (a non-null empty text, which clears a name said before).
    static QString spokenRow(const PanelRow &row, int r);
    // "1 partie", "3 parties".
    static QString spokenGames(int n);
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
    // What the view is told of the state: the table shown, the highlight, the series box's
    // contents, the starting average, the end-of-game offers and the average line.
    void showTable();
    void showRowColours();
    void showSeries();
    void showStartAverage();
    void showOffers();
    void showAverage();
    RecordsState st;
    std::unique_ptr<RecordsView> m_view;
    bool opening = false; // the table is shown by the Top 10 command itself
    Core &a;
};

} // namespace quinx
