// Computer participants in tournaments, played through the windows with scripted dice: against a
// person at each level, among themselves, in the standings, with the data file untouched, and
// stopped between two turns. The solver's table is made once per test run (support/SolverTable.h) and
// read once for the whole test process.
#include "advisor/Play.h"
#include "advisor/TableCache.h"
#include "engine/ui/MainNames.h"
#include "platform/Text.h"
#include "shell/ui/MainWindow.h"
#include "support/Fakes.h"
#include "support/SolverTable.h"
#include "tournament/ui/OptionsNames.h"
#include "tournament/ui/OrdiNames.h"
#include "tournament/ui/TournoiNames.h"
#include "tournament_play.h"
#include "tournament_windows.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;
using advisor::Level;

namespace {

const advisor::Solver &table() { return test::solverTable(); }

constexpr quint64 kDiceSeed = 2024;
constexpr quint64 kChoiceSeed = 11;

template <typename T = QWidget>
T *child(QWidget *w, const QString &name)
{
    return w ? w->findChild<T *>(name) : nullptr;
}

void click(QWidget *w)
{
    QVERIFY(w);
    QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Pictures for a person to look at, only when QUINX_SHOT_DIR names a folder.
void shot(QWidget *w, const char *name)
{
    const QString dir = qEnvironmentVariable("QUINX_SHOT_DIR");
    if (!dir.isEmpty() && w)
        w->grab().save(dir + '/' + QString::fromUtf8(name) + QStringLiteral(".png"));
}

// Queues the faces of a seeded stream of dice, enough for `games` whole games.
void queueSeededDice(Env &env, quint64 seed, int games)
{
    advisor::SeededDice dice(seed);
    QList<int> faces;
    for (int i = 0; i < games * 13 * 15; ++i)
        faces << dice.roll();
    env.random.queueFaces(faces);
}

// What the computers score with that same stream, one game after the other.
QList<int> expectedScores(const QList<Level> &games, quint64 seed)
{
    advisor::SeededDice dice(seed);
    QList<int> scores;
    for (Level level : games) {
        advisor::Player player(table(), level, kChoiceSeed);
        scores << advisor::playGame(player, dice);
    }
    return scores;
}

int levelIndex(Level l) { return l == Level::Master ? 0 : l == Level::Skilled ? 1 : 2; }

// The setup window, once up: this many participants, the roster players, the computers, then the
// number of manches from its button.
void arrangeSetup(int count, const QList<int> &roster, const QList<Level> &computers, int gamesButton,
                  QStringList *names = nullptr)
{
    whenUp(currentOptionsWindow, [=] {
        struct Closer {
            ~Closer()
            {
                if (OptionsWindow *left = currentOptionsWindow())
                    left->done(0);
            }
        } closer;
        OptionsWindow *o = currentOptionsWindow();
        QVERIFY(o);
        click(child(o, frmOptions::cmdNbre(count)));
        for (int i : roster)
            click(child(o, frmOptions::cmdPlayer(i)));
        for (Level l : computers) {
            QVERIFY(child(o, frmOptions::cmdOrdi)->isEnabled());
            child<QAction>(o, frmOptions::mnuOrdiLevel(levelIndex(l)))->trigger();
        }
        QVERIFY(!child(o, frmOptions::cmdOrdi)->isEnabled()); // all chosen
        auto *tabs = child<QTabWidget>(o, frmOptions::tbTournoi);
        tabs->setCurrentIndex(1);
        o->render();
        shot(o, "options_computers");
        if (names) {
            auto *lis = child<QListWidget>(o, frmOptions::lisNom);
            for (int i = 0; i < lis->count(); ++i)
                *names << lis->item(i)->text();
        }
        tabs->setCurrentIndex(2);
        click(child(o, frmOptions::cmdNbreJx(gamesButton)));
    });
}

struct Table {
    Env env;
    std::unique_ptr<MainWindow> w;
    QByteArray before;
    explicit Table(const QStringList &roster)
    {
        env.startWith(roster);
        env.app->s.suggestionsOn = false;
        env.app->advisor.adopt(table());
        env.app->tournament.computers().fixedSeed = kChoiceSeed;
        before = env.dataBytes();
        w = std::make_unique<MainWindow>(*env.app);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    ~Table() { w.reset(); }
    void instant()
    {
        w->render();
        w->action(frmMain::mnuOrdiInstant)->trigger();
        QVERIFY(env.app->tournament.computers().instant());
        w->render();
        QVERIFY(w->action(frmMain::mnuOrdiInstant)->isChecked());
    }
    // A tournament of two computers, paced, up to the first one's first throw on the table.
    void startTwoComputers(Level first, Level second)
    {
        env.app->tournament.computers().pauseMs = 200;
        arrangeSetup(2, {}, {first, second}, 0);
        w->action(frmMain::mnuTournoi)->trigger();
        queueSeededDice(env, kDiceSeed, 2);
        QTRY_VERIFY_WITH_TIMEOUT(env.app->game.dice().onTable, 240000);
        QVERIFY(env.app->tournament.computers().playing());
    }
    StandingsWindow *finalStandings()
    {
        QElapsedTimer clock;
        clock.start();
        while (!(currentStandingsWindow()
                 && env.app->tournament.state().currentRound > env.app->tournament.state().roundCount)
               && clock.elapsed() < 60000)
            QTest::qWait(5);
        QCoreApplication::processEvents();
        return currentStandingsWindow();
    }
};

QString label(QWidget *w, const QString &name)
{
    auto *l = child<QLabel>(w, name);
    return l ? l->text() : QStringLiteral("<none>");
}

} // namespace

class TournamentComputersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(table().complete()); }
    void personAgainstEachLevel_data();
    void personAgainstEachLevel();
    void computersOnly();
    void stopAskedDuringAComputerTurn_data();
    void stopAskedDuringAComputerTurn();
    void stopAskedDuringAComputersLastTurn_data();
    void stopAskedDuringAComputersLastTurn();
    void quitAskedDuringAComputersGame();
    void personsMovesRefusedDuringAComputerTurn_data();
    void personsMovesRefusedDuringAComputerTurn();
    void namesAndCountInTheSetup();
    void typedNamesBeginningWithOrdi_data();
    void typedNamesBeginningWithOrdi();
    void computerNamesFitTheScoresPanel();
    void tableReadFirstWhenNotReady();
};

void TournamentComputersTest::personAgainstEachLevel_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<QString>("name");
    QTest::newRow("master") << Level::Master << "Ordi Maître";
    QTest::newRow("skilled") << Level::Skilled << "Ordi Habile";
    QTest::newRow("beginner") << Level::Beginner << "Ordi Débutant";
}

void TournamentComputersTest::personAgainstEachLevel()
{
    QFETCH(Level, level);
    QFETCH(QString, name);
    Table t({"Anne"});
    Env &env = t.env;
    t.instant();
    QStringList names;
    arrangeSetup(2, {0}, {level}, 0, &names);
    t.w->action(frmMain::mnuTournoi)->trigger();
    QCOMPARE(names, QStringList({"Anne", name}));
    QCOMPARE(env.app->tournament.state().names(), QStringList({"Anne", name}));

    // Anne plays; the computer's dice follow hers.
    const int anne = playScriptedGame(env, 20);
    const int boxesBefore = int(env.msg.boxes.size());
    const int throwsBefore = int(env.sound.files().count(QStringLiteral("LANCER.WAV")));
    QCOMPARE(env.msg.boxes.last().text, QStringLiteral("ANNE : %1 points").arg(anne) + CRLF + CRLF
                                            + QStringLiteral("Joueur suivant : ") + upperName(name));
    QVERIFY(!env.msg.boxes.last().brief);
    queueSeededDice(env, kDiceSeed, 1);
    const int computer = expectedScores({level}, kDiceSeed).first();

    StandingsWindow *s = t.finalStandings();
    QVERIFY(s && s->isVisible());
    shot(s, "standings_computer");
    // Its game was played on the sheet with the game's own throws, and its boxes closed by themselves.
    QVERIFY(env.sound.files().count(QStringLiteral("LANCER.WAV")) - throwsBefore >= 13);
    const QList<Box> during = env.msg.boxes.mid(boxesBefore);
    QVERIFY(!during.isEmpty());
    for (const Box &b : during) {
        QVERIFY2(!b.question, qPrintable(b.title));
        QVERIFY2(b.brief, qPrintable(b.title));
    }
    QCOMPARE(during.last().title, QStringLiteral(" T O U R N O I"));
    QCOMPARE(during.last().text, upperName(name) + QStringLiteral(" : %1 points").arg(computer));

    // The standings count it as a person; it is marked as a computer.
    const bool computerFirst = computer > anne || (computer == anne && name > QStringLiteral("Anne"));
    const int cr = computerFirst ? 1 : 2, ar = computerFirst ? 2 : 1;
    QCOMPARE(label(s, frmTournoi::etiNom(cr)), name);
    QCOMPARE(label(s, frmTournoi::etiMoy(cr)), QString::number(computer));
    QCOMPARE(label(s, frmTournoi::etiNom(ar)), QStringLiteral("Anne"));
    QCOMPARE(label(s, frmTournoi::etiMoy(ar)), QString::number(anne));
    QVERIFY(child(s, frmTournoi::imaOrdi(cr))->isVisible());
    QVERIFY(!child(s, frmTournoi::imaOrdi(ar))->isVisible());
    QCOMPARE(child(s, frmTournoi::etiNom(cr))->toolTip(), QStringLiteral("L'ordinateur, niveau ") + name.mid(5));
    QCOMPARE(env.dataBytes(), t.before);
}

void TournamentComputersTest::computersOnly()
{
    Table t({"Anne"});
    Env &env = t.env;
    t.instant();
    const QList<Level> players{Level::Master, Level::Skilled, Level::Beginner, Level::Beginner};
    QStringList names;
    arrangeSetup(4, {}, players, 1, &names); // 2 manches
    const QStringList expectedNames{"Ordi Maître", "Ordi Habile", "Ordi Débutant", "Ordi Débutant 2"};
    queueSeededDice(env, kDiceSeed, 8);
    // A computer's combinations and suggestions leave the focus where it is: a reader would name
    // the sheet and a box between the news of its throws.
    QStringList boxesFocused;
    env.app->s.suggestionsOn = true;
    ComputerTurns &computers = env.app->tournament.computers();
    computers.canStep = [&env, &boxesFocused, canStep = computers.canStep] {
        for (int c = 1; c <= kCategoryCount; ++c)
            if (env.app->main.focus() == frmMain::cmdNbre(c))
                boxesFocused << env.app->main.focus();
        return canStep();
    };
    QStringList provisional;
    bool panelBehindStandings = true;
    whenUp([] { return currentStandingsWindow() && currentStandingsWindow()->isModal(); },
           [&] {
               StandingsWindow *s = currentStandingsWindow();
               t.w->render();
               panelBehindStandings = child(t.w.get(), frmOrdi::picOrdi)->isVisible();
               for (int r = 1; r <= 4; ++r)
                   provisional << label(s, frmTournoi::etiNom(r)) + '=' + label(s, frmTournoi::etiMoy(r));
               click(child(s, frmTournoi::cmdOK)); // the standings wait for someone, computers or not
           });
    t.w->action(frmMain::mnuTournoi)->trigger();
    QCOMPARE(names, expectedNames);

    StandingsWindow *s = t.finalStandings();
    QVERIFY(s && s->isVisible());
    const QList<int> games = expectedScores(players + players, kDiceSeed);
    // Each one's average over the two manches, in the standings' order.
    QList<QPair<double, QString>> ranking, first;
    for (int p = 0; p < 4; ++p) {
        ranking.append({(games[p] + games[p + 4]) / 2.0, expectedNames[p]});
        first.append({double(games[p]), expectedNames[p]});
    }
    auto order = [](QList<QPair<double, QString>> &l) {
        std::sort(l.begin(), l.end(), [](const auto &x, const auto &y) {
            return x.first != y.first ? x.first > y.first : collateNames(x.second, y.second) > 0;
        });
    };
    order(ranking);
    order(first);
    QStringList wantProvisional;
    for (const auto &r : first)
        wantProvisional << r.second + '=' + QString::number(int(r.first));
    QCOMPARE(provisional, wantProvisional);
    QVERIFY(!panelBehindStandings); // the game that ended is no one's any more
    for (int r = 1; r <= 4; ++r) {
        QCOMPARE(label(s, frmTournoi::etiNom(r)), ranking[r - 1].second);
        QCOMPARE(label(s, frmTournoi::etiMoy(r)), QString::number(roundHalfEven(ranking[r - 1].first)));
        QVERIFY(child(s, frmTournoi::imaOrdi(r))->isVisible());
    }
    QVERIFY(!env.app->tournament.computers().playing());
    QCOMPARE(env.dataBytes(), t.before);
    QCOMPARE(boxesFocused, QStringList());
}

void TournamentComputersTest::stopAskedDuringAComputerTurn_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("stopped") << true;
    QTest::newRow("goes on") << false;
}

void TournamentComputersTest::stopAskedDuringAComputerTurn()
{
    QFETCH(bool, yes);
    Table t({"Anne"});
    Env &env = t.env;
    ComputerTurns &computers = env.app->tournament.computers();
    // The beginner's first throw is on the table: the stop is asked for in the middle of its turn.
    t.startTwoComputers(Level::Beginner, Level::Master);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(env.app->game.sheet().filledCount(), 0);
    t.w->render();
    QVERIFY(t.w->action(frmMain::mnuTournoi)->isEnabled());
    QVERIFY(!t.w->action(frmMain::mnuChange)->isEnabled());
    QVERIFY(!t.w->action(frmMain::mnuLisez)->isEnabled());
    // A person's clicks on the dice or the sheet do not play for it.
    QTest::mouseClick(child(t.w.get(), frmMain::cmdNbre(1)), Qt::LeftButton);
    QTest::mouseClick(child(t.w.get(), frmMain::cmdLancer), Qt::LeftButton);
    QCOMPARE(env.app->game.sheet().filledCount(), 0);
    QCOMPARE(env.app->game.dice().throwNumber, 2);
    env.msg.answers = {yes};
    t.w->action(frmMain::mnuTournoi)->trigger();
    QVERIFY(env.app->s.tournamentActive);
    QVERIFY(computers.stopRequested());
    QVERIFY(!env.msg.titles().contains(QStringLiteral("TOURNOI EN COURS")));
    t.w->render();
    const QString stopping =
        QStringLiteral("Ordi Débutant finit son tour,") + CRLF + QStringLiteral("puis le tournoi pourra s'arrêter.");
    QCOMPARE(label(t.w.get(), frmOrdi::etiOrdi), stopping);
    QCOMPARE(computers.panel(), (ComputerTurns::Panel{true, false, stopping}));

    // The turn ends with its entry, then the question comes.
    QTRY_VERIFY_WITH_TIMEOUT(env.msg.titles().contains(QStringLiteral("TOURNOI EN COURS")), 240000);
    QCOMPARE(env.app->game.sheet().filledCount(), 1);
    QCOMPARE(env.msg.titles().count(QStringLiteral("TOURNOI EN COURS")), 1);
    QVERIFY(!computers.stopRequested());
    if (yes) {
        QVERIFY(!env.app->s.tournamentActive);
        QVERIFY(!computers.playing());
        const int throws = int(env.sound.files().count(QStringLiteral("LANCER.WAV")));
        QTest::qWait(50);
        QCOMPARE(int(env.sound.files().count(QStringLiteral("LANCER.WAV"))), throws);
        QCOMPARE(env.app->players.nomState, WinState::Shown);
        t.w->render();
        QVERIFY(!child(t.w.get(), frmOrdi::picOrdi)->isVisible());
        QVERIFY(!computers.panel().shown);
    } else {
        QVERIFY(env.app->s.tournamentActive);
        computers.setInstant(true);
        StandingsWindow *s = t.finalStandings();
        QVERIFY(s && s->isVisible());
        const QList<int> scores = expectedScores({Level::Beginner, Level::Master}, kDiceSeed);
        QCOMPARE(env.app->tournament.state().gameScores, (QList<QList<qint32>>{{scores[0]}, {scores[1]}}));
    }
    QCOMPARE(env.dataBytes(), t.before);
}

void TournamentComputersTest::stopAskedDuringAComputersLastTurn_data() { stopAskedDuringAComputerTurn_data(); }

void TournamentComputersTest::stopAskedDuringAComputersLastTurn()
{
    // The question comes as soon as the computer's game ends, before the standings and the next game.
    QFETCH(bool, yes);
    Table t({"Anne"});
    Env &env = t.env;
    ComputerTurns &computers = env.app->tournament.computers();
    Game &g = env.app->game;
    computers.pauseMs = 0;
    arrangeSetup(2, {0}, {Level::Beginner}, 1); // 2 manches
    t.w->action(frmMain::mnuTournoi)->trigger();
    playScriptedGame(env, 20);
    queueSeededDice(env, kDiceSeed, 1);
    // The computer holds its steps once the first throw of its last turn is on the table.
    const std::function<bool()> canStep = computers.canStep;
    bool held = true;
    computers.canStep = [&] { return !(held && g.sheet().filledCount() == 12 && g.dice().onTable) && canStep(); };
    QTRY_VERIFY_WITH_TIMEOUT(g.sheet().filledCount() == 12 && g.dice().onTable, 240000);
    QVERIFY(computers.playing());
    t.w->render();
    env.msg.answers = {yes};
    t.w->action(frmMain::mnuTournoi)->trigger();
    QVERIFY(computers.stopRequested());
    QStringList titlesAtStandings;
    whenUp([] { return currentStandingsWindow() && currentStandingsWindow()->isModal(); },
           [&] {
               titlesAtStandings = env.msg.titles();
               click(child(currentStandingsWindow(), frmTournoi::cmdOK));
           });
    held = false;

    QTRY_VERIFY_WITH_TIMEOUT(env.msg.titles().contains(QStringLiteral("TOURNOI EN COURS")), 5000);
    QVERIFY(!computers.stopRequested());
    QCOMPARE(env.app->tournament.state().gameScores[1][0], expectedScores({Level::Beginner}, kDiceSeed)[0]);
    if (yes) {
        QVERIFY(!env.app->s.tournamentActive);
        QCOMPARE(env.app->players.nomState, WinState::Shown);
        QTest::qWait(50);
        QVERIFY(!currentStandingsWindow());
    } else {
        QTRY_VERIFY(env.app->tournament.state().currentRound == 2 && !currentStandingsWindow());
        QCOMPARE(titlesAtStandings.count(QStringLiteral("TOURNOI EN COURS")), 1);
        QVERIFY(env.app->s.tournamentActive);
        QVERIFY(!computers.playing());
    }
    QCOMPARE(env.msg.titles().count(QStringLiteral("TOURNOI EN COURS")), 1);
    QCOMPARE(env.dataBytes(), t.before);
}

void TournamentComputersTest::quitAskedDuringAComputersGame()
{
    // Quitting during a computer's game would leave the tournament, not a game of the person's.
    Table t({"Anne"});
    Env &env = t.env;
    ComputerTurns &computers = env.app->tournament.computers();
    t.startTwoComputers(Level::Beginner, Level::Beginner);
    if (QTest::currentTestFailed())
        return;
    const int boxes = int(env.msg.boxes.size());
    env.msg.answers = {false};
    t.w->action(frmMain::mnuFin)->trigger(); // Ctrl+Q
    QCOMPARE(env.msg.boxes.size(), boxes + 1);
    const Box &q = env.msg.boxes.last();
    QVERIFY(q.question);
    QVERIFY(q.defaultNo);
    QCOMPARE(q.title, QStringLiteral("TOURNOI EN COURS"));
    QCOMPARE(q.text, QStringLiteral("Tu ne vas pas partir comme ça quand même ?") + CRLF + CRLF
                         + QStringLiteral("Veux-tu arrêter ce tournoi en cours ?"));
    QVERIFY(t.w->isVisible());
    QVERIFY(computers.playing());
}

void TournamentComputersTest::personsMovesRefusedDuringAComputerTurn_data()
{
    QTest::addColumn<bool>("accessible");
    QTest::newRow("clicks") << false;
    QTest::newRow("screen reader's presses") << true;
}

void TournamentComputersTest::personsMovesRefusedDuringAComputerTurn()
{
    // Whatever way a person's press comes, the game is the computer's while it plays: no throw, no
    // die, no entry (nor the question before a 0) for it, and its own count of throws stays right.
    QFETCH(bool, accessible);
    Table t({"Anne"});
    Env &env = t.env;
    ComputerTurns &computers = env.app->tournament.computers();
    t.startTwoComputers(Level::Beginner, Level::Beginner);
    if (QTest::currentTestFailed())
        return;
    t.w->render();
    // The computer holds its next step while the person presses (a screen reader's press on a
    // button clicks it a moment later).
    const std::function<bool()> canStep = computers.canStep;
    computers.canStep = [] { return false; };

    const Dice before = env.app->game.dice();
    const int boxes = int(env.msg.boxes.size());
    const int throws = int(env.sound.files().count(QStringLiteral("LANCER.WAV")));
    for (const QString &name : {frmMain::cmdNbre(8), frmMain::cmdNbre(1), frmMain::FondDe(0), frmMain::cmdLancer,
                                frmMain::cmdLancer, frmMain::cmdLancer}) {
        QWidget *w = child(t.w.get(), name);
        QVERIFY(w);
        if (accessible)
            QAccessible::queryAccessibleInterface(w)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QTest::qWait(150);
    }
    QVERIFY(computers.playing());
    QCOMPARE(env.msg.boxes.size(), boxes);
    QCOMPARE(env.app->game.sheet().filledCount(), 0);
    QCOMPARE(env.app->game.dice().throwNumber, before.throwNumber);
    QCOMPARE(env.app->game.dice().kept, before.kept);
    QCOMPARE(env.app->game.dice().value, before.value);
    QCOMPARE(int(env.sound.files().count(QStringLiteral("LANCER.WAV"))), throws);

    // Its game goes on to the score it makes alone.
    computers.canStep = canStep;
    computers.setInstant(true);
    StandingsWindow *s = t.finalStandings();
    QVERIFY(s && s->isVisible());
    const QList<int> scores = expectedScores({Level::Beginner, Level::Beginner}, kDiceSeed);
    QCOMPARE(env.app->tournament.state().gameScores, (QList<QList<qint32>>{{scores[0]}, {scores[1]}}));
}

void TournamentComputersTest::namesAndCountInTheSetup()
{
    Env env;
    env.startWith({"Anne"});
    Tournament &t = env.app->tournament;
    FormModel &f = t.options();
    t.TournoiCleanVariables();
    t.optionsLoad();
    t.optionsNbre(2);
    QCOMPARE(f.text(frmOptions::cmdOrdi), QStringLiteral("Ordinateur..."));
    // A typed name may not pass for a computer's.
    t.optionsNewPlayer();
    for (const QString &typed : {QStringLiteral("ordi maître"), QStringLiteral("ORDI BOB")}) {
        t.typeName(typed);
        t.optionsNewPlayer();
        QCOMPARE(env.msg.boxes.last().title, QStringLiteral("Ah ça va pas être possible..."));
        QCOMPARE(env.msg.boxes.last().text,
                 QStringLiteral("... car les prénoms qui commencent par « Ordi » sont réservés à l'ordinateur."));
        QVERIFY(f.get(frmOptions::lisNom).items.isEmpty());
    }
    t.typeName(QStringLiteral("bordi"));
    t.optionsNewPlayer();
    QCOMPARE(f.get(frmOptions::lisNom).items, QStringList({"Bordi"}));
    // One person and one computer make a tournament.
    t.optionsComputer(Level::Skilled);
    QCOMPARE(f.get(frmOptions::lisNom).items, QStringList({"Bordi", "Ordi Habile"}));
    QVERIFY(t.setup().chosen
            == (QList<Participant>{{QStringLiteral("Bordi"), std::nullopt},
                                   {QStringLiteral("Ordi Habile"), Level::Skilled}}));
    QCOMPARE(t.setup().tab, 2);
    QVERIFY(!f.isEnabled(frmOptions::cmdOrdi));
    t.optionsComputer(Level::Master); // the count is reached
    QCOMPARE(f.get(frmOptions::lisNom).items.size(), 2);
    t.optionsNbreJx(0);
    QVERIFY(env.app->s.tournamentActive);
    QVERIFY(!t.state().isComputer(1));
    QCOMPARE(t.state().computerLevel(2), std::optional(Level::Skilled));
    QVERIFY(t.state().participants
            == (QList<Participant>{{QStringLiteral("Bordi"), std::nullopt},
                                   {QStringLiteral("Ordi Habile"), Level::Skilled}}));
    QVERIFY(t.setup().chosen.isEmpty()); // the setup is ready for the next tournament
    t.optionsRefresh();
    QVERIFY(f.isEnabled(frmOptions::cmdOrdi));
    QVERIFY(t.setup().chosen.isEmpty());
}

void TournamentComputersTest::typedNamesBeginningWithOrdi_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("Ordi") << "Ordi" << true;
    QTest::newRow("ordi") << "ordi" << true;
    QTest::newRow("Ordinateur") << "Ordinateur" << true;
    QTest::newRow("Ordi-Bob") << "Ordi-Bob" << true;
    QTest::newRow("ORDI DÉBUTANT") << "ORDI DÉBUTANT" << true;
    QTest::newRow("a computer's name after a space") << " ordi maître" << true;
    QTest::newRow("Bordi") << "Bordi" << false;
    QTest::newRow("Ordo") << "Ordo" << false;
    QTest::newRow("Or-Di") << "Or-Di" << false;
}

void TournamentComputersTest::typedNamesBeginningWithOrdi()
{
    // What the box says is what is refused: every typed name that begins with « Ordi ».
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    Env env;
    env.startWith({});
    Tournament &t = env.app->tournament;
    FormModel &f = t.options();
    t.TournoiCleanVariables();
    t.optionsLoad();
    t.optionsNbre(2);
    t.optionsNewPlayer();
    t.typeName(typed);
    t.optionsNewPlayer();
    if (refused) {
        QVERIFY(!env.msg.boxes.isEmpty()); // after the twelve letters' question for a longer name
        QCOMPARE(env.msg.boxes.last().title, QStringLiteral("Ah ça va pas être possible..."));
        QCOMPARE(env.msg.boxes.last().text,
                 QStringLiteral("... car les prénoms qui commencent par « Ordi » sont réservés à l'ordinateur."));
        QVERIFY(f.get(frmOptions::lisNom).items.isEmpty());
        QVERIFY(f.isVisible(frmOptions::txtNom)); // the entry stays open for another name
    } else {
        QVERIFY(env.msg.boxes.isEmpty());
        QCOMPARE(f.get(frmOptions::lisNom).items, QStringList{Tournament::normaliseName(typed)});
    }
}

void TournamentComputersTest::computerNamesFitTheScoresPanel()
{
    // The computers' names are the longest of the standings: in capitals at the head of the scores
    // panel, "ORDI DÉBUTANT 2" is not cut, even beside the scroll bar of a long tournament.
    Env env;
    env.startWith({});
    Tournament &t = env.app->tournament;
    TournamentState st;
    const QList<Level> levels{Level::Beginner, Level::Beginner, Level::Master, Level::Skilled};
    st.roundCount = 15;
    st.currentRound = 16; // the final standings: nothing shown modally
    for (int p = 0; p < levels.size(); ++p) {
        st.participants << Participant{Tournament::computerName(levels[p], p == 0 ? 1 : 2), levels[p]};
        st.gameScores << QList<qint32>(st.roundCount, 188 + p);
        st.totalScores << st.roundCount * (188 + p);
        st.bestScores << 188 + p;
        st.worstScores << 188 + p;
    }
    QVERIFY(st.names().contains(QStringLiteral("Ordi Débutant 2")));
    t.setState(st);
    t.TournoiAfficheTableau();
    StandingsWindow s(t, {});
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    auto *list = child<QListWidget>(&s, frmTournoi::lisJeux);
    QVERIFY(list);
    for (int r = 1; r <= st.participantCount(); ++r) {
        click(child(&s, frmTournoi::etiNom(r)));
        s.render();
        QCoreApplication::processEvents();
        QVERIFY(list->isVisible());
        QVERIFY(list->verticalScrollBar()->isVisible());
        // An item's text is drawn inside a margin on either side of the list's viewport.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const int room = list->viewport()->width() - 2 * margin;
        const QFontMetrics metrics(list->font());
        QCOMPARE(list->item(0)->text(), QStringLiteral("      ") + upperName(label(&s, frmTournoi::etiNom(r))));
        for (int i = 0; i < list->count(); ++i) {
            const QString line = list->item(i)->text();
            const int width = metrics.horizontalAdvance(line);
            QVERIFY2(width <= room,
                     qPrintable(QStringLiteral("\"%1\": %2 pixels in %3").arg(line).arg(width).arg(room)));
        }
        if (st.name(2) == label(&s, frmTournoi::etiNom(r)))
            shot(&s, "standings_scores_computer");
    }
}

void TournamentComputersTest::tableReadFirstWhenNotReady()
{
    // Without a table the master prepares it (here from a cache file) before its first throw.
    Env env;
    env.startWith({"Anne"});
    const QString cache = env.dir.path() + QStringLiteral("/solver.cache");
    QVERIFY(advisor::cache::save(table(), cache));
    env.app->advisor.setCachePath(cache);
    env.app->s.suggestionsOn = false;
    MainWindow w(*env.app);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ComputerTurns &computers = env.app->tournament.computers();
    computers.pauseMs = 0;
    Tournament &t = env.app->tournament;
    t.TournoiCleanVariables();
    t.optionsLoad();
    t.optionsNbre(2);
    t.optionsComputer(Level::Beginner); // no table needed: nothing is prepared yet
    QVERIFY(!env.app->advisor.isReady());
    QSignalSpy ready(&env.app->advisor, &advisor::Advisor::ready);
    t.optionsComputer(Level::Master); // starts reading the table while the setup goes on
    queueSeededDice(env, kDiceSeed, 2);
    t.optionsNbreJx(0);
    QVERIFY(computers.playing());
    QTRY_VERIFY_WITH_TIMEOUT(ready.count() == 1, 240000);
    QTRY_VERIFY_WITH_TIMEOUT(env.app->tournament.state().turnIndex == 2, 240000);
    QTRY_VERIFY_WITH_TIMEOUT(env.app->tournament.state().currentRound == 2, 240000);
    QCOMPARE(env.app->tournament.state().gameScores,
             (QList<QList<qint32>>{{expectedScores({Level::Beginner}, kDiceSeed)[0]},
                                   {expectedScores({Level::Beginner, Level::Master}, kDiceSeed)[1]}}));
}

QTEST_MAIN(TournamentComputersTest)
#include "test_tournament_computers.moc"
