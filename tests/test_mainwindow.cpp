// The main window: its menus and shortcuts, the context menu, availability of the entries,
// keyboard play, the boss key and quitting.
#include "advisor/ui/AdviceMenuNames.h"
#include "engine/ui/MainNames.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Widgets.h"
#include "players/ui/PlayerWindowsUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MenuTable.h"
#include "stats/ui/RankingWindow.h"
#include "stats/ui/RecordsNames.h"
#include "support/Fakes.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

using namespace quinx;
using namespace quinx::test;

namespace {

// The game as a player finds it after choosing the first of two players: data opened, players
// added, window built, shell loaded, game started, then shown and made active.
struct Window : Env {
    Window()
    {
        openData();
        addPlayer(1, QStringLiteral("Anne"));
        addPlayer(2, QStringLiteral("Léo"));
        w = new MainWindow(*app);
        app->shell.load();
        startGame(1);
        // Called as choosing a player calls it, with false, before the window first shows.
        app->offerNewGame(false); // as a choice of player does
        w->show();
        w->activateWindow();
        // Kept for the tests that need an exposed window; the constructor does not fail on it.
        exposed = QTest::qWaitForWindowExposed(w);
        sync();
    }
    // Runs before the Env's own members are destroyed, so the window never outlives the App it was
    // built on.
    ~Window() { delete w; }
    // Processes pending events, then calls the window's render, so a check reads the window after
    // the game's latest change.
    void sync()
    {
        QCoreApplication::processEvents();
        w->render();
    }
    // Buttons are found by object name; a wrong name gives null.
    QPushButton *button(const QString &name) { return w->findChild<QPushButton *>(name); }
    MainWindow *w = nullptr;
    bool exposed = false;
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void menuBarFollowsTheTable();
    void contextMenuEntries();
    void contextMenuOnlyOverItsElements_data();
    void contextMenuOnlyOverItsElements();
    void availabilityDuringAGame();
    void keyboardPlaysAWholeTurn();
    void clickingAPipKeepsTheDie();
    void controlsOfTheSheet();
    void everyNameTheGameWritesIsAControl();
    void quitAsksOnlyDuringAGame();
    void bossKeyDisguisesTheWindow_data();
    void bossKeyDisguisesTheWindow();
    void shownAgainNeverMinimised_data();
    void shownAgainNeverMinimised();
    void keysOneToFiveKeepTheDice();
    void doubleClickGivesOneClickAndOneDoubleClick();
    void spokenNamesAndRoles();
    void possiblePointsShownGreyed();
    void messageBoxIsAnAlert();
    void busPressWaitsForAHold();
    void menuCommandsWaitForABoxOrASound();
    void focusMarkAndFrame();
    void menuSeparatorsArePlainLines();
    void helpDocument();
};

// The menu bar is compared with the menu table entry by entry, each as
// "menu/name/caption/shortcut"; a separator reads "-" as its caption, e.g. a separator S in menu M
// with no shortcut gives "M/S/-/".
void MainWindowTest::menuBarFollowsTheTable()
{
    Window env;
    const QList<QAction *> titles = env.w->menuBar()->actions();
    QCOMPARE(titles.size(), menuTitles().size());
    QStringList got, want;
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(titles[i]->text(), menuTitles()[i].caption);
        // A submenu's entries follow its own entry, as in the table.
        const std::function<void(const QString &, QMenu *)> entries = [&](const QString &menuName, QMenu *menu) {
            for (QAction *act : menu->actions()) {
                // The portable form of the shortcut is what the table holds; an entry with none
                // gives an empty field.
                got << menuName + '/' + act->objectName() + '/' + (act->isSeparator() ? "-" : act->text()) + '/'
                           + act->shortcut().toString(QKeySequence::PortableText);
                // Recursion lists a submenu's entries right after its own entry, under the
                // submenu's object name.
                if (act->menu())
                    entries(act->objectName(), act->menu());
            }
        };
        entries(menuTitles()[i].name, titles[i]->menu());
    }
    // Built in table order, so the order of the entries is compared too, not just the set.
    for (const MenuEntry &e : menuEntries())
        want << e.menu + '/' + e.name + '/' + e.caption + '/' + e.shortcut;
    QCOMPARE(got, want);
    // A few entries spelled out, as the player reads them.
    QCOMPARE(env.w->action(frmMain::mnuBoss)->shortcut(), QKeySequence(Qt::Key_Delete));
    QCOMPARE(env.w->action(frmMain::mnuAide)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    // Read with its '&', as the menu shows it with the mnemonic.
    QCOMPARE(env.w->action(frmMain::mnuSuggere)->text(), QStringLiteral("Toujours &suggérer"));
    QVERIFY(env.w->action(frmMain::mnuSon)->isCheckable());
    QVERIFY(env.w->action(frmMain::mnuSon)->isChecked());
    QVERIFY(env.w->action(frmMain::mnuSuggere)->isChecked());
    // No such entry is built in this program.
    QVERIFY(!env.w->findChild<QAction *>(QStringLiteral("mnuLogs")));
}

// All entries of the context menu in order, marking the hidden ones: at the start of a game the
// new-game, advice and end-of-tournament entries are hidden.
void MainWindowTest::contextMenuEntries()
{
    Window env;
    QMenu *menu = env.w->contextMenu();
    QCOMPARE(menu->title(), QStringLiteral("menu contextuel"));
    QStringList got;
    for (QAction *act : menu->actions())
        got << act->objectName() + (act->isVisible() ? "" : " (hidden)");
    QCOMPARE(got, (QStringList{frmMain::mnuNew2 + QStringLiteral(" (hidden)"),
                               adviceMenus::mnuConseil2 + QStringLiteral(" (hidden)"), frmMain::mnuBoss2, frmMain::sep2,
                               frmMain::mnuGeneral2, frmMain::mnuChange2,
                               frmMain::mnuFinTournoi2 + QStringLiteral(" (hidden)"), frmMain::mnuFin2}));
}

// Rows where a right click opens the context menu (the throw button, dice, score frames and panel
// labels) and rows where it does not (the score boxes and their labels).
void MainWindowTest::contextMenuOnlyOverItsElements_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("menu");
    for (const QString &e : {frmMain::cmdLancer, frmMain::FondDe(2), frmMain::grpScore, frmMain::grp6, frmMain::grp7,
                             frmMain::etiScoreActuel, frmMain::Label20, frmMain::Label21, frmMain::Label22,
                             frmMain::etiTotalDes, frmMain::etiPointsde, frmMain::frmMainClient})
        QTest::newRow(qPrintable(e)) << e << true;
    for (const QString &e : {frmMain::cmdNbre(1), frmMain::cmdNbre(9), frmMain::etiNbre(3), frmMain::etiMaxiScore,
                             frmMain::etiSubtotal, frmMain::etiScore0})
        QTest::newRow(qPrintable(e)) << e << false;
}

// A fresh window per row, then one throw so the labels that appear only after a throw are there to
// press.
void MainWindowTest::contextMenuOnlyOverItsElements()
{
    QFETCH(QString, element);
    QFETCH(bool, menu);
    Window env;
    env.app->game.lanceDes(); // the dice-sum labels and the throw counter are up
    env.sync();
    QWidget *w = element == frmMain::frmMainClient ? env.w->client() : env.w->findChild<QWidget *>(element);
    QVERIFY(w);
    // A point of the element that none of its children covers.
    QPoint at(2, w->height() - 3);
    if (element == frmMain::frmMainClient)
        at = QPoint(w->width() - 5, w->height() - 5);
    QTest::mousePress(w, Qt::RightButton, {}, at);
    // Popup menus open on the press, so the visibility right after it tells whether the menu came.
    QCOMPARE(env.w->contextMenu()->isVisible(), menu);
    // Hidden so the popup does not stay open when the fixture is destroyed.
    env.w->contextMenu()->hide();
}

void MainWindowTest::availabilityDuringAGame()
{
    Window env;
    // Each read syncs first, so enabled states follow the game's latest change.
    auto enabled = [&](const QString &name) {
        env.sync();
        return env.w->action(name)->isEnabled();
    };
    QVERIFY(!enabled(frmMain::mnuNew));
    // Once the first throw is made the entries that would leave or change the game are disabled
    // until the turn is entered.
    env.throwDice({1, 2, 4, 4, 6});
    for (const QString &e : {frmMain::mnuScore, frmMain::mnuTournoi, frmMain::mnuChange, frmMain::mnuNewPlayer,
                             frmMain::mnuClear, frmMain::mnuReset, frmMain::mnuLisez})
        QVERIFY2(!enabled(e), qPrintable(e));
    QVERIFY(!env.w->action(frmMain::mnuChange2)->isVisible());
    // A disabled entry's shortcut does nothing.
    QTest::keyClick(env.w, Qt::Key_F1);
    QVERIFY(env.shell.opened.isEmpty());
    // Entering the turn brings back the score and help entries, while changing player and a new
    // game stay off for the rest of the game.
    env.app->game.entreCategorie(Category::Quatre);
    env.sync();
    QVERIFY(enabled(frmMain::mnuScore));
    QVERIFY(enabled(frmMain::mnuLisez));
    QVERIFY(!enabled(frmMain::mnuChange));
    QVERIFY(!enabled(frmMain::mnuNew));
}

// A whole turn by keys alone: Return throws from the throw button, the suggested box takes the
// focus, Space enters it, and the focus goes back to the throw button.
void MainWindowTest::keyboardPlaysAWholeTurn()
{
    Window env;
    QPushButton *lancer = env.button(frmMain::cmdLancer);
    QTRY_VERIFY(lancer->hasFocus());
    // 3, 3, 3, 2, 2 is a full, so the suggestion puts the focus on the Full button (box 9), which
    // scores a flat 30.
    env.random.queueFaces({3, 3, 3, 2, 2});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    env.sync();
    // Full is suggested: Space enters it.
    QPushButton *full = env.button(frmMain::cmdNbre(9));
    QTRY_VERIFY(full->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    env.sync();
    QCOMPARE(env.app->main.text(frmMain::etiNbre(9)), QStringLiteral("30"));
    QVERIFY(!full->isEnabled());
    QTRY_VERIFY(lancer->hasFocus());
    // After the third throw Enter does not throw again.
    env.app->s.suggestionsOn = false;
    // Suggestions were turned off just above, so after each throw the focus stays on the throw
    // button instead of moving to a box.
    for (int i = 0; i < 3; ++i) {
        env.random.queueFaces({1, 2, 4, 4, 6});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        env.sync();
    }
    // After three throws the throw button is disabled and the focus moves to the hidden dummy
    // button.
    QVERIFY(!lancer->isEnabled());
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), frmMain::cmdBidon);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return on the dummy neither throws nor enters: the counter reads 1 and only the Full box is
    // filled.
    QCOMPARE(env.app->game.dice().throwNumber, 1);
    QCOMPARE(env.app->game.sheet().filledCount(), 1);
}

// A pip drawn over a die does not take the click: the click lands on the die's area beneath and
// keeps that die.
void MainWindowTest::clickingAPipKeepsTheDie()
{
    Window env;
    env.random.queueFaces({5, 5, 5, 5, 5});
    QTest::mouseClick(env.button(frmMain::cmdLancer), Qt::LeftButton);
    env.sync();
    QWidget *pip = env.w->findChild<QWidget *>(frmMain::Rond(5, 1));
    QVERIFY(pip->isVisible());
    // The pip lets the click through to the die's click area beneath it.
    QWidget *area = env.w->client()->childAt(pip->geometry().center());
    QCOMPARE(area->objectName(), frmMain::FondDe(1));
    // The point is mapped from the client's coordinates into the area's own before clicking.
    QTest::mouseClick(area, Qt::LeftButton, {}, area->mapFrom(env.w->client(), pip->geometry().center()));
    QVERIFY(env.app->game.dice().kept[1]);
}

void MainWindowTest::controlsOfTheSheet()
{
    Window env;
    QStringList captions;
    // Boxes are numbered 1 to 13 in the order of the sheet.
    for (int c = 1; c <= 13; ++c)
        captions << env.button(frmMain::cmdNbre(c))->text();
    QCOMPARE(captions, (QStringList{"1", "2", "3", "4", "5", "6", "Brelan", "Suite 30", "Full 30", "Carré 40",
                                    "Quinx 50", "Maxi", "Mini"}));
    QCOMPARE(env.w->findChild<QLabel *>(frmMain::etiMaxiScore)->text(),
             QStringLiteral("Le score maximum est de 384 points."));
    QCOMPARE(env.w->findChild<QLabel *>(frmMain::etiScoreActuel)->text(), QStringLiteral("SCORE ACTUEL"));
    // Exact pixel geometry at 100 %: a layout change moves these and fails the test.
    QCOMPARE(env.button(frmMain::cmdLancer)->geometry(), QRect(288, 512, 113, 97));
    // The dummy focus button sits below the client area, where it can take the focus without being
    // seen.
    QVERIFY(env.button(frmMain::cmdBidon)->y() > env.w->client()->height()); // out of sight
    QCOMPARE(env.w->findChild<QWidget *>(frmMain::grpScore)->geometry(), QRect(552, 16, 385, 449));
}

// Closing before the first throw asks nothing; during a game a box asks, defaulting to No, and the
// answer decides whether the window closes.
void MainWindowTest::quitAsksOnlyDuringAGame()
{
    Window env;
    QVERIFY(env.w->close()); // before the first throw: no question
    QVERIFY(env.msg.boxes.isEmpty());
    env.w->show();
    env.throwDice({1, 2, 4, 4, 6});
    // The fake box takes its answers from this list in turn: here the player refuses.
    env.msg.answers = {false};
    QVERIFY(!env.w->close());
    QCOMPARE(env.msg.boxes.size(), 1);
    const Box &q = env.msg.boxes[0];
    QCOMPARE(q.title, QStringLiteral("Où vas-tu Anne ?"));
    QCOMPARE(q.text,
             QStringLiteral(
                 "Tu ne vas pas partir comme ça quand même ?\r\n\r\nVeux-tu vraiment terminer cette partie entamée ?"));
    QVERIFY(q.defaultNo);
    QVERIFY(env.w->isVisible());
    // The refused close leaves the game as it was: the throw counter is unchanged.
    QCOMPARE(env.app->game.dice().throwNumber, 2);
    env.msg.answers = {true};
    QVERIFY(env.w->close());
}

// The three ways to hide the game: the Del key, the menu entry and the context menu entry.
void MainWindowTest::bossKeyDisguisesTheWindow_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("Del") << "Del";
    QTest::newRow("menu") << frmMain::mnuBoss;
    QTest::newRow("context menu") << frmMain::mnuBoss2;
}

void MainWindowTest::bossKeyDisguisesTheWindow()
{
    QFETCH(QString, source);
    Window env;
    const QString caption = env.app->main.caption();
    QVERIFY(caption.contains(QStringLiteral("ANNE")));
    // QIcon has no value comparison, so icons are compared as 32 by 32 images.
    auto image = [](const QIcon &icon) { return icon.pixmap(32, 32).toImage(); };
    QCOMPARE(image(env.w->windowIcon()), image(gameIcon()));
    if (source == QLatin1String("Del")) {
        QTest::keyClick(env.w, Qt::Key_Delete);
    } else {
        // The menu holding the entry is popped up before the trigger, as when a player picks from
        // it, and hidden afterwards.
        QMenu *menu = source == frmMain::mnuBoss2 ? env.w->contextMenu() : env.w->action(frmMain::mnuOptions)->menu();
        menu->popup(env.w->geometry().center());
        env.w->action(source)->trigger();
        menu->hide();
    }
    // QTRY because the disguise is applied after the trigger's events are processed.
    QTRY_COMPARE(env.w->windowTitle(), QStringLiteral("Dossiers Urgents"));
    // A menu that closes shows the window again while it is still minimised: the disguise holds.
    QVERIFY(env.w->isMinimized());
    // A show event sent by hand while the window is minimised, as a closing menu sends one.
    QShowEvent shown;
    QCoreApplication::sendEvent(env.w, &shown);
    env.sync();
    QCOMPARE(env.w->windowTitle(), QStringLiteral("Dossiers Urgents"));
    QCOMPARE(image(env.w->windowIcon()), image(disguiseIcon()));
    // Restoring the window brings back the game's caption and icon.
    env.w->showNormal();
    env.sync();
    QTRY_COMPARE(env.w->windowTitle(), caption);
    QCOMPARE(image(env.w->windowIcon()), image(gameIcon()));
    // Minimised another way: the caption stays.
    env.w->showMinimized();
    // Only the boss key disguises: a window minimised otherwise keeps its caption.
    env.sync();
    QCOMPARE(env.w->windowTitle(), caption);
}

void MainWindowTest::shownAgainNeverMinimised_data()
{
    QTest::addColumn<QString>("by");
    QTest::newRow("the tournament's end") << "tournament";
    QTest::newRow("the general ranking") << "ranking";
    QTest::newRow("the choice of a player") << "players";
}

void MainWindowTest::shownAgainNeverMinimised()
{
    // Hidden after the boss key had minimised it, the game window comes back in its normal state
    // wherever it is shown again: minimised, nobody would see it, and no computer would play.
    QFETCH(QString, by);
    Window env;
    QTest::keyClick(env.w, Qt::Key_Delete);
    QTRY_VERIFY(env.w->isMinimized());
    if (by == QLatin1String("tournament")) {
        env.app->tournament.views()->showMain(false);
        QVERIFY(!env.w->isVisible());
        env.app->tournament.views()->showMain(true);
    } else if (by == QLatin1String("ranking")) {
        RankingWindow *r = openRanking(*env.app, *env.w, {});
        QVERIFY(!env.w->isVisible());
        r->reject();
    } else {
        // Hands the fixture's window back for both current() and make(), so the player windows
        // show and hide the existing window.
        struct Place : GameWindowPlace {
            MainWindow *w;
            explicit Place(MainWindow *m) : w(m) {}
            GameWindowHost *current() override { return w; }
            GameWindowHost &make() override { return *w; }
        } place(env.w);
        // Player windows built on that place hide and show the game window as choosing a player
        // does.
        DesktopPlayerWindows windows(env.app->players, place, {});
        windows.hideMain();
        QVERIFY(!env.w->isVisible());
        windows.showMain();
    }
    env.sync();
    QVERIFY(env.w->isVisible());
    QVERIFY(!env.w->isMinimized());
    // Exposed means the window is really on screen, not only flagged visible.
    QVERIFY(QTest::qWaitForWindowExposed(env.w));
    QCOMPARE(env.w->windowTitle(), env.app->main.caption());
}

// Keys 1 to 5 toggle the dice once thrown: before the first throw they keep nothing, and a
// modified key other than the keypad does nothing.
void MainWindowTest::keysOneToFiveKeepTheDice()
{
    Window env;
    QTRY_VERIFY(env.button(frmMain::cmdLancer)->hasFocus());
    // Converted to a list so the five kept flags compare in one check.
    auto kept = [&] {
        QList<int> k;
        for (int v : env.app->game.dice().kept)
            k << v;
        return k;
    };
    // Before the first throw nothing is kept.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    QCOMPARE(kept(), (QList<int>{0, 0, 0, 0, 0}));
    // Faces 3, 1, 5, 2, 6; Space on the focused throw button throws them.
    env.random.queueFaces({3, 1, 5, 2, 6});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    env.sync();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5, Qt::KeypadModifier);
    // Keeps die 3, as the digit 3 does on a French keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_QuoteDbl); // the 3 key of a French keyboard
    env.sync();
    // Keys 1, keypad 5 and the French 3 key kept dice 1, 5 and 3.
    QCOMPARE(kept(), (QList<int>{1, 0, 1, 0, 1}));
    // The kept die's shape is drawn in the keeping colour.
    QCOMPARE(env.app->main.get(frmMain::FormeDe(2)).back, 0x00C0C0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier); // not a die key
    env.sync();
    // Key 3 again releases die 3; Ctrl+1 changes nothing.
    QCOMPARE(kept(), (QList<int>{1, 0, 0, 0, 1}));
    // Enter still throws, the kept dice stay.
    env.random.queueFaces({6, 6, 6});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    env.sync();
    QCOMPARE(env.app->game.dice().throwNumber, 3);
    QCOMPARE(env.app->game.dice().value[0], 3);
    QCOMPARE(env.app->game.dice().value[1], 6);
}

// A double click as the window system delivers it gives the label one click and one double click,
// not two clicks; on the records panel the two toggle the smiley twice.
void MainWindowTest::doubleClickGivesOneClickAndOneDoubleClick()
{
    ClickLabel label;
    label.resize(40, 40);
    QSignalSpy clicks(&label, &ClickLabel::clicked);
    QSignalSpy doubles(&label, &ClickLabel::doubleClicked);
    // A double click as the window system delivers it: press, release, double-click press, release.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), label.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), label.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), label.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &press);
    QCoreApplication::sendEvent(&label, &release);
    QCoreApplication::sendEvent(&label, &dbl);
    // The same release event is sent again to end the double click.
    QCoreApplication::sendEvent(&label, &release);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(doubles.count(), 1);

    // On the smiley of the records panel a double click toggles twice: back to the best table.
    Window env;
    // Shows the records panel, where the smiley label can be double-clicked.
    env.app->records.top10Command();
    env.sync();
    auto *pire = env.w->findChild<ClickLabel *>(recordsPanel::imaPire);
    QVERIFY(pire && pire->isVisible());
    QCoreApplication::sendEvent(pire, &press);
    QCoreApplication::sendEvent(pire, &release);
    QCoreApplication::sendEvent(pire, &dbl);
    QCoreApplication::sendEvent(pire, &release);
    env.sync();
    // Two toggles bring back the best table, each one playing the information sound once.
    QVERIFY(env.app->records.state().bestTableShown);
    QCOMPARE(env.sound.files().count(QStringLiteral("INFO.WAV")), 2);
}

// The names and roles a screen reader gives: dice are check boxes named by position, face and
// whether kept, the boxes are buttons named by caption and state.
void MainWindowTest::spokenNamesAndRoles()
{
    Window env;
    // Null when no object has that name; spoken() dereferences it without a check.
    auto iface = [&](const QString &name) {
        QObject *o = env.w->findChild<QObject *>(name);
        return o ? QAccessible::queryAccessibleInterface(o) : nullptr;
    };
    auto spoken = [&](const QString &name) { return iface(name)->text(QAccessible::Name); };
    QCOMPARE(QAccessible::queryAccessibleInterface(env.w)->role(), QAccessible::Window);
    QCOMPARE(iface(frmMain::FondDe(2))->role(), QAccessible::CheckBox);
    // Dice areas are numbered from 0 and spoken from 1, so area 2 is "Dé 3"; before a throw its
    // face reads as empty.
    QCOMPARE(spoken(frmMain::FondDe(2)), QStringLiteral("Dé 3 : vide, libre"));
    QCOMPARE(spoken(frmMain::cmdNbre(9)), QStringLiteral("Full 30 : libre"));
    QCOMPARE(iface(frmMain::cmdNbre(9))->role(), QAccessible::Button);
    QCOMPARE(iface(frmMain::cmdLancer)->role(), QAccessible::Button);

    env.random.queueFaces({3, 1, 5, 2, 6});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    env.sync();
    // Faces 3, 1, 5, 2, 6: area 0 speaks three and area 4 six.
    QCOMPARE(spoken(frmMain::FondDe(0)), QStringLiteral("Dé 1 : trois, libre"));
    QCOMPARE(spoken(frmMain::FondDe(4)), QStringLiteral("Dé 5 : six, libre"));
    // A screen reader presses the die as a click does.
    QAccessibleInterface *die = iface(frmMain::FondDe(2));
    QVERIFY(die->actionInterface());
    QVERIFY(die->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press action through the accessibility interface keeps the die as a click would, and the
    // die then reads as checked.
    die->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    env.sync();
    QCOMPARE(env.app->game.dice().kept[2], 1);
    QCOMPARE(spoken(frmMain::FondDe(2)), QStringLiteral("Dé 3 : cinq, gardé"));
    QVERIFY(die->state().checkable);
    QVERIFY(die->state().checked);

    // The dice 3, 1, 5, 2, 6 hold no three of a kind, so the Brelan scores 0.
    env.app->game.entreCategorie(Category::Brelan); // Brelan scratched: 0
    env.sync();
    QCOMPARE(spoken(frmMain::cmdNbre(7)), QStringLiteral("Brelan : 0 point"));
    QCOMPARE(spoken(frmMain::cmdNbre(5)), QStringLiteral("5 : libre"));
}

// "Montrer les points possibles" in the Options menu: the free boxes show the points greyed in the
// boxes' own size, a screen reader hears them with the category and the box, and a box entered
// shows its score in the usual colour.
void MainWindowTest::possiblePointsShownGreyed()
{
    // With the option on, each free box shows its possible points greyed in the same font and
    // size, and a screen reader hears them; once entered the box shows its score in the usual
    // colour and the other boxes clear.
    Window env;
    QAction *option = env.w->action(frmMain::mnuPointsPossibles);
    QVERIFY(option && option->isCheckable() && !option->isChecked() && option->isEnabled());
    QCOMPARE(option->text(), QStringLiteral("Montrer les points possibles"));
    auto *full = env.w->findChild<QLabel *>(frmMain::etiNbre(Category::Full));
    auto *brelan = env.w->findChild<QLabel *>(frmMain::etiNbre(Category::Brelan));
    // The usual colour, font and size are read before the option is turned on, to compare against.
    const QColor usual = full->palette().color(QPalette::WindowText);
    const QFont font = full->font();
    const QSize size = full->size();
    auto spoken = [&](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };

    option->trigger();
    env.sync();
    QVERIFY(option->isChecked());
    // The option is kept in the settings as "1" or "0".
    QCOMPARE(env.settings.values.value(pointsPreviewSettingKey()), QStringLiteral("1"));
    QCOMPARE(full->text(), QString()); // nothing before the throw
    env.random.queueFaces({3, 2, 3, 2, 3});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    env.sync();
    // Faces 3, 2, 3, 2, 3: the full shows a flat 30 and the Brelan the sum, 3 + 2 + 3 + 2 + 3 =
    // 13.
    QCOMPARE(full->text(), QStringLiteral("30"));
    QCOMPARE(brelan->text(), QStringLiteral("13"));
    QVERIFY(full->palette().color(QPalette::WindowText) != usual);
    QCOMPARE(full->font(), font);
    QCOMPARE(full->size(), size);
    QCOMPARE(spoken(env.button(frmMain::cmdNbre(Category::Full))),
             QStringLiteral("Full 30 : libre, 30 points possibles"));
    QCOMPARE(spoken(env.button(frmMain::cmdNbre(Category::Suite))),
             QStringLiteral("Suite 30 : libre, 0 point possible"));
    QCOMPARE(spoken(full), QStringLiteral("30 points possibles"));

    env.button(frmMain::cmdNbre(Category::Full))->click();
    env.sync();
    QCOMPARE(full->text(), QStringLiteral("30"));
    QCOMPARE(full->palette().color(QPalette::WindowText), usual);
    // Once a box is entered the turn is over, so the other free boxes have no possible points to
    // show.
    QCOMPARE(brelan->text(), QString());
    QCOMPARE(spoken(env.button(frmMain::cmdNbre(Category::Full))), QStringLiteral("Full 30 : 30 points"));
    QCOMPARE(spoken(env.button(frmMain::cmdNbre(Category::Brelan))), QStringLiteral("Brelan : libre"));
    QCOMPARE(spoken(full), QStringLiteral("30"));

    // Turning the option off stores "0".
    option->trigger();
    env.sync();
    QVERIFY(!option->isChecked());
    QCOMPARE(env.settings.values.value(pointsPreviewSettingKey()), QStringLiteral("0"));
}

// A real message box, checked from inside while it is open: its accessible role is an alert, named
// by its title, with no description, and a child carries the text.
void MainWindowTest::messageBoxIsAnAlert()
{
    QtMessages boxes;
    bool checked = false;
    // Runs the check once a modal message box is up; done(0) then closes it so info() returns. If
    // the box never shows, checked stays false.
    whenUp([] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); },
           [&checked] {
               auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
               if (!box)
                   return;
               QAccessibleInterface *i = QAccessible::queryAccessibleInterface(box);
               // The text is said once, as the box's label, not again as its description.
               bool labelled = false;
               // The text must be the name of one of the box's accessible children.
               for (int k = 0; k < i->childCount(); ++k)
                   labelled = labelled || i->child(k)->text(QAccessible::Name) == QLatin1String("Le texte");
               checked = i->role() == QAccessible::AlertMessage && i->text(QAccessible::Name) == QLatin1String("Titre")
                         && i->text(QAccessible::Description).isEmpty() && labelled;
               box->done(0);
           });
    boxes.info(QStringLiteral("Titre"), QStringLiteral("Le texte"), BoxIcon::None);
    QVERIFY(checked);
}

// Presses through the accessibility interface are held while an InputHold lives and take effect
// once it is gone.
void MainWindowTest::busPressWaitsForAHold()
{
    // While the game waits for a sound, a press over the accessibility bus waits too, as the
    // mouse and the keys do, and takes effect once the wait is over.
    QWidget w;
    auto *button = new QPushButton(QStringLiteral("Lancer"), &w);
    auto *die = new ClickLabel(&w);
    // Given the check-box kind so its accessible interface offers a press action as a die's does.
    die->setAccessibleKind(ClickLabel::Kind::CheckBox);
    QSignalSpy pushed(button, &QPushButton::clicked);
    QSignalSpy kept(die, &ClickLabel::clicked);
    w.show();
    const QString press = QAccessibleActionInterface::pressAction();
    {
        InputHold hold;
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(press);
        QAccessible::queryAccessibleInterface(die)->actionInterface()->doAction(press);
        // Waits so that a press wrongly let through would have taken effect by now.
        QTest::qWait(300);
        QCOMPARE(pushed.count(), 0);
        QCOMPARE(kept.count(), 0);
    }
    // QTRY because the held presses arrive through the event loop after the hold ends.
    QTRY_COMPARE(pushed.count(), 1);
    QTRY_COMPARE(kept.count(), 1);
    // Without a hold a press takes effect at once.
    QAccessible::queryAccessibleInterface(die)->actionInterface()->doAction(press);
    // With no hold the press acts at once: no wait is needed.
    QCOMPARE(kept.count(), 2);
}

void MainWindowTest::menuCommandsWaitForABoxOrASound()
{
    // A menu entry pressed over the accessibility bus while a modal window covers the game or a sound
    // is waited for does nothing: the entries are held, and get their own state back afterwards.
    Window env;
    QAction *suggest = env.w->action(frmMain::mnuSuggere);
    const QString press = QAccessibleActionInterface::pressAction();
    // Goes through the accessibility action when the entry has one; otherwise triggers the entry
    // directly.
    auto pressOverTheBus = [&] {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(suggest);
        if (i && i->actionInterface())
            i->actionInterface()->doAction(press);
        else
            suggest->trigger();
    };
    const bool on = env.app->s.suggestionsOn;
    // A window-blocked event, as a modal window sends it, disables the menu entries.
    QEvent blocked(QEvent::WindowBlocked);
    QCoreApplication::sendEvent(env.w, &blocked);
    QVERIFY(!suggest->isEnabled());
    pressOverTheBus();
    QCOMPARE(env.app->s.suggestionsOn, on);
    QEvent unblocked(QEvent::WindowUnblocked);
    QCoreApplication::sendEvent(env.w, &unblocked);
    {
        // A hold disables the entries too, and they come back when it ends.
        InputHold hold;
        QVERIFY(!suggest->isEnabled());
        pressOverTheBus();
        QCOMPARE(env.app->s.suggestionsOn, on);
    }
    QVERIFY(suggest->isEnabled());
    pressOverTheBus();
    QCOMPARE(env.app->s.suggestionsOn, !on);
    // An entry the game disabled stays disabled after a hold.
    QAction *leave = env.w->action(frmMain::mnuFin);
    leave->setEnabled(false);
    // Block and unblock restore each entry's own state, not a blanket enable: an entry the game
    // had disabled stays off.
    QCoreApplication::sendEvent(env.w, &blocked);
    QCoreApplication::sendEvent(env.w, &unblocked);
    QVERIFY(!leave->isEnabled());
}

void MainWindowTest::focusMarkAndFrame()
{
    Window env;
    QPushButton *lancer = env.button(frmMain::cmdLancer);
    QTRY_VERIFY(lancer->hasFocus());
    // Grabbed with the focus, then again without it: the two images must differ.
    const QImage focused = lancer->grab().toImage();
    env.button(frmMain::cmdBidon)->setFocus();
    QTRY_VERIFY(!lancer->hasFocus());
    QVERIFY(focused != lancer->grab().toImage()); // the focus mark shows
    // At 100 % the window is the layout as built, the smallest it may be; it may grow (maximised).
    QCOMPARE(env.w->client()->size(), MainWindow::clientSize());
    // The window opens at its minimum size, so it can grow but not shrink below the built layout.
    QCOMPARE(env.w->size(), env.w->minimumSize());
    QVERIFY(env.w->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(env.w->windowFlags() & Qt::WindowMinimizeButtonHint); // the boss key minimises it
}

void MainWindowTest::menuSeparatorsArePlainLines()
{
    Window env;
    for (const QString &name : {frmMain::sep, frmMain::sep4, frmMain::sep8, frmMain::sep2}) {
        QAction *sep = env.w->action(name);
        QVERIFY2(sep->isSeparator(), qPrintable(name));
        // A separator has no caption, so it is drawn as a plain line.
        QVERIFY2(sep->text().isEmpty(), qPrintable(name));
    }
}

void MainWindowTest::helpDocument()
{
    Window env;
    // The help document is the program folder's AIDE.CHM, opened through the shell with no box.
    env.w->action(frmMain::mnuLisez)->trigger();
    QCOMPARE(env.shell.opened, QStringList{env.app->s.programFolder + "AIDE.CHM"});
    QVERIFY(env.msg.boxes.isEmpty());
    // The fake shell now reports failure, so the game shows one box naming the file.
    env.shell.result = false;
    env.w->action(frmMain::mnuLisez)->trigger();
    QCOMPARE(env.msg.boxes.size(), 1);
    QCOMPARE(env.msg.boxes[0].title, QStringLiteral("Quinx"));
    QCOMPARE(env.msg.boxes[0].text, QStringLiteral("Le fichier AIDE.CHM n'a pas pu être ouvert.\r\n"
                                                   "Il a probablement été renommé, déplacé ou effacé."));
}

// A misspelt name would change nothing on the screen: each one the game uses must name a control.
void MainWindowTest::everyNameTheGameWritesIsAControl()
{
    // Each name the game writes to must find an object in the window, or a misspelt name would go
    // unnoticed.
    Window env;
    using namespace frmMain;
    QStringList names{cmdLancer,   etiLancerDe,  etiTotalDes,  etiPointsde, cmdBidon, etiAnnonce, etiDommage,
                      grpScore,    grp6,         grp7,         etiSubtotal, etiBonus, picScore,   etiScoreActuel,
                      etiScore0,   etiMaxiScore, mnuNew,       mnuNew2,     mnuScore, mnuTournoi, mnuFinTournoi2,
                      mnuChange,   mnuChange2,   mnuNewPlayer, mnuClear,    mnuReset, mnuLisez,   mnuGeneral,
                      mnuGeneral2, mnuFin,       mnuFin2,      sep2};
    // The records panel's, named by the panel.
    names << recordsPanel::grpBest << recordsPanel::cmdOKBest << recordsPanel::imaUnautre << recordsPanel::imaLastCoup
          << recordsPanel::imaTableau << recordsPanel::etiMoyenne << recordsPanel::picTemp;
    // Each of the five dice gives its shape, its click area and nine pips: 5 × 11 = 55 names.
    for (int i = 0; i < 5; ++i) {
        names << FormeDe(i) << FondDe(i);
        for (int k = 1; k <= 9; ++k)
            names << Rond(k, i);
    }
    // One label for each of the three throws.
    for (int t = 1; t <= 3; ++t)
        names << etiEssai(t);
    // A button and a score label for each category.
    for (Category c : kCategories)
        names << cmdNbre(c) << etiNbre(c);
    for (const QString &n : names)
        QVERIFY2(env.w->findChild<QObject *>(n), qPrintable(n));
}

QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
