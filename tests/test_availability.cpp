// Which commands a person may use, as one function of the facts of the moment: a table of states
// and the entries each one opens, and a table of the states that hold a person's moves and a
// computer's steps. The program applying it is seen in the tests of what the player
// sees (test_advice: "&Conseil" and "&Analyse de la partie" follow the game; test_turn and
// test_mainwindow: "&Fichier Aide" closed while a turn is under way; test_tournament,
// test_tournament_computers and test_players: "&TOURNOI", "Arrêter le Tournoi" and the players'
// entries; test_turn and test_tournament_computers: a person's moves refused while a box, a sound
// or a computer holds the game).
#include "engine/Availability.h"

#include <QtTest>

using namespace quinx;

// Checks that availability(), given nothing but an AvailabilityState, returns the expected
// Availability, so each row is a full snapshot of the facts of one moment. The two metatype
// declarations let both structs travel through QTest data columns. entries_data and entries cover
// the menu entries, compared field by field. moves_data and moves cover only personPlays and
// computerSteps. Rows use designated initializers, so a row names just the facts and entries that
// are true.
Q_DECLARE_METATYPE(AvailabilityState)
Q_DECLARE_METATYPE(Availability)

class AvailabilityTest : public QObject {
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void moves_data();
    void moves();
};

void AvailabilityTest::entries_data()
{
    // These columns rely on the Q_DECLARE_METATYPE lines above; without them they do not compile.
    QTest::addColumn<AvailabilityState>("state");
    QTest::addColumn<Availability>("expected");

    // The facts of each row that are not named are false, and so are the entries.
    using S = AvailabilityState;
    using A = Availability;
    // With every fact false, six entries are open. Advice, analysis, stopTournamentShown, newGame,
    // progress and training stay closed: nothing has been played, kept or offered yet.
    QTest::newRow("nothing played yet") << S{}
                                        << A{.helpFile = true,
                                             .tournament = true,
                                             .stopTournament = true,
                                             .players = true,
                                             .score = true,
                                             .leave = true};
    QTest::newRow("a new player's first game, before its first throw")
        << S{.newPlayersFirstGame = true} << A{.helpFile = true, .stopTournament = true, .score = true};
    // Against the row above, gameInProgress is the only added fact, and it closes stopTournament,
    // leaving help and score.
    QTest::newRow("a new player's first game, between two turns")
        << S{.gameInProgress = true, .newPlayersFirstGame = true} << A{.helpFile = true, .score = true};
    // turnUnderWay with adviceMoment opens advice but closes helpFile and score, which the earlier
    // rows had open.
    QTest::newRow("first game, dice on the table")
        << S{.adviceMoment = true, .turnUnderWay = true, .gameInProgress = true} << A{.advice = true, .leave = true};
    // Against "a game over" below, gameInProgress is the only difference, and it closes
    // tournament, stopTournament and players.
    QTest::newRow("between two turns of a game") << S{.gameToAnalyse = true, .gameInProgress = true}
                                                 << A{.analysis = true, .helpFile = true, .score = true, .leave = true};
    QTest::newRow("a game over") << S{.gameToAnalyse = true}
                                 << A{.analysis = true,
                                      .helpFile = true,
                                      .tournament = true,
                                      .stopTournament = true,
                                      .players = true,
                                      .score = true,
                                      .leave = true};
    // historyKept adds only progress and training to the row before it.
    QTest::newRow("a game over, the history kept") << S{.gameToAnalyse = true, .historyKept = true}
                                                   << A{.analysis = true,
                                                        .helpFile = true,
                                                        .tournament = true,
                                                        .stopTournament = true,
                                                        .players = true,
                                                        .score = true,
                                                        .leave = true,
                                                        .progress = true,
                                                        .training = true};
    // tournamentOnWindow shows stopTournamentShown and closes players and score, which "nothing
    // played yet" opens.
    QTest::newRow("a tournament between two games")
        << S{.tournamentOnWindow = true}
        << A{.helpFile = true, .tournament = true, .stopTournament = true, .stopTournamentShown = true, .leave = true};
    // A person's turn closes tournament and stopTournament. The computer's turn in the next row
    // keeps both open, and computerPlays is the only difference in the state.
    QTest::newRow("a person's turn in a tournament")
        << S{.turnUnderWay = true, .gameInProgress = true, .tournamentOnWindow = true}
        << A{.stopTournamentShown = true, .leave = true};
    QTest::newRow("a computer's turn in a tournament")
        << S{.turnUnderWay = true, .gameInProgress = true, .computerPlays = true, .tournamentOnWindow = true}
        << A{.tournament = true, .stopTournament = true, .stopTournamentShown = true, .leave = true};
    // Same entries as "a tournament between two games": gameInProgress and computerPlays together
    // change nothing there without turnUnderWay.
    QTest::newRow("between two turns of a computer's game")
        << S{.gameInProgress = true, .computerPlays = true, .tournamentOnWindow = true}
        << A{.helpFile = true, .tournament = true, .stopTournament = true, .stopTournamentShown = true, .leave = true};
    // newGameOffered adds only newGame to "a game over".
    QTest::newRow("a game over, a new game offered") << S{.gameToAnalyse = true, .newGameOffered = true}
                                                     << A{.analysis = true,
                                                          .helpFile = true,
                                                          .tournament = true,
                                                          .stopTournament = true,
                                                          .players = true,
                                                          .score = true,
                                                          .leave = true,
                                                          .newGame = true};
    // A box or a waited sound leaves the entries as they are: the desktop holds the input.
    QTest::newRow("a box open between two turns")
        << S{.gameToAnalyse = true, .gameInProgress = true, .boxOpen = true}
        << A{.analysis = true, .helpFile = true, .score = true, .leave = true};
    // Same entries as "first game, dice on the table" even though soundWaited is set. The effect
    // of the wait shows in personPlays and computerSteps, which moves checks.
    QTest::newRow("a sound waited for, dice on the table")
        << S{.adviceMoment = true, .turnUnderWay = true, .gameInProgress = true, .soundWaited = true}
        << A{.advice = true, .leave = true};
}

// Each field is compared on its own, so a failing row reports the entry that differs. A field
// added to Availability is checked only once a line for it is added here. personPlays and
// computerSteps are left to moves.
void AvailabilityTest::entries()
{
    QFETCH(AvailabilityState, state);
    QFETCH(Availability, expected);
    const Availability a = availability(state);
    QCOMPARE(a.advice, expected.advice);
    QCOMPARE(a.analysis, expected.analysis);
    QCOMPARE(a.helpFile, expected.helpFile);
    QCOMPARE(a.tournament, expected.tournament);
    QCOMPARE(a.stopTournament, expected.stopTournament);
    QCOMPARE(a.stopTournamentShown, expected.stopTournamentShown);
    QCOMPARE(a.players, expected.players);
    QCOMPARE(a.score, expected.score);
    QCOMPARE(a.leave, expected.leave);
    QCOMPARE(a.newGame, expected.newGame);
    QCOMPARE(a.progress, expected.progress);
    QCOMPARE(a.training, expected.training);
}

// Every row that sets boxOpen or soundWaited expects both flags false, whatever else is set.
// computerPlays turns off personPlays but leaves computerSteps on.
void AvailabilityTest::moves_data()
{
    QTest::addColumn<AvailabilityState>("state");
    QTest::addColumn<bool>("personPlays");
    QTest::addColumn<bool>("computerSteps");

    using S = AvailabilityState;
    QTest::newRow("a person's turn") << S{.turnUnderWay = true, .gameInProgress = true} << true << true;
    // Without turnUnderWay both flags are still on, so being between turns does not by itself stop
    // a person.
    QTest::newRow("between two turns") << S{.gameInProgress = true, .newPlayersFirstGame = true} << true << true;
    QTest::newRow("a computer's turn") << S{.turnUnderWay = true,
                                            .gameInProgress = true,
                                            .computerPlays = true,
                                            .tournamentOnWindow = true}
                                       << false << true;
    QTest::newRow("a sound waited for") << S{.turnUnderWay = true, .gameInProgress = true, .soundWaited = true} << false
                                        << false;
    QTest::newRow("a box open") << S{.turnUnderWay = true, .gameInProgress = true, .boxOpen = true} << false << false;
    QTest::newRow("a box open in a computer's turn")
        << S{.turnUnderWay = true, .gameInProgress = true, .computerPlays = true, .boxOpen = true} << false << false;
    // soundWaited blocks both flags even with no turn under way, so the wait does not depend on
    // turnUnderWay.
    QTest::newRow("a sound waited for in a computer's turn")
        << S{.gameInProgress = true, .computerPlays = true, .soundWaited = true} << false << false;
}

// Reads the same availability() result as entries but compares only the two move flags.
void AvailabilityTest::moves()
{
    QFETCH(AvailabilityState, state);
    QFETCH(bool, personPlays);
    QFETCH(bool, computerSteps);
    const Availability a = availability(state);
    QCOMPARE(a.personPlays, personPlays);
    QCOMPARE(a.computerSteps, computerSteps);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(AvailabilityTest)
#include "test_availability.moc"
