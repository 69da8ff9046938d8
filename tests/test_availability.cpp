// Which commands a person may use, as one function of the facts of the moment: a table of states
// and the entries each one opens. The program applying it is seen in the tests of what the player
// sees (test_advice: "&Conseil" and "&Analyse de la partie" follow the game; test_turn and
// test_mainwindow: "&Fichier Aide" closed while a turn is under way; test_tournament,
// test_tournament_computers and test_players: "&TOURNOI", "Arrêter le Tournoi" and the players'
// entries).
#include "engine/Availability.h"

#include <QtTest>

using namespace quinx;

Q_DECLARE_METATYPE(AvailabilityState)
Q_DECLARE_METATYPE(Availability)

class AvailabilityTest : public QObject {
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
};

void AvailabilityTest::entries_data()
{
    QTest::addColumn<AvailabilityState>("state");
    QTest::addColumn<Availability>("expected");

    // The facts of each row that are not named are false.
    QTest::newRow("nothing played yet")
        << AvailabilityState{}
        << Availability{.helpFile = true, .tournament = true, .stopTournament = true, .players = true, .score = true};
    QTest::newRow("a new player's first game, before its first throw")
        << AvailabilityState{.newPlayersFirstGame = true}
        << Availability{.helpFile = true, .tournament = false, .stopTournament = true, .score = true};
    QTest::newRow("a new player's first game, between two turns")
        << AvailabilityState{.gameInProgress = true, .newPlayersFirstGame = true}
        << Availability{.helpFile = true, .score = true};
    QTest::newRow("first game, dice on the table")
        << AvailabilityState{.adviceMoment = true, .turnUnderWay = true, .gameInProgress = true}
        << Availability{.advice = true};
    QTest::newRow("between two turns of a game") << AvailabilityState{.gameToAnalyse = true, .gameInProgress = true}
                                                 << Availability{.analysis = true, .helpFile = true, .score = true};
    QTest::newRow("a game over") << AvailabilityState{.gameToAnalyse = true}
                                 << Availability{.analysis = true,
                                                 .helpFile = true,
                                                 .tournament = true,
                                                 .stopTournament = true,
                                                 .players = true,
                                                 .score = true};
    QTest::newRow("a tournament between two games")
        << AvailabilityState{.tournamentOnWindow = true}
        << Availability{.helpFile = true, .tournament = true, .stopTournament = true, .stopTournamentShown = true};
    QTest::newRow("a person's turn in a tournament")
        << AvailabilityState{.turnUnderWay = true, .gameInProgress = true, .tournamentOnWindow = true}
        << Availability{.stopTournamentShown = true};
    QTest::newRow("a computer's turn in a tournament")
        << AvailabilityState{.turnUnderWay = true,
                             .gameInProgress = true,
                             .computerPlays = true,
                             .tournamentOnWindow = true}
        << Availability{.tournament = true, .stopTournament = true, .stopTournamentShown = true};
    QTest::newRow("between two turns of a computer's game")
        << AvailabilityState{.gameInProgress = true, .computerPlays = true, .tournamentOnWindow = true}
        << Availability{.helpFile = true, .tournament = true, .stopTournament = true, .stopTournamentShown = true};
}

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
}

QTEST_GUILESS_MAIN(AvailabilityTest)
#include "test_availability.moc"
