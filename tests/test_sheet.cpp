// The score sheet: scores of every category, the questions before a zero, Maxi and Mini, the bonus,
// and the preview of the possible points.
#include "engine/ui/MainNames.h"
#include "platform/Colours.h"
#include "support/Fakes.h"

#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {

// Each test builds its own fixture, so a game with a single player starts fresh; m() and g() reach
// the form model and the game through the Env's app.
struct Sheet : Env {
    Sheet() { startWith({"Anne"}); }
    FormModel &m() { return app->main; }
    Game &g() { return app->game; }
};

// This is the title expected on the zero question in scores(); maxiMini() expects a differently
// spaced title on its question box.
const QString kAttention = QStringLiteral(" A T T E N T I O N     ! ");

} // namespace

class SheetTest : public QObject {
    Q_OBJECT
private slots:
    void scores_data();
    void scores();
    void noAnswerChangesNothing();
    void upperZeroNeedsNoQuestion();
    void bonus_data();
    void bonus();
    void maxiMini_data();
    void maxiMini();
    void autoEntryAsksNothingButTellsTheBrokenPair();
    void sheetOnTheWindow_data();
    void sheetOnTheWindow();
    void possiblePointsPreview_data();
    void possiblePointsPreview();
    void previewOffChangesNothing();
    void previewSettingKept();
};

// Each row gives the faces of a first throw, a category number and its expected score. Traced
// examples: 3,3,3,2,2 in Brelan (7) sums to 13 and in the threes (3) gives 3×3 = 9; five fives in
// the fives give 25; Maxi 6+6+5+4+3 = 24; Mini 1+1+2+2+3 = 9. A non-empty question marks a lower
// combination the dice do not make, so the game asks before entering its 0.
void SheetTest::scores_data()
{
    QTest::addColumn<QList<int>>("dice");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("question"); // empty when no question
    // These three throws are reused across several categories to show one throw scoring
    // differently per box.
    const QList<int> full{3, 3, 3, 2, 2}, quinx{5, 5, 5, 5, 5}, carre{4, 4, 4, 4, 1};
    QTest::newRow("full: brelan") << full << 7 << 13 << QString();
    QTest::newRow("full: full") << full << 9 << 30 << QString();
    QTest::newRow("full: carré") << full << 10 << 0 << QStringLiteral("Sans Carré, tu marqueras 0 point.");
    QTest::newRow("full: 3") << full << 3 << 9 << QString();
    QTest::newRow("full: 2") << full << 2 << 4 << QString();
    QTest::newRow("quinx: brelan") << quinx << 7 << 25 << QString();
    QTest::newRow("quinx: full") << quinx << 9 << 30 << QString();
    QTest::newRow("quinx: carré") << quinx << 10 << 40 << QString();
    QTest::newRow("quinx: quinx") << quinx << 11 << 50 << QString();
    QTest::newRow("quinx: 5") << quinx << 5 << 25 << QString();
    QTest::newRow("quinx: suite") << quinx << 8 << 0 << QStringLiteral("Sans SUITE, tu marqueras 0 point.");
    QTest::newRow("carré: full") << carre << 9 << 0 << QStringLiteral("Sans FULL, tu marqueras 0 point.");
    QTest::newRow("carré: carré") << carre << 10 << 40 << QString();
    // Both throws lack a run of five (12346 and 13456), so they score 0; 62435 below is 2 to 6 out
    // of order and still scores 30.
    QTest::newRow("no suite 12346") << QList<int>{1, 2, 3, 4, 6} << 8 << 0
                                    << QStringLiteral("Sans SUITE, tu marqueras 0 point.");
    QTest::newRow("no suite 13456") << QList<int>{1, 3, 4, 5, 6} << 8 << 0
                                    << QStringLiteral("Sans SUITE, tu marqueras 0 point.");
    QTest::newRow("suite 62435") << QList<int>{6, 2, 4, 3, 5} << 8 << 30 << QString();
    QTest::newRow("no brelan") << QList<int>{1, 1, 2, 2, 3} << 7 << 0
                               << QStringLiteral("Sans BRELAN, tu marqueras 0 point.");
    QTest::newRow("no quinx") << carre << 11 << 0 << QStringLiteral("Sans QUINX, tu marqueras 0 point.");
    // Maxi and Mini are entered on an empty sheet here, so the other score cannot be broken and no
    // question is asked.
    QTest::newRow("maxi") << QList<int>{6, 6, 5, 4, 3} << 12 << 24 << QString();
    QTest::newRow("mini") << QList<int>{1, 1, 2, 2, 3} << 13 << 9 << QString();
}

// Checks the label, the total, the disabled button, the filled count, and then the sound, plus the
// question box when there is one.
void SheetTest::scores()
{
    QFETCH(QList<int>, dice);
    QFETCH(int, category);
    QFETCH(int, score);
    QFETCH(QString, question);
    Sheet env;
    // The fake random source hands these faces to the next lanceDes, so the throw is fixed.
    env.random.queueFaces(dice);
    env.g().lanceDes();
    // The throw plays its own sounds; clearing them here leaves only what the entry plays.
    env.sound.calls.clear();
    env.g().entreCategorie(Category(category));
    QCOMPARE(env.m().text(frmMain::etiNbre(category)), QString::number(score));
    // The total equals the category score because nothing else is on the sheet yet.
    QCOMPARE(env.m().text(frmMain::etiScore0), QString::number(score));
    QVERIFY(!env.m().isEnabled(frmMain::cmdNbre(category)));
    QCOMPARE(env.g().sheet().filledCount(), 1);
    if (question.isEmpty()) {
        QVERIFY(env.msg.boxes.isEmpty());
        QCOMPARE(env.sound.files(), QStringList{"LASER.WAV"});
        QVERIFY(env.sound.calls.first().wait);
    } else {
        QCOMPARE(env.msg.boxes.size(), 1);
        QCOMPARE(env.msg.boxes[0].title, kAttention);
        // The game appends the agreement line, after a line break, to the row's question.
        QCOMPARE(env.msg.boxes[0].text, question + "\r\n      Es-tu d'accord ?");
        QVERIFY(env.msg.boxes[0].question);
        QCOMPARE(env.sound.files(), QStringList{"ZERO.WAV"});
        QVERIFY(env.sound.calls.first().wait);
    }
}

// Refusing the zero question must leave the sheet and the turn exactly as they were.
void SheetTest::noAnswerChangesNothing()
{
    Sheet env;
    env.throwDice({4, 4, 4, 4, 1});
    env.g().basculeDe(0);
    // The fake message box answers No to the one question it will be asked.
    env.msg.answers = {false};
    env.g().entreCategorie(Category::Full);
    FormModel &m = env.m();
    QVERIFY(m.isEnabled(frmMain::cmdNbre(9)));
    QCOMPARE(m.text(frmMain::etiNbre(9)), QString());
    QCOMPARE(env.g().sheet().filledCount(), 0);
    // The turn is not closed: the throw number, the kept die and the dice group stay as the throw
    // left them.
    QCOMPARE(env.g().dice().throwNumber, 2);
    QVERIFY(env.g().dice().kept[0]);
    QVERIFY(m.isEnabled(frmMain::grp7));
    QVERIFY(env.g().sheet().isFree(Category::Full));
    QVERIFY(env.sound.files().filter("ZERO").isEmpty());
}

// An upper category with no matching die takes 0 with no question: 1,2,3,4,5 has no six.
void SheetTest::upperZeroNeedsNoQuestion()
{
    Sheet env;
    env.throwDice({1, 2, 3, 4, 5});
    env.sound.calls.clear();
    env.g().entreCategorie(Category::Six);
    QCOMPARE(env.m().text(frmMain::etiNbre(6)), QStringLiteral("0"));
    QVERIFY(env.msg.boxes.isEmpty());
    QCOMPARE(env.sound.files(), QStringList{"LASER.WAV"});
    // A filled upper box, even with 0, makes the subtotal show "0" rather than stay blank.
    QCOMPARE(env.m().text(frmMain::etiSubtotal), QStringLiteral("0"));
}

// The upper subtotal is the sum of c × count[c]. Three of each face gives 3×21 = 63; four ones
// instead of three gives 64; five ones gives 65, which reaches the bonus: 65 + 40 = 105.
void SheetTest::bonus_data()
{
    QTest::addColumn<QList<int>>("counts"); // dice showing face c for c = 1..6, in this order
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("total");
    // For 63 the message reads "2 points", since 65 − 63 = 2.
    QTest::newRow("63: two points missing")
        << QList<int>{3, 3, 3, 3, 3, 3} << "Bonus de 40 points"
        << "Avec un SOUS-TOTAL de 63\r\n   il te manque 2 points\r\n   pour gagner le bonus." << 63;
    // For 64 only one point is missing, so the singular "point" is expected.
    QTest::newRow("64: one point missing")
        << QList<int>{4, 3, 3, 3, 3, 3} << "Bonus de 40 points"
        << "Avec un SOUS-TOTAL de 64\r\n   il te manque 1 point\r\n   pour gagner le bonus." << 64;
    QTest::newRow("65 at the sixth") << QList<int>{5, 3, 3, 3, 3, 3} << "BONUS DE POINTS"
                                     << "Bravo, tu gagnes le bonus de 40 points" << 105;
}

// The six upper categories are filled in order from the ones, one throw each; the single expected
// box comes at the sixth entry.
void SheetTest::bonus()
{
    QFETCH(QList<int>, counts);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, total);
    Sheet env;
    for (int c = 1; c <= 6; ++c) {
        QList<int> dice;
        for (int k = 0; k < 5; ++k)
            dice << (k < counts[c - 1] ? c : (c == 1 ? 2 : 1));
        env.random.queueFaces(dice);
        env.g().lanceDes();
        env.g().entreCategorie(faceCategory(c));
    }
    QCOMPARE(env.msg.boxes.size(), 1);
    QCOMPARE(env.msg.boxes[0].title, title);
    QCOMPARE(env.msg.boxes[0].text, text);
    QCOMPARE(env.m().text(frmMain::etiScore0), QString::number(total));
    // Only the winning row passes 100 (105); the others stay at 63 and 64.
    const bool won = total > 100;
    QCOMPARE(env.m().text(frmMain::etiBonus), won ? QStringLiteral("40") : QStringLiteral("0"));
    const QStringList sounds = env.sound.files();
    if (won)
        QCOMPARE(sounds.last(), QStringLiteral("BONUS.WAV"));
    else
        QCOMPARE(sounds.last(), QStringLiteral("ZERO.WAV"));
}

// Rows enter one of Maxi (12) and Mini (13), then the other. The pair holds only while Mini stays
// below Maxi; an equal or wrong-way second score breaks it and zeroes both.
void SheetTest::maxiMini_data()
{
    QTest::addColumn<int>("first"); // category filled first
    QTest::addColumn<QList<int>>("firstDice");
    QTest::addColumn<QList<int>>("secondDice");
    QTest::addColumn<QString>("title"); // of the information box, empty when accepted
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("total");
    // Mini is 24+4 = 28 and Maxi is 24+5 = 29; 29 > 28 is accepted, so the total is 28 + 29 = 57.
    QTest::newRow("mini 28 then maxi 29")
        << 13 << QList<int>{6, 6, 6, 6, 4} << QList<int>{6, 6, 6, 6, 5} << QString() << QString() << 57;
    // Maxi 20 is five fours; Mini 20 is equal, which breaks the pair.
    QTest::newRow("maxi 20 then mini 20")
        << 12 << QList<int>{4, 4, 4, 4, 4} << QList<int>{4, 4, 4, 4, 4} << "Alors ça c'est balot Anne !"
        << "Ton score MINI est égal à ton score MAXI !\r\n\r\nZéro au MINI et tu perds les 20 points de ton score MAXI."
        << 0;
    // 5+16 = 21 for Mini, above Maxi 20.
    QTest::newRow("maxi 20 then mini 21")
        << 12 << QList<int>{4, 4, 4, 4, 4} << QList<int>{5, 4, 4, 4, 4} << "Anne ! Qu'as-tu fait !"
        << "Zéro au MINI et tu perds les 20 points de ton score MAXI." << 0;
    // Mini is 25 and Maxi is 4+20 = 24, below it.
    QTest::newRow("mini 25 then maxi 24")
        << 13 << QList<int>{5, 5, 5, 5, 5} << QList<int>{4, 5, 5, 5, 5} << "Aïe aïe aïe Anne !"
        << "Ton score MAXI est inférieur à ton score MINI !\r\n\r\nZéro au MAXI et tu perds les 25 points de ton score "
           "MINI."
        << 0;
    QTest::newRow("mini 25 then maxi 25")
        << 13 << QList<int>{5, 5, 5, 5, 5} << QList<int>{5, 5, 5, 5, 5} << "Pas de chance Anne !"
        << "Ton score MAXI est égal à ton score MINI !\r\n\r\nZéro au MAXI et tu perds les 25 points de ton score MINI."
        << 0;
}

void SheetTest::maxiMini()
{
    QFETCH(int, first);
    QFETCH(QList<int>, firstDice);
    QFETCH(QList<int>, secondDice);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, total);
    Sheet env;
    // The second category is the other one of the pair.
    const int second = first == 12 ? 13 : 12;
    env.random.queueFaces(firstDice);
    env.g().lanceDes();
    env.g().entreCategorie(Category(first));
    env.random.queueFaces(secondDice);
    env.g().lanceDes();
    // Only the second entry's sounds are checked.
    env.sound.calls.clear();
    env.g().entreCategorie(Category(second));
    QCOMPARE(env.m().text(frmMain::etiScore0), QString::number(total));
    // Both buttons are closed whether the pair holds or breaks.
    QVERIFY(!env.m().isEnabled(frmMain::cmdNbre(12)) && !env.m().isEnabled(frmMain::cmdNbre(13)));
    if (title.isEmpty()) {
        QVERIFY(env.msg.boxes.isEmpty());
        return;
    }
    // A broken pair gives a question and then an information box.
    QCOMPARE(env.msg.boxes.size(), 2);
    const Box &q = env.msg.boxes[0];
    QVERIFY(q.question);
    QCOMPARE(q.title, QStringLiteral("A T T E N T I O N   !"));
    // The question quotes the first category's value as read from the sheet after the entry.
    const QString lost = QString::number(first == 12 ? env.g().sheet().maxiValue : env.g().sheet().miniValue);
    if (second == 13)
        QCOMPARE(q.text, "Ton score MINI doit être inférieur à ton score MAXI.\r\nSi tu cliques sur OUI tu marqueras 0 "
                         "et perdras les \r\n"
                             + lost + " points de ton score MAXI.         Es-tu d'accord ?");
    else
        QCOMPARE(q.text, "Ton score MAXI doit être supérieur à ton score MINI.\r\nSi tu cliques sur OUI tu marqueras 0 "
                         "et perdras les \r\n"
                             + lost + " points de ton score MINI.         Es-tu d'accord ?");
    QCOMPARE(env.msg.boxes[1].title, title);
    QCOMPARE(env.msg.boxes[1].text, text);
    QVERIFY(!env.msg.boxes[1].question);
    // Both labels read 0: breaking the pair zeroes the earlier entry too.
    QCOMPARE(env.m().text(frmMain::etiNbre(12)), QStringLiteral("0"));
    QCOMPARE(env.m().text(frmMain::etiNbre(13)), QStringLiteral("0"));
    QCOMPARE(env.sound.files(), QStringList{"ZERO.WAV"});
}

// Maxi 30 is entered first, then the eleven other categories, which leaves only Mini free. Its
// third throw enters 30 with no question; only an information box tells the broken pair, and
// ZERO.WAV is not played.
void SheetTest::autoEntryAsksNothingButTellsTheBrokenPair()
{
    Sheet env;
    env.playTurn({6, 6, 6, 6, 6}, Category::Maxi); // Maxi 30
    // The faces only serve to fill these categories; their scores are not checked.
    for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        env.playTurn({1, 1, 1, 1, 2}, Category(c));
    // Only the last turn's boxes and sounds are checked.
    env.msg.boxes.clear();
    env.sound.calls.clear();
    env.throwDice({6, 6, 6, 6, 6});
    env.throwDice({6, 6, 6, 6, 6});
    env.throwDice({6, 6, 6, 6, 6}); // Mini 30 ≥ Maxi 30, entered by the throw itself
    QCOMPARE(env.g().sheet().filledCount(), 13);
    // Only titles of question boxes are gathered, so any question at all fails the test.
    QStringList questions;
    for (const Box &b : env.msg.boxes)
        if (b.question)
            questions << b.title;
    QVERIFY(questions.isEmpty());
    QVERIFY(env.msg.titles().contains(QStringLiteral("Alors ça c'est balot Anne !")));
    QVERIFY(!env.sound.files().contains(QStringLiteral("ZERO.WAV")));
}

// The subtotal and bonus labels stay blank until the sheet gives them a value.
void SheetTest::sheetOnTheWindow_data()
{
    QTest::addColumn<QList<int>>("scores"); // per category 1..13, -1 = free
    QTest::addColumn<int>("bonus");         // -1 = undecided
    QTest::addColumn<bool>("onePointGiven");
    QTest::addColumn<QString>("subtotal");
    QTest::addColumn<QString>("bonusText");
    QTest::addColumn<QString>("total");
    const int F = -1;
    // On a new sheet every label is blank and the total is 0.
    QTest::newRow("new sheet") << QList<int>{F, F, F, F, F, F, F, F, F, F, F, F, F} << -1 << false << ""
                               << ""
                               << "0";
    // The total is 25 + 0 + 50 + 28 = 103; with no upper box filled, the subtotal stays blank.
    QTest::newRow("lower only") << QList<int>{F, F, F, F, F, F, 25, 0, F, F, 50, 28, F} << -1 << false << ""
                                << ""
                                << "103";
    // One upper zero makes the subtotal show "0".
    QTest::newRow("a zero in the upper half") << QList<int>{F, 0, F, F, F, F, F, F, F, F, F, F, F} << -1 << false << "0"
                                              << ""
                                              << "0";
    // 3+6+9+12+15+18 = 63 with a bonus of 0.
    QTest::newRow("bonus missed") << QList<int>{3, 6, 9, 12, 15, 18, F, F, F, F, F, F, F} << 0 << false << "63"
                                  << "0"
                                  << "63";
    // 5+10+15+20+15 = 65 with sixes free; 65 + 40 + 30 = 135.
    QTest::newRow("bonus won") << QList<int>{5, 10, 15, 20, 15, F, 30, F, F, F, F, F, F} << 40 << false << "65"
                               << "40"
                               << "135";
    // Every box is 0, and the one point given makes the total 1.
    QTest::newRow("broken pair, nothing else") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0 << true << "0"
                                               << "0"
                                               << "1";
}

// The sheet as the main window shows it: a score beside each filled category, whose button no
// longer reacts; an empty label and a live button for each free one.
void SheetTest::sheetOnTheWindow()
{
    QFETCH(QList<int>, scores);
    QFETCH(int, bonus);
    QFETCH(bool, onePointGiven);
    QFETCH(QString, subtotal);
    QFETCH(QString, bonusText);
    QFETCH(QString, total);
    Sheet env;
    // The sheet is built apart from the game and handed over with setSheet, so the window shows
    // this sheet alone.
    ScoreSheet sheet;
    // Rows at −1 are skipped and stay free.
    for (int c = 1; c <= 13; ++c)
        if (scores[c - 1] >= 0)
            sheet.fill(Category(c), scores[c - 1]);
    if (bonus >= 0)
        sheet.setBonus(bonus);
    if (onePointGiven)
        sheet.giveOnePoint();
    env.setSheet(sheet);
    FormModel &m = env.m();
    for (int c = 1; c <= 13; ++c) {
        const bool free = scores[c - 1] < 0;
        QCOMPARE(m.text(frmMain::etiNbre(c)), free ? QString() : QString::number(scores[c - 1]));
        QCOMPARE(m.isEnabled(frmMain::cmdNbre(c)), free);
    }
    QCOMPARE(m.text(frmMain::etiSubtotal), subtotal);
    QCOMPARE(m.text(frmMain::etiBonus), bonusText);
    QCOMPARE(m.text(frmMain::etiScore0), total);
}

// "Montrer les points possibles": after each throw every free box shows, greyed, what the dice
// would score there (Mini is filled with 20 first: a Maxi of 20 or less would break the pair and
// take 0); the box's back colour stays; the preview goes once the category is entered.
void SheetTest::possiblePointsPreview_data()
{
    QTest::addColumn<QList<int>>("dice");
    QTest::addColumn<QStringList>("boxes"); // Un to Mini
    // For 1,2,3,4,5, each upper box c shows c and the sixes 0; Suite 30; Maxi 15 ≤ 20 shows 0.
    QTest::newRow("small suite") << QList<int>{1, 2, 3, 4, 5}
                                 << QStringList{"1", "2", "3", "4", "5", "0", "0", "30", "0", "0", "0", "0", "20"};
    // Five sixes: sixes 30, Brelan 30, Full 30, Carré 40, Quinx 50, Maxi 30 > 20.
    QTest::newRow("quinx") << QList<int>{6, 6, 6, 6, 6}
                           << QStringList{"0", "0", "0", "0", "0", "30", "30", "0", "30", "40", "50", "30", "20"};
    // For 3,2,3,2,3: twos 4, threes 9, Brelan 13, Full 30; Maxi 13 ≤ 20 shows 0.
    QTest::newRow("full") << QList<int>{3, 2, 3, 2, 3}
                          << QStringList{"0", "4", "9", "0", "0", "0", "13", "0", "30", "0", "0", "0", "20"};
    // For 6,6,5,5,3, Maxi is 25, above the Mini of 20.
    QTest::newRow("two pairs") << QList<int>{6, 6, 5, 5, 3}
                               << QStringList{"0", "0", "3", "0", "10", "12", "0", "0", "0", "0", "0", "25", "20"};
}

void SheetTest::possiblePointsPreview()
{
    QFETCH(QList<int>, dice);
    QFETCH(QStringList, boxes);
    Sheet env;
    FormModel &m = env.m();
    env.app->setPointsPreview(true);
    // Mini takes 6+6+4+2+2 = 20, so every Maxi preview is judged against it.
    env.playTurn({6, 6, 4, 2, 2}, Category::Mini);
    for (Category c : kCategories) // between two turns: nothing but the score
        QCOMPARE(m.text(frmMain::etiNbre(c)), c == Category::Mini ? QStringLiteral("20") : QString());

    env.random.queueFaces(dice);
    env.g().lanceDes();
    for (Category c : kCategories) {
        const Ctl &box = m.get(frmMain::etiNbre(c));
        QCOMPARE(box.text, boxes[number(c) - 1]);
        // Mini is filled, so it has no preview; every free box previews the number it shows.
        QCOMPARE(env.g().previewOf(c), c == Category::Mini ? std::nullopt : std::optional<int>(box.text.toInt()));
        // Only the entered box keeps the unset foreground; previews use their own.
        QCOMPARE(box.fore == kUnset, c == Category::Mini); // greyed, the score in its own colour
        QVERIFY(box.fore == kUnset || box.fore != colour::FreeCell);
        // The back colour of the whole row stays the free-cell colour.
        QCOMPARE(box.back, colour::FreeCell);
        QVERIFY(m.isEnabled(frmMain::cmdNbre(c)) == (c != Category::Mini));
    }

    // The next throw (the first two dice kept, the others 1): the preview follows the dice.
    env.g().basculeDe(0);
    env.g().basculeDe(1);
    env.throwDice({1, 1, 1});
    for (Category c : kCategories)
        if (c != Category::Mini)
            QCOMPARE(m.text(frmMain::etiNbre(c)),
                     QString::number(*possiblePoints(env.g().sheet(), env.g().dice().value, c)));

    // Entered: the box shows its score in its own colour, and the preview is gone from the others.
    env.g().entreCategorie(Category::Un);
    for (Category c : kCategories) {
        const Ctl &box = m.get(frmMain::etiNbre(c));
        const std::optional<int> score = env.g().sheet().score(c);
        QCOMPARE(box.text, score ? QString::number(*score) : QString());
        // After the entry, no box keeps the preview foreground.
        QCOMPARE(box.fore, kUnset);
        QCOMPARE(env.g().previewOf(c), std::optional<int>());
    }
}

// Off, the sheet is exactly as it always was; turned off during a turn, the preview goes at once.
void SheetTest::previewOffChangesNothing()
{
    // Both fixtures play the same turns; only the toggled one has the preview on.
    Sheet plain, toggled;
    toggled.app->setPointsPreview(true);
    for (Sheet *env : {&plain, &toggled}) {
        env->playTurn({6, 6, 4, 2, 2}, Category::Mini);
        env->throwDice({3, 2, 3, 2, 3});
    }
    // 3,2,3,2,3 previews Full at 30 only where the preview is on.
    QCOMPARE(toggled.m().text(frmMain::etiNbre(Category::Full)), QStringLiteral("30"));
    QCOMPARE(plain.m().text(frmMain::etiNbre(Category::Full)), QString());
    // Turning the preview off mid-turn must bring the boxes back to the plain fixture's text and
    // colours.
    toggled.app->setPointsPreview(false);
    for (Category c : kCategories) {
        const Ctl &a = plain.m().get(frmMain::etiNbre(c)), &b = toggled.m().get(frmMain::etiNbre(c));
        QCOMPARE(b.text, a.text);
        QCOMPARE(b.fore, a.fore);
        QCOMPARE(b.back, a.back);
        QCOMPARE(toggled.g().previewOf(c), std::optional<int>());
    }
}

// The option is kept in the settings (not in the data file), off until chosen, and read again at
// the next start with its menu mark.
void SheetTest::previewSettingKept()
{
    // The data file bytes are taken before the option is turned on, to show it is not written
    // there.
    QByteArray data;
    {
        Sheet env;
        QVERIFY(!env.app->s.pointsPreviewOn);
        QVERIFY(!env.m().get(frmMain::mnuPointsPossibles).checked);
        data = env.dataBytes();
        env.app->setPointsPreview(true);
        // The setting stores "1" for on and "0" for off.
        QCOMPARE(env.settings.values.value(pointsPreviewSettingKey()), QStringLiteral("1"));
        QVERIFY(env.m().get(frmMain::mnuPointsPossibles).checked);
        QCOMPARE(env.dataBytes(), data);
        env.app->setPointsPreview(false);
        QCOMPARE(env.settings.values.value(pointsPreviewSettingKey()), QStringLiteral("0"));
    }
    for (const QString &kept : {QStringLiteral("1"), QStringLiteral("0")}) {
        Env next;
        // The value is inserted before startWith, so the start reads it.
        next.settings.values.insert(pointsPreviewSettingKey(), kept);
        next.startWith({QStringLiteral("Anne")});
        const bool on = kept == QStringLiteral("1");
        QCOMPARE(next.app->s.pointsPreviewOn, on);
        QCOMPARE(next.app->main.get(frmMain::mnuPointsPossibles).checked, on);
        // 5,5,5,1,2 previews 15 in the fives only when the option was read as on.
        next.throwDice({5, 5, 5, 1, 2});
        QCOMPARE(next.app->main.text(frmMain::etiNbre(Category::Cinq)), on ? QStringLiteral("15") : QString());
    }
}

// The slots run without a widget application; the window is checked through FormModel.
QTEST_GUILESS_MAIN(SheetTest)
#include "test_sheet.moc"
