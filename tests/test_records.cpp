// The records panel: the Top 10 after a game, the best and worst tables with their highlight,
// the smiley, the series list, the extremes, the maximum-score breakdown and the last throw.
#include "engine/ui/MainNames.h"
#include "shell/ui/ProgramViews.h"
#include "stats/ui/RecordsNames.h"
#include "support/Fakes.h"

#include "platform/Text.h"
#include "platform/qt/QtPlatform.h"
#include "shell/ui/MainWindow.h"
#include "stats/RecordsPanel.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {

// Foreground value that marks the highlighted row: highlighted() looks for it on both the player
// label and the score label of a row.
constexpr int kBlue = 0x0000FF;
// Ordinary label foreground, used to check that a row holding a real entry is not drawn in the
// colour of the empty-table notice.
constexpr int kText = 0x000000;

// One entry written by writeTable; the score is narrowed to qint16 when it is stored.
struct Row {
    QString name;
    int score;
};

// A table of the panel's state as "name score" lines.
QStringList lines(const QList<TableRow> &table)
{
    // Turns each row into "name score", e.g. {"Bob", 300} becomes "Bob 300", so the panel's own
    // table state can be compared without reading any label.
    QStringList l;
    for (const TableRow &row : table)
        l << QStringLiteral("%1 %2").arg(row.name).arg(row.score);
    return l;
}

// Writes a best (records 1..) or worst (records 11..) table and its row count.
void writeTable(Env &env, bool best, const QList<Row> &rows)
{
    // Row r of the best table goes to record r and row r of the worst table to record 10 + r. For
    // example, the second worst row lands in record 12.
    DataFile &d = env.app->data;
    for (int r = 1; r <= rows.size(); ++r) {
        const Row row = rows.at(r - 1);
        d.update(best ? r : 10 + r, [row](DataRecord &rec) {
            rec.tableName = row.name;
            rec.tableScore = qint16(row.score);
        });
    }
    const int count = int(rows.size());
    // The row count is stored in settingWord of record 2 (best) or 3 (worst). The same records
    // also hold best row 2 and row 3, but in other fields, so neither write overwrites the other.
    d.update(best ? 2 : 3, [count](DataRecord &rec) { rec.settingWord = qint16(count); });
}

// Fills categories 1 to last, one turn each, with the turns of a 276-point game.
void playSheet(Env &env, int last)
{
    // Entry c - 1 holds the five faces for category c. The list has 13 entries, so last must stay
    // between 0 and 13.
    const QList<QList<int>> turns{{1, 1, 1, 2, 4}, {2, 2, 2, 1, 4}, {3, 3, 3, 1, 4}, {4, 4, 4, 1, 2}, {5, 5, 5, 1, 2},
                                  {6, 6, 6, 1, 2}, {6, 6, 6, 5, 5}, {1, 2, 3, 4, 5}, {2, 2, 3, 3, 3}, {4, 4, 4, 4, 1},
                                  {5, 5, 5, 5, 5}, {6, 6, 5, 5, 4}, {1, 1, 2, 2, 3}};
    for (int c = 1; c <= last; ++c) {
        // The faces must be queued before lanceDes, because that throw takes them from the fake
        // generator. Each category is then scored at once, with a single throw per turn.
        env.random.queueFaces(turns[c - 1]);
        env.app->game.lanceDes();
        env.app->game.entreCategorie(Category(c));
    }
}

// Plays one whole ordinary game worth 276 points (one five of a kind, no bonus).
void playGame(Env &env) { playSheet(env, 13); }

// Fixture for the tests: a session already started with the single player "Anne", plus short paths
// to the form model and the records panel.
struct Panel : Env {
    Panel() { startWith({"Anne"}); }
    FormModel &m() { return app->main; }
    RecordsPanel &rp() { return app->records; }
    // Reads the text of the labels name(1) to name(rows). For example,
    // column(recordsPanel::etiPlayer, 3) gives the first three player names shown.
    QStringList column(QString (*name)(int), int rows = 10)
    {
        QStringList l;
        for (int r = 1; r <= rows; ++r)
            l << m().text(name(r));
        return l;
    }
    // Returns the one row whose player and score labels both carry kBlue, or 0 if there is none.
    // It returns -1 as soon as a row has only one of the two blue, and -2 when a second blue row
    // is found.
    int highlighted()
    {
        int found = 0;
        for (int r = 1; r <= 10; ++r) {
            const bool p = m().get(recordsPanel::etiPlayer(r)).fore == kBlue;
            const bool s = m().get(recordsPanel::etiScore(r)).fore == kBlue;
            if (p != s)
                return -1;
            if (p) {
                if (found)
                    return -2;
                found = r;
            }
        }
        return found;
    }
};

} // namespace

// Each private slot is run by QtTest as one test. A slot ending in _data supplies the rows for the
// slot of the same name without it.
class RecordsTest : public QObject {
    Q_OBJECT
private slots:
    void topTenAtTheEndOfAGame();
    void okAfterAGameKeepsTheOffers();
    void okDuringAGameGoesBackToTheDice();
    void highlight_data();
    void highlight();
    void highlightComesFromTheTable();
    void emptyTablesShowTheNotice();
    void worstTableEmptiesTheRowsBeyondItsCount();
    void smileyNeverRepeats();
    void smileyWithTheRealGenerator();
    void seriesList_data();
    void seriesList();
    void seriesLimit_data();
    void seriesLimit();
    void emptySeries_data();
    void emptySeries();
    void extremes_data();
    void extremes();
    void maxiScoreBreakdown();
    void startingAverage();
    void lastThrowViewAndBack();
    void newGameFromTheLittleDie();
    void changeOfPlayer_data();
    void changeOfPlayer();
    void panelWidgets();
};

void RecordsTest::topTenAtTheEndOfAGame()
{
    // The 276-point game falls between Bob's 300 and Chloé's 200 in the best table. In the worst
    // table, kept in ascending order, it falls between 200 and 300, so both tables expect it on
    // row 2.
    Panel env;
    writeTable(env, true, {{"Bob", 300}, {"Chloé", 200}});
    writeTable(env, false, {{"Chloé", 200}, {"Bob", 300}});
    // Emptied so that the sound check at the end covers only what the game's end played.
    env.sound.calls.clear();
    playGame(env);
    FormModel &m = env.m();
    QCOMPARE(m.text(frmMain::etiScore0), QStringLiteral("276"));
    QVERIFY(m.isVisible(recordsPanel::grpBest));
    QCOMPARE(m.text(recordsPanel::grpBest), QStringLiteral("Les 10 meilleurs scores"));
    QCOMPARE(m.get(recordsPanel::grpBest).back, 0xFFE0C0);
    QCOMPARE(env.column(recordsPanel::etiPlayer, 3), QStringList({"Bob", "Anne", "Chloé"}));
    QCOMPARE(env.column(recordsPanel::etiScore, 3), QStringList({"300", "276", "200"}));
    // Place labels are shown only up to the table's row count: with three rows, place 3 is visible
    // and place 4 is not.
    QVERIFY(m.isVisible(recordsPanel::etiPlace(3)) && !m.isVisible(recordsPanel::etiPlace(4)));
    QCOMPARE(env.highlighted(), 2);
    QCOMPARE(lines(env.rp().state().best), QStringList({"Bob 300", "Anne 276", "Chloé 200"}));
    QVERIFY(env.rp().state().bestTableShown);
    QCOMPARE(env.rp().state().highlightedRow, 2);
    for (const QString &c : {recordsPanel::imaUnautre, recordsPanel::imaLastCoup, recordsPanel::imaTableau,
                             recordsPanel::etiMoyenne, frmMain::mnuNew2})
        QVERIFY2(m.isVisible(c), qPrintable(c));
    QVERIFY(m.isEnabled(frmMain::mnuNew));
    // One game of 276 points gives an average of 276 / 1, written with two decimals and a dot.
    QCOMPARE(m.text(recordsPanel::etiMoyenne), QStringLiteral("Ta moyenne exacte : 276.00    "));
    QVERIFY(env.rp().state().endOfGameOffersShown);
    QVERIFY(env.rp().state().averageShown);
    QCOMPARE(env.rp().state().averageLine, QStringLiteral("Ta moyenne exacte : 276.00    "));
    // While the panel is up, the dice, the throw button and the series box stay hidden.
    for (const QString &c : {frmMain::FormeDe(0), frmMain::FormeDe(4), frmMain::etiTotalDes, frmMain::etiPointsde,
                             frmMain::cmdLancer, recordsPanel::picTemp})
        QVERIFY2(!m.isVisible(c), qPrintable(c));
    QVERIFY(!m.isEnabled(frmMain::grp6) && !m.isEnabled(frmMain::grp7));
    QVERIFY(m.isEnabled(recordsPanel::cmdTemp));
    QCOMPARE(m.focus(), recordsPanel::cmdOKBest);
    QVERIFY(env.app->s.recordsPanelShown);
    QVERIFY(!env.app->s.gameAreaShown);
    QVERIFY(env.sound.files().contains(QStringLiteral("PHOTO.WAV")));

    // The game entered the worst table too: highlighted there, after the click on the smiley.
    env.sound.calls.clear();
    // The smiley switches between the two tables; here it goes from best to worst and plays
    // INFO.WAV.
    env.rp().imaPireClick();
    QCOMPARE(env.sound.files(), QStringList({"INFO.WAV"}));
    QCOMPARE(m.text(recordsPanel::grpBest), QStringLiteral("Les 10 pires scores..."));
    QCOMPARE(m.get(recordsPanel::grpBest).back, 0xFF8080);
    QCOMPARE(env.column(recordsPanel::etiPlayer, 3), QStringList({"Chloé", "Anne", "Bob"}));
    QCOMPARE(env.highlighted(), 2);
    QCOMPARE(lines(env.rp().state().worst), QStringList({"Chloé 200", "Anne 276", "Bob 300"}));
    QVERIFY(!env.rp().state().bestTableShown);
    QCOMPARE(env.rp().state().highlightedRow, 2);
}

void RecordsTest::okAfterAGameKeepsTheOffers()
{
    Panel env;
    playGame(env);
    FormModel &m = env.m();
    // With empty tables, the game is the only entry and takes row 1.
    QCOMPARE(env.highlighted(), 1);
    // Cleared first, so the check after the click shows that okBestClick itself sets the flag
    // again.
    env.app->s.enteredBestTable = false;
    env.rp().okBestClick();
    QVERIFY(env.app->s.enteredBestTable);
    QVERIFY(!env.app->s.recordsPanelShown);
    QVERIFY(!m.isVisible(recordsPanel::grpBest) && !m.isVisible(recordsPanel::picTemp));
    QCOMPARE(env.highlighted(), 0);
    // After OK, the end-of-game offers and the average stay on screen, and the throw button stays
    // hidden because the game is over.
    QVERIFY(m.isVisible(recordsPanel::imaUnautre) && m.isVisible(recordsPanel::etiMoyenne));
    QVERIFY(!m.isVisible(frmMain::cmdLancer));
    // Opened again, the Top 10 highlights the game just played.
    env.rp().top10Command();
    // The highlight comes back because enteredBestTable was left true.
    QCOMPARE(env.highlighted(), 1);
}

void RecordsTest::okDuringAGameGoesBackToTheDice()
{
    // With a game still running, the panel opens without the end-of-game offers. OK must then
    // bring back the dice, the sums and the throw button, and put focus on the throw button.
    Panel env;
    env.playTurn({1, 1, 1, 2, 4}, Category::Un); // between two turns of a game under way
    env.rp().top10Command();
    FormModel &m = env.m();
    QVERIFY(!m.isVisible(recordsPanel::imaUnautre));
    QVERIFY(m.isVisible(recordsPanel::etiMoyenne));
    QVERIFY(!m.isVisible(frmMain::cmdLancer));
    QVERIFY(!env.rp().state().endOfGameOffersShown);
    env.rp().okBestClick();
    QVERIFY(!env.rp().state().averageShown);
    for (const QString &c :
         {frmMain::FormeDe(0), frmMain::FormeDe(4), frmMain::etiTotalDes, frmMain::etiPointsde, frmMain::cmdLancer})
        QVERIFY2(m.isVisible(c), qPrintable(c));
    for (const QString &c : {recordsPanel::etiMoyenne, recordsPanel::imaUnautre, recordsPanel::imaLastCoup,
                             recordsPanel::imaTableau, recordsPanel::grpBest})
        QVERIFY2(!m.isVisible(c), qPrintable(c));
    QCOMPARE(m.focus(), frmMain::cmdLancer);
}

void RecordsTest::highlight_data()
{
    // Both tables get the same rows, so each data row expects the same highlighted row in the best
    // table and in the worst table.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("entered");
    QTest::addColumn<int>("row"); // 0: none
    const QStringList names{"Bob", "Anne", "Anne", "Chloé"};
    const QList<int> scores{300, 250, 250, 200};
    // Anne with 250 appears on rows 2 and 3; only the upper of the two is highlighted.
    QTest::newRow("upper of two equal rows") << names << scores << "Anne" << 250 << true << 2;
    QTest::newRow("not entered") << names << scores << "Anne" << 250 << false << 0;
    // Matching the name is case-sensitive: "anne" does not match the stored "Anne", so no row is
    // highlighted.
    QTest::newRow("case counts") << names << scores << "anne" << 250 << true << 0;
    QTest::newRow("other score") << names << scores << "Anne" << 251 << true << 0;
    QTest::newRow("last row") << names << scores << "Chloé" << 200 << true << 4;
}

void RecordsTest::highlight()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, scores);
    QFETCH(QString, current);
    QFETCH(int, total);
    QFETCH(bool, entered);
    QFETCH(int, row);
    Panel env;
    QList<Row> rows;
    for (int i = 0; i < names.size(); ++i)
        rows.append({names.at(i), scores.at(i)});
    writeTable(env, true, rows);
    writeTable(env, false, rows);
    env.app->s.currentPlayerName = current;
    // A full sheet of 13 categories whose total is the score the game is matched against.
    env.setSheet(sheetOf(13, total));
    // These flags decide whether the game's own row is searched for at all; when they are false,
    // row stays 0 even though a matching entry exists.
    env.app->s.enteredBestTable = entered;
    env.app->s.enteredWorstTable = entered;
    env.rp().top10Command();
    QCOMPARE(env.highlighted(), row);
    QCOMPARE(env.rp().state().highlightedRow, row);
    // After switching to the worst table, the same row is expected again, since its rows are
    // identical to the best table's.
    env.rp().imaPireClick();
    QCOMPARE(env.highlighted(), row);
    QCOMPARE(env.rp().state().highlightedRow, row);
}

// The row of the game is found in the rows the panel filled, whatever a label says.
void RecordsTest::highlightComesFromTheTable()
{
    Panel env;
    writeTable(env, true, {{"Bob", 300}, {"Anne", 250}});
    env.app->s.currentPlayerName = QStringLiteral("Anne");
    // 260 is not in the table, so nothing is highlighted at first.
    env.setSheet(sheetOf(13, 260));
    env.app->s.enteredBestTable = true;
    env.rp().top10Command();
    QCOMPARE(env.highlighted(), 0);
    // Row 6 is given by hand a name and score that would match the game.
    env.m().setText(recordsPanel::etiPlayer(6), QStringLiteral("Anne"));
    env.m().setText(recordsPanel::etiScore(6), QStringLiteral("260"));
    env.rp().afficheBest(); // rows 1 and 2 filled again, row 6 left as it was
    // The highlight stays 0 because afficheBest searches only the rows it filled from the data,
    // not the label texts.
    QCOMPARE(env.rp().state().highlightedRow, 0);
    QCOMPARE(env.highlighted(), 0);
}

void RecordsTest::emptyTablesShowTheNotice()
{
    Panel env;
    FormModel &m = env.m();
    env.rp().top10Command();
    // An empty table shows no place numbers.
    for (int r = 1; r <= 10; ++r)
        QVERIFY(!m.isVisible(recordsPanel::etiPlace(r)));
    QCOMPARE(m.text(recordsPanel::etiPlayer(4)), QStringLiteral("Pas de score    "));
    QCOMPARE(m.text(recordsPanel::etiPlayer(5)), QStringLiteral("enregistré !    "));
    // The notice is drawn in its own colour on rows 4 and 5, and noticeAligned records that it is
    // aligned as a notice.
    QCOMPARE(m.get(recordsPanel::etiPlayer(4)).fore, 0x80FFFF);
    QCOMPARE(m.get(recordsPanel::etiPlayer(5)).fore, 0x80FFFF);
    QVERIFY(env.rp().state().noticeAligned);
    // The worst table empties every row; back on the best table the notice does not come back.
    env.rp().imaPireClick();
    // The worst table empties all ten player labels. The second click below returns to the best
    // table, which stays blank instead of showing the notice again.
    QCOMPARE(env.column(recordsPanel::etiPlayer), QStringList(10, QString()));
    env.rp().imaPireClick();
    QCOMPARE(m.text(recordsPanel::grpBest), QStringLiteral("Les 10 meilleurs scores"));
    QCOMPARE(env.column(recordsPanel::etiPlayer), QStringList(10, QString()));
    // The next Top 10 shows it again.
    env.rp().top10Command();
    QCOMPARE(m.text(recordsPanel::etiPlayer(4)), QStringLiteral("Pas de score    "));
}

void RecordsTest::worstTableEmptiesTheRowsBeyondItsCount()
{
    Panel env;
    // Four best rows mean no notice: noticeAligned is false and row 4 keeps the ordinary text
    // colour.
    writeTable(env, true, {{"A", 9}, {"B", 8}, {"C", 7}, {"D", 6}});
    writeTable(env, false, {{"D", 6}, {"C", 7}});
    FormModel &m = env.m();
    env.rp().top10Command();
    QVERIFY(!env.rp().state().noticeAligned);
    QCOMPARE(m.get(recordsPanel::etiPlayer(4)).fore, kText);
    env.rp().imaPireClick();
    // The worst table has only two rows, so rows 3 and 4 are blanked and place labels stop at 2.
    QCOMPARE(env.column(recordsPanel::etiPlayer, 4), QStringList({"D", "C", "", ""}));
    QCOMPARE(env.column(recordsPanel::etiScore, 4), QStringList({"6", "7", "", ""}));
    QVERIFY(m.isVisible(recordsPanel::etiPlace(2)) && !m.isVisible(recordsPanel::etiPlace(3)));
}

void RecordsTest::smileyNeverRepeats()
{
    Panel env;
    RecordsPanel &rp = env.rp();
    FormModel &m = env.m();
    QCOMPARE(rp.state().lastSmiley, 0);
    // Kept so the check below can show that one call to getSmiley seeds the generator exactly
    // once.
    const int seeds = env.random.seeds;
    // Draws of the picture shown last are thrown away.
    env.random.values = {0.0, 0.01, 20.5 / 41};
    rp.getSmiley();
    QCOMPARE(rp.state().lastSmiley, 20);
    QCOMPARE(m.get(recordsPanel::imaPire).picture, QStringLiteral(":/pictures/smiley20.svg"));
    QCOMPARE(env.random.seeds, seeds + 1);
    // 20.2/41 gives 20 again, which is discarded; 40.9/41 gives 40.
    env.random.values = {20.2 / 41, 40.9 / 41};
    rp.getSmiley();
    QCOMPARE(rp.state().lastSmiley, 40);
    QCOMPARE(m.get(recordsPanel::imaPire).picture, QStringLiteral(":/pictures/smiley40.svg"));
    // A generator that keeps giving the same value does not hang the window.
    env.random.values.clear(); // the fake then always answers 0.5, picture 20
    // 0.5 × 41 = 20.5 gives 20, which differs from 40 and is accepted.
    rp.getSmiley();
    QCOMPARE(rp.state().lastSmiley, 20);
    // Now every draw gives 20, the current picture. The call must still return, showing some other
    // picture.
    rp.getSmiley();
    QVERIFY(rp.state().lastSmiley != 20);
}

void RecordsTest::smileyWithTheRealGenerator()
{
    Panel env;
    // A separate App is built on the real Qt generator while keeping the fake sound and message
    // services from env.
    QtRandom real;
    Platform p = env.services();
    p.random = &real;
    App withReal(p, programViews());
    RecordsPanel &rp = withReal.records;
    QSet<int> seen;
    int last = rp.state().lastSmiley;
    // Over 400 calls, each picture must differ from the one before and stay within the range 0 to
    // SmileyCount - 1. More than 30 distinct pictures must show up overall.
    for (int i = 0; i < 400; ++i) {
        rp.getSmiley();
        QVERIFY(rp.state().lastSmiley != last);
        QVERIFY(rp.state().lastSmiley >= 0 && rp.state().lastSmiley < RecordsPanel::SmileyCount);
        last = rp.state().lastSmiley;
        seen.insert(last);
    }
    QVERIFY(seen.size() > 30);
}

void RecordsTest::seriesList_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("header") << 3 << 0 << QStringLiteral(" n°  Score   Moyenne");
    QTest::newRow("game 1") << 3 << 1 << QStringLiteral(" 1  -  101  -   101,00");
    QTest::newRow("game 9") << 12 << 9 << QStringLiteral(" 9  -  109  -   105,00");
    // From game 10 onward the game number fills the two leading characters that single-digit
    // numbers pad with a space.
    QTest::newRow("game 10") << 12 << 10 << QStringLiteral("10  -  110  -   105,50");
    QTest::newRow("game 12") << 12 << 12 << QStringLiteral("12  -  112  -   106,50");
}

void RecordsTest::seriesList()
{
    QFETCH(int, count);
    QFETCH(int, line);
    QFETCH(QString, text);
    Panel env;
    GameSession &s = env.app->s;
    // Builds a series the same way a session would: each game's score, a running total, and the
    // average up to that game with a comma as decimal mark.
    for (int i = 1; i <= count; ++i) {
        s.seriesScores.append(100 + i);
        s.seriesTotal += 100 + i;
        s.seriesAverages.append(formatAverage(s.seriesTotal, i, QChar(',')));
    }
    s.seriesCount = count;
    // Halves round to even: 306 / 3 = 102 exactly, while 1278 / 12 = 106.5 becomes 106.
    s.seriesAverage = double(roundHalfEven(double(s.seriesTotal) / count));
    // The Top 10 is opened first so that the series box opens over the panel. The sound log is
    // cleared next so that only the series command's sound is checked.
    env.rp().top10Command();
    env.sound.calls.clear();
    env.rp().seriesCommand();
    FormModel &m = env.m();
    QCOMPARE(env.sound.files(), QStringList({"PHOTO.WAV"}));
    // One extra item for the header line.
    QCOMPARE(m.get(recordsPanel::lisTemp).items.size(), count + 1);
    QCOMPARE(m.get(recordsPanel::lisTemp).items.at(line), text);
    QCOMPARE(m.text(recordsPanel::etiNbJeux), QString::number(count));
    QCOMPARE(m.text(recordsPanel::etiMoy), QString::number(count == 3 ? 102 : 106)); // 102 and 106.5 -> 106
    const RecordsState &st = env.rp().state();
    QCOMPARE(st.series.size(), count);
    QCOMPARE(st.series.constLast().number, count);
    QCOMPARE(st.series.constLast().score, 100 + count);
    QCOMPARE(st.series.constLast().average, s.seriesAverages.constLast());
    QCOMPARE(st.seriesAverage, count == 3 ? 102 : 106);
    QVERIFY(m.isVisible(recordsPanel::picTemp));
    // While the series box is open, the series button is disabled and focus stays on the table's
    // OK button; okTempClick closes the box and enables the button again.
    QVERIFY(!m.isEnabled(recordsPanel::cmdTemp));
    QCOMPARE(m.focus(), recordsPanel::cmdOKBest);
    env.rp().okTempClick();
    QVERIFY(!m.isVisible(recordsPanel::picTemp));
    QVERIFY(m.isEnabled(recordsPanel::cmdTemp));
}

void RecordsTest::seriesLimit_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("listed");
    // 100 games is the most the list holds. The 100th line has a three-character number and
    // therefore no leading space.
    QTest::newRow("100 games") << 100 << true;
    QTest::newRow("101 games") << 101 << false;
}

void RecordsTest::seriesLimit()
{
    QFETCH(int, count);
    QFETCH(bool, listed);
    Panel env;
    GameSession &s = env.app->s;
    for (int i = 1; i <= count; ++i) {
        s.seriesScores.append(150);
        s.seriesAverages.append(QStringLiteral("150,00"));
    }
    s.seriesCount = count;
    s.seriesTotal = 150 * count;
    s.seriesAverage = 150;
    env.rp().serieMenuCommand();
    FormModel &m = env.m();
    // Whether the box opens depends on the count, but the series button is disabled and the game
    // count is shown in both cases.
    QCOMPARE(m.isVisible(recordsPanel::picTemp), listed);
    QVERIFY(!m.isEnabled(recordsPanel::cmdTemp));
    QCOMPARE(m.text(recordsPanel::etiNbJeux), QString::number(count));
    if (listed) {
        QVERIFY(env.msg.boxes.isEmpty());
        QCOMPARE(m.get(recordsPanel::lisTemp).items.size(), 101);
        QCOMPARE(m.get(recordsPanel::lisTemp).items.last(), QStringLiteral("100  -  150  -   150,00"));
    } else {
        // Past the limit, a single box without a question is shown, and the list, the series state
        // and the average stay empty.
        QCOMPARE(env.msg.boxes.size(), 1);
        QCOMPARE(env.msg.boxes.first().title, QStringLiteral("Trop c'est trop !"));
        QCOMPARE(env.msg.boxes.first().text,
                 QStringLiteral("La capacité maximale des scores temporaires est de 100 parties"));
        QVERIFY(!env.msg.boxes.first().question);
        QVERIFY(m.get(recordsPanel::lisTemp).items.isEmpty());
        QVERIFY(env.rp().state().series.isEmpty());
        QVERIFY(m.text(recordsPanel::etiMoy).isEmpty());
        // Only the Top 10 gives the button back.
        env.rp().top10Command();
        QVERIFY(m.isEnabled(recordsPanel::cmdTemp));
    }
}

void RecordsTest::emptySeries_data()
{
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<QStringList>("lines");
    // With no games played, the list shows a message spread over several lines, some of them
    // blank. A game under way changes the ending of the message.
    const QStringList head{"", "", " Pour avoir les scores ", "", "  de cette série, il ", ""};
    QTest::newRow("game under way") << true
                                    << (head + QStringList{"  faut terminer cette ", "", "   partie entamée... "});
    QTest::newRow("no game") << false << (head + QStringList{"  faut d'abord jouer ! "});
}

void RecordsTest::emptySeries()
{
    QFETCH(bool, inProgress);
    QFETCH(QStringList, lines);
    Panel env;
    env.app->s.gameInProgress = inProgress;
    env.rp().serieMenuCommand();
    QCOMPARE(env.m().get(recordsPanel::lisTemp).items, lines);
    // Neither the average nor the game count is filled in for an empty series, yet the box is
    // still shown.
    QVERIFY(env.m().text(recordsPanel::etiMoy).isEmpty());
    QVERIFY(env.m().text(recordsPanel::etiNbJeux).isEmpty());
    QVERIFY(env.m().isVisible(recordsPanel::picTemp));
}

void RecordsTest::extremes_data()
{
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<int>("quinx");
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("total");     // score on the sheet
    QTest::addColumn<QString>("title"); // empty: no box
    QTest::addColumn<QString>("text");
    // CRLF ends every line. The extremes section uses 27 dashes and the quinx section 31.
    const QString dashes27(27, '-'), dashes31(31, '-');
    auto extremes = [&](int max, int min) {
        return QStringLiteral("Scores extrêmes : ") + CRLF + dashes27 + CRLF + QStringLiteral(" Maxi : ")
               + QString::number(max) + QStringLiteral(" points") + CRLF + QStringLiteral(" Mini : ")
               + QString::number(min) + QStringLiteral(" points") + CRLF + CRLF + CRLF;
    };
    auto quinx = [&](const QString &tail) {
        return QStringLiteral("Nombre de Quinx : ") + CRLF + dashes31 + CRLF + tail;
    };
    const QString series = QStringLiteral(" Cette série :");
    const QList<int> eight{200, 150, 300, 180, 220, 210, 190, 205};
    // 1 in 8 games is 12.5%, shown as 12, and 3 in 8 is 37.5%, shown as 38; both halves go to the
    // even neighbour.
    QTest::newRow("1 in 8 games") << eight << 1 << false << 13 << 205 << series
                                  << extremes(300, 150) + quinx(QStringLiteral("1 quinx en 8 parties (12%)"));
    QTest::newRow("3 in 8 games") << eight << 3 << false << 13 << 205 << series
                                  << extremes(300, 150) + quinx(QStringLiteral("3 quinx en 8 parties (38%)"));
    QTest::newRow("sheet score counts") << QList<int>{200, 250} << 0 << false << 13 << 250 << series
                                        << extremes(250, 200) + quinx(QStringLiteral("0 quinx en 2 parties (0%)"));
    // With a single game, only the quinx section appears, and "partie" stays singular; the same
    // holds with no game at all, where the percentage is 0.
    QTest::newRow("one game") << QList<int>{240} << 1 << false << 13 << 240 << series
                              << quinx(QStringLiteral("1 quinx en 1 partie (100%)"));
    QTest::newRow("no game") << QList<int>{} << 0 << false << 0 << 0 << series
                             << quinx(QStringLiteral("0 quinx en 0 partie (0%)"));
    // A series with scores but a sheet with no category filled gives no box at all.
    QTest::newRow("new sheet not played") << eight << 1 << false << 0 << 0 << QString() << QString();
    // A game in progress (4 categories filled) gives a refusal box instead of the figures.
    QTest::newRow("game under way") << eight << 1 << true << 4 << 60 << QStringLiteral("Un peu de patience...")
                                    << QStringLiteral("Termine d'abord ta partie en cours avant de connaître tes "
                                                      "scores extrêmes.");
}

void RecordsTest::extremes()
{
    QFETCH(QList<int>, scores);
    QFETCH(int, quinx);
    QFETCH(bool, inProgress);
    QFETCH(int, filled);
    QFETCH(int, total);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Panel env;
    GameSession &s = env.app->s;
    s.seriesScores = scores;
    s.seriesCount = int(scores.size());
    s.seriesQuinxCount = quinx;
    s.gameInProgress = inProgress;
    // filled categories and their total make up the sheet the panel reads.
    env.setSheet(sheetOf(filled, total));
    env.rp().seriesExtremes();
    // An empty title in the data means no box may appear.
    if (title.isEmpty()) {
        QVERIFY(env.msg.boxes.isEmpty());
        return;
    }
    QCOMPARE(env.msg.boxes.size(), 1);
    QCOMPARE(env.msg.boxes.first().title, title);
    QCOMPARE(env.msg.boxes.first().text, text);
    QCOMPARE(env.msg.boxes.first().icon, BoxIcon::None);
    QVERIFY(!env.msg.boxes.first().question);
}

void RecordsTest::maxiScoreBreakdown()
{
    Panel env;
    env.rp().maxiScoreBreakdown();
    QCOMPARE(env.msg.boxes.size(), 1);
    const Box &b = env.msg.boxes.first();
    QCOMPARE(b.title, QStringLiteral("Décomposition du score maximum"));
    QVERIFY(b.text.endsWith(CRLF));
    // Each of the 16 lines ends with CRLF, so splitting leaves an empty 17th element after the
    // last break.
    const QStringList lines = b.text.split(CRLF);
    QCOMPARE(lines.size(), 17); // sixteen lines, each ended by a line break
    QCOMPARE(lines.at(0), QStringLiteral("5 fois le 1 ----------- 5"));
    QCOMPARE(lines.at(7), QStringLiteral("5 fois 6 au Brelan   30"));
    QCOMPARE(lines.at(13), QStringLiteral("Mini ---------------   29"));
    QCOMPARE(lines.at(14), QString(15, '='));
    QCOMPARE(lines.at(15), QStringLiteral("Total --------------  384"));
}

void RecordsTest::startingAverage()
{
    Panel env;
    FormModel &m = env.m();
    // Every way of writing zero, and the empty text, keeps the starting average hidden and plays
    // no sound.
    for (const char *zero : {"0,00", "0.00", "0", ""}) {
        env.app->s.startAverageText = QString::fromUtf8(zero);
        env.rp().lisTempClick();
        QVERIFY2(!m.isVisible(recordsPanel::etiMoyDepart), zero);
    }
    QVERIFY(env.sound.files().isEmpty());
    env.app->s.startAverageText = QStringLiteral("187,25");
    env.rp().lisTempClick();
    QVERIFY(m.isVisible(recordsPanel::etiMoyDepart));
    QCOMPARE(m.text(recordsPanel::etiMoyDepart), QStringLiteral("Moyenne de départ : 187,25 points"));
    QVERIFY(env.rp().state().startAverageShown);
    // The label is hidden by hand. The next click goes by startAverageShown, so it shows the label
    // again but plays no second sound.
    m.setVisible(recordsPanel::etiMoyDepart, false); // what the window shows decides nothing
    env.rp().lisTempClick();                         // already shown: no sound
    QCOMPARE(env.sound.files(), QStringList({"INFO.WAV"}));
    QVERIFY(m.isVisible(recordsPanel::etiMoyDepart));
    // Clicking the label itself hides it, clears the flag and plays INFO.WAV.
    env.rp().etiMoyDepartClick();
    QVERIFY(!m.isVisible(recordsPanel::etiMoyDepart));
    QVERIFY(!env.rp().state().startAverageShown);
    QCOMPARE(env.sound.files(), QStringList({"INFO.WAV", "INFO.WAV"}));
}

void RecordsTest::lastThrowViewAndBack()
{
    Panel env;
    // Twelve categories are filled, so the last one, Mini, ends the game below.
    playSheet(env, 12);
    // The last throw: two throws, the two 1s kept from the first.
    env.throwDice({1, 1, 6, 6, 6});
    env.app->game.basculeDe(0);
    env.app->game.basculeDe(1);
    env.throwDice({2, 2, 3});
    env.app->game.entreCategorie(Category::Mini);
    FormModel &m = env.m();
    QVERIFY(m.isVisible(recordsPanel::grpBest));
    env.rp().seriesCommand(); // the series box is open below the table

    env.sound.calls.clear();
    // The first click swaps the table for the last throw as it stood, without the throw button or
    // the average.
    env.rp().lastThrowClick();
    QCOMPARE(env.sound.files(), QStringList({"INFO.WAV"}));
    QVERIFY(!m.isVisible(recordsPanel::picTemp)); // it would cover die 4 and the dice sum
    QVERIFY(env.rp().state().lastThrowShown);
    QVERIFY(!m.isVisible(recordsPanel::grpBest));
    QVERIFY(m.isVisible(frmMain::FormeDe(0)) && m.isVisible(frmMain::etiPointsde) && m.isVisible(frmMain::etiTotalDes));
    QVERIFY(!m.isVisible(frmMain::cmdLancer));
    QVERIFY(!m.isVisible(recordsPanel::etiMoyenne));
    QCOMPARE(m.text(frmMain::etiPointsde), QStringLiteral("9"));
    const QList<int> backs{m.get(frmMain::FormeDe(0)).back, m.get(frmMain::FormeDe(1)).back,
                           m.get(frmMain::FormeDe(2)).back, m.get(frmMain::FormeDe(3)).back,
                           m.get(frmMain::FormeDe(4)).back};
    // Held dice keep the first background, while the three dice thrown again show the other.
    QCOMPARE(backs, QList<int>({0x00C0C0, 0x00C0C0, 0x80FFFF, 0x80FFFF, 0x80FFFF}));
    QVERIFY(m.isVisible(frmMain::Rond(5, 0))); // a one on the first die
    // While the throw is shown, the icon's tooltip offers the way back to the table; the second
    // click swaps both back and plays PHOTO.WAV.
    QCOMPARE(m.get(recordsPanel::imaLastCoup).tooltip, QStringLiteral(" Voir les 10 meilleurs scores "));

    env.sound.calls.clear();
    env.rp().lastThrowClick();
    QCOMPARE(env.sound.files(), QStringList({"PHOTO.WAV"}));
    QVERIFY(!env.rp().state().lastThrowShown);
    QVERIFY(m.isVisible(recordsPanel::grpBest));
    QVERIFY(!m.isVisible(frmMain::FormeDe(0)));
    QVERIFY(!m.isVisible(frmMain::Rond(5, 0)));
    QCOMPARE(m.get(recordsPanel::imaLastCoup).tooltip, QStringLiteral(" Voir le dernier lancer de dés "));
}

void RecordsTest::newGameFromTheLittleDie()
{
    Panel env;
    playGame(env);
    env.sound.calls.clear();
    // After a finished game, the little die starts a new one: the panel and the offers close, the
    // score returns to 0, and the throw button comes back.
    env.rp().newGameClick();
    FormModel &m = env.m();
    QCOMPARE(env.sound.files().value(0), QStringLiteral("INFO.WAV"));
    QVERIFY(!m.isVisible(recordsPanel::grpBest));
    QVERIFY(!m.isVisible(recordsPanel::imaUnautre));
    QVERIFY(m.isVisible(frmMain::cmdLancer));
    QVERIFY(!env.app->s.recordsPanelShown);
    QCOMPARE(m.text(frmMain::etiScore0), QStringLiteral("0"));
    QVERIFY(!env.rp().state().endOfGameOffersShown);
    QVERIFY(!env.rp().state().averageShown);
}

void RecordsTest::changeOfPlayer_data()
{
    QTest::addColumn<bool>("gameOver");
    QTest::newRow("after a game") << true;
    QTest::newRow("during a game") << false;
}

// "Changement de joueur" closes what the end of a game left on the panel, and only that.
void RecordsTest::changeOfPlayer()
{
    QFETCH(bool, gameOver);
    // Two players, so changing player has someone to switch to.
    Env env;
    env.startWith({"Anne", "Bob"});
    if (gameOver) {
        playGame(env);
    } else {
        env.playTurn({1, 1, 1, 2, 4}, Category::Un);
        // During a game the panel has to be opened by hand. After a finished game it is already
        // open with the end-of-game offers.
        env.app->records.top10Command();
    }
    env.app->records.seriesCommand();
    FormModel &m = env.app->main;
    QVERIFY(m.isVisible(recordsPanel::picTemp) && m.isVisible(recordsPanel::etiMoyenne));
    QCOMPARE(env.app->records.state().endOfGameOffersShown, gameOver);

    // After a finished game, the change closes the panel and the series box. During a game both
    // stay open, while the average and the last-throw icon are hidden in either case.
    env.app->players.changeCommand();
    QCOMPARE(env.app->s.recordsPanelShown, !gameOver);
    QCOMPARE(m.isVisible(recordsPanel::picTemp), !gameOver);
    QVERIFY(!m.isVisible(recordsPanel::etiMoyenne) && !m.isVisible(recordsPanel::imaLastCoup));
    QVERIFY(!env.app->records.state().endOfGameOffersShown);
    QVERIFY(!env.app->records.state().averageShown);
}

void RecordsTest::panelWidgets()
{
    Panel env;
    // A real window is built on the same model, so widget state can be checked against it.
    MainWindow w(*env.app);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget *c = w.client();
    auto *grp = c->findChild<QGroupBox *>(recordsPanel::grpBest);
    QVERIFY(grp);
    QVERIFY(!grp->isVisible());
    // The table group starts hidden at its fixed place in the client area.
    QCOMPARE(grp->geometry(), QRect(144, 16, 353, 401));
    auto *tip = c->findChild<QLabel *>(recordsPanel::imaTableau);
    QVERIFY(tip && !tip->isVisible());
    QCOMPARE(tip->toolTip(), QStringLiteral(" Classement général "));

    // The maximum-score label answers clicks.
    auto *maxi = c->findChild<QLabel *>(frmMain::etiMaxiScore);
    QVERIFY(maxi);
    QTest::mouseClick(maxi, Qt::LeftButton);
    QCOMPARE(env.msg.titles(), QStringList({"Décomposition du score maximum"}));

    // F11 opens the empty tables with the notice right-aligned.
    w.action(frmMain::mnuBest)->trigger();
    // Lets pending events be handled before the widgets are checked; the same is done after each
    // action or click below.
    QCoreApplication::processEvents();
    QVERIFY(grp->isVisible());
    auto *row4 = grp->findChild<QLabel *>(recordsPanel::etiPlayer(4));
    QCOMPARE(row4->text(), QStringLiteral("Pas de score    "));
    // Only the empty-table notice is right-aligned, which matches noticeAligned in the model
    // tests.
    QVERIFY(row4->alignment() & Qt::AlignRight);
    QCOMPARE(QApplication::focusWidget(), grp->findChild<QPushButton *>(recordsPanel::cmdOKBest));

    // A click on the smiley shows the worst table.
    QTest::mouseClick(grp->findChild<QLabel *>(recordsPanel::imaPire), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(grp->title(), QStringLiteral("Les 10 pires scores..."));
    // A screen reader hears the smiley as a named button and presses it as a click does.
    QAccessibleInterface *smiley =
        QAccessible::queryAccessibleInterface(grp->findChild<QLabel *>(recordsPanel::imaPire));
    QCOMPARE(smiley->role(), QAccessible::Button);
    QCOMPARE(smiley->text(QAccessible::Name), QStringLiteral("Changer de tableau : meilleurs ou pires scores"));
    // The accessible press action must do what a mouse click does, bringing the best table back.
    smiley->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(grp->title(), QStringLiteral("Les 10 meilleurs scores"));

    // F6: the series box with its list.
    env.app->s.gameInProgress = false;
    w.action(frmMain::mnuSerie)->trigger();
    QCoreApplication::processEvents();
    auto *list = c->findChild<QListWidget *>(recordsPanel::lisTemp);
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->count(), 7);
    QCOMPARE(list->item(6)->text(), QStringLiteral("  faut d'abord jouer ! "));
    QTest::mouseClick(c->findChild<QPushButton *>(recordsPanel::cmdOKTemp), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!list->isVisible());
    QTest::mouseClick(grp->findChild<QPushButton *>(recordsPanel::cmdOKBest), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!grp->isVisible());
}

// Builds the test program's main, which runs every private slot of RecordsTest. The moc output is
// included because the Q_OBJECT class is declared in this file.
QTEST_MAIN(RecordsTest)
#include "test_records.moc"
