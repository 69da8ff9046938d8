// Combinations after a throw: announcements, reproaches, five-of-a-kind count and suggestions.
#include "engine/ui/MainNames.h"
#include "support/Fakes.h"

#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {

// Tests what follows a throw in two ways: through a running game built on Env, and through
// rules::CheckBigOnes and rules::CheckDiceCombination applied to a bare ScoreSheet. Table starts
// one player, Anne, and writes the sheet and the five dice straight into app->game, so a row can
// set any position without playing up to it. Results are read as the focus string:
// frmMain::cmdNbre(n) for category n, frmMain::cmdBidon, or "-" when no control got the focus.
// suggestion and suggestionRule share one data table, so the game and the bare rules must agree
// row by row. The later tests follow the announcement timer timAnnonce and the five-of-a-kind
// count written to the data file.
struct Table : Env {
    // The name matters: announcements expects "Dommage Anne..." on the regret label.
    Table() { startWith({"Anne"}); }
    // Marks categories as filled on the sheet, as earlier turns would have.
    void fill(const QList<int> &categories)
    {
        // The sheet is edited as a local ScoreSheet and handed back through setSheet. A box filled
        // with 1 counts as filled with points, not scratched.
        ScoreSheet sheet = app->game.sheet();
        for (int c : categories)
            sheet.fill(Category(c), 1);
        setSheet(sheet);
    }
    void setDice(const QList<int> &faces)
    {
        // diceSum is rebuilt from the five faces so that it matches them; {6, 6, 5, 5, 3} gives
        // 25. faces must hold at least five entries.
        Dice d = app->game.dice();
        d.diceSum = 0;
        for (int i = 0; i < 5; ++i) {
            d.value[i] = faces[i];
            d.diceSum += faces[i];
        }
        app->game.setDice(d);
    }
};

} // namespace

class CombinationsTest : public QObject {
    Q_OBJECT
private slots:
    void suggestion_data();
    void suggestion();
    void suggestionRule_data();
    void suggestionRule();
    void announcementRule_data();
    void announcementRule();
    void announcements_data();
    void announcements();
    void blinkingAlternates();
    void nextThrowStopsTheAnnouncement();
    void suggestionsOff();
    void fiveOfAKindIsCountedEveryThrow();
};

// The row names give the category numbers: 1 to 6 are the faces, 7 Brelan, 8 Suite, 9 Full, 10
// Carré, 11 Quinx, 12 Maxi, 13 Mini. maxi and mini are the values already written in those two
// boxes.
void CombinationsTest::suggestion_data()
{
    QTest::addColumn<QList<int>>("dice");
    QTest::addColumn<QList<int>>("filled");
    QTest::addColumn<int>("maxi");
    QTest::addColumn<int>("mini");
    QTest::addColumn<QString>("focus"); // "-" when nothing moves the focus
    auto c = [](int n) { return frmMain::cmdNbre(n); };
    // "-" means the focus was not moved at all. bidon is different: it is a control the focus is
    // moved to when there is nothing to suggest.
    const QString none = QStringLiteral("-"), bidon = frmMain::cmdBidon;
    // Faces: a four wins over Carré; Brelan of big faces above 23
    QTest::newRow("4444 2 -> 4") << QList<int>{4, 4, 4, 4, 2} << QList<int>{} << 0 << 0 << c(4);
    // The faces sum to 25 here and to 21 in "666 21", and that sum is all that separates this
    // row's Brelan from that row's 6.
    QTest::newRow("666 52 -> Brelan") << QList<int>{6, 6, 6, 5, 2} << QList<int>{} << 0 << 0 << c(7);
    QTest::newRow("666 52, Brelan filled -> 6") << QList<int>{6, 6, 6, 5, 2} << QList<int>{7} << 0 << 0 << c(6);
    QTest::newRow("666 21 -> 6") << QList<int>{6, 6, 6, 2, 1} << QList<int>{} << 0 << 0 << c(6);
    QTest::newRow("666 21, 6 filled -> Brelan") << QList<int>{6, 6, 6, 2, 1} << QList<int>{6} << 0 << 0 << c(7);
    QTest::newRow("555 64, Brelan filled -> 5") << QList<int>{5, 5, 5, 6, 4} << QList<int>{7} << 0 << 0 << c(5);
    QTest::newRow("333 12, 3 filled -> Brelan") << QList<int>{3, 3, 3, 1, 2} << QList<int>{3} << 0 << 0 << c(7);
    QTest::newRow("4444 2, 4 Carré filled -> Brelan")
        << QList<int>{4, 4, 4, 4, 2} << QList<int>{4, 10} << 0 << 0 << c(7);
    QTest::newRow("4444 2, 4 filled -> Carré") << QList<int>{4, 4, 4, 4, 2} << QList<int>{4} << 0 << 0 << c(10);
    // Small sums
    QTest::newRow("11346 -> 1") << QList<int>{1, 1, 3, 4, 6} << QList<int>{} << 0 << 0 << c(1);
    QTest::newRow("12245 -> 1") << QList<int>{1, 2, 2, 4, 5} << QList<int>{} << 0 << 0 << c(1);
    QTest::newRow("22335 -> 2") << QList<int>{2, 2, 3, 3, 5} << QList<int>{} << 0 << 0 << c(2);
    QTest::newRow("22566 -> Mini") << QList<int>{2, 2, 5, 6, 6} << QList<int>{} << 0 << 0 << c(13);
    // Full
    QTest::newRow("333 22 -> Full") << QList<int>{3, 3, 3, 2, 2} << QList<int>{} << 0 << 0 << c(9);
    QTest::newRow("333 22, Full filled -> 3") << QList<int>{3, 3, 3, 2, 2} << QList<int>{9} << 0 << 0 << c(3);
    QTest::newRow("555 22, Full filled -> Brelan") << QList<int>{5, 5, 5, 2, 2} << QList<int>{9} << 0 << 0 << c(7);
    QTest::newRow("555 22, Full Brelan filled -> 5") << QList<int>{5, 5, 5, 2, 2} << QList<int>{7, 9} << 0 << 0 << c(5);
    // Carré
    QTest::newRow("2222 5 -> Carré") << QList<int>{2, 2, 2, 2, 5} << QList<int>{} << 0 << 0 << c(10);
    QTest::newRow("2222 5, Carré filled -> 2") << QList<int>{2, 2, 2, 2, 5} << QList<int>{10} << 0 << 0 << c(2);
    QTest::newRow("2222 5, Carré 2 filled -> Brelan")
        << QList<int>{2, 2, 2, 2, 5} << QList<int>{2, 10} << 0 << 0 << c(7);
    // Quinx
    QTest::newRow("66666 -> Quinx") << QList<int>{6, 6, 6, 6, 6} << QList<int>{} << 0 << 0 << c(11);
    QTest::newRow("66666, Quinx filled -> Carré") << QList<int>{6, 6, 6, 6, 6} << QList<int>{11} << 0 << 0 << c(10);
    QTest::newRow("66666, Quinx Carré Full Brelan filled -> nothing")
        << QList<int>{6, 6, 6, 6, 6} << QList<int>{7, 9, 10, 11} << 0 << 0 << none;
    // Suite
    QTest::newRow("12345 -> Suite") << QList<int>{1, 2, 3, 4, 5} << QList<int>{} << 0 << 0 << c(8);
    QTest::newRow("12345, Suite filled -> Mini") << QList<int>{1, 2, 3, 4, 5} << QList<int>{8} << 0 << 0 << c(13);
    // Maxi
    QTest::newRow("66553 -> Maxi") << QList<int>{6, 6, 5, 5, 3} << QList<int>{} << 0 << 0 << c(12);
    QTest::newRow("66553, Mini 26 -> 1") << QList<int>{6, 6, 5, 5, 3} << QList<int>{13} << 0 << 26 << c(1);
    QTest::newRow("66553, Maxi 28 -> Mini") << QList<int>{6, 6, 5, 5, 3} << QList<int>{12} << 28 << 0 << c(13);
    QTest::newRow("66553, Maxi 24 -> 1") << QList<int>{6, 6, 5, 5, 3} << QList<int>{12} << 24 << 0 << c(1);
    QTest::newRow("66553, Maxi Mini filled -> 1")
        << QList<int>{6, 6, 5, 5, 3} << QList<int>{12, 13} << 24 << 10 << c(1);
    // Mini
    QTest::newRow("13456 -> Mini") << QList<int>{1, 3, 4, 5, 6} << QList<int>{} << 0 << 0 << c(13);
    // These sum to 19 (13456) and 18 (12456). 19 is not below a Maxi of 18, so the 1 is chosen.
    // Both sums are above a Mini of 10, so Maxi is chosen. 18 is not above a Mini of 20, so the 1
    // is chosen.
    QTest::newRow("13456, Maxi 18 -> 1") << QList<int>{1, 3, 4, 5, 6} << QList<int>{12} << 18 << 0 << c(1);
    QTest::newRow("13456, Mini 10 -> Maxi") << QList<int>{1, 3, 4, 5, 6} << QList<int>{13} << 0 << 10 << c(12);
    QTest::newRow("12456, Mini 10 -> Maxi") << QList<int>{1, 2, 4, 5, 6} << QList<int>{13} << 0 << 10 << c(12);
    QTest::newRow("12456, Mini 20 -> 1") << QList<int>{1, 2, 4, 5, 6} << QList<int>{13} << 0 << 20 << c(1);
    // Last chance
    QTest::newRow("no pair -> nothing to suggest") << QList<int>{1, 3, 4, 5, 6} << QList<int>{1} << 15 << 0 << bidon;
    QTest::newRow("pair of 2 -> 2") << QList<int>{2, 2, 4, 5, 6} << QList<int>{1} << 15 << 0 << c(2);
    QTest::newRow("pair of 2 filled -> nothing") << QList<int>{2, 2, 4, 5, 6} << QList<int>{1, 2} << 15 << 0 << bidon;
    QTest::newRow("pairs 2 and 6 -> 6") << QList<int>{2, 2, 6, 6, 3} << QList<int>{1, 2} << 15 << 0 << c(6);
    QTest::newRow("pair of 1 only -> no move") << QList<int>{1, 1, 4, 5, 6} << QList<int>{1} << 15 << 0 << none;
}

// Builds the position through Table, then writes maxiValue and miniValue from the row over the 1
// that fill put in those boxes.
void CombinationsTest::suggestion()
{
    QFETCH(QList<int>, dice);
    QFETCH(QList<int>, filled);
    QFETCH(int, maxi);
    QFETCH(int, mini);
    QFETCH(QString, focus);
    Table env;
    env.fill(filled);
    ScoreSheet sheet = env.app->game.sheet();
    sheet.maxiValue = maxi;
    sheet.miniValue = mini;
    env.app->game.setSheet(sheet);
    env.setDice(dice);
    // Cleared first, so that a focus left unmoved reads as "-" below.
    env.app->main.setFocus(QString()); // no control has the focus
    // CheckBigOnes may place the focus on an announced combination, and CheckDiceCombination may
    // then move it. suggestionRule rebuilds the same precedence from the rules' return values.
    env.app->game.CheckBigOnes();
    env.app->game.CheckDiceCombination();
    QCOMPARE(env.app->main.focus().isEmpty() ? QStringLiteral("-") : env.app->main.focus(), focus);
}

// suggestionRule reads the very rows of suggestion, so a new row tests both paths.
void CombinationsTest::suggestionRule_data() { suggestion_data(); }

// The same table through the rules alone: the focus the third throw leaves.
void CombinationsTest::suggestionRule()
{
    QFETCH(QList<int>, dice);
    QFETCH(QList<int>, filled);
    QFETCH(int, maxi);
    QFETCH(int, mini);
    QFETCH(QString, focus);
    // A bare ScoreSheet with no game; boxes are filled with 1, as Table::fill does.
    ScoreSheet sheet;
    for (int c : filled)
        sheet.fill(Category(c), 1);
    sheet.maxiValue = maxi;
    sheet.miniValue = mini;
    const Faces faces{dice[0], dice[1], dice[2], dice[3], dice[4]};
    const FaceCounts n(faces);
    // sumOf(faces) supplies the sum that Table::setDice keeps in diceSum.
    const rules::Suggestion s = rules::CheckDiceCombination(sheet, n, sumOf(faces));
    QString got = QStringLiteral("-");
    // A ToCategory suggestion names its box and Nowhere maps to cmdBidon. Only when the suggestion
    // is neither does the focus of CheckBigOnes, with suggestions on, decide.
    if (s.move == rules::Suggestion::Move::ToCategory)
        got = frmMain::cmdNbre(s.category);
    else if (s.move == rules::Suggestion::Move::Nowhere)
        got = frmMain::cmdBidon;
    else if (const std::optional<Category> announced = rules::CheckBigOnes(sheet, n, true).focus)
        got = frmMain::cmdNbre(*announced);
    QCOMPARE(got, focus);
}

// announcementRule fills scratched boxes with 0 and filled ones with 30. That is how a missed
// combination is told apart from a box already used with points.
void CombinationsTest::announcementRule_data()
{
    QTest::addColumn<QList<int>>("dice");
    QTest::addColumn<QList<int>>("scratched"); // filled with 0
    QTest::addColumn<QList<int>>("filled");    // filled with points
    QTest::addColumn<bool>("suggestions");
    QTest::addColumn<QString>("text"); // empty: nothing to announce
    QTest::addColumn<bool>("regret");
    QTest::addColumn<int>("focus"); // 0: the focus does not move
    QTest::addColumn<bool>("fiveOfAKind");
    const QList<int> none;
    // With suggestions off, the announcements of hits vanish and the focus stays, but the later
    // rows show that regrets are still spoken.
    QTest::newRow("suite") << QList<int>{2, 3, 4, 5, 6} << none << none << true << "S U I T E" << false << 8 << false;
    QTest::newRow("suite, suggestions off")
        << QList<int>{2, 3, 4, 5, 6} << none << none << false << "" << false << 0 << false;
    QTest::newRow("suite filled") << QList<int>{2, 3, 4, 5, 6} << none << QList<int>{8} << true << "" << false << 0
                                  << false;
    QTest::newRow("missed suite, suggestions off")
        << QList<int>{1, 2, 3, 4, 5} << QList<int>{8} << none << false << "c'était une suite !" << true << 0 << false;
    QTest::newRow("full") << QList<int>{3, 3, 3, 2, 2} << none << none << true << "F U L L" << false << 9 << false;
    QTest::newRow("four and one is no full")
        << QList<int>{3, 3, 3, 3, 2} << none << none << true << "C A R R E" << false << 10 << false;
    // Quinx is filled, so Carré is announced and focused. The scratched Full sets regret: the
    // suggestions-off Quinx row below says "c'était un full !" for the same kind of throw.
    QTest::newRow("carré after a missed full")
        << QList<int>{5, 5, 5, 5, 5} << QList<int>{9} << QList<int>{11} << true << "C A R R E" << true << 10 << true;
    QTest::newRow("quinx after a missed full")
        << QList<int>{6, 6, 6, 6, 6} << QList<int>{9} << none << true << "Q U I N X" << true << 11 << true;
    QTest::newRow("quinx after a missed full, suggestions off")
        << QList<int>{6, 6, 6, 6, 6} << QList<int>{9} << none << false << "c'était un full !" << true << 0 << true;
    // With Quinx scratched, the regret text replaces the Carré announcement, yet the focus still
    // goes to Carré.
    QTest::newRow("missed quinx is the last word")
        << QList<int>{4, 4, 4, 4, 4} << QList<int>{11} << none << true << "c'était un quinx !" << true << 10 << true;
    // fiveOfAKind is set even though nothing is announced, so the count does not depend on an open
    // box.
    QTest::newRow("five of a kind, all filled")
        << QList<int>{1, 1, 1, 1, 1} << none << QList<int>{9, 10, 11} << true << "" << false << 0 << true;
    QTest::newRow("nothing") << QList<int>{1, 2, 3, 4, 6} << none << none << true << "" << false << 0 << false;
}

// Calls CheckBigOnes alone on a bare sheet and checks each field of the Announcement; the category
// comes back as a number through number().
void CombinationsTest::announcementRule()
{
    QFETCH(QList<int>, dice);
    QFETCH(QList<int>, scratched);
    QFETCH(QList<int>, filled);
    QFETCH(bool, suggestions);
    QFETCH(QString, text);
    QFETCH(bool, regret);
    QFETCH(int, focus);
    QFETCH(bool, fiveOfAKind);
    ScoreSheet sheet;
    for (int c : scratched)
        sheet.fill(Category(c), 0);
    for (int c : filled)
        sheet.fill(Category(c), 30);
    const rules::Announcement a =
        rules::CheckBigOnes(sheet, FaceCounts(Faces{dice[0], dice[1], dice[2], dice[3], dice[4]}), suggestions);
    QCOMPARE(a.text.value_or(QString()), text);
    // Checks presence as well as value, so an announcement with empty text cannot pass as "nothing
    // to announce".
    QCOMPARE(a.text.has_value(), !text.isEmpty());
    QCOMPARE(a.regret, regret);
    QCOMPARE(a.focus ? number(*a.focus) : 0, focus);
    QCOMPARE(a.fiveOfAKind, fiveOfAKind);
}

void CombinationsTest::announcements_data()
{
    QTest::addColumn<QList<int>>("dice");
    QTest::addColumn<QList<int>>("scratched"); // categories filled with 0
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("regret");
    QTest::addColumn<QString>("focus");
    // The same kinds of throw through a live game. focus is a control name, or "-" where a regret
    // leaves it unmoved; a missed Quinx still moves it to Carré.
    QTest::newRow("suite") << QList<int>{2, 3, 4, 5, 6} << QList<int>{} << "S U I T E" << false << frmMain::cmdNbre(8);
    QTest::newRow("full") << QList<int>{3, 3, 3, 2, 2} << QList<int>{} << "F U L L" << false << frmMain::cmdNbre(9);
    QTest::newRow("carré") << QList<int>{3, 3, 3, 3, 2} << QList<int>{} << "C A R R E" << false << frmMain::cmdNbre(10);
    QTest::newRow("quinx") << QList<int>{1, 1, 1, 1, 1} << QList<int>{} << "Q U I N X" << false << frmMain::cmdNbre(11);
    QTest::newRow("missed suite") << QList<int>{1, 2, 3, 4, 5} << QList<int>{8} << "c'était une suite !" << true << "-";
    QTest::newRow("missed full") << QList<int>{6, 6, 2, 2, 2} << QList<int>{9} << "c'était un full !" << true << "-";
    QTest::newRow("missed carré") << QList<int>{6, 2, 2, 2, 2} << QList<int>{10} << "c'était un carré !" << true << "-";
    QTest::newRow("missed quinx") << QList<int>{4, 4, 4, 4, 4} << QList<int>{11} << "c'était un quinx !" << true
                                  << frmMain::cmdNbre(10);
    QTest::newRow("quinx after a missed full")
        << QList<int>{6, 6, 6, 6, 6} << QList<int>{9} << "Q U I N X" << true << frmMain::cmdNbre(11);
}

void CombinationsTest::announcements()
{
    QFETCH(QList<int>, dice);
    QFETCH(QList<int>, scratched);
    QFETCH(QString, text);
    QFETCH(bool, regret);
    QFETCH(QString, focus);
    Table env;
    for (int c : scratched) {
        // Fill the category with 0 the way a player does: a throw without the combination, then Yes.
        env.playTurn({1, 2, 4, 4, 6}, Category(c));
    }
    env.app->main.setFocus(QString()); // no control has the focus
    // queueFaces makes the next lanceDes throw exactly these faces.
    env.random.queueFaces(dice);
    env.app->game.lanceDes();
    Game &g = env.app->game;
    // announceText and regretMode are set and the timer runs as soon as the throw ends, but the
    // labels are only written by a tick.
    QCOMPARE(g.announceText, text);
    QCOMPARE(g.regretMode, regret);
    QVERIFY(g.timAnnonce.isActive());
    QCOMPARE(env.app->main.focus().isEmpty() ? QStringLiteral("-") : env.app->main.focus(), focus);
    // One tick writes both labels. The regret label carries the player's name from Table.
    g.onAnnonceTick();
    QCOMPARE(env.app->main.text(frmMain::etiAnnonce), text);
    QCOMPARE(env.app->main.text(frmMain::etiDommage), regret ? QStringLiteral("Dommage Anne...") : QString());
}

void CombinationsTest::blinkingAlternates()
{
    Table env;
    env.throwDice({3, 3, 3, 2, 2});
    Game &g = env.app->game;
    FormModel &m = env.app->main;
    // The timer ticks every 300 ms. Each tick swaps the two colours between etiAnnonce and
    // etiDommage, so the labels blink in turn.
    QCOMPARE(g.timAnnonce.interval(), 300);
    g.onAnnonceTick();
    QCOMPARE(m.get(frmMain::etiAnnonce).fore, 0xFFFF00);
    QCOMPARE(m.get(frmMain::etiDommage).fore, 0x808080);
    g.onAnnonceTick();
    QCOMPARE(m.get(frmMain::etiAnnonce).fore, 0x808080);
    QCOMPARE(m.get(frmMain::etiDommage).fore, 0xFFFF00);
}

void CombinationsTest::nextThrowStopsTheAnnouncement()
{
    Table env;
    env.throwDice({3, 3, 3, 2, 2});
    Game &g = env.app->game;
    g.onAnnonceTick();
    // A throw with no combination stops the timer and clears the label, even while an announcement
    // is showing.
    env.throwDice({1, 2, 4, 4, 6});
    QVERIFY(!g.timAnnonce.isActive());
    QCOMPARE(env.app->main.text(frmMain::etiAnnonce), QString());
    // The next full starts the timer again, so the stop above holds only until the next
    // combination.
    env.throwDice({3, 3, 3, 2, 2});
    QVERIFY(g.timAnnonce.isActive());
    g.entreCategorie(Category::Full); // the end of the turn stops it too
    QVERIFY(!g.timAnnonce.isActive());
    QCOMPARE(env.app->main.text(frmMain::etiAnnonce), QString());
}

void CombinationsTest::suggestionsOff()
{
    Table env;
    // With suggestions off, the first throw leaves the focus on cmdLancer and starts no
    // announcement.
    env.app->s.suggestionsOn = false;
    env.app->main.setFocus(frmMain::cmdLancer);
    env.throwDice({3, 3, 3, 2, 2});
    QCOMPARE(env.app->main.focus(), frmMain::cmdLancer);
    QVERIFY(!env.app->game.timAnnonce.isActive());
    // After the third throw the focus still moves, but to cmdBidon and not to the Full box.
    env.throwDice({3, 3, 3, 2, 2});
    env.throwDice({3, 3, 3, 2, 2});
    QCOMPARE(env.app->main.focus(), frmMain::cmdBidon);
}

void CombinationsTest::fiveOfAKindIsCountedEveryThrow()
{
    Table env;
    // The session count and record 1's quinxCount both start at 2, as they would after loading.
    env.app->s.quinxRunningCount = 2; // loaded from the record when the player was chosen
    env.app->data.update(1, [](DataRecord &r) { r.quinxCount = 2; });
    const QByteArray before = env.dataBytes();
    env.throwDice({5, 5, 5, 5, 5});
    for (int i = 0; i < 5; ++i)
        env.app->game.basculeDe(i);
    env.throwDice({});
    env.throwDice({});
    QCOMPARE(env.app->s.quinxRunningCount, 5);
    QCOMPARE(env.app->s.seriesQuinxCount, 3);
    const QByteArray after = env.dataBytes();
    // The record holds the new total as soon as the throws are done, as a qint16.
    QCOMPARE(env.app->data.readRecord(1).quinxCount, qint16(5));
    // Only the two bytes of the count changed.
    QCOMPARE(after.size(), before.size());
    // Record 1 starts at byte 0, and bytes 19 and 20 are its quinxCount field, as test_datafile's
    // recordLayout shows. Any other byte changing fails here.
    for (int i = 0; i < after.size(); ++i)
        if (i != 19 && i != 20)
            QCOMPARE(after[i], before[i]);

    // No count during a tournament.
    env.app->s.tournamentActive = true;
    // With tournamentActive set, another five of a kind adds nothing and the count stays at 5.
    env.throwDice({});
    QCOMPARE(env.app->s.quinxRunningCount, 5);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication. The .moc include is needed for the
// Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(CombinationsTest)
#include "test_combinations.moc"
