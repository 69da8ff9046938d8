// The master's advice during a turn and the analysis of a finished game, through the main window
// with scripted dice. The solver's table is made once per test run (support/SolverTable.h), read once
// for the whole process and handed to each program with Advisor::adopt.
#include "advisor/Advice.h"
#include "advisor/TableCache.h"
#include "advisor/ui/AdviceNames.h"
#include "advisor/ui/AdvicePanel.h"
#include "advisor/ui/AnalysisNames.h"
#include "advisor/ui/AnalysisWindow.h"
#include "engine/MainNames.h"
#include "shell/ui/MainWindow.h"
#include "support/Fakes.h"
#include "support/SolverTable.h"
#include "tournament_play.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>
#include <QXYSeries>
#include <QtTest>

#include <algorithm>

using namespace quinx;
using namespace quinx::test;
using quinx::advisor::Choice;

namespace {

advisor::Solver &table()
{
    static advisor::Solver solver;
    return solver;
}

struct Window : Env {
    Window()
    {
        openData();
        addPlayer(1, QStringLiteral("Anne"));
        app->advisor.adopt(table());
        w = new MainWindow(*app);
        app->shell.load();
        startGame(1);
        w->show();
        w->activateWindow();
        exposed = QTest::qWaitForWindowExposed(w);
        sync();
    }
    ~Window() { delete w; }
    void sync()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        w->render();
    }
    AdviceCommand *advice() { return w->findChild<AdviceCommand *>(); }
    bool adviceOffered()
    {
        sync();
        return w->action(frmConseil::mnuConseil)->isEnabled() && w->action(frmConseil::mnuConseil2)->isVisible();
    }
    // F7 on the game window.
    void askAdvice()
    {
        sync(); // the window has caught up with the throw
        QTest::keyClick(w, Qt::Key_F7);
        sync();
    }
    MainWindow *w = nullptr;
    bool exposed = false;
};

// The choices the panel should list: every choice but keeping all five dice, best first.
std::vector<Choice> expectedChoices(const Game &g)
{
    const advisor::SheetState s = advisor::stateOf(g.sheet);
    const int throwsDone = int(g.gameRecord().turns.back().throws.size());
    std::vector<Choice> list = advisor::choices(table(), s, g.sheet.scoreTotal(), g.dice.value, throwsDone);
    const advisor::DiceCounts all = advisor::countsOf(g.dice.value);
    std::erase_if(list, [&](const Choice &c) { return !c.enter && c.keep == all; });
    return list;
}

} // namespace

class AdviceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { table() = test::solverTable(); }
    void offeredOnlyAfterAThrowOfAnOrdinaryGame();
    void panelListsTheChoicesAndMarksTheDice_data();
    void panelListsTheChoicesAndMarksTheDice();
    void nextThrowClearsTheAdvice();
    void waitsForTheTableThenAdvises();
    void analysisOfAWholeGame();
};

void AdviceTest::offeredOnlyAfterAThrowOfAnOrdinaryGame()
{
    Window env;
    QVERIFY(!env.adviceOffered()); // before the first throw
    env.askAdvice();
    QVERIFY(!env.advice()->panel());
    env.throwDice({1, 2, 4, 4, 6});
    QVERIFY(env.adviceOffered());
    env.app->game.basculeDe(2);
    env.throwDice({3, 3, 3, 3});
    QVERIFY(env.adviceOffered());
    env.throwDice({5, 5, 5, 5});
    QVERIFY(env.adviceOffered()); // after the third throw: which category
    env.app->game.entreCategorie(Category::Brelan);
    QVERIFY(!env.adviceOffered()); // between two turns
    // The context menu shows the entry only when it may be used.
    env.throwDice({6, 6, 2, 1, 3});
    QVERIFY(env.adviceOffered());
    QStringList shown;
    for (QAction *act : env.w->contextMenu()->actions())
        if (act->isVisible())
            shown << act->objectName();
    QVERIFY(shown.contains(frmConseil::mnuConseil2));
    // Never during a tournament, not even after a throw.
    env.app->s.tournamentActive = true;
    env.app->main.setText(frmMain::etiAnnonce, QStringLiteral("x")); // any change of the window
    QVERIFY(!env.adviceOffered());
    env.askAdvice();
    QVERIFY(!env.advice()->panel());
}

void AdviceTest::panelListsTheChoicesAndMarksTheDice_data()
{
    QTest::addColumn<QList<QList<int>>>("throws"); // faces of the free dice at each throw
    QTest::addColumn<QList<QList<int>>>("keeps");  // dice kept before each throw
    QTest::addColumn<int>("filled");               // categories already filled (sheetOf)
    QTest::addColumn<int>("total");
    using L = QList<QList<int>>;
    QTest::newRow("first throw, empty sheet") << L{{5, 2, 5, 1, 5}} << L{{}} << 0 << 0;
    QTest::newRow("second throw, two fives kept") << L{{5, 2, 5, 1, 3}, {6, 5, 1}} << L{{}, {0, 2}} << 0 << 0;
    QTest::newRow("first throw, a straight") << L{{3, 1, 4, 5, 2}} << L{{}} << 4 << 140;
    QTest::newRow("third throw: which category")
        << L{{6, 6, 2, 1, 3}, {6, 4, 4}, {2, 2}} << L{{}, {0, 1}, {2}} << 6 << 160;
}

void AdviceTest::panelListsTheChoicesAndMarksTheDice()
{
    QFETCH(QList<QList<int>>, throws);
    QFETCH(QList<QList<int>>, keeps);
    QFETCH(int, filled);
    QFETCH(int, total);
    Window env;
    if (filled)
        env.setSheet(sheetOf(filled, total));
    for (int t = 0; t < throws.size(); ++t) {
        for (int i : keeps[t])
            env.app->game.basculeDe(i);
        env.random.queueFaces(throws[t]);
        env.app->game.lanceDes();
    }
    env.sync();
    const Game &g = env.app->game;
    const std::vector<Choice> want = expectedChoices(g);
    QVERIFY(!want.empty());
    env.askAdvice();

    AdvicePanel *panel = env.advice()->panel();
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->objectName(), frmConseil::window);
    QVERIFY(!panel->windowIcon().isNull());
    const advisor::Moment m = *advisor::momentOf(g, false);
    auto *list = panel->findChild<QTreeWidget *>(frmConseil::lstChoix);
    QVERIFY(list);
    QCOMPARE(size_t(list->topLevelItemCount()), want.size());
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QCOMPARE(list->topLevelItem(r)->text(0), advisor::choiceText(want[size_t(r)], m));
        QCOMPARE(list->topLevelItem(r)->text(1), advisor::scoreText(want[size_t(r)].expected));
    }
    // Every free category is listed; keeps only while a throw is left.
    int entries = 0, keepChoices = 0;
    for (const Choice &c : want)
        (c.enter ? entries : keepChoices)++;
    QCOMPARE(entries, 13 - filled);
    QCOMPARE(keepChoices > 0, m.throwsDone < 3);
    QCOMPARE(panel->findChild<QLabel *>(frmConseil::etiConseil)->text(), advisor::choiceText(want.front(), m));
    QCOMPARE(panel->findChild<QLabel *>(frmConseil::etiEsperance)->text(),
             advisor::expectationText(want.front().expected));

    // The marks: the dice to keep, or the category to enter.
    const Choice &best = want.front();
    const DiceFlags keep = best.enter ? DiceFlags{} : advisor::keepFlags(g.dice.value, best.keep, g.dice.kept);
    const std::array<bool, 5> marked = env.advice()->markedDice();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(marked[size_t(i)], keep[size_t(i)]);
    QCOMPARE(env.advice()->markedCategory(), best.enter ? best.category : 0);
    auto *mark = env.w->findChild<QWidget *>(
        best.enter ? frmConseil::imaCase
                   : frmConseil::imaGarde(int(std::find(keep.begin(), keep.end(), true) - keep.begin())));
    if (best.enter || std::find(keep.begin(), keep.end(), true) != keep.end())
        QVERIFY(mark && mark->isVisible());
    // Asking changes nothing of the game.
    QCOMPARE(env.app->game.dice.kept, m.kept);
    QCOMPARE(env.app->game.dice.value, m.faces);
}

void AdviceTest::nextThrowClearsTheAdvice()
{
    Window env;
    env.throwDice({5, 5, 5, 1, 2});
    env.askAdvice();
    QVERIFY(env.advice()->markedDice() != (std::array<bool, 5>{}));
    env.app->game.basculeDe(0); // the player's own keeps leave the advice in place
    env.sync();
    QVERIFY(env.advice()->markedDice() != (std::array<bool, 5>{}));
    env.throwDice({4, 4, 4, 4});
    env.sync();
    QCOMPARE(env.advice()->markedDice(), (std::array<bool, 5>{}));
    auto *panel = env.advice()->panel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->findChild<QTreeWidget *>(frmConseil::lstChoix)->topLevelItemCount(), 0);
    QCOMPARE(panel->findChild<QLabel *>(frmConseil::etiConseil)->text(), QStringLiteral("Les dés ont changé."));
    // An entry clears the category's mark too.
    env.throwDice({4});
    env.askAdvice();
    const int c = env.advice()->markedCategory();
    QVERIFY(c != 0);
    env.app->game.entreCategorie(Category(c));
    env.sync();
    QCOMPARE(env.advice()->markedCategory(), 0);
}

void AdviceTest::waitsForTheTableThenAdvises()
{
    // Without a table the command first reads (here from a cache file) or computes it, showing
    // its progress meanwhile; the advice follows once it is there.
    Env env;
    env.openData();
    env.addPlayer(1, QStringLiteral("Anne"));
    const QString cache = env.dir.path() + QStringLiteral("/table.bin");
    QVERIFY(advisor::cache::save(table(), cache));
    env.app->advisor.setCachePath(cache);
    MainWindow w(*env.app);
    env.app->shell.load();
    env.startGame(1);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    env.throwDice({2, 3, 4, 5, 1});
    QCoreApplication::processEvents();
    w.render();
    QVERIFY(!env.app->advisor.isReady());
    QTest::keyClick(&w, Qt::Key_F7);
    auto *cmd = w.findChild<AdviceCommand *>();
    QVERIFY(cmd->panel());
    QTRY_VERIFY_WITH_TIMEOUT(env.app->advisor.isReady(), 30000);
    QTRY_VERIFY(!cmd->panel()->findChild<QWidget *>(frmConseil::prgCalcul)->isVisible());
    const std::vector<Choice> want = expectedChoices(env.app->game);
    const advisor::Moment m = *advisor::momentOf(env.app->game, false);
    QCOMPARE(cmd->panel()->findChild<QLabel *>(frmConseil::etiConseil)->text(), advisor::choiceText(want.front(), m));
    QCOMPARE(cmd->panel()->findChild<QTreeWidget *>(frmConseil::lstChoix)->topLevelItemCount(), int(want.size()));
}

void AdviceTest::analysisOfAWholeGame()
{
    Window env;
    QVERIFY(!env.w->action(frmConseil::mnuAnalyse)->isEnabled());
    // A first turn of three throws, then twelve turns of one.
    env.throwDice({6, 6, 1, 2, 3});
    env.app->game.basculeDe(0);
    env.app->game.basculeDe(1);
    env.throwDice({6, 4, 4});
    env.throwDice({6, 6, 5});
    env.app->game.entreCategorie(Category::Six);
    env.sync();
    const auto turn = [&](const QList<int> &faces, Category c) {
        env.random.queueFaces(faces);
        env.app->game.lanceDes();
        env.app->game.entreCategorie(c);
    };
    for (int c = 1; c <= 5; ++c)
        turn({c, c, c, c % 6 + 1, (c + 1) % 6 + 1}, faceCategory(c));
    turn({3, 3, 3, 1, 2}, Category::Brelan);
    turn({1, 2, 3, 4, 5}, Category::Suite);
    turn({2, 2, 3, 3, 3}, Category::Full);
    turn({4, 4, 4, 4, 1}, Category::Carre);
    turn({5, 5, 5, 5, 5}, Category::Mini);  // five of a kind thrown away: the costly choice
    turn({1, 2, 4, 5, 5}, Category::Quinx); // scratched
    turn({6, 6, 5, 5, 4}, Category::Maxi);
    env.sync();
    const GameRecord &record = env.app->game.lastGameRecord();
    QCOMPARE(int(record.turns.size()), 13);
    QVERIFY(env.w->action(frmConseil::mnuAnalyse)->isEnabled());
    env.w->action(frmConseil::mnuAnalyse)->trigger();
    env.sync();

    auto *cmd = env.w->findChild<AnalysisCommand *>();
    AnalysisWindow *win = cmd->window();
    QVERIFY(win && win->isVisible());
    QCOMPARE(win->objectName(), frmAnalyse::window);
    QVERIFY(!win->windowIcon().isNull());
    const advisor::Analysis a = advisor::analyse(table(), record);
    QCOMPARE(int(a.decisions.size()), 15);

    // One row per turn, one child per throw; the loss of each decision.
    auto *turns = win->findChild<QTreeWidget *>(frmAnalyse::lstTours);
    QVERIFY(turns);
    QCOMPARE(turns->topLevelItemCount(), 13);
    QCOMPARE(turns->topLevelItem(0)->childCount(), 3);
    QCOMPARE(turns->topLevelItem(0)->child(0)->text(1), QStringLiteral("6 6 1 2 3"));
    QCOMPARE(turns->topLevelItem(0)->child(2)->text(1), QStringLiteral("6 6 6 6 5"));
    QCOMPARE(turns->topLevelItem(0)->text(2), QStringLiteral("case 6 : 24"));
    int row = 0;
    for (int t = 0; t < 13; ++t)
        for (int k = 0; k < turns->topLevelItem(t)->childCount(); ++k) {
            const advisor::Decision &d = a.decisions[size_t(row++)];
            QCOMPARE(turns->topLevelItem(t)->child(k)->text(4),
                     d.loss > 0 ? advisor::scoreText(d.loss) : QStringLiteral("0"));
        }
    QCOMPARE(row, 15);
    QVERIFY(a.decisions[12].loss > 10); // the Mini instead of the Quinx

    // The totals.
    auto text = [&](const QString &name) { return win->findChild<QLabel *>(name)->text(); };
    QCOMPARE(text(frmAnalyse::etiDepart), advisor::scoreText(a.expectedAtStart));
    QCOMPARE(text(frmAnalyse::etiPertes), advisor::scoreText(a.totalLoss));
    QCOMPARE(text(frmAnalyse::etiFinal), QString::number(a.finalScore));
    QCOMPARE(a.finalScore, record.finalScore);
    QVERIFY(text(frmAnalyse::etiChance).endsWith(advisor::scoreText(std::abs(a.luck()))));

    // The chart: the player's path from the start, the best choices, the costliest decisions.
    auto *view = win->findChild<QChartView *>(frmAnalyse::picGraphe);
    QVERIFY2(view, "the chart module is loaded");
    QStringList names;
    for (QAbstractSeries *s : view->chart()->series())
        names << s->objectName();
    QCOMPARE(names, (QStringList{frmAnalyse::serieMaitre, frmAnalyse::serieJoueur, frmAnalyse::serieErreurs}));
    auto *path = static_cast<QXYSeries *>(view->chart()->series()[1]);
    QCOMPARE(path->count(), 16);
    QCOMPARE(path->at(0).y(), a.expectedAtStart);
    QCOMPARE(path->at(15).y(), double(a.finalScore));
    auto *costly = static_cast<QXYSeries *>(view->chart()->series()[2]);
    QVERIFY(costly->count() >= 1 && costly->count() <= 3);
    const std::vector<int> marked = AnalysisWindow::costliest(a);
    QVERIFY(std::find(marked.begin(), marked.end(), 12) != marked.end());
    QCOMPARE(turns->topLevelItem(10)->child(0)->foreground(4).color(), QColor(0xC0, 0x20, 0x10));
    win->close();
}

QTEST_MAIN(AdviceTest)
#include "test_advice.moc"
