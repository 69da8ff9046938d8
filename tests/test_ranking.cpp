// The general ranking: order of the players, rounding of the averages, the totals row, the
// colours and the blinking leader, the exact average and the five-of-a-kind percentages.
#include "engine/ui/MainNames.h"
#include "stats/ui/RecordsNames.h"
#include "stats/ui/TableauNames.h"
#include "support/Fakes.h"

#include "platform/Text.h"
#include "shell/ui/MainWindow.h"
#include "stats/Ranking.h"
#include "stats/ui/RankingWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {

// Foreground colours as the model reports them, compared as plain ints: kBlue marks a holder of
// the roster's best game and the crowned leader, kRed a holder of the roster's worst game, and
// kText any cell with neither.
constexpr int kBlue = 0x0000FF;
constexpr int kRed = 0xFF0000;
constexpr int kText = 0x000000;

// One roster entry; its average is points over games, for example Anne's 2451 / 12 = 204.25. quinx
// defaults to 0, so cases that do not test the five-of-a-kind counts can leave it out.
struct P {
    QString name;
    qint32 points;
    int games;
    int best;
    int worst;
    int quinx = 0;
};

// A roster in the data file and a ranking over it, in the given locale.
struct Board : Env {
    // The default locale is set first because localeDecimalSeparator() and the ranking's own texts
    // read it. French pairs with France and any other language with the United States. Players are
    // numbered from 1 in list order, and the ranking is built only after the whole roster is
    // written, so open() sees every player.
    explicit Board(const QList<P> &roster, QLocale::Language lang = QLocale::French)
    {
        QLocale::setDefault(QLocale(lang, lang == QLocale::French ? QLocale::France : QLocale::UnitedStates));
        app->s.decimalSeparator = localeDecimalSeparator();
        openData();
        for (int n = 1; n <= roster.size(); ++n) {
            const P p = roster.at(n - 1);
            addPlayer(n, p.name, p.points, p.games, p.best, p.worst);
            // addPlayer takes no quinx count, so it is written onto the record afterwards; the
            // lambda holds its own copy of the entry.
            app->data.update(n, [p](DataRecord &r) { r.quinxCount = qint16(p.quinx); });
        }
        ranking = std::make_unique<Ranking>(*app, view);
        ranking->open();
    }
    // Restores the C locale so that the next test does not inherit this board's decimal separator.
    ~Board() { QLocale::setDefault(QLocale::c()); }
    FormModel &m() { return view.model; }
    // Joins place, name, best, worst, whole average and games with '|'. A cell the model does not
    // know reads empty, so a row past the roster gives "|||||" and the totals row (index 0) begins
    // with '|'.
    QString row(int i)
    {
        QStringList cells;
        // The totals row has no place label: its cell reads empty.
        for (QString (*cell)(int) : {frmTableau::etiplace, frmTableau::etiNom, frmTableau::etiBest, frmTableau::etiPire,
                                     frmTableau::etiMoy, frmTableau::etiNbJeux})
            cells << (m().knows(cell(i)) ? m().text(cell(i)) : QString());
        return cells.join('|');
    }
    // Rows 1 to count in place order; the totals row 0 is read on its own through row(0).
    QStringList rows(int count)
    {
        QStringList l;
        for (int i = 1; i <= count; ++i)
            l << row(i);
        return l;
    }
    int fore(QString (*name)(int), int i) { return m().get(name(i)).fore; }
    // The model the ranking writes into, read here in place of a real window.
    RankingModelView view; // what the ranking tells its window
    std::unique_ptr<Ranking> ranking;
};

// Averages 204.25, 195.00 and 97.00. Totals: (2451 + 3900 + 291) / 35 = 189.77, 3 + 2 + 0 = 5
// quinx in 35 games (14%), best 312 and worst 80.
const QList<P> kExample{{"Anne", 2451, 12, 312, 98, 3}, {"Bob", 3900, 20, 290, 120, 2}, {"Chloé", 291, 3, 120, 80, 0}};

// The tooltip on an average label, with its padding spaces, around the two-decimal average.
QString tip(const QString &avg) { return QStringLiteral(" Moyenne exacte :  ") + avg + QStringLiteral(" "); }

} // namespace

class RankingTest : public QObject {
    Q_OBJECT
private slots:
    void sortString_data();
    void sortString();
    void rows_data();
    void rows();
    void colours();
    void tieOnTheWholeAverageDoesNotBlink();
    void sharedBestAndAPlayerWithoutGames();
    void singlePlayer();
    void leaderBlinksSevenTimes();
    void exactAverage_data();
    void exactAverage();
    void quinxPercentage_data();
    void quinxPercentage();
    void emptyRowsDoNothing();
    void windowTextsDecideNothing();
    void infoBoxAndIcon();
    void windowOpensOverTheGameAndCloses_data();
    void windowOpensOverTheGameAndCloses();
    void helpAndEscapeKeys();
};

// Sort key: the average padded to three integer digits with two decimals, then name, best, worst
// and games, each ending in ';'. 91 / 2 gives "045,50", no games gives "000,00" instead of a
// division by zero, and 1 / 8 = 0.125 gives "000,13", a half rounded away from zero.
void RankingTest::sortString_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("games");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Anne") << 2451 << 12 << "Anne"
                          << "204,25;Anne;312;98;12;";
    QTest::newRow("45.5") << 91 << 2 << "Bob"
                          << "045,50;Bob;312;98;2;";
    QTest::newRow("7") << 21 << 3 << "Bob"
                       << "007,00;Bob;312;98;3;";
    QTest::newRow("no game") << 0 << 0 << "Bob"
                             << "000,00;Bob;312;98;0;";
    QTest::newRow("half away") << 1 << 8 << "Bob"
                               << "000,13;Bob;312;98;8;"; // 0.125
}

void RankingTest::sortString()
{
    QFETCH(int, points);
    QFETCH(int, games);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // Best and worst are fixed at 312 and 98, and the separator is a comma, so only the average,
    // the name and the game count change between cases.
    QCOMPARE(Ranking::sortString(points, games, name, 312, 98, QChar(',')), expected);
}

// Each case gives the labels of places 1 to n, their tooltips, and the totals row with its
// tooltip. The language changes only the decimal separator in the tooltips; the totals label stays
// French in both.
void RankingTest::rows_data()
{
    QTest::addColumn<QList<P>>("roster");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("tips");
    QTest::addColumn<QString>("totals");
    QTest::addColumn<QString>("totalTip");
    // The languages travel as ints because the data column is an int.
    const int fr = QLocale::French, en = QLocale::English;
    QTest::newRow("example, French") << kExample << fr
                                     << QStringList{"1|Anne|312|98|204|12", "2|Bob|290|120|195|20",
                                                    "3|Chloé|120|80|97|3"}
                                     << QStringList{tip("204,25"), tip("195,00"), tip("97,00")}
                                     << "|Tous les joueurs :|312|80|190|35" << tip("189,77");
    QTest::newRow("example, English") << kExample << en
                                      << QStringList{"1|Anne|312|98|204|12", "2|Bob|290|120|195|20",
                                                     "3|Chloé|120|80|97|3"}
                                      << QStringList{tip("204.25"), tip("195.00"), tip("97.00")}
                                      << "|Tous les joueurs :|312|80|190|35" << tip("189.77");
    // 450 / 3 and 300 / 2 are both 150.00; the expected order puts Zoé ahead of Anne.
    QTest::newRow("same two-decimal average: later name first")
        << QList<P>{{"Anne", 300, 2, 160, 140}, {"Zoé", 450, 3, 170, 130}} << fr
        << QStringList{"1|Zoé|170|130|150|3", "2|Anne|160|140|150|2"} << QStringList{tip("150,00"), tip("150,00")}
        << "|Tous les joueurs :|170|130|150|5" << tip("150,00");
    // Eve's 197 / 2 = 98.5 shows 98 as a whole number but 98,50 in its tooltip. Totals: 304 / 4 =
    // 76.
    QTest::newRow("below ten and below a hundred")
        << QList<P>{{"Dan", 7, 1, 7, 7}, {"Eve", 197, 2, 99, 98}, {"Fay", 100, 1, 100, 100}} << fr
        << QStringList{"1|Fay|100|100|100|1", "2|Eve|99|98|98|2", "3|Dan|7|7|7|1"}
        << QStringList{tip("100,00"), tip("98,50"), tip("7,00")} << "|Tous les joueurs :|100|7|76|4" << tip("76,00");
    // 409 / 2 = 204.5 gives 204 and 411 / 2 = 205.5 gives 206, so halves go to the even whole
    // number; the totals row is 820 / 4 = 205.
    QTest::newRow("halves to even") << QList<P>{{"Gil", 409, 2, 210, 199}, {"Hugo", 411, 2, 211, 200}} << fr
                                    << QStringList{"1|Hugo|211|200|206|2", "2|Gil|210|199|204|2"}
                                    << QStringList{tip("205,50"), tip("204,50")} << "|Tous les joueurs :|211|199|205|4"
                                    << tip("205,00");
    // A player with no games shows zeros and comes last. The totals row's worst reads 0 because
    // that player's worst is counted, and its game count is 2.
    QTest::newRow("a player without games")
        << QList<P>{{"Ivan", 0, 0, 0, 0}, {"Jade", 500, 2, 260, 240}} << en
        << QStringList{"1|Jade|260|240|250|2", "2|Ivan|0|0|0|0"} << QStringList{tip("250.00"), tip("0.00")}
        << "|Tous les joueurs :|260|0|250|2" << tip("250.00");
    // With equal averages the expected order puts each longer name ahead of its shorter form:
    // "Jean Paul" before "Jean", and "Anne-Lise" before "Anne".
    QTest::newRow("equal averages: a name before its shorter form")
        << QList<P>{{"Jean", 300, 2, 160, 140},
                    {"Anne", 200, 2, 110, 90},
                    {"Jean Paul", 150, 1, 150, 150},
                    {"Anne-Lise", 100, 1, 100, 100}}
        << fr
        << QStringList{"1|Jean Paul|150|150|150|1", "2|Jean|160|140|150|2", "3|Anne-Lise|100|100|100|1",
                       "4|Anne|110|90|100|2"}
        << QStringList{tip("150,00"), tip("150,00"), tip("100,00"), tip("100,00")} << "|Tous les joueurs :|160|90|125|6"
        << tip("125,00");
    // A ';' or '&' in a name must appear verbatim in the label. The expected order puts "Jo;12"
    // ahead of "Jo" on the same 150.00 average. Totals: 700 / 5 = 140.
    QTest::newRow("names with ; and &")
        << QList<P>{{"Jo;12", 300, 2, 160, 140}, {"Tom&jerry", 100, 1, 100, 100}, {"Jo", 300, 2, 170, 130}} << fr
        << QStringList{"1|Jo;12|160|140|150|2", "2|Jo|170|130|150|2", "3|Tom&jerry|100|100|100|1"}
        << QStringList{tip("150,00"), tip("150,00"), tip("100,00")} << "|Tous les joueurs :|170|100|140|5"
        << tip("140,00");
}

// Checks the labels, the tooltips, the totals row and one empty row past the roster. It then
// checks that the typed RankingState rows agree with the labels, and that each whole average is
// the two-decimal average rounded half to even.
void RankingTest::rows()
{
    QFETCH(QList<P>, roster);
    QFETCH(int, language);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, tips);
    QFETCH(QString, totals);
    QFETCH(QString, totalTip);
    Board b(roster, QLocale::Language(language));
    QCOMPARE(b.rows(int(rows.size())), rows);
    for (int i = 1; i <= tips.size(); ++i)
        QCOMPARE(b.m().get(frmTableau::etiMoy(i)).tooltip, tips.at(i - 1));
    QCOMPARE(b.row(0), totals);
    QCOMPARE(b.m().get(frmTableau::etiMoy(0)).tooltip, totalTip);
    // One row past the last place reads empty in all six cells.
    QCOMPARE(b.row(rows.size() + 1), QStringLiteral("|||||"));
    // The typed rows the window shows: places in order, the whole average rounded from the two-decimal one.
    const RankingState &st = b.ranking->state();
    QCOMPARE(st.rows.size(), rows.size());
    for (int r = 1; r <= st.rows.size(); ++r) {
        const RankingRow &row = st.rows.at(r - 1);
        QCOMPARE(row.place, r);
        QCOMPARE(QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(row.place)
                     .arg(row.name)
                     .arg(row.best)
                     .arg(row.worst)
                     .arg(row.wholeAverage)
                     .arg(row.games),
                 rows.at(r - 1));
        QCOMPARE(row.wholeAverage, roundHalfEven(row.average));
    }
}

// Only Anne holds 312 and only Chloé holds 80, so only their cells are coloured, while the totals
// row always shows blue best and red worst. An uncontested leader is crowned: place, name and
// average are drawn blue, and the blink timer runs at 300 ms.
void RankingTest::colours()
{
    Board b(kExample);
    QCOMPARE(b.fore(frmTableau::etiBest, 1), kBlue);
    QCOMPARE(b.fore(frmTableau::etiBest, 2), kText);
    QCOMPARE(b.fore(frmTableau::etiPire, 3), kRed);
    QCOMPARE(b.fore(frmTableau::etiPire, 1), kText);
    QCOMPARE(b.fore(frmTableau::etiBest, 0), kBlue);
    QCOMPARE(b.fore(frmTableau::etiPire, 0), kRed);
    const RankingState &st = b.ranking->state();
    QCOMPARE(st.rows.at(0).average, 204.25);
    QCOMPARE(st.overallBest, 312);
    QCOMPARE(st.overallWorst, 80);
    QVERIFY(st.rows.at(0).holdsRosterBest && !st.rows.at(1).holdsRosterBest);
    QVERIFY(st.rows.at(2).holdsRosterWorst && !st.rows.at(0).holdsRosterWorst);
    QVERIFY(st.leaderCrowned && st.leaderShown && !st.rows.at(1).tiedWithAbove);
    QCOMPARE(b.fore(frmTableau::etiplace, 1), kBlue);
    QCOMPARE(b.fore(frmTableau::etiNom, 1), kBlue);
    QCOMPARE(b.fore(frmTableau::etiMoy, 1), kBlue);
    QCOMPARE(b.fore(frmTableau::etiNom, 2), kText);
    QVERIFY(b.ranking->timChampion.isActive());
    QCOMPARE(b.ranking->timChampion.interval(), 300);
    QCOMPARE(b.m().caption(), QStringLiteral("T A B L E A U    D E S    S C O R E S"));
    // The game window's panels and score sheet are hidden while the ranking is up.
    for (const QString &c : {recordsPanel::grpBest, recordsPanel::picTemp, frmMain::grpScore})
        QVERIFY2(!b.app->main.isVisible(c), qPrintable(c));
}

// 601 / 4 = 150.25 and 752 / 5 = 150.40 both show 150. The second row is marked tiedWithAbove, so
// no leader is crowned, no timer starts and the leader's cells keep the plain text colour.
void RankingTest::tieOnTheWholeAverageDoesNotBlink()
{
    // 150.40 and 150.25: both 150 as whole numbers, still ordered by the two-decimal average.
    Board b({{"Anne", 601, 4, 170, 130}, {"Bob", 752, 5, 171, 129}});
    QCOMPARE(b.rows(2), QStringList({"1|Bob|171|129|150|5", "2|Anne|170|130|150|4"}));
    const RankingState &st = b.ranking->state();
    QCOMPARE(st.rows.at(0).average, 150.4);
    QCOMPARE(st.rows.at(1).average, 150.25);
    QVERIFY(st.rows.at(1).tiedWithAbove);
    QVERIFY(!st.leaderCrowned);
    QVERIFY(!b.ranking->timChampion.isActive());
    QCOMPARE(b.fore(frmTableau::etiplace, 1), kText);
    QCOMPARE(b.fore(frmTableau::etiNom, 1), kText);
    QCOMPARE(b.fore(frmTableau::etiMoy, 1), kText);
}

// Max and Kim share the best game of 300, and both of their best cells are blue. Leo's 0 worst is
// the roster's worst, so it is red and shows in the totals row.
void RankingTest::sharedBestAndAPlayerWithoutGames()
{
    Board b({{"Kim", 500, 2, 300, 200}, {"Leo", 0, 0, 0, 0}, {"Max", 540, 2, 300, 240}});
    QCOMPARE(b.rows(3), QStringList({"1|Max|300|240|270|2", "2|Kim|300|200|250|2", "3|Leo|0|0|0|0"}));
    QCOMPARE(b.fore(frmTableau::etiBest, 1), kBlue);
    QCOMPARE(b.fore(frmTableau::etiBest, 2), kBlue);
    QCOMPARE(b.fore(frmTableau::etiBest, 3), kText);
    QCOMPARE(b.fore(frmTableau::etiPire, 3), kRed);
    QCOMPARE(b.fore(frmTableau::etiPire, 2), kText);
    QCOMPARE(b.m().text(frmTableau::etiPire(0)), QStringLiteral("0"));
}

// 1633 / 8 = 204.125. A lone player gets no totals row, no crown and no colours, even though Anne
// holds both the best and the worst game, and no timer starts.
void RankingTest::singlePlayer()
{
    Board b({{"Anne", 1633, 8, 250, 150}});
    QCOMPARE(b.row(1), QStringLiteral("1|Anne|250|150|204|8"));
    QCOMPARE(b.m().get(frmTableau::etiMoy(1)).tooltip,
             tip("204,13")); // 204.125: halves away from zero, as every "###0.00"
    QCOMPARE(b.row(0), QStringLiteral("|||||"));
    QCOMPARE(b.row(2), QStringLiteral("|||||"));
    QVERIFY(b.ranking->state().lone && !b.ranking->state().leaderCrowned);
    QCOMPARE(b.ranking->state().rows.size(), 1);
    QCOMPARE(b.fore(frmTableau::etiplace, 1), kText);
    QCOMPARE(b.fore(frmTableau::etiNom, 1), kText);
    QCOMPARE(b.fore(frmTableau::etiMoy, 1), kText);
    QCOMPARE(b.fore(frmTableau::etiBest, 1), kText);
    QCOMPARE(b.fore(frmTableau::etiPire, 1), kText);
    QVERIFY(!b.ranking->timChampion.isActive());
}

// Each tick flips the name and average labels between 0xFFE0C0 (logged as '-') and blue, starting
// hidden. After 14 ticks, seven of them blue, the timer stops on blue and blinkCount is back to 0.
void RankingTest::leaderBlinksSevenTimes()
{
    Board b(kExample);
    Ranking &r = *b.ranking;
    QStringList seen;
    for (int tick = 1; tick <= 14; ++tick) {
        // The timer is checked before each call, so it must still be active on entry to the 14th
        // tick and stop only after it.
        QVERIFY(r.timChampion.isActive());
        r.onChampionTick();
        QCOMPARE(b.fore(frmTableau::etiMoy, 1), b.fore(frmTableau::etiNom, 1));
        QCOMPARE(r.state().leaderShown, b.fore(frmTableau::etiNom, 1) == kBlue); // the phase is the state's
        seen << (b.fore(frmTableau::etiNom, 1) == kBlue ? "B" : b.fore(frmTableau::etiNom, 1) == 0xFFE0C0 ? "-" : "?");
    }
    QCOMPARE(seen.join(QString()), QStringLiteral("-B-B-B-B-B-B-B"));
    QVERIFY(!r.timChampion.isActive());
    QCOMPARE(r.state().blinkCount, 0);
    QCOMPARE(b.fore(frmTableau::etiplace, 1), kBlue); // the place does not blink
}

// The message is a heading, two CRLFs, then the name (or "Tous les joueurs" for row 0), the
// two-decimal average and "points.". English changes only the separator.
void RankingTest::exactAverage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    const QString head = QStringLiteral("MOYENNE EXACTE") + CRLF + CRLF;
    QTest::newRow("Anne") << int(QLocale::French) << 1 << head + "Anne : 204,25 points.";
    QTest::newRow("Chloé") << int(QLocale::French) << 3 << head + "Chloé : 97,00 points.";
    QTest::newRow("totals") << int(QLocale::French) << 0 << head + "Tous les joueurs : 189,77 points.";
    QTest::newRow("totals, English") << int(QLocale::English) << 0 << head + "Tous les joueurs : 189.77 points.";
}

// Earlier sounds are cleared so that only the click's INFO.WAV counts. Clicking the box hides it
// and plays the sound again.
void RankingTest::exactAverage()
{
    QFETCH(int, language);
    QFETCH(int, row);
    QFETCH(QString, text);
    Board b(kExample, QLocale::Language(language));
    b.sound.calls.clear();
    b.ranking->etiMoyClick(row);
    QVERIFY(b.m().isVisible(frmTableau::etiInfo1));
    QCOMPARE(b.m().text(frmTableau::etiInfo1), text);
    QCOMPARE(b.sound.files(), QStringList({"INFO.WAV"}));
    b.ranking->etiInfo1Click();
    QVERIFY(!b.m().isVisible(frmTableau::etiInfo1));
    QCOMPARE(b.sound.files(), QStringList({"INFO.WAV", "INFO.WAV"}));
}

void RankingTest::quinxPercentage_data()
{
    QTest::addColumn<QList<P>>("roster");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    const QString head = QStringLiteral("NOMBRE DE QUINX") + CRLF + CRLF;
    QTest::newRow("Anne 3 in 12") << kExample << 1 << head + "Anne : 3 en 12 parties (25%)";
    QTest::newRow("totals") << kExample << 0 << head + "Tous les joueurs : 5 en 35 parties (14%)";
    const QList<P> few{{"Anne", 500, 2, 260, 240, 3},
                       {"Bob", 200, 1, 200, 200, 0},
                       {"Carl", 0, 0, 0, 0, 0},
                       {"Dora", 1600, 8, 210, 190, 1}};
    QTest::newRow("over a hundred") << few << 1 << head + "Anne : 3 en 2 parties (150%)";
    QTest::newRow("one game") << few << 3 << head + "Bob : 0 en 1 partie (0%)";
    QTest::newRow("no game") << few << 4 << head + "Carl : 0 en 0 partie (0%)";
    QTest::newRow("halves to even") << few << 2 << head + "Dora : 1 en 8 parties (12%)";
    QTest::newRow("sums") << few << 0 << head + "Tous les joueurs : 4 en 11 parties (36%)";
    QTest::newRow("a ; in the name") << QList<P>{{"Jo;12", 1200, 6, 210, 190, 3}, {"Bob", 200, 1, 200, 200, 0}} << 1
                                     << head + "Jo;12 : 3 en 6 parties (50%)";
}

void RankingTest::quinxPercentage()
{
    QFETCH(QList<P>, roster);
    QFETCH(int, row);
    QFETCH(QString, text);
    Board b(roster);
    // Row 0 is the totals row; its counts sum over every player.
    b.ranking->etiNbJeuxClick(row);
    QCOMPARE(b.m().text(frmTableau::etiInfo1), text);
    QVERIFY(b.m().isVisible(frmTableau::etiInfo1));
}

// Clicks on rows past the roster (4, 8) and on the totals row of a one-player board show nothing
// and play no sound.
void RankingTest::emptyRowsDoNothing()
{
    Board b(kExample);
    b.sound.calls.clear();
    b.ranking->etiMoyClick(4);
    b.ranking->etiNbJeuxClick(8);
    QVERIFY(!b.m().isVisible(frmTableau::etiInfo1));
    QVERIFY(b.sound.calls.isEmpty());
    Board single({{"Anne", 300, 2, 160, 140}});
    single.ranking->etiMoyClick(0);
    single.ranking->etiNbJeuxClick(0);
    QVERIFY(!single.m().isVisible(frmTableau::etiInfo1));
}

// What the window happens to show (a label written over, a colour) never steers the ranking.
void RankingTest::windowTextsDecideNothing()
{
    Board b(kExample);
    // Overwriting the name, blanking a game count and recolouring the leader's label change
    // nothing below; the answers come from the ranking's own rows.
    b.m().setText(frmTableau::etiNom(1), QStringLiteral("Bob"));
    b.m().setText(frmTableau::etiNbJeux(2), QString());
    b.m().setFore(frmTableau::etiNom(1), kText);
    b.ranking->etiMoyClick(1);
    QCOMPARE(b.m().text(frmTableau::etiInfo1),
             QStringLiteral("MOYENNE EXACTE") + CRLF + CRLF + "Anne : 204,25 points.");
    b.ranking->etiNbJeuxClick(2);
    QVERIFY(b.m().text(frmTableau::etiInfo1).endsWith(QStringLiteral("Bob : 2 en 20 parties (10%)")));
    // After the tick the label again reads "Anne", so the tick rewrites the name as well as the
    // colour.
    b.ranking->onChampionTick(); // the first tick hides the leader whatever colour the label had
    QCOMPARE(b.fore(frmTableau::etiNom, 1), 0xFFE0C0);
    QCOMPARE(b.m().text(frmTableau::etiNom(1)), QStringLiteral("Anne"));
}

void RankingTest::infoBoxAndIcon()
{
    Board b(kExample);
    QCOMPARE(b.m().get(frmTableau::etiIconInfo).tooltip, QStringLiteral(" Clique ici pour quelques infos... "));
    // Opens one message box with a title, two hint lines each followed by two CRLFs, and no icon.
    b.ranking->etiIconInfoClick();
    QCOMPARE(b.msg.boxes.size(), 1);
    QCOMPARE(b.msg.boxes.first().title, QStringLiteral("Petits trucs sympas..."));
    QCOMPARE(b.msg.boxes.first().text,
             QStringLiteral("Un clic sur le nombre de jeux = le nombre de quinx sortis et le pourcentage") + CRLF + CRLF
                 + QStringLiteral("Le curseur sur la moyenne OU un clic = la moyenne EXACTE") + CRLF + CRLF);
    QCOMPARE(b.msg.boxes.first().icon, BoxIcon::None);
}

void RankingTest::windowOpensOverTheGameAndCloses_data()
{
    // Three ways in: the menu entry, the context-menu entry, and the records panel's picture.
    QTest::addColumn<QString>("opener");
    QTest::newRow("menu") << frmMain::mnuGeneral;
    QTest::newRow("context menu") << frmMain::mnuGeneral2;
    QTest::newRow("picture") << recordsPanel::imaTableau;
}

void RankingTest::windowOpensOverTheGameAndCloses()
{
    QFETCH(QString, opener);
    Board b(kExample);
    b.startGame(1);
    // These flags are set so that opening the ranking can be seen to clear the entered-table
    // flags; closing it is checked to clear the records-panel flag.
    b.app->s.recordsPanelShown = true;
    b.app->s.enteredBestTable = b.app->s.enteredWorstTable = true;
    MainWindow w(*b.app);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    b.sound.calls.clear();

    // The picture is hidden until shown in the model and rendered, so only then can its label be
    // found and clicked.
    if (opener != recordsPanel::imaTableau) { // a menu entry
        w.action(opener)->trigger();
    } else {
        b.app->main.setVisible(opener, true);
        w.render();
        QTest::mouseClick(w.client()->findChild<QLabel *>(opener), Qt::LeftButton);
    }
    // The ranking is a modal dialog. The QPointer turns null once the dialog is deleted after OK,
    // which QTRY_VERIFY waits for.
    auto *dlg = qobject_cast<RankingWindow *>(QApplication::activeModalWidget());
    QVERIFY(dlg);
    QPointer<RankingWindow> guard(dlg);
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    // The game window is hidden while the ranking is up, and the opener plays INFO.WAV once.
    QVERIFY(!w.isVisible());
    QVERIFY(!b.app->s.enteredBestTable && !b.app->s.enteredWorstTable);
    QCOMPARE(b.sound.files(), QStringList({"INFO.WAV"}));
    QCOMPARE(dlg->windowTitle(), QStringLiteral("T A B L E A U    D E S    S C O R E S"));
    QCOMPARE(dlg->findChild<QLabel *>(frmTableau::etiNom(1))->text(), QStringLiteral("Anne"));
    QCOMPARE(dlg->findChild<QLabel *>(frmTableau::etiMoy(0))->toolTip(), tip("189,77"));

    // A click on the totals row's games, then OK.
    QTest::mouseClick(dlg->findChild<QLabel *>(frmTableau::etiNbJeux(0)), Qt::LeftButton);
    // Lets the click's handling finish before the info label is read.
    QCoreApplication::processEvents();
    auto *info = dlg->findChild<QLabel *>(frmTableau::etiInfo1);
    QVERIFY(info->isVisible());
    QVERIFY(info->text().endsWith(QStringLiteral("5 en 35 parties (14%)")));
    QTest::mouseClick(dlg->findChild<QPushButton *>(frmTableau::cmdOK), Qt::LeftButton);
    // After OK the game window is back, the records panel flag is cleared, the score sheet and
    // cmdLancer are visible, and cmdLancer has the focus.
    QTRY_VERIFY(guard.isNull());
    QVERIFY(w.isVisible());
    QVERIFY(!b.app->s.recordsPanelShown);
    QVERIFY(b.app->main.isVisible(frmMain::grpScore));
    QVERIFY(b.app->main.isVisible(frmMain::cmdLancer));
    QCOMPARE(b.app->main.focus(), frmMain::cmdLancer);
}

void RankingTest::helpAndEscapeKeys()
{
    Board b(kExample);
    b.startGame(1);
    MainWindow w(*b.app);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The help callback given to openRanking is what F1 triggers; here it opens AIDE.CHM from the
    // program folder through the fake shell.
    QPointer<RankingWindow> dlg = openRanking(*b.app, w, [&b] { b.app->shell.ouvreAide(); });
    QVERIFY(QTest::qWaitForWindowExposed(dlg.data()));
    // F1 reaches the window even when a control has the focus.
    auto *ok = dlg->findChild<QPushButton *>(frmTableau::cmdOK);
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_F1);
    QCOMPARE(b.shell.opened, QStringList({b.app->s.programFolder + QStringLiteral("AIDE.CHM")}));
    QVERIFY(dlg);
    // Escape, like OK, closes and deletes the dialog and brings back the game window.
    QTest::keyClick(ok, Qt::Key_Escape);
    QTRY_VERIFY(dlg.isNull());
    QVERIFY(w.isVisible());
}

QTEST_MAIN(RankingTest)
#include "test_ranking.moc"
