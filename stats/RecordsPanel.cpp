/*
 * Drives the records panel of the main window. It reads the best and worst score tables from the
 * data file into RecordsState, fills the panel's ten rows, marks the row of the game just played
 * and picks a smiley, then hands the state to the RecordsView. top10Command opens the panel: it
 * hides the dice area, shows the controls and calls afficheBest with `opening` set, and only
 * during that call may fillRows clear rows 4 and 5 for the "no score" notice. Clicks switch tables
 * or show the series box, the starting average, the extremes or the last throw, and several of
 * them also give the narrator a spoken text. Each show* helper pushes the matching part of `st` to
 * the view, so `st` is changed first and the view told after.
 */
#include "RecordsPanel.h"

#include "engine/Core.h"
#include "platform/Colours.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <cmath>

namespace quinx {

namespace {} // namespace

// An empty name gives an empty but non-null text, so a screen reader drops what it said before. A
// row without a score, such as the notice or a leftover name, is said by name alone.
QString RecordsPanel::spokenRow(const PanelRow &row, int r)
{
    const QString name = row.name.trimmed();
    if (name.isEmpty())
        return QStringLiteral("");
    if (!row.score)
        return name;
    return QCoreApplication::translate("Scores", "%1. %2 : %3").arg(r).arg(name, spokenPoints(*row.score));
}

// Two counted texts, so that each language has its own plural.
QString RecordsPanel::spokenGames(int n)
{
    // n <= 1 picks the singular source text, so both 0 and 1 use it. The %n form passes n on so
    // each translation can apply its own plural rules.
    return n <= 1 ? QCoreApplication::translate("Scores", "%n partie", nullptr, n)
                  : QCoreApplication::translate("Scores", "%n parties", nullptr, n);
}

namespace {

// Only the first character is upper-cased, and an empty text comes back as it is.
QString sentence(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// A text read as a number the way the old runtime did: leading number, either separator, else 0.
double readNumber(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QChar(','), QChar('.'));
    int end = 0;
    while (end < t.size() && (t.at(end).isDigit() || t.at(end) == QChar('.') || (end == 0 && t.at(0) == QChar('-'))))
        ++end;
    bool ok = false;
    const double v = t.left(end).toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

QString RecordsPanel::smileyPicture(int k)
{
    // The index is zero-padded to two digits, so k = 7 gives ":/pictures/smiley07.svg".
    return QStringLiteral(":/pictures/smiley%1.svg").arg(k, 2, 10, QChar('0'));
}

// makeView is given `app`, not `a`: `a` is declared after m_view, so it is initialised later.
// Because the panel keeps a reference to app, the Core must outlive the panel.
RecordsPanel::RecordsPanel(Core &app, const RecordsViewMaker &makeView) : m_view(makeView(app.main)), a(app)
{
    m_view->showStart();
}

void RecordsPanel::top10Command()
{
    GameSession &s = a.s;
    st.lastThrowShown = false;
    m_view->showEyeOffersTable(false); // the eye's tooltip follows the view it offers
    s.recordsPanelShown = true;
    s.gameAreaShown = false;
    // bestRowCount is refreshed only here, so a later afficheBest from imaPireClick reuses the
    // count read at this opening.
    bestRowCount = a.data.tableRowCount(ScoreTable::Best);
    // No photo sound is played when the sheet has just awarded a bonus.
    if (!a.game.sheet().bonusJustAwarded)
        a.joueSon(SoundId::Photo, false);
    hideDiceArea();
    showPanelControls();
    // Rows 4 and 5 are cleared for the notice; an empty best table carries it there.
    opening = true;
    afficheBest();
    // Once `opening` is reset, later switches between the tables leave the rows below a short best
    // table as they stand.
    opening = false;
}

// The dice are erased, the throw counter is set to 0 and the sheet is shown closed.
void RecordsPanel::hideDiceArea()
{
    GameView &v = a.gameView();
    a.game.effaceDes();
    v.showDiceArea(false);
    v.showThrowButton(false);
    v.showThrowNumber(0);
    v.showSheetOpen(false);
}

void RecordsPanel::showPanelControls()
{
    // The end-of-game offers and the new-game offer appear only when no game is under way. During
    // a game they are left as they were.
    if (!a.s.gameInProgress) {
        st.endOfGameOffersShown = true;
        showOffers();
        a.offerNewGame(true);
    }
    st.averageShown = true;
    showAverage();
    m_view->showSeriesButton(true);
    focusOk();
    // Each opening starts with the series box closed and the focus on OK.
    hideSeries();
}

TableRow RecordsPanel::readRow(ScoreTable table, int row) const
{
    // Rows are numbered from 1. QList::value returns a default TableRow past the end, so a count
    // larger than the list yields empty rows.
    TableRow r = a.data.table(table).value(row - 1);
    r.name = r.name.trimmed();
    return r;
}

// The table must hold at most ten rows, the size of st.rows. The first table.size() rows take its
// names and scores.
void RecordsPanel::fillRows(const QList<TableRow> &table)
{
    for (int r = 1; r <= table.size(); ++r)
        st.rows[r - 1] = {table.at(r - 1).name, table.at(r - 1).score};
    if (!st.bestTableShown) { // the worst table empties the rows it does not use
        for (int r = int(table.size()) + 1; r <= 10; ++r)
            st.rows[r - 1] = {};
    } else if (opening) { // below a shorter best table the rows are left as they were, but 4 and 5
        // Only the names are cleared, so a score may remain; spokenRow then says nothing for that
        // row. For example, with a 3-row best table, rows 4 and 5 lose their names and rows 6 to
        // 10 keep the other table's entries.
        for (int r = 4; r <= 5; ++r) {
            if (r > table.size())
                st.rows[r - 1].name.clear();
        }
        // With an empty best table, rows 1 to 3 and 6 to 10 keep what they held. Rows 4 and 5
        // carry the two halves of the notice, padded with spaces.
        if (table.isEmpty()) {
            st.rows[3].name = QCoreApplication::translate("Scores", "Pas de score    ");
            st.rows[4].name = QCoreApplication::translate("Scores", "enregistré !    ");
        }
    }
}

// Returns the first row, counting from the top, whose name equals the current player's and whose
// score equals the sheet's total, or 0 if no row matches. A row without a score never matches.
int RecordsPanel::gameRow() const
{
    const QString name = a.s.currentPlayerName;
    const int total = a.game.sheet().scoreTotal();
    for (int r = 1; r <= 10; ++r) {
        if (st.rows[r - 1].name == name && st.rows[r - 1].score == total)
            return r;
    }
    return 0;
}

void RecordsPanel::afficheBest()
{
    st.bestTableShown = true;
    st.best.clear();
    for (int r = 1; r <= bestRowCount; ++r)
        st.best.append(readRow(ScoreTable::Best, r));
    fillRows(st.best);
    // A row is highlighted only if the session records that the game entered the best table.
    st.highlightedRow = a.s.enteredBestTable ? gameRow() : 0;
    if (opening)
        st.noticeAligned = st.best.isEmpty();
    getSmiley();
    showTable();
}

void RecordsPanel::affichePire()
{
    st.bestTableShown = false;
    // Unlike bestRowCount, worstRowCount is read from the data file on each call.
    worstRowCount = a.data.tableRowCount(ScoreTable::Worst);
    st.worst.clear();
    for (int r = 1; r <= worstRowCount; ++r)
        st.worst.append(readRow(ScoreTable::Worst, r));
    fillRows(st.worst);
    st.highlightedRow = a.s.enteredWorstTable ? gameRow() : 0;
    getSmiley();
    showTable();
}

void RecordsPanel::showTable() { m_view->showTable(st, opening); }

// Empty rows are skipped. With rows 1 and 2 filled, the result is the title, " : ", row 1, " ; ",
// row 2 and a final dot; with none, the "aucun score" form is used.
QString RecordsPanel::spokenTable() const
{
    QStringList rows;
    for (int r = 1; r <= 10; ++r)
        if (const QString row = spokenRow(st.rows[r - 1], r); !row.isEmpty())
            rows << row;
    const QString title = st.bestTableShown ? QCoreApplication::translate("Scores", "Les 10 meilleurs scores")
                                            : QCoreApplication::translate("Scores", "Les 10 pires scores");
    if (rows.isEmpty())
        return QCoreApplication::translate("Scores", "%1 : aucun score.").arg(title);
    return QCoreApplication::translate("Scores", "%1 : %2.")
        .arg(title, rows.join(QCoreApplication::translate("Scores", " ; ")));
}

QString RecordsPanel::spokenSeries() const
{
    const int count = a.s.seriesCount;
    if (count < 1)
        return a.s.gameInProgress
                   ? QCoreApplication::translate("Scores", "Cette série : termine d'abord la partie entamée.")
                   : QCoreApplication::translate("Scores", "Cette série : aucune partie jouée.");
    QString text = QCoreApplication::translate("Scores", "Cette série : %1, moyenne %2.")
                       .arg(spokenGames(count),
                            QString::number(count > 100 ? roundHalfEven(a.s.seriesAverage) : st.seriesAverage));
    QStringList games;
    // st.series is filled only by seriesCommand and is empty over 100 games, in which case only
    // the count and the average are said.
    for (const SeriesRow &row : st.series)
        games << QCoreApplication::translate("Scores", "partie %1 : %2").arg(row.number).arg(spokenPoints(row.score));
    if (!games.isEmpty())
        text +=
            QLatin1Char(' ') + sentence(games.join(QCoreApplication::translate("Scores", " ; "))) + QLatin1Char('.');
    return text;
}

void RecordsPanel::showRowColours() { m_view->showHighlight(st.highlightedRow); }

void RecordsPanel::getSmiley()
{
    RandomService *rnd = a.services.random;
    int k = st.lastSmiley;
    // Without a random service no draw is made, and the fallback below always moves on to the next
    // picture.
    if (rnd) {
        rnd->seedFromClock();
        // A generator stuck on one value must not hang the window: after many equal draws,
        // take the next picture.
        for (int tries = 0; tries < 1000 && k == st.lastSmiley; ++tries)
            k = qBound(0, int(std::floor(SmileyCount * rnd->next())), SmileyCount - 1);
    }
    if (k == st.lastSmiley)
        k = (st.lastSmiley + 1) % SmileyCount;
    st.lastSmiley = k;
    m_view->showSmiley(k);
}

void RecordsPanel::imaPireClick()
{
    a.joueSon(SoundId::Info, false);
    // Each click shows the other table and then reads it aloud.
    if (st.bestTableShown)
        affichePire();
    else
        afficheBest();
    a.narrator.tell(spokenTable());
}

void RecordsPanel::okBestClick()
{
    GameSession &s = a.s;
    // The session is marked as having entered the best table before the panel closes.
    s.enteredBestTable = true;
    s.recordsPanelShown = false;
    m_view->showPanel(false);
    m_view->showSeriesBox(false);
    // Only the first matching case runs. A game under way gets its dice and throw button back and
    // the focus on the throw; otherwise, a shown game area gets its dice redrawn; otherwise, shown
    // end-of-game offers get the focus.
    if (s.gameInProgress) {
        a.gameView().showDiceArea(true);
        a.gameView().showThrowButton(true);
        hideEndOfGameOffers();
        a.gameView().focusThrow();
    } else if (s.gameAreaShown) {
        a.game.afficheDes();
    } else if (st.endOfGameOffersShown) {
        focusNewGameOffer(); // the focus stays on what can be seen: a new game
    }
    // The highlight is dropped whichever case ran.
    st.highlightedRow = 0;
    showRowColours();
}

void RecordsPanel::seriesCommand()
{
    GameSession &s = a.s;
    a.joueSon(SoundId::Photo, false);
    m_view->focusOk();
    m_view->showSeriesButton(false);

    const int count = s.seriesCount;
    st.series.clear();
    st.seriesAverage = 0;
    // The list and the rounded average are built only up to 100 games. If the session lists are
    // shorter than count, value() fills the missing games with a 0 score and an empty average.
    if (count <= 100) {
        for (int i = 1; i <= count; ++i)
            st.series.append({i, s.seriesScores.value(i - 1), s.seriesAverages.value(i - 1)});
        // With no game played, the average stays 0 rather than rounding the session value.
        st.seriesAverage = count >= 1 ? roundHalfEven(s.seriesAverage) : 0;
    }
    showSeries();
    a.narrator.tell(spokenSeries());
    // Over 100 games the view and the narrator are still told, but a message replaces the series
    // box, which stays closed.
    if (count > 100) {
        a.msg.say(
            QCoreApplication::translate("Scores", "Trop c'est trop !"),
            QCoreApplication::translate("Scores", "La capacité maximale des scores temporaires est de 100 parties"));
        return;
    }
    m_view->showSeriesBox(true);
}

void RecordsPanel::showSeries() { m_view->showSeries(st, a.s.seriesCount, a.s.gameInProgress); }

void RecordsPanel::serieMenuCommand()
{
    // The order matters: top10Command closes the series box and re-enables its button, so the
    // series has to be shown after it.
    top10Command();
    seriesCommand();
}

void RecordsPanel::okTempClick()
{
    m_view->showSeriesBox(false);
    m_view->showSeriesButton(true);
}

void RecordsPanel::lisTempClick()
{
    const QString start = a.s.startAverageText;
    // A starting average whose text reads as 0, including text that is not a number, shows
    // nothing.
    if (readNumber(start) == 0.0)
        return;
    const bool wasShown = st.startAverageShown;
    st.startAverage = QCoreApplication::translate("Scores", "Moyenne de départ : ") + start
                      + QCoreApplication::translate("Scores", " points");
    st.startAverageShown = true;
    showStartAverage();
    // The sound plays only when the label was hidden before, not when its text is simply
    // refreshed.
    if (!wasShown)
        a.joueSon(SoundId::Info, false);
}

void RecordsPanel::etiMoyDepartClick()
{
    // The label is hidden, but its text is kept for the next click on the list.
    st.startAverageShown = false;
    showStartAverage();
    a.joueSon(SoundId::Info, false);
}

void RecordsPanel::showStartAverage() { m_view->showStartAverage(st.startAverage, st.startAverageShown); }

void RecordsPanel::seriesExtremes()
{
    const GameSession &s = a.s;
    // During a game only the waiting message is shown.
    if (s.gameInProgress) {
        a.msg.say(QCoreApplication::translate("Scores", "Un peu de patience..."),
                  QCoreApplication::translate(
                      "Scores", "Termine d'abord ta partie en cours avant de connaître tes scores extrêmes."));
        return;
    }
    QString t;
    const int count = s.seriesCount;
    // Extremes are given only for more than one game, and the function returns with no message if
    // the sheet has no filled box. The sheet's total seeds min and max, and each series score
    // widens them: a total of 250 with series scores 200 and 250 gives max 250 and min 200.
    if (count > 1) {
        if (a.game.sheet().filledCount() == 0)
            return;
        int max = a.game.sheet().scoreTotal();
        int min = max;
        for (int i = 1; i <= count; ++i) {
            const int v = s.seriesScores.value(i - 1);
            min = qMin(min, v);
            max = qMax(max, v);
        }
        t = QCoreApplication::translate("Scores", "Scores extrêmes : ") + CRLF + QString(27, QChar('-')) + CRLF
            + QCoreApplication::translate("Scores", " Maxi : ") + QString::number(max)
            + QCoreApplication::translate("Scores", " points") + CRLF
            + QCoreApplication::translate("Scores", " Mini : ") + QString::number(min)
            + QCoreApplication::translate("Scores", " points") + CRLF + CRLF + CRLF;
    }
    // A count of 0 gives 0 and avoids a division by zero. For example, 3 quinx in 8 games gives
    // 37.5, which rounds half to even to 38.
    const long long p = count == 0 ? 0 : roundHalfEven(s.seriesQuinxCount * 100.0 / count);
    t += QCoreApplication::translate("Scores", "Nombre de Quinx : ") + CRLF + QString(31, QChar('-')) + CRLF
         + QString::number(s.seriesQuinxCount) + QCoreApplication::translate("Scores", " quinx en ")
         + QString::number(count) + QCoreApplication::translate("Scores", " partie")
         + (count > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(" (") + QString::number(p)
         + QStringLiteral("%") + QStringLiteral(")");
    a.msg.say(QCoreApplication::translate("Scores", " Cette série :"), t);
}

QString RecordsPanel::maxiScoreText()
{
    // The lines are marked for the translation tools and translated in the loop below. The
    // unmarked separator has no translation, so it comes back unchanged. The values add up to the
    // total: 5 + 10 + 15 + 20 + 25 + 30 + 40 = 145, and 145 + 30 + 30 + 30 + 40 + 50 + 30 + 29 =
    // 384.
    static const char *const lines[] = {
        QT_TRANSLATE_NOOP("Scores", "5 fois le 1 ----------- 5"),
        QT_TRANSLATE_NOOP("Scores", "5 fois le 2 ---------- 10"),
        QT_TRANSLATE_NOOP("Scores", "5 fois le 3 ---------- 15"),
        QT_TRANSLATE_NOOP("Scores", "5 fois le 4 ---------- 20"),
        QT_TRANSLATE_NOOP("Scores", "5 fois le 5 ---------- 25"),
        QT_TRANSLATE_NOOP("Scores", "5 fois le 6 ---------- 30"),
        QT_TRANSLATE_NOOP("Scores", "Bonus -------------- 40"),
        QT_TRANSLATE_NOOP("Scores", "5 fois 6 au Brelan   30"),
        QT_TRANSLATE_NOOP("Scores", "Suite ---------------  30"),
        QT_TRANSLATE_NOOP("Scores", "Full -----------------  30"),
        QT_TRANSLATE_NOOP("Scores", "Carré --------------- 40"),
        QT_TRANSLATE_NOOP("Scores", "Quinx --------------- 50"),
        QT_TRANSLATE_NOOP("Scores", "Maxi ---------------- 30"),
        QT_TRANSLATE_NOOP("Scores", "Mini ---------------   29"),
        "===============",
        QT_TRANSLATE_NOOP("Scores", "Total --------------  384"),
    };
    QString t;
    for (const char *l : lines)
        t += QCoreApplication::translate("Scores", l) + CRLF;
    return t;
}

void RecordsPanel::maxiScoreBreakdown()
{
    a.msg.say(QCoreApplication::translate("Scores", "Décomposition du score maximum"), maxiScoreText());
}

void RecordsPanel::lastThrowClick()
{
    // A second click goes back to the table through top10Command, which also resets the eye, and
    // reads the table aloud.
    if (st.lastThrowShown) {
        st.lastThrowShown = false;
        top10Command();
        m_view->showEyeOffersTable(false);
        a.narrator.tell(spokenTable());
        return;
    }
    a.joueSon(SoundId::Info, false);
    st.lastThrowShown = true;
    m_view->showPanel(false);
    m_view->showSeriesBox(false); // the series box would cover die 4 and the dice sum
    a.game.afficheDes();
    // All five dice are redrawn, and those kept at the last throw are marked as kept.
    for (int i = 0; i < 5; ++i) {
        a.game.dessineDe(i);
        if (a.game.dice().keptAtLastThrow[i])
            a.gameView().showDieKept(i, true);
    }
    // The average line and the throw button give way to the dice sum, and the eye now offers the
    // table.
    hideAverage();
    a.gameView().showThrowButton(false);
    m_view->showEyeOffersTable(true);
    a.gameView().showDiceSum(a.game.dice().diceSum);
    a.narrator.tell(lastThrowReading(a.game.dice())); // D reads it again while it is up
}

void RecordsPanel::hide() { m_view->showPanel(false); }

void RecordsPanel::hideSeries() { m_view->showSeriesBox(false); }

// Both the offers and the average line are hidden together.
void RecordsPanel::hideEndOfGameOffers()
{
    st.endOfGameOffersShown = false;
    st.averageShown = false;
    showOffers();
    showAverage();
}

void RecordsPanel::hideAverage()
{
    st.averageShown = false;
    showAverage();
}

void RecordsPanel::inviteToNewGame()
{
    // Only the text changes. Whether the line is shown stays as averageShown already says.
    st.averageLine = QCoreApplication::translate("Scores", "Clique sur ce petit dé !");
    showAverage();
}

void RecordsPanel::showExactAverage(const QString &average)
{
    st.averageLine = QCoreApplication::translate("Scores", "Ta moyenne exacte : %1    ").arg(average);
    showAverage();
}

void RecordsPanel::clearTables()
{
    // The rows and the series are emptied in both the state and the view. The best and worst lists
    // and the highlight are kept.
    st.rows = {};
    st.series.clear();
    m_view->clearTables();
}

void RecordsPanel::focusOk() { m_view->focusOk(); }
void RecordsPanel::focusNewGameOffer() { m_view->focusNewGameOffer(); }

void RecordsPanel::showOffers() { m_view->showOffers(st.endOfGameOffersShown); }

void RecordsPanel::showAverage() { m_view->showAverageLine(st.averageLine, st.averageShown); }

void RecordsPanel::newGameClick()
{
    a.joueSon(SoundId::Info, false);
    // The click sound plays first, then the game starts a new game.
    a.game.newGameCommand();
}

} // namespace quinx
