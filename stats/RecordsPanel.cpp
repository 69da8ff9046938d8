#include "RecordsPanel.h"

#include "engine/Core.h"
#include "platform/Colours.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "stats/RecordsNames.h"

#include <QCoreApplication>
#include <cmath>

namespace quinx {

namespace {

constexpr int kWindowText = colour::WindowText;
constexpr int kBlue = colour::Blue;
constexpr int kBestBack = colour::Peach;
constexpr int kWorstBack = colour::Salmon;
constexpr int kNotice = colour::FreeCell;

QString lastThrowTip() { return QCoreApplication::translate("Scores", " Voir le dernier lancer de dés "); }
QString top10Tip() { return QCoreApplication::translate("Scores", " Voir les 10 meilleurs scores "); }

QString player(int r) { return recordsPanel::etiPlayer(r); }
QString score(int r) { return recordsPanel::etiScore(r); }
QString place(int r) { return recordsPanel::etiPlace(r); }

// A row of the table for a screen reader: "1. ANNE : 312 points", the notice as it stands, or
// nothing for an empty row (a non-null empty text, which clears a name said before).
QString spokenRow(const PanelRow &row, int r)
{
    const QString name = row.name.trimmed();
    if (name.isEmpty())
        return QStringLiteral("");
    if (!row.score)
        return name;
    return QCoreApplication::translate("Scores", "%1. %2 : %3").arg(r).arg(name, spokenPoints(*row.score));
}

// "1 partie", "3 parties": two counted texts, so that each language has its own plural.
QString spokenGames(int n)
{
    return n <= 1 ? QCoreApplication::translate("Scores", "%n partie", nullptr, n)
                  : QCoreApplication::translate("Scores", "%n parties", nullptr, n);
}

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
    return QStringLiteral(":/pictures/smiley%1.svg").arg(k, 2, 10, QChar('0'));
}

void RecordsPanel::initMainModel()
{
    FormModel &m = a.main;
    m.addNames(recordsPanel::all());
    Ctl &grp = m(recordsPanel::grpBest);
    grp.visible = false;
    grp.back = kBestBack;
    grp.fore = 0x000040;
    grp.text = QCoreApplication::translate("Scores", "Les 10 meilleurs scores");
    for (int r = 1; r <= 10; ++r) {
        Ctl &p = m(place(r));
        p.text = QString::number(r) + QStringLiteral(" -");
        p.visible = false;
        p.fore = kWindowText;
        m(player(r)).fore = kWindowText;
        m(score(r)).fore = kWindowText;
    }
    m(recordsPanel::imaPire).picture = smileyPicture(0);
    m(recordsPanel::cmdOKBest).text = QCoreApplication::translate("Scores", "OK");
    m(recordsPanel::cmdTemp).text = QCoreApplication::translate("Scores", "Cette série");

    Ctl &pic = m(recordsPanel::picTemp);
    pic.visible = false;
    pic.back = 0x008080;
    m(recordsPanel::etiTitreTemp).text = QCoreApplication::translate("Scores", "Scores de cette série");
    m(recordsPanel::etiTitreTemp).fore = 0xFFFF80;
    m(recordsPanel::lisTemp).fore = 0x004040;
    m(recordsPanel::lisTemp).back = 0xFFFFFF; // a list keeps its own white ground inside the teal box
    m(recordsPanel::etiMoyTitre).text = QCoreApplication::translate("Scores", "Moyenne de cette série");
    m(recordsPanel::etiMoyTitre).fore = 0x00FFFF;
    m(recordsPanel::etiMoy).fore = 0xFFFFC0;
    m(recordsPanel::etiJeuxTitre).text = QCoreApplication::translate("Scores", "Jeux");
    m(recordsPanel::etiJeuxTitre).fore = 0x00FFFF;
    m(recordsPanel::etiNbJeux).fore = 0xFFFFC0;
    m(recordsPanel::cmdOKTemp).text = QCoreApplication::translate("Scores", "OK");

    Ctl &dep = m(recordsPanel::etiMoyDepart);
    dep.visible = false;
    dep.back = 0xFFFFC0;
    dep.fore = 0x004040;

    Ctl &unautre = m(recordsPanel::imaUnautre);
    unautre.visible = false;
    unautre.tooltip = QCoreApplication::translate("Scores", " Nouvelle partie ");
    unautre.picture = QStringLiteral(":/pictures/die_small.svg");
    m.setVisible(recordsPanel::etiMoyenne, false);
    m(recordsPanel::etiMoyenne).fore = 0xFFFF80;
    Ctl &last = m(recordsPanel::imaLastCoup);
    last.visible = false;
    last.tooltip = lastThrowTip();
    last.picture = QStringLiteral(":/pictures/eye.svg");
    Ctl &tab = m(recordsPanel::imaTableau);
    tab.visible = false;
    tab.tooltip = QCoreApplication::translate("Scores", " Classement général ");
    tab.picture = QStringLiteral(":/pictures/ranking.svg");
}

void RecordsPanel::top10Command()
{
    GameSession &s = a.s;
    FormModel &m = a.main;
    st.lastThrowShown = false;
    m(recordsPanel::imaLastCoup).tooltip = lastThrowTip(); // the tooltip follows the view it offers
    s.recordsPanelShown = true;
    s.gameAreaShown = false;
    bestRowCount = a.data.tableRowCount(ScoreTable::Best);
    if (!a.game.sheet().bonusJustAwarded)
        a.joueSon(SoundId::Photo, false);
    hideDiceArea();
    showPanelControls();
    // Rows 4 and 5 are cleared for the notice; an empty best table carries it there.
    opening = true;
    afficheBest();
    opening = false;
}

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
    FormModel &m = a.main;
    if (!a.s.gameInProgress) {
        st.endOfGameOffersShown = true;
        showOffers();
        a.offerNewGame(true);
    }
    st.averageShown = true;
    showAverage();
    m.setEnabled(recordsPanel::cmdTemp, true);
    focusOk();
    hideSeries();
}

TableRow RecordsPanel::readRow(ScoreTable table, int row) const
{
    TableRow r = a.data.table(table).value(row - 1);
    r.name = r.name.trimmed();
    return r;
}

void RecordsPanel::fillRows(const QList<TableRow> &table)
{
    for (int r = 1; r <= table.size(); ++r)
        st.rows[r - 1] = {table.at(r - 1).name, table.at(r - 1).score};
    if (!st.bestTableShown) { // the worst table empties the rows it does not use
        for (int r = int(table.size()) + 1; r <= 10; ++r)
            st.rows[r - 1] = {};
    } else if (opening) { // below a shorter best table the rows are left as they were, but 4 and 5
        for (int r = 4; r <= 5; ++r) {
            if (r > table.size())
                st.rows[r - 1].name.clear();
        }
        if (table.isEmpty()) {
            st.rows[3].name = QCoreApplication::translate("Scores", "Pas de score    ");
            st.rows[4].name = QCoreApplication::translate("Scores", "enregistré !    ");
        }
    }
}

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
    st.highlightedRow = a.s.enteredBestTable ? gameRow() : 0;
    if (opening)
        st.noticeAligned = st.best.isEmpty();
    getSmiley();
    showTable();
}

void RecordsPanel::affichePire()
{
    st.bestTableShown = false;
    worstRowCount = a.data.tableRowCount(ScoreTable::Worst);
    st.worst.clear();
    for (int r = 1; r <= worstRowCount; ++r)
        st.worst.append(readRow(ScoreTable::Worst, r));
    fillRows(st.worst);
    st.highlightedRow = a.s.enteredWorstTable ? gameRow() : 0;
    getSmiley();
    showTable();
}

void RecordsPanel::showTable()
{
    FormModel &m = a.main;
    const int count = int((st.bestTableShown ? st.best : st.worst).size());
    m.setBack(recordsPanel::grpBest, st.bestTableShown ? kBestBack : kWorstBack);
    m.setText(recordsPanel::grpBest, st.bestTableShown
                                         ? QCoreApplication::translate("Scores", "Les 10 meilleurs scores")
                                         : QCoreApplication::translate("Scores", "Les 10 pires scores..."));
    const auto write = [&](int r, bool withName, bool withScore) {
        const PanelRow &row = st.rows[r - 1];
        if (withName)
            m.setText(player(r), row.name);
        if (withScore)
            m.setText(score(r), row.score ? QString::number(*row.score) : QString());
    };
    // The rows the table fills, and the ones it empties; any other row is left as it was.
    for (int r = 1; r <= count; ++r) {
        write(r, true, true);
        m.setVisible(place(r), true);
    }
    if (!st.bestTableShown) {
        for (int r = count + 1; r <= 10; ++r) {
            write(r, true, true);
            m.setVisible(place(r), false);
        }
    } else if (opening) {
        for (int r = qMax(4, count + 1); r <= 5; ++r)
            write(r, true, false);
        if (count == 0) {
            m.setFore(player(4), kNotice);
            m.setFore(player(5), kNotice);
        }
    }
    // Each row says its place, its player and its score to a screen reader; Tab goes down them.
    for (int r = 1; r <= 10; ++r)
        m(player(r)).spoken = spokenRow(st.rows[r - 1], r);
    for (int r = 1; r <= count; ++r) {
        m.setFore(player(r), kWindowText);
        m.setFore(score(r), kWindowText);
    }
    if (st.highlightedRow) {
        m.setFore(player(st.highlightedRow), kBlue);
        m.setFore(score(st.highlightedRow), kBlue);
    }
    m.setVisible(recordsPanel::grpBest, true);
}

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
    for (const SeriesRow &row : st.series)
        games << QCoreApplication::translate("Scores", "partie %1 : %2").arg(row.number).arg(spokenPoints(row.score));
    if (!games.isEmpty())
        text +=
            QLatin1Char(' ') + sentence(games.join(QCoreApplication::translate("Scores", " ; "))) + QLatin1Char('.');
    return text;
}

void RecordsPanel::showRowColours()
{
    for (int r = 1; r <= 10; ++r) {
        const int colour = r == st.highlightedRow ? kBlue : kWindowText;
        a.main.setFore(player(r), colour);
        a.main.setFore(score(r), colour);
    }
}

void RecordsPanel::getSmiley()
{
    RandomService *rnd = a.services.random;
    int k = st.lastSmiley;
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
    a.main(recordsPanel::imaPire).picture = smileyPicture(k);
}

void RecordsPanel::imaPireClick()
{
    a.joueSon(SoundId::Info, false);
    if (st.bestTableShown)
        affichePire();
    else
        afficheBest();
    a.narrator.tell(spokenTable());
}

void RecordsPanel::okBestClick()
{
    GameSession &s = a.s;
    FormModel &m = a.main;
    s.enteredBestTable = true;
    s.recordsPanelShown = false;
    m.setVisible(recordsPanel::grpBest, false);
    m.setVisible(recordsPanel::picTemp, false);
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
    st.highlightedRow = 0;
    showRowColours();
}

void RecordsPanel::seriesCommand()
{
    GameSession &s = a.s;
    FormModel &m = a.main;
    a.joueSon(SoundId::Photo, false);
    m.setFocus(recordsPanel::cmdOKBest);
    m.setEnabled(recordsPanel::cmdTemp, false);

    const int count = s.seriesCount;
    st.series.clear();
    st.seriesAverage = 0;
    if (count <= 100) {
        for (int i = 1; i <= count; ++i)
            st.series.append({i, s.seriesScores.value(i - 1), s.seriesAverages.value(i - 1)});
        st.seriesAverage = count >= 1 ? roundHalfEven(s.seriesAverage) : 0;
    }
    showSeries();
    a.narrator.tell(spokenSeries());
    if (count > 100) {
        a.msg.say(
            QCoreApplication::translate("Scores", "Trop c'est trop !"),
            QCoreApplication::translate("Scores", "La capacité maximale des scores temporaires est de 100 parties"));
        return;
    }
    m.setVisible(recordsPanel::picTemp, true);
}

void RecordsPanel::showSeries()
{
    FormModel &m = a.main;
    const int count = a.s.seriesCount;
    QStringList lines;
    QString average, games;
    if (count > 100) {
        games = QString::number(count); // the count, and no list
    } else if (count >= 1) {
        lines << QCoreApplication::translate("Scores", " n°  Score   Moyenne");
        for (const SeriesRow &row : st.series) {
            lines << (row.number < 10 ? QStringLiteral(" ") : QString()) + QString::number(row.number)
                         + QStringLiteral("  -  ") + QString::number(row.score) + QStringLiteral("  -   ")
                         + row.average;
        }
        average = QString::number(st.seriesAverage);
        games = QString::number(count);
    } else {
        lines << QString() << QString() << QCoreApplication::translate("Scores", " Pour avoir les scores ") << QString()
              << QCoreApplication::translate("Scores", "  de cette série, il ") << QString();
        if (a.s.gameInProgress)
            lines << QCoreApplication::translate("Scores", "  faut terminer cette ") << QString()
                  << QCoreApplication::translate("Scores", "   partie entamée... ");
        else
            lines << QCoreApplication::translate("Scores", "  faut d'abord jouer ! ");
    }
    m(recordsPanel::lisTemp).items = lines;
    // The list says what the box shows beside it.
    m(recordsPanel::lisTemp).spoken =
        count >= 1 && count <= 100 ? QCoreApplication::translate("Scores", "Scores de cette série : moyenne %1, %2")
                                         .arg(average, spokenGames(count))
                                   : QCoreApplication::translate("Scores", "Scores de cette série");
    m.setText(recordsPanel::etiMoy, average);
    m.setText(recordsPanel::etiNbJeux, games);
}

void RecordsPanel::serieMenuCommand()
{
    top10Command();
    seriesCommand();
}

void RecordsPanel::okTempClick()
{
    a.main.setVisible(recordsPanel::picTemp, false);
    a.main.setEnabled(recordsPanel::cmdTemp, true);
}

void RecordsPanel::lisTempClick()
{
    const QString start = a.s.startAverageText;
    if (readNumber(start) == 0.0)
        return;
    const bool wasShown = st.startAverageShown;
    st.startAverage = QCoreApplication::translate("Scores", "Moyenne de départ : ") + start
                      + QCoreApplication::translate("Scores", " points");
    st.startAverageShown = true;
    showStartAverage();
    if (!wasShown)
        a.joueSon(SoundId::Info, false);
}

void RecordsPanel::etiMoyDepartClick()
{
    st.startAverageShown = false;
    showStartAverage();
    a.joueSon(SoundId::Info, false);
}

void RecordsPanel::showStartAverage()
{
    a.main.setText(recordsPanel::etiMoyDepart, st.startAverage);
    a.main.setVisible(recordsPanel::etiMoyDepart, st.startAverageShown);
}

void RecordsPanel::seriesExtremes()
{
    const GameSession &s = a.s;
    if (s.gameInProgress) {
        a.msg.say(QCoreApplication::translate("Scores", "Un peu de patience..."),
                  QCoreApplication::translate(
                      "Scores", "Termine d'abord ta partie en cours avant de connaître tes scores extrêmes."));
        return;
    }
    QString t;
    const int count = s.seriesCount;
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
    FormModel &m = a.main;
    if (st.lastThrowShown) {
        st.lastThrowShown = false;
        top10Command();
        m(recordsPanel::imaLastCoup).tooltip = lastThrowTip();
        a.narrator.tell(spokenTable());
        return;
    }
    a.joueSon(SoundId::Info, false);
    st.lastThrowShown = true;
    m.setVisible(recordsPanel::grpBest, false);
    m.setVisible(recordsPanel::picTemp, false); // the series box would cover die 4 and the dice sum
    a.game.afficheDes();
    for (int i = 0; i < 5; ++i) {
        a.game.dessineDe(i);
        if (a.game.dice().keptAtLastThrow[i])
            a.gameView().showDieKept(i, true);
    }
    hideAverage();
    a.gameView().showThrowButton(false);
    m(recordsPanel::imaLastCoup).tooltip = top10Tip();
    a.gameView().showDiceSum(a.game.dice().diceSum);
    a.narrator.tell(lastThrowReading(a.game.dice())); // D reads it again while it is up
}

void RecordsPanel::hide() { a.main.setVisible(recordsPanel::grpBest, false); }

void RecordsPanel::hideSeries() { a.main.setVisible(recordsPanel::picTemp, false); }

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
    FormModel &m = a.main;
    st.rows = {};
    st.series.clear();
    for (int r = 1; r <= 10; ++r) {
        m.setVisible(place(r), false);
        m.setText(player(r), QString());
        m.setText(score(r), QString());
    }
    m(recordsPanel::lisTemp).items.clear();
}

void RecordsPanel::focusOk() { a.main.setFocus(recordsPanel::cmdOKBest); }
void RecordsPanel::focusNewGameOffer() { a.main.setFocus(recordsPanel::imaUnautre); }

void RecordsPanel::showOffers()
{
    for (const QString &c : {recordsPanel::imaUnautre, recordsPanel::imaLastCoup, recordsPanel::imaTableau})
        a.main.setVisible(c, st.endOfGameOffersShown);
}

void RecordsPanel::showAverage()
{
    a.main.setText(recordsPanel::etiMoyenne, st.averageLine);
    a.main.setVisible(recordsPanel::etiMoyenne, st.averageShown);
}

void RecordsPanel::newGameClick()
{
    a.joueSon(SoundId::Info, false);
    a.game.newGameCommand();
}

} // namespace quinx
