#pragma once
// The general ranking (frmTableau): every player of the roster ranked by average, the totals of
// the roster, the extremes in colour, the blinking leader and the small information box.

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

namespace quinx {

class Core;

// One player's row of the ranking, in rank order.
struct RankingRow {
    int place = 0; // 1 for the leader
    QString name;
    int best = 0;
    int worst = 0;
    int games = 0;
    qint64 points = 0;
    int quinx = 0;
    // The average the ranking orders by, to two decimals (a lone player: the exact average).
    double average = 0.0;
    long long wholeAverage = 0;    // as shown in the row: halves to even
    bool tiedWithAbove = false;    // the same whole-number average as the row above
    bool holdsRosterBest = false;  // best score equal to the roster's best: in blue
    bool holdsRosterWorst = false; // worst score equal to the roster's worst: in red
};

// Everything the ranking knows between its opening and its clicks; the window shows nothing else.
struct RankingState {
    QList<RankingRow> rows;
    bool lone = false;      // a single player: one plain row, no totals row, no marks, no blinking
    qint64 totalPoints = 0; // sums of the roster, in 64 bits: damaged counts cannot overflow them
    qint64 totalGames = 0;
    double overallAverage = 0.0;
    int overallBest = 0;
    int overallWorst = 0;
    // The leader in blue and blinking; false on a tie for first place on the whole-number averages.
    bool leaderCrowned = false;
    bool leaderShown = true; // blink phase: the leader's name and average can be seen
    int blinkCount = 0;      // blinks done, back to 0 after the seventh
    bool infoShown = false;  // the small information box etiInfo1
    QString info;
    QChar separator = QLatin1Char(','); // the decimal separator of the averages' tooltips
};

// What the ranking tells its window: its start state, then the whole state after every change.
// The window's ui (stats/ui/RankingModelView) puts it on the controls of frmTableau.
class RankingView {
public:
    virtual ~RankingView() = default;
    virtual void showStart() = 0;
    virtual void show(const RankingState &state) = 0;
};

class Ranking : public QObject {
    Q_OBJECT
public:
    // The view is told its start state at once.
    Ranking(Core &app, RankingView &view, QObject *parent = nullptr);

    QTimer timChampion;
    const RankingState &state() const { return st; }
    // Opening from the game window: clears the table highlights, then afficheTableau.
    void open();
    // Computes the ranking and fills the window.
    void afficheTableau();
    // Load of the window: its sound.
    void load();

    void etiMoyClick(int i);
    void etiNbJeuxClick(int i);
    void etiInfo1Click();
    void etiIconInfoClick();
    void onChampionTick();
    // OK or Escape: steps on the game window; the view then shows it and closes itself.
    void close();

    // The text that orders a player: two-decimal average with three digits before the separator,
    // then name, best, worst and games, each followed by ";".
    static QString sortString(qint64 points, int games, const QString &name, int best, int worst, QChar separator);
    // Average of a player or of the roster, single precision as it was always computed; 0 without games.
    static double average(qint64 points, qint64 games);
    // What a screen reader hears of a cell ("ANNE, Moyenne : 231", column being one of the column
    // titles) and of a row on its name ("1. ANNE : moyenne 231, meilleur score 312, moins bon 120, 12 jeux").
    static QString spokenCell(const QString &player, const char *column, long long value);
    QString spokenRow(int r) const;
    static QString spokenRow(const RankingState &state, int r);
    // The tooltip of an average: its exact value.
    static QString exactTooltip(qint64 points, qint64 games, QChar separator);

private:
    // The one place that tells the window the state (rows, totals, marks, information box).
    void render();
    // Shows the information box with this text and its sound.
    void showInfo(const QString &text);
    // The name of row i as ranked, the totals row's for 0; empty for a row without a player.
    QString rowName(int i) const;
    // Whether row i holds a player (or, for 0, the totals of the roster).
    bool rowFilled(int i) const;
    RankingState st;
    RankingView &m_view;
    Core &a;
};

} // namespace quinx
