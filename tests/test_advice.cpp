// The master's advice during a turn and the analysis of a finished game, through the main window
// with scripted dice. The solver's table is made once per test run (support/SolverTable.h), read once
// for the whole process and handed to each program with Advisor::adopt.
#include "advisor/Advice.h"
#include "advisor/TableCache.h"
#include "advisor/ui/AdviceMenuNames.h"
#include "advisor/ui/AdviceNames.h"
#include "advisor/ui/AdvicePanel.h"
#include "advisor/ui/AnalysisNames.h"
#include "advisor/ui/AnalysisWindow.h"
#include "engine/RulesFingerprint.h"
#include "engine/ui/MainNames.h"
#include "platform/WindowScale.h"
#include "platform/qt/LayoutScale.h"
#include "players/ui/PlayerWindowsUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/Startup.h"
#include "support/Fakes.h"
#include "support/SolverTable.h"
#include "tournament_play.h"

#include <QAccessible>
#include <QAction>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTreeView>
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

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether a thread of this process runs at the lowest priority (nice 19), as read in /proc.
bool lowestPriorityThreadRuns()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray stat = bytesOf(tasks.filePath(tid + QStringLiteral("/stat")));
        // After the command's closing parenthesis: the state is field 3, the nice value field 19.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 16 && fields[16].toInt() == 19)
            return true;
    }
    return false;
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
        return w->action(adviceMenus::mnuConseil)->isEnabled() && w->action(adviceMenus::mnuConseil2)->isVisible();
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
    const advisor::SheetState s = advisor::stateOf(g.sheet());
    const int throwsDone = int(g.gameRecord().turns.back().throws.size());
    std::vector<Choice> list = advisor::choices(table(), s, g.sheet().scoreTotal(), g.dice().value, throwsDone);
    const advisor::DiceCounts all = advisor::countsOf(g.dice().value);
    std::erase_if(list, [&](const Choice &c) { return !c.enter && c.keep == all; });
    return list;
}

// The text of a turn's cell (throw -1) or of one of its throws' in the analysis's tree.
QString turnText(QTreeView *turns, int turn, int throwIndex, int col)
{
    const QAbstractItemModel *m = turns->model();
    const QModelIndex row = m->index(turn, throwIndex < 0 ? col : 0);
    return throwIndex < 0 ? row.data().toString() : m->index(throwIndex, col, row).data().toString();
}
int throwCount(QTreeView *turns, int turn) { return turns->model()->rowCount(turns->model()->index(turn, 0)); }

// One turn of three throws whose last choice cost 2.5 points, with its analysis.
struct OneTurn {
    GameRecord record;
    advisor::Analysis a;
    OneTurn()
    {
        record.playerName = QStringLiteral("Anne");
        TurnRecord turn;
        turn.throws = {{{}, {1, 2, 3, 4, 6}},
                       {{true, true, true, true, false}, {1, 2, 3, 4, 4}},
                       {{true, true, true, true, false}, {1, 2, 3, 4, 5}}};
        turn.category = Category::Suite;
        turn.score = 30;
        record.turns = {turn};
        record.finalScore = 30;
        const auto keep = [](std::initializer_list<int> faces) {
            Choice c;
            for (int f : faces)
                ++c.keep[size_t(f)];
            return c;
        };
        const auto entry = [](int category) {
            Choice c;
            c.enter = true;
            c.category = category;
            return c;
        };
        a.decisions = {{1, 1, keep({1, 2, 3, 4}), keep({1, 2, 3, 4}), 0.0},
                       {1, 2, keep({1, 2, 3, 4}), keep({2, 3, 4}), 0.03},
                       {1, 3, entry(8), entry(9), 2.46}};
        a.expectedAtStart = 250;
        a.totalLoss = 2.49;
        a.finalScore = 30;
    }
};

} // namespace

class AdviceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { table() = test::solverTable(); }
    void offeredOnlyAfterAThrowOfAnOrdinaryGame();
    void panelListsTheChoicesAndMarksTheDice_data();
    void panelListsTheChoicesAndMarksTheDice();
    void nextThrowClearsTheAdvice();
    void panelFollowsTheGame();
    void panelGrowsWithTheGameWindow();
    void panelPlace_data();
    void panelPlace();
    void entriesSayWhereTheyGo_data();
    void entriesSayWhereTheyGo();
    void waitsForTheTableThenAdvises();
    void tableMadeAfterTheFirstWindow_data();
    void tableMadeAfterTheFirstWindow();
    void analysisOfAWholeGame();
    void lossesReadOneWay();
    void turnsReadAsATable();
    void analysisWaitsInAReadableBox();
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
    QVERIFY(shown.contains(adviceMenus::mnuConseil2));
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
    QTest::addColumn<bool>("releases"); // the advice lets kept dice go
    using L = QList<QList<int>>;
    QTest::newRow("first throw, empty sheet") << L{{5, 2, 5, 1, 5}} << L{{}} << 0 << 0 << false;
    QTest::newRow("second throw, two fives kept") << L{{5, 2, 5, 1, 3}, {6, 5, 1}} << L{{}, {0, 2}} << 0 << 0 << false;
    QTest::newRow("first throw, a straight") << L{{3, 1, 4, 5, 2}} << L{{}} << 4 << 140 << false;
    QTest::newRow("third throw: which category")
        << L{{6, 6, 2, 1, 3}, {6, 4, 4}, {2, 2}} << L{{}, {0, 1}, {2}} << 6 << 160 << false;
    QTest::newRow("second throw, two ones kept, then three sixes")
        << L{{1, 1, 2, 3, 4}, {6, 6, 6}} << L{{}, {0, 1}} << 0 << 0 << true;
}

void AdviceTest::panelListsTheChoicesAndMarksTheDice()
{
    QFETCH(QList<QList<int>>, throws);
    QFETCH(QList<QList<int>>, keeps);
    QFETCH(int, filled);
    QFETCH(int, total);
    QFETCH(bool, releases);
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

    // The marks: the dice to keep and the kept dice to release, or the category to enter.
    const Choice &best = want.front();
    const DiceFlags keep = best.enter ? DiceFlags{} : advisor::keepFlags(g.dice().value, best.keep, g.dice().kept);
    const std::array<bool, 5> marked = env.advice()->markedDice();
    const std::array<bool, 5> released = env.advice()->releasedDice();
    bool anyReleased = false;
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(marked[size_t(i)], keep[size_t(i)]);
        QCOMPARE(released[size_t(i)], !best.enter && m.kept[size_t(i)] && !keep[size_t(i)]);
        anyReleased = anyReleased || released[size_t(i)];
        QCOMPARE(env.w->findChild<QWidget *>(frmConseil::imaLibere(i))->isVisible(), released[size_t(i)]);
    }
    QCOMPARE(anyReleased, releases);
    QCOMPARE(env.advice()->markedCategory(), best.enter ? best.category : 0);
    auto *mark = env.w->findChild<QWidget *>(
        best.enter ? frmConseil::imaCase
                   : frmConseil::imaGarde(int(std::find(keep.begin(), keep.end(), true) - keep.begin())));
    if (best.enter || std::find(keep.begin(), keep.end(), true) != keep.end())
        QVERIFY(mark && mark->isVisible());
    // Asking changes nothing of the game.
    QCOMPARE(env.app->game.dice().kept, m.kept);
    QCOMPARE(env.app->game.dice().value, m.faces);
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
    // A die kept that the advice throws again is marked to release at once, and no more once let go.
    QVERIFY(!env.advice()->markedDice()[3]);
    env.app->game.basculeDe(3);
    env.sync();
    QCOMPARE(env.advice()->releasedDice(), (std::array<bool, 5>{false, false, false, true, false}));
    env.app->game.basculeDe(3);
    env.sync();
    QCOMPARE(env.advice()->releasedDice(), (std::array<bool, 5>{}));
    QVERIFY(env.advice()->markedDice() != (std::array<bool, 5>{}));
    env.throwDice({4, 4, 4, 4});
    env.sync();
    QCOMPARE(env.advice()->markedDice(), (std::array<bool, 5>{}));
    auto *panel = env.advice()->panel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->findChild<QTreeWidget *>(frmConseil::lstChoix)->topLevelItemCount(), 0);
    QCOMPARE(panel->findChild<QLabel *>(frmConseil::etiConseil)->text(), QStringLiteral("Les dés ont changé."));
    QCOMPARE(panel->findChild<QLabel *>(frmConseil::etiConseil)->accessibleName(),
             QStringLiteral("Conseil : Les dés ont changé."));
    // An entry clears the category's mark too.
    env.throwDice({4});
    env.askAdvice();
    const int c = env.advice()->markedCategory();
    QVERIFY(c != 0);
    env.app->game.entreCategorie(Category(c));
    env.sync();
    QCOMPARE(env.advice()->markedCategory(), 0);
}

void AdviceTest::panelFollowsTheGame()
{
    // Whatever happened since the last F7, the panel tells where the game stands: the advice of
    // the dice on the table, or why there is none and what to do.
    Window env;
    env.setSheet(sheetOf(11, 250)); // the cases 1 and 2 are left
    env.throwDice({5, 5, 5, 1, 2});
    env.askAdvice();
    AdvicePanel *panel = env.advice()->panel();
    QVERIFY(panel && panel->isVisible());
    // Opened whole on the screen, off the score sheet.
    const QWidget *sheet = env.w->findChild<QWidget *>(frmMain::grpScore);
    QVERIFY(panel->screen()->availableGeometry().contains(panel->frameGeometry()));
    QVERIFY(!panel->frameGeometry().intersects(QRect(sheet->mapToGlobal(QPoint(0, 0)), sheet->size())));
    auto *list = panel->findChild<QTreeWidget *>(frmConseil::lstChoix);
    const auto shows = [&](const QString &header, const QString &line) {
        env.sync();
        return panel->findChild<QLabel *>(frmConseil::etiConseil)->text() == header
               && panel->findChild<QLabel *>(frmConseil::etiEsperance)->text() == line
               && list->topLevelItemCount() == 0;
    };
    QVERIFY(list->topLevelItemCount() > 0);
    env.app->game.entreCategorie(Category::Deux);
    QVERIFY(
        shows(QStringLiteral("Pas de conseil pour l'instant."), QStringLiteral("Lance les dés, puis appuie sur F7.")));
    env.throwDice({1, 1, 1, 3, 4});
    QVERIFY(shows(QStringLiteral("Les dés ont changé."), QStringLiteral("Appuie sur F7 pour un nouveau conseil.")));
    env.askAdvice();
    QVERIFY(list->topLevelItemCount() > 0);
    env.app->game.entreCategorie(Category::Un); // the last category: the game ends
    QVERIFY(!env.adviceOffered());
    QVERIFY(shows(QStringLiteral("La partie est finie."), QStringLiteral("Appuie sur F8 pour son analyse.")));
    env.app->s.tournamentActive = true;
    env.app->main.setText(frmMain::etiAnnonce, QStringLiteral("x")); // any change of the window
    QVERIFY(shows(QStringLiteral("Pas de conseil pendant un tournoi."),
                  QStringLiteral("Le maître se tait jusqu'à la fin du tournoi.")));
}

void AdviceTest::panelGrowsWithTheGameWindow()
{
    // The game window's layout at twice its size: the panel's texts too, and it keeps a place off
    // the score sheet; back to 100 %, as built.
    Window env;
    env.throwDice({5, 5, 5, 1, 2});
    env.askAdvice();
    AdvicePanel *panel = env.advice()->panel();
    QVERIFY(panel && panel->isVisible());
    auto *advice = panel->findChild<QLabel *>(frmConseil::etiConseil);
    auto *list = panel->findChild<QTreeWidget *>(frmConseil::lstChoix);
    const double adviceBuilt = advice->font().pointSizeF(), listBuilt = list->font().pointSizeF();
    const QSize sizeBuilt = panel->size();
    LayoutScale *scale = LayoutScale::of(env.w->client());
    QVERIFY(scale);
    scale->apply(200);
    env.sync();
    QCOMPARE(advice->font().pointSizeF(), 2 * adviceBuilt);
    QCOMPARE(list->font().pointSizeF(), 2 * listBuilt);
    QVERIFY(panel->width() > sizeBuilt.width() || panel->height() > sizeBuilt.height());
    const QWidget *sheet = env.w->findChild<QWidget *>(frmMain::grpScore);
    QVERIFY(!panel->frameGeometry().intersects(QRect(sheet->mapToGlobal(QPoint(0, 0)), sheet->size())));
    scale->apply(windowScale::kNormal);
    env.sync();
    QCOMPARE(advice->font().pointSizeF(), adviceBuilt);
    QCOMPARE(list->font().pointSizeF(), listBuilt);
    QCOMPARE(panel->size(), sizeBuilt);
}

void AdviceTest::panelPlace_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("window"); // the game window's frame
    QTest::addColumn<QRect>("sheet");
    QTest::addColumn<QRect>("panel");  // where the panel's frame goes
    QTest::addColumn<QPoint>("moved"); // where the game window's frame goes
    QTest::newRow("room on the right") << QRect(0, 0, 1920, 1080) << QRect(489, 190, 941, 700)
                                       << QRect(1042, 249, 385, 449) << QRect(1436, 190, 392, 382) << QPoint(489, 190);
    QTest::newRow("room on the left only")
        << QRect(0, 0, 1920, 1080) << QRect(970, 190, 941, 700) << QRect(1523, 249, 385, 449)
        << QRect(572, 190, 392, 382) << QPoint(970, 190);
    QTest::newRow("low on the screen: the panel rises to stay whole")
        << QRect(0, 0, 1920, 1024) << QRect(489, 700, 941, 700) << QRect(1042, 759, 385, 449)
        << QRect(1436, 642, 392, 382) << QPoint(489, 700);
    QTest::newRow("room under it only") << QRect(0, 0, 1280, 1600) << QRect(169, 450, 941, 700)
                                        << QRect(722, 509, 385, 449) << QRect(718, 1156, 392, 382) << QPoint(169, 450);
    QTest::newRow("a narrower panel on the side")
        << QRect(0, 0, 1600, 1024) << QRect(329, 152, 941, 700) << QRect(882, 211, 385, 449)
        << QRect(1276, 152, 324, 382) << QPoint(329, 152);
    QTest::newRow("1280 x 1024, centred: the game slides left")
        << QRect(0, 0, 1280, 1024) << QRect(169, 152, 941, 700) << QRect(722, 211, 385, 449)
        << QRect(947, 152, 333, 382) << QPoint(0, 152);
    QTest::newRow("1366 x 768: the game slides just enough")
        << QRect(0, 0, 1366, 768) << QRect(212, 34, 941, 700) << QRect(765, 93, 385, 449) << QRect(974, 34, 392, 382)
        << QPoint(27, 34);
    QTest::newRow("a second screen at the right of the first")
        << QRect(1920, 0, 1280, 1024) << QRect(2089, 152, 941, 700) << QRect(2642, 211, 385, 449)
        << QRect(2867, 152, 333, 382) << QPoint(1920, 152);
    QTest::newRow("1024 x 768: over the game, left of the sheet")
        << QRect(0, 0, 1024, 768) << QRect(41, 34, 941, 700) << QRect(594, 93, 385, 449) << QRect(196, 386, 392, 382)
        << QPoint(41, 34);
}

void AdviceTest::panelPlace()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, window);
    QFETCH(QRect, sheet);
    QFETCH(QRect, panel);
    QFETCH(QPoint, moved);
    const PanelPlace place = advicePanelPlace(screen, window, sheet, QSize(392, 382), QSize(302, 282));
    QCOMPARE(place.panel, panel);
    QCOMPARE(place.window, moved);
    QVERIFY(screen.contains(place.panel));
    QVERIFY(!place.panel.intersects(sheet.translated(moved - window.topLeft())));
}

void AdviceTest::entriesSayWhereTheyGo_data()
{
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("text");
    QTest::newRow("case 5") << QList<int>{5, 5, 5, 1, 2} << 5 << QStringLiteral("Marquer dans la case 5 : 15 points");
    QTest::newRow("case 1") << QList<int>{1, 2, 3, 4, 6} << 1 << QStringLiteral("Marquer dans la case 1 : 1 point");
    QTest::newRow("Brelan") << QList<int>{5, 5, 5, 1, 2} << 7 << QStringLiteral("Marquer en Brelan : 18 points");
}

void AdviceTest::entriesSayWhereTheyGo()
{
    QFETCH(QList<int>, faces);
    QFETCH(int, category);
    QFETCH(QString, text);
    advisor::Moment m;
    for (int i = 0; i < 5; ++i)
        m.faces[size_t(i)] = faces[i];
    m.throwsDone = 3;
    Choice c;
    c.enter = true;
    c.category = category;
    QCOMPARE(advisor::choiceText(c, m), text);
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
    // One line says that the master is busy, over the bar.
    QVERIFY(cmd->panel()->findChild<QWidget *>(frmConseil::prgCalcul)->isVisible());
    QCOMPARE(cmd->panel()->findChild<QLabel *>(frmConseil::etiCalcul)->text(),
             QStringLiteral("Le maître prépare ses tables : un instant..."));
    QVERIFY(cmd->panel()->findChild<QLabel *>(frmConseil::etiCalcul)->isVisible());
    QVERIFY(!cmd->panel()->findChild<QLabel *>(frmConseil::etiConseil)->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(env.app->advisor.isReady(), 30000);
    QTRY_VERIFY(!cmd->panel()->findChild<QWidget *>(frmConseil::prgCalcul)->isVisible());
    const std::vector<Choice> want = expectedChoices(env.app->game);
    const advisor::Moment m = *advisor::momentOf(env.app->game, false);
    QCOMPARE(cmd->panel()->findChild<QLabel *>(frmConseil::etiConseil)->text(), advisor::choiceText(want.front(), m));
    QCOMPARE(cmd->panel()->findChild<QTreeWidget *>(frmConseil::lstChoix)->topLevelItemCount(), int(want.size()));
}

// The master's table is made in the background, at the lowest priority, once the first window is
// up and only when no cache file of the game's rules is there: never on the way to the first
// window, never over a valid file.
void AdviceTest::tableMadeAfterTheFirstWindow_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("made");
    QTest::newRow("no cache file") << "none" << true;
    QTest::newRow("a valid cache file") << "valid" << false;
    QTest::newRow("a table of other rules") << "other rules" << true;
    QTest::newRow("a table of the format before") << "format 2" << true;
}

void AdviceTest::tableMadeAfterTheFirstWindow()
{
    QFETCH(QString, file);
    QFETCH(bool, made);
    Env env;
    env.openData();
    env.addPlayer(1, QStringLiteral("Anne"));
    env.app->data.close();
    const QString path = env.dir.path() + QStringLiteral("/cache/solver.bin");
    if (file != QStringLiteral("none"))
        QVERIFY(advisor::cache::save(
            table(), path, file == QStringLiteral("other rules") ? rulesFingerprint() ^ 1 : rulesFingerprint()));
    if (file == QStringLiteral("format 2")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(8) && f.write(QByteArray("\x02\0\0\0", 4)) == 4);
    }
    const QByteArray before = bytesOf(path);
    env.app->advisor.setCachePath(path);

    MainWindowPlace place(*env.app);
    DesktopPlayerWindows windows(env.app->players, place, [] {});
    watchFirstWindow(*env.app, 0);
    QVERIFY(env.app->players.startProgram());
    QVERIFY(!env.app->advisor.isStarted()); // nothing of it on the way to the first window
    QVERIFY(windows.nom() && QTest::qWaitForWindowExposed(windows.nom()));
    if (made) {
        QTRY_VERIFY(env.app->advisor.isStarted());
        QVERIFY(!env.app->advisor.isReady());
        QTRY_VERIFY_WITH_TIMEOUT(env.app->advisor.isReady() || lowestPriorityThreadRuns(), 10000);
    } else {
        QTest::qWait(100);
        QVERIFY(!env.app->advisor.isStarted());
        QCOMPARE(bytesOf(path), before);
    }
    delete place.window();
}

void AdviceTest::analysisOfAWholeGame()
{
    Window env;
    QVERIFY(!env.w->action(adviceMenus::mnuAnalyse)->isEnabled());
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
    QVERIFY(env.w->action(adviceMenus::mnuAnalyse)->isEnabled());
    env.w->action(adviceMenus::mnuAnalyse)->trigger();
    env.sync();

    auto *cmd = env.w->findChild<AnalysisCommand *>();
    AnalysisWindow *win = cmd->window();
    QVERIFY(win && win->isVisible());
    QCOMPARE(win->objectName(), frmAnalyse::window);
    QVERIFY(!win->windowIcon().isNull());
    const advisor::Analysis a = advisor::analyse(table(), record);
    QCOMPARE(int(a.decisions.size()), 15);

    // One row per turn, one child per throw; the loss of each decision.
    auto *turns = win->findChild<QTreeView *>(frmAnalyse::lstTours);
    QVERIFY(turns);
    QCOMPARE(turns->model()->rowCount(), 13);
    QCOMPARE(throwCount(turns, 0), 3);
    QCOMPARE(turnText(turns, 0, 0, 1), QStringLiteral("6 6 1 2 3"));
    QCOMPARE(turnText(turns, 0, 2, 1), QStringLiteral("6 6 6 6 5"));
    QCOMPARE(turnText(turns, 0, -1, 2), QStringLiteral("case 6 : 24"));
    int row = 0;
    for (int t = 0; t < 13; ++t)
        for (int k = 0; k < throwCount(turns, t); ++k) {
            const advisor::Decision &d = a.decisions[size_t(row++)];
            QCOMPARE(turnText(turns, t, k, 4), advisor::scoreText(d.loss < 0.05 ? 0 : d.loss));
        }
    QCOMPARE(row, 15);
    QVERIFY(a.decisions[12].loss > 10); // the Mini instead of the Quinx

    // The totals.
    auto text = [&](const QString &name) { return win->findChild<QLabel *>(name)->text(); };
    QCOMPARE(text(frmAnalyse::etiDepart), advisor::scoreText(a.expectedAtStart));
    // A screen reader hears each total with its value.
    QCOMPARE(win->findChild<QLabel *>(frmAnalyse::etiDepart)->accessibleName(),
             QStringLiteral("Score espéré au départ : ") + advisor::scoreText(a.expectedAtStart));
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
    // Its axis names the thirteen turns, each over its decisions: the first turn's three throws,
    // then one decision a turn.
    auto *axis = qobject_cast<QCategoryAxis *>(view->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(axis);
    QStringList numbers;
    for (int t = 1; t <= 13; ++t)
        numbers << QString::number(t);
    QCOMPARE(axis->categoriesLabels(), numbers);
    QCOMPARE(axis->startValue(), 0.5);
    QCOMPARE(axis->endValue(QStringLiteral("1")), 3.5);
    QCOMPARE(axis->endValue(QStringLiteral("2")), 4.5);
    QCOMPARE(axis->endValue(QStringLiteral("13")), 15.5);
    auto *costly = static_cast<QXYSeries *>(view->chart()->series()[2]);
    QVERIFY(costly->count() >= 1 && costly->count() <= 3);
    const std::vector<int> marked = AnalysisWindow::costliest(a);
    QVERIFY(std::find(marked.begin(), marked.end(), 12) != marked.end());
    const QModelIndex costly10 = turns->model()->index(0, 4, turns->model()->index(10, 0));
    QCOMPARE(costly10.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0xC0, 0x20, 0x10));
    win->close();
}

void AdviceTest::lossesReadOneWay()
{
    // A loss shows with one decimal, "0.0" for nothing; a choice that costs nothing at that
    // precision is "le même" as the master's, even when the master's differs by a hair.
    const OneTurn t;
    AnalysisWindow win(t.a, t.record, nullptr, nullptr);
    auto *turns = win.findChild<QTreeView *>(frmAnalyse::lstTours);
    QCOMPARE(turnText(turns, 0, 0, 3), QStringLiteral("le même"));
    QCOMPARE(turnText(turns, 0, 0, 4), QStringLiteral("0.0"));
    QCOMPARE(turnText(turns, 0, 1, 3), QStringLiteral("le même"));
    QCOMPARE(turnText(turns, 0, 1, 4), QStringLiteral("0.0"));
    QCOMPARE(turnText(turns, 0, 2, 3), QStringLiteral("Marquer en Full : 0 point"));
    QCOMPARE(turnText(turns, 0, 2, 4), QStringLiteral("2.5"));
    QCOMPARE(turnText(turns, 0, -1, 4), QStringLiteral("2.5"));
}

void AdviceTest::turnsReadAsATable()
{
    // Through the accessibility interfaces, as a screen reader reads the tree: a turn's first cell
    // is a branch, opened; no other cell says it opens or closes (neither a throw nor the rest of a
    // turn's row); every cell gives its column's header.
    const OneTurn t;
    AnalysisWindow win(t.a, t.record, nullptr, nullptr);
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    auto *turns = win.findChild<QTreeView *>(frmAnalyse::lstTours);
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(turns);
    QAccessibleTableInterface *table = tree->tableInterface();
    QVERIFY(table);
    const QStringList headers{"Tour", "Dés", "Ton choix", "Le choix du maître", "Points perdus"};
    QCOMPARE(table->columnCount(), 5);
    QCOMPARE(table->rowCount(), 1 + 3); // the turn and its three throws, shown
    const QStringList firstColumn{"Tour 1", "Lancer 1", "Lancer 2", "Lancer 3"};
    for (int r = 0; r < table->rowCount(); ++r)
        for (int col = 0; col < 5; ++col) {
            QAccessibleInterface *cell = table->cellAt(r, col);
            QVERIFY(cell && cell->tableCellInterface());
            const QAccessible::State st = cell->state();
            const bool branch = r == 0 && col == 0;
            QVERIFY2(st.expandable == branch && st.expanded == branch && !st.collapsed,
                     qPrintable(QStringLiteral("row %1, column %2").arg(r).arg(col)));
            const QList<QAccessibleInterface *> head = cell->tableCellInterface()->columnHeaderCells();
            QCOMPARE(head.size(), 1);
            QCOMPARE(head[0]->text(QAccessible::Name), headers[col]);
            QCOMPARE(table->columnDescription(col), headers[col]);
            if (col == 0)
                QCOMPARE(cell->text(QAccessible::Name), firstColumn[r]);
        }
    QCOMPARE(table->cellAt(3, 3)->text(QAccessible::Name), QStringLiteral("Marquer en Full : 0 point"));
}

void AdviceTest::analysisWaitsInAReadableBox()
{
    // The first analysis waits for the master's table in a box whose title bar holds its caption
    // and whose line and bar are laid out inside it.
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
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int c = 1; c <= 13; ++c)
        env.playTurn({1, 2, 3, 4, 6}, Category(c));
    QCoreApplication::processEvents();
    w.render();
    QVERIFY(!env.app->advisor.isReady());
    w.action(adviceMenus::mnuAnalyse)->trigger();
    auto *box = w.findChild<QDialog *>(frmCalcul::window);
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("Analyse de la partie"));
    QFont title = QGuiApplication::font();
    title.setBold(true);
    QVERIFY(box->width() >= QFontMetrics(title).horizontalAdvance(box->windowTitle()) + 100);
    auto *text = box->findChild<QLabel *>(frmCalcul::etiCalcul);
    auto *bar = box->findChild<QProgressBar *>(frmCalcul::prgCalcul);
    QVERIFY(text && bar);
    QCOMPARE(text->text(), QStringLiteral("Le maître étudie ta partie..."));
    for (QWidget *part : {static_cast<QWidget *>(text), static_cast<QWidget *>(bar)}) {
        QVERIFY(part->isVisible());
        QVERIFY(box->rect().contains(part->geometry()));
        QVERIFY(part->width() >= part->sizeHint().width() && part->height() >= part->sizeHint().height());
    }
    QTRY_VERIFY_WITH_TIMEOUT(w.findChild<AnalysisCommand *>()->window(), 30000);
    QTRY_VERIFY(!w.findChild<QDialog *>(frmCalcul::window));
}

QTEST_MAIN(AdviceTest)
#include "test_advice.moc"
