/*
 * Builds the general ranking from the data file's roster and drives its window through a
 * RankingView. afficheTableau reads every player and gives each one a sort string. It sorts them
 * in descending collation order and turns them into RankingRows with places, ties and roster
 * extremes, all kept in the RankingState st. render hands that whole state to the view after each
 * change. A lone player skips the sorting, the totals and the marks. When the leader is crowned,
 * timChampion makes the leader blink. The click handlers look players up again in the data file by
 * name to show an exact average or a quinx count in the information box.
 */
#include "Ranking.h"

#include "engine/Core.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <QCollator>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace quinx {

namespace {

// The average part of a sort string, read back as a number.
double sortAverage(const QString &sortString)
{
    QString head = sortString.section(QChar(';'), 0, 0);
    head.replace(QChar(','), QChar('.'));
    return head.toDouble();
}

struct Player {
    QString name;
    qint64 points = 0;
    int games = 0;
    int best = 0;
    int worst = 0;
    int quinx = 0;
    QString key; // the sort string; the fields above are shown, never parsed back from it
};

// Descending order of the sort strings, without regard to case, in the locale's collation; equal
// averages go by name in reverse collation order, whatever characters the names hold.
bool ranksAbove(const QCollator &collator, const Player &x, const Player &y)
{
    // sortString pads the whole part to three digits, so for averages under 1000 string order
    // matches numeric order: "012,50" ranks above "009,75".
    const QString ax = x.key.section(QChar(';'), 0, 0), ay = y.key.section(QChar(';'), 0, 0);
    if (const int c = collator.compare(ax, ay))
        return c > 0;
    // On equal averages the name that comes later in collation order ranks higher.
    if (const int c = collator.compare(x.name, y.name))
        return c > 0;
    // For equal names, the rest of the key (best, worst, games) decides, also compared as text.
    return collator.compare(x.key, y.key) > 0;
}

// The sheet, the records and the last throw give way to the ranking.
void hideGameArea(Core &a)
{
    a.recordsPanel().hide();
    a.recordsPanel().hideSeries();
    a.gameView().showSheetVisible(false);
}

// The roster in the file's order.
QList<Player> readRoster(DataFile &d, int count)
{
    QList<Player> players;
    // Players in the data file are numbered from 1. Names are trimmed, and the click handlers trim
    // names the same way when they match rows back to the file.
    for (int n = 1; n <= count; ++n) {
        const PlayerStats r = d.player(n);
        players.append(
            {r.playerName.trimmed(), r.totalPoints, r.gamesPlayed, r.bestScore, r.worstScore, r.quinxCount, {}});
    }
    return players;
}

// Descending order of the sort strings, without regard to case, in the locale's collation.
void rank(QList<Player> &players, QChar separator)
{
    // The key is built once per player, before sorting, so every comparison reuses it.
    for (Player &p : players)
        p.key = Ranking::sortString(p.points, p.games, p.name, p.best, p.worst, separator);
    QCollator collator;
    // Case-insensitive, so "anne" and "ANNE" compare equal at a step and fall to the next one.
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // A stable sort keeps the file's order for players whose keys compare equal at every step.
    std::stable_sort(players.begin(), players.end(),
                     [&collator](const Player &x, const Player &y) { return ranksAbove(collator, x, y); });
}

// The typed rows in rank order, with the places, the ties and the roster's extremes; the average
// of each row is the sort string's.
QList<RankingRow> rankedRows(const QList<Player> &players, int overallBest, int overallWorst)
{
    QList<RankingRow> rows;
    for (const Player &p : players) {
        // The place is the row's 1-based position, so tied players still get distinct places; the
        // tie is only flagged.
        RankingRow row{int(rows.size()) + 1, p.name, p.best, p.worst, p.games, p.points, p.quinx};
        // The average is read back from the sort string, so the row holds the two-decimal value it
        // was ranked by.
        row.average = sortAverage(p.key);
        row.wholeAverage = roundHalfEven(row.average);
        // Ties are judged on rounded averages, halves to even: 12.50 and 11.50 both round to 12
        // and tie, while 12.50 and 13.50 round to 12 and 14 and do not.
        row.tiedWithAbove = !rows.isEmpty() && rows.constLast().wholeAverage == row.wholeAverage;
        // Every player equal to the roster's extreme is marked, so several rows can be blue or
        // red.
        row.holdsRosterBest = p.best == overallBest;
        row.holdsRosterWorst = p.worst == overallWorst;
        rows.append(row);
    }
    return rows;
}

// A single player: one row, nothing marked.
RankingRow loneRow(const Player &p)
{
    RankingRow row{1, p.name, p.best, p.worst, p.games, p.points, p.quinx};
    // A lone row has no sort string; its average comes straight from average().
    row.average = Ranking::average(p.points, p.games);
    row.wholeAverage = roundHalfEven(row.average);
    return row;
}

} // namespace

Ranking::Ranking(Core &app, RankingView &view, QObject *parent) : QObject(parent), m_view(view), a(app)
{
    // Each tick flips the leader between shown and hidden, so one full blink takes two ticks, 600
    // ms.
    timChampion.setInterval(300);
    connect(&timChampion, &QTimer::timeout, this, &Ranking::onChampionTick);
    m_view.showStart();
}

QString Ranking::exactTooltip(qint64 points, qint64 games, QChar separator)
{
    return QCoreApplication::translate("Classement", " Moyenne exacte :  ") + formatAverage(points, games, separator)
           + QStringLiteral(" ");
}

double Ranking::average(qint64 points, qint64 games)
{
    if (games == 0)
        return 0.0;
    // Divides in float, then widens to double: 25 points in 2 games gives exactly 12.5, while 1/3
    // keeps only single precision.
    return double(float(points) / float(games));
}

QString Ranking::sortString(qint64 points, int games, const QString &name, int best, int worst, QChar separator)
{
    const QString avg = formatAverage(points, games, separator);
    // For 1250 points in 100 games with ',' the average is "12,50" and whole is "12". The result
    // is "012,50;ANNE;312;120;100;", the part after the separator being taken from avg whole.
    const QString whole = avg.section(separator, 0, 0);
    return whole.rightJustified(3, QChar('0')) + separator + avg.section(separator, 1) + QChar(';') + name + QChar(';')
           + QString::number(best) + QChar(';') + QString::number(worst) + QChar(';') + QString::number(games)
           + QChar(';');
}

void Ranking::open()
{
    a.s.enteredBestTable = false;
    a.s.enteredWorstTable = false;
    afficheTableau();
}

void Ranking::load() { a.joueSon(SoundId::Info, false); }

void Ranking::afficheTableau()
{
    DataFile &d = a.data;
    const QChar sep = a.s.decimalSeparator;

    hideGameArea(a);
    const int count = d.rosterSize();
    // The click handlers look players up in the data file up to this count.
    a.s.playerCount = count;
    QList<Player> players = readRoster(d, count);
    // The state is rebuilt from scratch, which also resets the blinking and the information box.
    st = RankingState{};
    // An empty roster (count 0) takes the general path below and yields no rows.
    if (count == 1) {
        st.lone = true;
        st.rows = {loneRow(players.first())};
        st.totalPoints = players.first().points;
        st.totalGames = players.first().games;
        render();
        return;
    }

    // The roster's totals and extremes.
    st.totalPoints = d.getTotalPoints(count);
    st.totalGames = d.getTotalJeux(count);
    st.overallAverage = average(st.totalPoints, st.totalGames);
    st.overallBest = d.getMeilleurScore(count);
    st.overallWorst = d.getPireScore(count);

    rank(players, sep);
    st.rows = rankedRows(players, st.overallBest, st.overallWorst);
    // The leader blinks unless the first two whole-number averages tie (or nobody is second).
    st.leaderCrowned = st.rows.size() >= 2 && !st.rows.at(1).tiedWithAbove;
    render();
    // The timer starts after the first render, so the leader appears shown first.
    if (st.leaderCrowned)
        timChampion.start();
}

void Ranking::render()
{
    // The separator is read again at each render, so the tooltips always use the current one.
    st.separator = a.s.decimalSeparator;
    m_view.show(st);
}

QString Ranking::spokenCell(const QString &player, const char *column, long long value)
{
    return QCoreApplication::translate("Classement", "%1, %2 : %3")
        .arg(player, QCoreApplication::translate("Classement", column))
        .arg(value);
}

QString Ranking::spokenRow(int r) const { return spokenRow(st, r); }

QString Ranking::spokenRow(const RankingState &st, int r)
{
    // r is 1-based, like RankingRow::place. Out of range gives an empty string.
    if (r < 1 || r > st.rows.size())
        return QString();
    const RankingRow &row = st.rows.at(r - 1);
    // French says "0 jeu" and "1 jeu", English "0 games": two counted texts, each with its plural.
    const int n = int(row.games);
    // n <= 1 picks the singular source text; %n then lets each translation choose its own plural
    // form for n.
    const QString games = n <= 1 ? QCoreApplication::translate("Classement", "%n jeu", nullptr, n)
                                 : QCoreApplication::translate("Classement", "%n jeux", nullptr, n);
    return QCoreApplication::translate("Classement", "%1. %2 : moyenne %3, meilleur score %4, moins bon %5, %6")
        .arg(r)
        .arg(row.name)
        .arg(row.wholeAverage)
        .arg(row.best)
        .arg(row.worst)
        .arg(games);
}

void Ranking::onChampionTick()
{
    if (st.leaderShown) {
        st.leaderShown = false;
    } else {
        st.leaderShown = true;
        // The count grows on each return to shown. At the seventh the timer stops with the leader
        // visible, and the count goes back to 0.
        if (++st.blinkCount >= 7) {
            timChampion.stop();
            st.blinkCount = 0;
        }
    }
    render();
}

QString Ranking::rowName(int i) const
{
    // Row 0 is the totals row, which a lone ranking lacks.
    if (i == 0)
        return st.lone ? QString() : QCoreApplication::translate("Classement", "Tous les joueurs :");
    return i >= 1 && i <= st.rows.size() ? st.rows.at(i - 1).name : QString();
}

bool Ranking::rowFilled(int i) const { return i == 0 ? !st.lone : i >= 1 && i <= st.rows.size(); }

void Ranking::showInfo(const QString &text)
{
    st.info = text;
    st.infoShown = true;
    render();
    a.joueSon(SoundId::Info, false);
}

void Ranking::etiMoyClick(int i)
{
    const QString name = rowName(i);
    // An empty name means no such row, so the click does nothing.
    if (name.isEmpty())
        return;
    qint64 points = 0, games = 0;
    if (i == 0) {
        points = st.totalPoints;
        games = st.totalGames;
    } else {
        // Takes the first player in the file whose trimmed name matches. With no match, the player
        // shows 0 points in 0 games.
        for (int n = 1; n <= a.s.playerCount; ++n) {
            const PlayerStats r = a.data.player(n);
            if (r.playerName.trimmed() == name) {
                points = r.totalPoints;
                games = r.gamesPlayed;
                break;
            }
        }
    }
    const QString avg = formatAverage(points, games, a.s.decimalSeparator);
    // A name that already holds ':', such as the totals row's caption, gets no second colon.
    showInfo(QCoreApplication::translate("Classement", "MOYENNE EXACTE") + CRLF + CRLF + name
             + (name.contains(QChar(':')) ? QString() : QCoreApplication::translate("Classement", " :"))
             + QStringLiteral(" ") + avg + QCoreApplication::translate("Classement", " points."));
}

void Ranking::etiNbJeuxClick(int i)
{
    if (!rowFilled(i))
        return;
    // The sums cover every player whatever i is; they are used only for the totals row (i == 0).
    qint64 sumGames = 0, sumQuinx = 0, g = 0, q = 0;
    bool found = false;
    const QString name = rowName(i);
    for (int n = 1; n <= a.s.playerCount; ++n) {
        const PlayerStats r = a.data.player(n);
        sumGames += r.gamesPlayed;
        sumQuinx += r.quinxCount;
        // With duplicate names, only the first player in the file is counted.
        if (i >= 1 && !found && r.playerName.trimmed() == name) {
            found = true;
            g = r.gamesPlayed;
            q = r.quinxCount;
        }
    }
    if (i == 0) {
        g = sumGames;
        q = sumQuinx;
    }
    // Rounded half to even: 1 quinx in 8 games is 12.5 and shows as 12. With no games the
    // percentage is 0.
    const long long pct = g == 0 ? 0 : roundHalfEven(q * 100.0 / g);
    const QString tail = QString::number(q) + QCoreApplication::translate("Classement", " en ") + QString::number(g)
                         + QCoreApplication::translate("Classement", " partie")
                         + (g > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(" (") + QString::number(pct)
                         + QStringLiteral("%") + QStringLiteral(")");
    const QString who = i == 0 ? QCoreApplication::translate("Classement", "Tous les joueurs : ")
                               : name + QCoreApplication::translate("Classement", " : ");
    showInfo(QCoreApplication::translate("Classement", "NOMBRE DE QUINX") + CRLF + CRLF + who + tail);
}

void Ranking::etiInfo1Click()
{
    st.infoShown = false;
    render();
    a.joueSon(SoundId::Info, false);
}

void Ranking::etiIconInfoClick()
{
    a.msg.info(
        QCoreApplication::translate("Classement", "Petits trucs sympas..."),
        QCoreApplication::translate("Classement",
                                    "Un clic sur le nombre de jeux = le nombre de quinx sortis et le pourcentage")
            + CRLF + CRLF
            + QCoreApplication::translate("Classement", "Le curseur sur la moyenne OU un clic = la moyenne EXACTE")
            + CRLF + CRLF);
}

void Ranking::close()
{
    a.s.recordsPanelShown = false;
    timChampion.stop();
    a.gameView().showSheetVisible(true);
    // The dice are drawn again when the game area is shown or a game is under way; otherwise focus
    // goes back to the main window.
    if (a.s.gameAreaShown || a.s.gameInProgress)
        a.game.afficheDes();
    else
        a.focusBackToMain();
}

} // namespace quinx
