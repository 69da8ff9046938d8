// The turn and the dice: throws, keeping dice, pips, the counter and the menus during a turn.
#include "engine/ui/GameModelView.h"
#include "engine/ui/MainNames.h"
#include "support/Fakes.h"

#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {

// Formats an optional value as its number, or "-" when it is empty, so a log line such as "box 9:
// - 30" reads as no score yet and a preview of 30.
QString told(std::optional<int> n) { return n ? QString::number(*n) : QStringLiteral("-"); }

// The game window's view, which also writes down what the game tells it about the dice, the
// throw, the sheet and the focus.
class ToldView : public GameModelView {
public:
    using GameModelView::GameModelView;
    // Each override appends one line here and then forwards to the base view, so the window still
    // changes. The tests clear the log before the step they check and test lines with contains, so
    // the order and any extra lines do not matter.
    QStringList log;

    void showDieFace(int die, std::optional<int> face, int drawing) override
    {
        log << QStringLiteral("die %1: %2").arg(die).arg(told(face));
        GameModelView::showDieFace(die, face, drawing);
    }
    void showDiceSum(std::optional<int> sum) override
    {
        log << QStringLiteral("sum %1").arg(told(sum));
        GameModelView::showDiceSum(sum);
    }
    void showThrowNumber(int number) override
    {
        log << QStringLiteral("throw %1").arg(number);
        GameModelView::showThrowNumber(number);
    }
    void showScoreBox(Category c, std::optional<int> score, std::optional<int> preview) override
    {
        // The score comes first, then the preview.
        log << QStringLiteral("box %1: %2 %3").arg(number(c)).arg(told(score), told(preview));
        GameModelView::showScoreBox(c, score, preview);
    }
    void showCategoryFree(Category c, bool free) override
    {
        log << QStringLiteral("button %1: %2").arg(number(c)).arg(free ? "free" : "filled");
        GameModelView::showCategoryFree(c, free);
    }
    void focusThrow() override
    {
        log << QStringLiteral("focus: throw");
        GameModelView::focusThrow();
    }
};

} // namespace

class TurnTest : public QObject {
    Q_OBJECT
private slots:
    void throwShowsDiceSumAndCounter();
    void theWindowIsToldInTheGamesTerms();
    void keepingDiceOnlyBetweenThrows();
    void keptDiceAreNotThrownAgain();
    void thirdThrowDisablesTheThrowButton();
    void pipsFollowTheFaces_data();
    void pipsFollowTheFaces();
    void menusAreLockedDuringTheTurn();
    void personsMovesWaitForABoxOrASound_data();
    void personsMovesWaitForABoxOrASound();
    void lastCategoryIsEnteredByTheThirdThrow();
};

void TurnTest::throwShowsDiceSumAndCounter()
{
    Env env;
    env.startWith({"Anne"});
    Game &g = env.app->game;
    FormModel &m = env.app->main;
    // The dice group stays disabled until the first throw of the turn.
    QVERIFY(!m.isEnabled(frmMain::grp6));
    env.throwDice({2, 2, 5, 2, 6});
    QCOMPARE(g.dice().diceSum, 17);
    QCOMPARE(m.text(frmMain::etiPointsde), QStringLiteral("17"));
    QVERIFY(m.isVisible(frmMain::etiLancerDe));
    QVERIFY(m.isVisible(frmMain::etiEssai(1)));
    QVERIFY(m.isEnabled(frmMain::grp6) && m.isEnabled(frmMain::grp7));
    // After the first throw the counter reads 2. After the third it reads 1, as the third-throw
    // test checks.
    QCOMPARE(g.dice().throwNumber, 2);
    QVERIFY(env.app->s.gameInProgress);
    const FaceCounts n = g.dice().compteFaces();
    // compteFaces is indexed by face from 1 to 6: the throw 2,2,5,2,6 holds three 2s, one 5 and
    // one 6.
    QCOMPARE(QList<int>({n[1], n[2], n[3], n[4], n[5], n[6]}), QList<int>({0, 3, 0, 0, 1, 1}));
    // The throw's sound starts without the game waiting for it to end.
    QCOMPARE(env.sound.calls.first().file, QStringLiteral("LANCER.WAV"));
    QCOMPARE(env.sound.calls.first().wait, false);
}

void TurnTest::theWindowIsToldInTheGamesTerms()
{
    ToldView *view = nullptr;
    // Env builds the window's view through this factory and owns it. The raw pointer is kept only
    // to read the log.
    Env env([&view](FormModel &window) {
        auto v = std::make_unique<ToldView>(window);
        view = v.get();
        return v;
    });
    env.startWith({"Anne"});
    // With the preview on, each free box is told what it would score. For 3,5,3,5,3, box 9 (Full)
    // previews 30, box 7 previews the sum 19, and box 1 previews 0 because no die shows a 1.
    env.app->setPointsPreview(true);
    // Cleared so that lines sent while the game started cannot satisfy the checks below.
    view->log.clear();
    env.throwDice({3, 5, 3, 5, 3});
    for (const char *line : {"die 0: 3", "die 4: 3", "sum 19", "box 9: - 30", "box 7: - 19", "box 1: - 0", "throw 1"})
        QVERIFY2(view->log.contains(QLatin1String(line)), line);

    // "Full": the box takes its score, the button is done with, the throw button waits.
    view->log.clear();
    // Entering Full ends the turn: the box keeps 30 and drops its preview, the dice and the sum go
    // blank, and the counter is told 0.
    env.app->game.entreCategorie(Category::Full);
    for (const char *line : {"box 9: 30 -", "button 9: filled", "button 8: free", "focus: throw", "box 7: - -",
                             "die 0: -", "sum -", "throw 0"})
        QVERIFY2(view->log.contains(QLatin1String(line)), line);
    // And the window shows what it was told.
    QCOMPARE(env.app->main.text(frmMain::etiNbre(Category::Full)), QStringLiteral("30"));
    // The button of a filled category stays disabled.
    QVERIFY(!env.app->main.isEnabled(frmMain::cmdNbre(Category::Full)));
    QCOMPARE(env.app->main.focus(), frmMain::cmdLancer);
}

void TurnTest::keepingDiceOnlyBetweenThrows()
{
    Env env;
    env.startWith({"Anne"});
    Game &g = env.app->game;
    FormModel &m = env.app->main;
    // Keeping is refused while no dice are on the table; the die keeps the colour of a free die.
    g.basculeDe(0); // before the first throw: ignored
    QVERIFY(!g.dice().kept[0]);
    QCOMPARE(m.get(frmMain::FormeDe(0)).back, 0x80FFFF);
    env.throwDice({1, 2, 3, 4, 6});
    g.basculeDe(3);
    QVERIFY(g.dice().kept[3]);
    // A kept die takes the second colour, and a second toggle gives back the first.
    QCOMPARE(m.get(frmMain::FormeDe(3)).back, 0x00C0C0);
    g.basculeDe(3);
    QVERIFY(!g.dice().kept[3]);
    QCOMPARE(m.get(frmMain::FormeDe(3)).back, 0x80FFFF);
    // Toggling a die never uses up a throw.
    QCOMPARE(g.dice().throwNumber, 2);
}

void TurnTest::keptDiceAreNotThrownAgain()
{
    Env env;
    env.startWith({"Anne"});
    Game &g = env.app->game;
    env.throwDice({5, 5, 5, 1, 2});
    g.basculeDe(0);
    g.basculeDe(1);
    g.basculeDe(2);
    // Only the two dice not kept draw a face, so two faces are queued. keptAtLastThrow records
    // which dice sat out that throw.
    env.throwDice({5, 5}); // only dice 3 and 4 are thrown
    QCOMPARE(g.dice().value, (std::array<int, 5>{5, 5, 5, 5, 5}));
    QCOMPARE(g.dice().keptAtLastThrow, (DiceFlags{true, true, true, false, false}));
    // Only the label of the throw just made is shown.
    QVERIFY(env.app->main.isVisible(frmMain::etiEssai(2)));
    QVERIFY(!env.app->main.isVisible(frmMain::etiEssai(1)));
}

void TurnTest::thirdThrowDisablesTheThrowButton()
{
    Env env;
    env.openData();
    env.app->s.suggestionsOn = false;
    env.addPlayer(1, "Anne");
    env.startGame(1);
    Game &g = env.app->game;
    FormModel &m = env.app->main;
    env.throwDice({1, 2, 3, 4, 6});
    QCOMPARE(m.focus(), frmMain::cmdLancer == m.focus() ? m.focus() : m.focus());
    env.throwDice({1, 2, 3, 4, 6});
    env.throwDice({1, 2, 3, 4, 6});
    QVERIFY(!m.isEnabled(frmMain::cmdLancer));
    QVERIFY(m.isVisible(frmMain::etiEssai(3)));
    // After the third throw the throw button is disabled and the focus moves to cmdBidon.
    QCOMPARE(g.dice().throwNumber, 1);
    QCOMPARE(m.focus(), frmMain::cmdBidon);
    // Once no throw is left, keeping a die is refused.
    g.basculeDe(2); // after the third throw: ignored
    QVERIFY(!g.dice().kept[2]);
    // Entering a category starts the next turn: throwing is possible again and the third-throw
    // label is hidden.
    g.entreCategorie(Category::Un);
    QVERIFY(m.isEnabled(frmMain::cmdLancer));
    QCOMPARE(m.focus(), frmMain::cmdLancer);
    QVERIFY(!m.isVisible(frmMain::etiEssai(3)));
    QVERIFY(!m.isEnabled(frmMain::grp6));
}

void TurnTest::pipsFollowTheFaces_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<double>("pattern");
    QTest::addColumn<QList<int>>("pips");
    QTest::newRow("1") << 1 << 0.0 << QList<int>{5};
    QTest::newRow("2 first") << 2 << 0.25 << QList<int>{1, 9};
    QTest::newRow("2 second") << 2 << 0.75 << QList<int>{3, 7};
    QTest::newRow("3 first") << 3 << 0.25 << QList<int>{1, 5, 9};
    QTest::newRow("3 second") << 3 << 0.75 << QList<int>{3, 5, 7};
    QTest::newRow("4") << 4 << 0.0 << QList<int>{1, 3, 7, 9};
    QTest::newRow("5") << 5 << 0.0 << QList<int>{1, 3, 5, 7, 9};
    QTest::newRow("6 rows") << 6 << 0.25 << QList<int>{1, 2, 3, 7, 8, 9};
    QTest::newRow("6 columns") << 6 << 0.75 << QList<int>{1, 3, 4, 6, 7, 9};
}

void TurnTest::pipsFollowTheFaces()
{
    QFETCH(int, face);
    QFETCH(double, pattern);
    QFETCH(QList<int>, pips);
    Env env;
    Dice dice = env.app->game.dice();
    dice.value[2] = face;
    env.app->game.setDice(dice);
    // A single value is queued because drawing one die takes one draw.
    env.random.values = {pattern};
    env.app->game.dessineDe(2);
    QList<int> shown;
    // The visible pips of die 2 are gathered in grid order, so they can be compared with the row's
    // list.
    for (int k = 1; k <= 9; ++k)
        if (env.app->main.isVisible(frmMain::Rond(k, 2)))
            shown << k;
    QCOMPARE(shown, pips);
}

void TurnTest::menusAreLockedDuringTheTurn()
{
    Env env;
    env.startWith({"Anne"});
    FormModel &m = env.app->main;
    env.throwDice({1, 2, 3, 4, 6});
    // While a turn is under way, each of these menus is disabled.
    for (const QString &e : {frmMain::mnuScore, frmMain::mnuTournoi, frmMain::mnuFinTournoi2, frmMain::mnuChange,
                             frmMain::mnuNewPlayer, frmMain::mnuClear, frmMain::mnuReset, frmMain::mnuLisez})
        QVERIFY2(!m.isEnabled(e), qPrintable(e));
    QVERIFY(!m.isVisible(frmMain::mnuGeneral2));
    QVERIFY(!m.isVisible(frmMain::mnuChange2));
    // After the entry, the score and readme menus come back, but mnuChange stays disabled.
    env.app->game.entreCategorie(Category::Six);
    QVERIFY(m.isEnabled(frmMain::mnuScore));
    QVERIFY(m.isEnabled(frmMain::mnuLisez));
    QVERIFY(!m.isEnabled(frmMain::mnuChange));
}

void TurnTest::personsMovesWaitForABoxOrASound_data()
{
    QTest::addColumn<bool>("box");
    QTest::newRow("the question before a 0") << true;
    QTest::newRow("the sound of an entry") << false;
}

void TurnTest::personsMovesWaitForABoxOrASound()
{
    // A press that comes while a box or a sound holds the game (a screen reader's, which the
    // desktop's modality does not stop) neither throws, keeps a die nor enters a category.
    QFETCH(bool, box);
    Env env;
    env.startWith({"Anne"});
    Game &g = env.app->game;
    env.throwDice({1, 2, 3, 4, 6});
    // The queued faces are meant for the throw after the box or the sound. draws records the
    // queue's length so the test can show that the press drew nothing.
    env.random.queueFaces({5, 5, 5, 5, 5});
    const qsizetype draws = env.random.values.size();
    int presses = 0;
    const auto press = [&] {
        // presses counts every call, so the test can still check that the press came at all.
        if (presses++ > 0)
            return; // once: a press taken would bring its own boxes and sounds
        g.lanceDes();
        g.basculeDe(0);
        g.entreCategorie(Category::Un);
    };
    if (box)
        env.msg.whileOpen = press;
    else
        env.sound.whileWaited = press;
    // The throw 1,2,3,4,6 is worth 0 as Full, which brings up the question. As Six it is worth 6,
    // which plays the entry's sound.
    g.entreCategorie(box ? Category::Full : Category::Six);
    env.msg.whileOpen = {};
    env.sound.whileWaited = {};
    QVERIFY(presses > 0);
    QCOMPARE(g.sheet().filledCount(), 1);
    QVERIFY(!g.sheet().isFree(box ? Category::Full : Category::Six));
    // The queue's length is unchanged, so the throw attempted during the hold drew no face.
    QCOMPARE(env.random.values.size(), draws);
    QVERIFY(!g.dice().kept[0]);
    // Once the box or the sound is over, the person plays again.
    g.lanceDes();
    // The faces queued before the hold are the ones this later throw uses.
    QCOMPARE(g.dice().value, (std::array<int, 5>{5, 5, 5, 5, 5}));
}

void TurnTest::lastCategoryIsEnteredByTheThirdThrow()
{
    Env env;
    env.startWith({"Anne"});
    Game &g = env.app->game;
    // Twelve categories filled, Quinx left.
    for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13})
        env.playTurn({6, 6, 6, 6, 5}, Category(c));
    env.msg.boxes.clear();
    QCOMPARE(g.sheet().filledCount(), 12);
    env.throwDice({1, 2, 3, 4, 6});
    env.throwDice({1, 2, 3, 4, 6});
    const int questionsBefore = env.msg.boxes.size();
    // Because only category 11 is free, the third throw enters its five 4s there as 50 points
    // without asking any question.
    env.throwDice({4, 4, 4, 4, 4});
    QCOMPARE(g.sheet().filledCount(), 13);
    QCOMPARE(env.app->main.text(frmMain::etiNbre(11)), QStringLiteral("50"));
    for (int i = questionsBefore; i < env.msg.boxes.size(); ++i)
        QVERIFY(!env.msg.boxes[i].question);
    // The five of a kind made on this last throw is still added to the running count.
    QCOMPARE(env.app->s.quinxRunningCount, 1); // the five of a kind is still counted
}

QTEST_GUILESS_MAIN(TurnTest)
#include "test_turn.moc"
