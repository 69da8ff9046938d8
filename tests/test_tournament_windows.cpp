// Tournaments played through the windows: the setup window, the provisional and final standings,
// the winner window, the main window in the tournament colours, and the ways out.
#include "engine/ui/MainNames.h"
#include "platform/Text.h"
#include "platform/qt/Widgets.h"
#include "shell/ui/MainWindow.h"
#include "support/Fakes.h"
#include "tournament/ui/OptionsNames.h"
#include "tournament/ui/TournoiNames.h"
#include "tournament/ui/TropheeNames.h"
#include "tournament_play.h"
#include "tournament_windows.h"

#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {

// Looks a child up by object name and gives null for a null window instead of searching, so a
// chained lookup on a window that is not up reaches click as null, where its QVERIFY fails.
template <typename T = QWidget>
T *child(QWidget *w, const QString &name)
{
    return w ? w->findChild<T *>(name) : nullptr;
}

// Both read the active colour group of the palette, so the tests call render() first where a
// colour is set during drawing.
QColor back(QWidget *w) { return w->palette().color(QPalette::Window); }
QColor fore(QWidget *w) { return w->palette().color(QPalette::WindowText); }

// Pictures of the windows for a person to look at, only when QUINX_SHOT_DIR names a folder.
void shot(QWidget *w, const char *name)
{
    const QString dir = qEnvironmentVariable("QUINX_SHOT_DIR");
    // An empty variable or a null widget skips saving; otherwise the picture goes to
    // <dir>/<name>.png, replacing any earlier one.
    if (!dir.isEmpty() && w)
        w->grab().save(dir + '/' + QString::fromUtf8(name) + QStringLiteral(".png"));
}

// QVERIFY returns only from this helper, so after a failed check the calling test goes on with the
// failure already recorded; the message names the disabled widget by its object name.
void click(QWidget *w)
{
    QVERIFY(w);
    QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Drives the setup window as soon as it opens: participants from the roster and typed names,
// then the number of games from its button.
void arrangeSetup(const QList<int> &rosterButtons, const QStringList &typed, int gamesButton, QStringList *seen)
{
    // The lambda copies its arguments because the callers pass temporaries such as {0, 1} that are
    // gone before the setup window opens; only the seen pointer is shared, and its list lives in
    // the calling test.
    whenUp(currentOptionsWindow, [=] {
        // Declared first so its destructor runs at every exit from the lambda, including the early
        // return of a failed QVERIFY.
        struct Closer {
            ~Closer()
            {
                if (OptionsWindow *left = currentOptionsWindow()) // a failed check must not leave it blocking
                    left->done(0);
            }
        } closer;
        OptionsWindow *o = currentOptionsWindow();
        QVERIFY(o);
        // Tab 0 picks the number of participants, tab 1 the participants and tab 2 the number of
        // games; the window moves to the next tab by itself as each step completes.
        auto *tabs = child<QTabWidget>(o, frmOptions::tbTournoi);
        // A tab not open yet says so to a screen reader, and its caption stays legible.
        if (!tabs->isTabEnabled(2))
            QCOMPARE(QAccessible::queryAccessibleInterface(tabs->tabBar())->child(2)->text(QAccessible::Name),
                     QStringLiteral("Nombre de Parties (pas encore)"));
        // Checked even when tab 2 is already open, since the disabled caption colour belongs to
        // the tab bar palette and does not depend on which tabs are enabled.
        QCOMPARE(tabs->tabBar()->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0x50, 0x50, 0x50));
        // The second entry packs the current tab and the enabled state of tabs 1 and 2 into three
        // digits, so "000" means tab 0 shown with both later tabs closed.
        if (seen) {
            *seen << o->windowTitle();
            *seen << QString::number(tabs->currentIndex()) + QString::number(tabs->isTabEnabled(1))
                         + QString::number(tabs->isTabEnabled(2));
        }
        o->render();
        shot(o, "options_tab0");
        // The count button matches roster plus typed names: {0, 1} with {"chloe"} clicks
        // cmdNbre(3).
        click(child(o, frmOptions::cmdNbre(int(rosterButtons.size() + typed.size()))));
        QCOMPARE(tabs->currentIndex(), 1);
        // Clicks follow the list order, which sets the play order: {1, 0} makes Bruno play first
        // in stopFromTheContextMenu.
        for (int i : rosterButtons)
            click(child(o, frmOptions::cmdPlayer(i)));
        for (const QString &name : typed) {
            click(child(o, frmOptions::cmdNewPlayer));
            auto *txt = child<QLineEdit>(o, frmOptions::txtNom);
            QVERIFY(txt->isVisible());
            // The button rises above its open entry, and comes back over it after Enter.
            QCOMPARE(child(o, frmOptions::cmdNewPlayer)->y(), tw(2640));
            // Typed in lower case; the tournament later holds "Chloe", so the first letter is
            // raised on the way in.
            QTest::keyClicks(txt, name);
            o->render();
            shot(o, "options_tab1");
            QTest::keyClick(txt, Qt::Key_Return); // Enter presses "Enregistrer"
            // On failure the message names the widget that holds focus, or "none", to show where
            // Enter went.
            QVERIFY2(!txt->isVisible(),
                     qPrintable(o->focusWidget() ? o->focusWidget()->objectName() : QString("none")));
            QCOMPARE(child(o, frmOptions::cmdNewPlayer)->y(), tw(3000));
        }
        // Entering the last participant opens tab 2 without a click.
        QCOMPARE(tabs->currentIndex(), 2);
        if (seen)
            *seen << child<QListWidget>(o, frmOptions::lisNom)->item(0)->text();
        // Pressing cmdNbAutre moves it up; in these tests game button 0 gives one round and button
        // 1 gives two.
        QCOMPARE(child(o, frmOptions::cmdNbAutre)->y(), tw(2040));
        click(child(o, frmOptions::cmdNbAutre));
        QCOMPARE(child(o, frmOptions::cmdNbAutre)->y(), tw(1680));
        o->render();
        shot(o, "options_tab2");
        click(child(o, frmOptions::cmdNbreJx(gamesButton)));
    });
}

} // namespace

// Qt runs the private slots in declaration order, and each one builds its own Env and main window,
// so no state carries from one test to the next.
class TournamentWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void threeParticipantsTwoManches();
    void tieThenBackToNormalPlay();
    void stopFromTheContextMenu();
    void keysOfTheSetupWindow();
};

void TournamentWindowsTest::threeParticipantsTwoManches()
{
    Env env;
    env.startWith({"Anne", "Bruno"});
    env.app->s.suggestionsOn = false;
    // Kept so the end of the test can show that the whole tournament and its cancellation leave
    // the stored data byte for byte as they were.
    const QByteArray before = env.dataBytes();
    MainWindow w(*env.app);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QStringList seen;
    arrangeSetup({0, 1}, {"chloe"}, 1, &seen);
    // The checks right after trigger rely on the setup callback having run before trigger returns.
    w.action(frmMain::mnuTournoi)->trigger();
    QCOMPARE(seen.value(0), QStringLiteral(" Préparation au tournoi..."));
    QCOMPARE(seen.value(1), QStringLiteral("000"));
    QCOMPARE(seen.value(2), QStringLiteral("Anne"));
    QVERIFY(env.app->s.tournamentActive);
    QCOMPARE(env.app->tournament.state().names(), QStringList({"Anne", "Bruno", "Chloe"}));
    QCOMPARE(env.app->tournament.state().roundCount, 2);
    QCoreApplication::processEvents();
    QVERIFY(!currentOptionsWindow());
    w.render();
    QCOMPARE(w.windowTitle(),
             QStringLiteral(" QUINX - TOURNOI EN COURS          Manche 1 sur 2          Joueur 1 sur 3 : ANNE"));
    // Pinks mark tournament play; the normal colours checked later are 0x80FFFF and 0x00C0C0.
    QCOMPARE(back(child(&w, frmMain::etiNbre(4))), QColor(0xFF, 0xDD, 0xDD));
    QCOMPARE(back(child(&w, frmMain::grpScore)), QColor(0xFF, 0x80, 0x80));
    QVERIFY(child(&w, frmMain::imaCible)->isVisible());
    QVERIFY(w.action(frmMain::mnuFinTournoi2)->isVisible());
    // Changing player is disabled for the whole tournament and comes back once it ends, as
    // stopFromTheContextMenu checks.
    QVERIFY(!w.action(frmMain::mnuChange)->isEnabled());
    shot(&w, "main_tournament");

    const int a1 = playScriptedGame(env, 20);
    const int b1 = playScriptedGame(env, 30);
    QStringList provisional;
    // Registered before Chloe's game because the provisional standings open, modal, at the end of
    // round 1 and must be driven while they block.
    whenUp(currentStandingsWindow, [&] {
        struct Closer {
            ~Closer()
            {
                if (StandingsWindow *left = currentStandingsWindow()) // a failed check must not leave it blocking
                    left->done(0);
            }
        } closer;
        StandingsWindow *s = currentStandingsWindow();
        QVERIFY(s && s->isVisible() && s->isModal());
        provisional << s->windowTitle() << child<QLabel>(s, frmTournoi::etiInfo)->text()
                    << child<QLabel>(s, frmTournoi::etiNom(1))->text()
                    << child<QLabel>(s, frmTournoi::etiMoy(1))->text()
                    << child<QLabel>(s, frmTournoi::etiMoy(1))->toolTip();
        // With three participants the fourth row stays hidden, and the provisional form has no
        // cmdFin.
        QVERIFY(!child(s, frmTournoi::etiplace(4))->isVisible());
        QVERIFY(!child(s, frmTournoi::cmdFin)->isVisible());
        QCOMPARE(fore(child(s, frmTournoi::etiNom(1))), QColor(Qt::blue));
        shot(s, "standings_provisional");
        // Row 2 holds Anne; her score list's third item reads "   1 - " followed by her round 1
        // score, and cmdScores hides the list again.
        click(child(s, frmTournoi::etiNom(2)));
        s->render();
        shot(s, "standings_scores");
        QVERIFY(child(s, frmTournoi::lisJeux)->isVisible());
        provisional << child<QListWidget>(s, frmTournoi::lisJeux)->item(2)->text();
        click(child(s, frmTournoi::cmdScores));
        s->render();
        QVERIFY(!child(s, frmTournoi::lisJeux)->isVisible());
        click(child(s, frmTournoi::cmdOK));
    });
    const int c1 = playScriptedGame(env, 10, true);
    QCOMPARE(provisional.value(0), QStringLiteral(" TOURNOI - Classement temporaire après 1 manche sur 2"));
    QCOMPARE(provisional.value(1), QStringLiteral("  Joueur suivant : ANNE  "));
    QCOMPARE(provisional.value(2), QStringLiteral("Bruno"));
    QCOMPARE(provisional.value(3), QString::number(b1));
    // The tooltip gives the exact average to two decimals; after one game it is that game's score,
    // so b1 becomes "b1.00".
    QCOMPARE(provisional.value(4), QStringLiteral(" Moyenne exacte :  %1.00 ").arg(b1));
    QCOMPARE(provisional.value(5), QStringLiteral("   1 - %1").arg(a1));
    QCoreApplication::processEvents();
    QVERIFY(!currentStandingsWindow());
    // Round 2 starts again with the first participant.
    QCOMPARE(env.app->s.currentPlayerName, QStringLiteral("Anne"));
    QVERIFY(w.isVisible());

    playScriptedGame(env, 20);
    playScriptedGame(env, 30);
    playScriptedGame(env, 10, true);
    QCoreApplication::processEvents();
    StandingsWindow *s = currentStandingsWindow();
    // Unlike the provisional form, the final standings are not modal, and the main window is
    // hidden behind them.
    QVERIFY(s && s->isVisible() && !s->isModal());
    QVERIFY(!w.isVisible());
    QCOMPARE(s->windowTitle(), QStringLiteral("  TOURNOI EN 2 MANCHES   -   CLASSEMENT FINAL"));
    QCOMPARE(child<QLabel>(s, frmTournoi::etiNom(1))->text(), QStringLiteral("Bruno"));
    QCOMPARE(child<QLabel>(s, frmTournoi::etiNom(3))->text(), QStringLiteral("Chloe"));
    QCOMPARE(child<QLabel>(s, frmTournoi::etiMoy(3))->text(), QString::number(c1));
    QVERIFY(!child(s, frmTournoi::cmdOK)->isVisible() && !child(s, frmTournoi::etiInfo)->isVisible());
    QVERIFY(child(s, frmTournoi::cmdFin)->isVisible() && child(s, frmTournoi::cmdNew)->isVisible()
            && child(s, frmTournoi::cmdRetour)->isVisible());
    TrophyWindow *t = currentTrophyWindow();
    QVERIFY(t && t->isVisible());
    shot(s, "standings_final");
    shot(t, "trophy");
    QCOMPARE(t->windowTitle(), QStringLiteral(" Et le vainqueur est :"));
    QCOMPARE(child<QLabel>(t, frmTrophee::etiWin)->text(), QStringLiteral("Bruno"));
    const QRect screen = s->screen()->geometry();
    // QRect::right() is left + width - 1, hence the + 1: the standings touch the screen's right
    // edge and the trophy window ends where they begin.
    QCOMPARE(s->frameGeometry().right() + 1, screen.width());
    QCOMPARE(t->frameGeometry().right() + 1, s->frameGeometry().left());

    // The winner blinks; a click on the winner window closes it and centres the standings.
    env.app->tournament.onChampionTick();
    s->render();
    QCOMPARE(fore(child(s, frmTournoi::etiNom(1))), QColor(0xFF, 0xE0, 0xC0));
    click(child(t, frmTrophee::etiWin));
    QCoreApplication::processEvents();
    QVERIFY(!currentTrophyWindow());
    // Centred as (screen width - frame width) / 2; on a 1920-wide screen an 800-wide frame starts
    // at 560. The blinking keeps going after the trophy closes.
    QCOMPARE(s->frameGeometry().left(), (screen.width() - s->frameGeometry().width()) / 2);
    QVERIFY(env.app->tournament.championBlinking());

    // "Vite, un autre Tournoi !" then "Annuler": back to the player selection.
    click(child(s, frmTournoi::cmdNew));
    QCoreApplication::processEvents();
    QVERIFY(!currentStandingsWindow());
    OptionsWindow *o = currentOptionsWindow();
    QVERIFY(o && o->isVisible() && !o->isModal());
    QVERIFY(env.app->s.tournamentActive);
    QVERIFY(!w.isVisible());
    w.render();
    QCOMPARE(back(child(&w, frmMain::etiNbre(4))), QColor(0x80, 0xFF, 0xFF));
    QCOMPARE(back(child(&w, frmMain::grp6)), QColor(0x00, 0xC0, 0xC0));
    QVERIFY(!w.action(frmMain::mnuFinTournoi2)->isVisible());
    // Cancelling this setup ends the tournament and leaves the main window disabled behind the
    // player window.
    click(child(o, frmOptions::cmdCancel));
    QCoreApplication::processEvents();
    QVERIFY(!currentOptionsWindow());
    QVERIFY(!env.app->s.tournamentActive);
    QCOMPARE(env.app->players.nomState, WinState::Shown);
    QVERIFY(!env.app->players.mainEnabled);
    QCOMPARE(env.dataBytes(), before);
}

// Two typed participants with equal scripted games tie: no trophy, no blinking, and the standings
// open centred.
void TournamentWindowsTest::tieThenBackToNormalPlay()
{
    Env env;
    env.startWith({"Anne"});
    env.app->s.suggestionsOn = false;
    MainWindow w(*env.app);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    arrangeSetup({}, {"marc", "zoe"}, 0, nullptr);
    w.action(frmMain::mnuTournoi)->trigger();
    QCOMPARE(env.app->tournament.state().roundCount, 1);
    playScriptedGame(env, 20);
    playScriptedGame(env, 20);
    QCoreApplication::processEvents();
    StandingsWindow *s = currentStandingsWindow();
    QVERIFY(s && s->isVisible());
    QVERIFY(!currentTrophyWindow());
    QCOMPARE(s->windowTitle(), QStringLiteral("  TOURNOI EN 1 MANCHE   -   CLASSEMENT FINAL"));
    QCOMPARE(child<QLabel>(s, frmTournoi::etiNom(1))->text(), QStringLiteral("Zoe"));
    QCOMPARE(child<QLabel>(s, frmTournoi::etiNom(2))->text(), QStringLiteral("Marc"));
    // Tied players share a place, so only the first place label shows, and both rows are drawn in
    // blue.
    QVERIFY(child(s, frmTournoi::etiplace(1))->isVisible() && !child(s, frmTournoi::etiplace(2))->isVisible());
    QCOMPARE(fore(child(s, frmTournoi::etiNom(2))), QColor(Qt::blue));
    QCOMPARE(fore(child(s, frmTournoi::etiMoy(2))), QColor(Qt::blue));
    shot(s, "standings_tie");
    QVERIFY(!env.app->tournament.championBlinking());
    QCOMPARE(s->frameGeometry().left(), (s->screen()->geometry().width() - s->frameGeometry().width()) / 2);

    click(child(s, frmTournoi::etiIconInfo));
    QCOMPARE(env.msg.boxes.last().title, QStringLiteral("Petits trucs sympas..."));
    QCOMPARE(env.msg.boxes.last().text, QStringLiteral("Un clic sur le prénom = les scores du joueur") + CRLF + CRLF
                                            + QStringLiteral("Le curseur sur la moyenne OU un clic = la moyenne EXACTE")
                                            + CRLF + CRLF);
    click(child(s, frmTournoi::etiMoy(1)));
    QCOMPARE(env.msg.boxes.last().title, QStringLiteral("Moyenne exacte :"));
    QCOMPARE(env.msg.boxes.last().text, QStringLiteral("Zoe : 212.00 points."));

    // Help opens on key release, not key press, through the shell fake.
    QTest::keyRelease(s, Qt::Key_F1);
    QVERIFY(!env.shell.opened.isEmpty() && env.shell.opened.last().endsWith(QStringLiteral("AIDE.CHM")));
    QTest::keyClick(s, Qt::Key_Escape); // no "On peut continuer" in the final form: nothing happens
    QVERIFY(currentStandingsWindow() && s->isVisible());

    // Back to normal play: the tournament ends, the player window is shown, the normal colour
    // returns and the target image hides.
    click(child(s, frmTournoi::cmdRetour));
    QCoreApplication::processEvents();
    QVERIFY(!currentStandingsWindow());
    QVERIFY(!env.app->s.tournamentActive);
    QCOMPARE(env.app->players.nomState, WinState::Shown);
    QCOMPARE(env.app->main.get(frmMain::etiNbre(1)).back, 0x80FFFF);
    QVERIFY(!env.app->main.isVisible(frmMain::imaCible));
}

void TournamentWindowsTest::stopFromTheContextMenu()
{
    Env env;
    env.startWith({"Anne", "Bruno"});
    env.app->s.suggestionsOn = false;
    MainWindow w(*env.app);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    arrangeSetup({1, 0}, {}, 2, nullptr);
    w.action(frmMain::mnuTournoi)->trigger();
    // Roster buttons {1, 0} put Bruno first; after his game the turn passes to Anne.
    QCOMPARE(env.app->s.currentPlayerName, QStringLiteral("Bruno"));
    playScriptedGame(env, 15);
    QCOMPARE(env.app->s.currentPlayerName, QStringLiteral("Anne"));
    // Answers yes to the confirmation box titled "TOURNOI EN COURS", so the stop goes through.
    env.msg.answers = {true};
    w.action(frmMain::mnuFinTournoi2)->trigger();
    QCOMPARE(env.msg.boxes.last().title, QStringLiteral("TOURNOI EN COURS"));
    QVERIFY(!env.app->s.tournamentActive);
    QVERIFY(!w.isEnabled());
    QCOMPARE(env.app->players.nomState, WinState::Shown);
    w.render();
    QCOMPARE(back(child(&w, frmMain::etiSubtotal)), QColor(0x80, 0xFF, 0xFF));
    QVERIFY(!child(&w, frmMain::imaCible)->isVisible());
    QVERIFY(w.action(frmMain::mnuChange)->isEnabled());
}

// Uses qScopeGuard rather than a Closer struct; either way the modal window goes even when a check
// fails.
void TournamentWindowsTest::keysOfTheSetupWindow()
{
    Env env;
    env.startWith({"Anne"});
    MainWindow w(*env.app);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    bool sawHelp = false;
    whenUp(currentOptionsWindow, [&] {
        OptionsWindow *o = currentOptionsWindow();
        QVERIFY(o);
        // A failed check below must not leave the modal window up.
        const auto closeAnyway = qScopeGuard([o] {
            if (o->isVisible())
                o->close();
        });
        QTest::keyRelease(o, Qt::Key_F1);
        // Stored in a flag and checked after trigger returns, outside the modal window.
        sawHelp = !env.shell.opened.isEmpty() && env.shell.opened.last().endsWith(QStringLiteral("AIDE.CHM"));
        // Space presses the focused button, as on every button of the window.
        auto *two = child<QPushButton>(o, frmOptions::cmdNbre(2));
        o->activateWindow();
        two->setFocus(Qt::TabFocusReason);
        QTest::keyClick(two, Qt::Key_Space);
        // The count is held in the setup as soon as the button is pressed, before any later tab is
        // used.
        QCOMPARE(env.app->tournament.setup().count, 2);
        auto *newName = child<QPushButton>(o, frmOptions::cmdNewPlayer);
        newName->setFocus(Qt::TabFocusReason);
        QTest::keyClick(newName, Qt::Key_Space);
        QVERIFY(child(o, frmOptions::txtNom)->isVisible());
        QTest::keyClick(o, Qt::Key_Escape); // "Annuler": only a reset, the window closes
    });
    w.action(frmMain::mnuTournoi)->trigger();
    QVERIFY(sawHelp);
    QCOMPARE(env.sound.files().first(), QStringLiteral("PHOTO.WAV"));
    QCoreApplication::processEvents();
    QVERIFY(!currentOptionsWindow());
    QVERIFY(!env.app->s.tournamentActive);
    // Escape resets the count to 0, and unlike the other exits it leaves the player window closed
    // and puts focus on cmdLancer.
    QCOMPARE(env.app->tournament.setup().count, 0);
    QCOMPARE(env.app->main.focus(), frmMain::cmdLancer);
    QCOMPARE(env.app->players.nomState, WinState::Closed);
}

// QTEST_MAIN creates the application and runs the slots; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TournamentWindowsTest)
#include "test_tournament_windows.moc"
