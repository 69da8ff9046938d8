// Which commands a person may use, as one function of the facts of the moment: a table of states
// and the entries each one opens. The game window applying it is seen in the windows' own tests
// (test_advice: "&Conseil" and "&Analyse de la partie" follow the game; test_mainwindow and
// test_tournament_computers: "&Fichier Aide" closed while a turn is under way).
#include "engine/Availability.h"

#include <QtTest>

using namespace quinx;

class AvailabilityTest : public QObject {
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
};

void AvailabilityTest::entries_data()
{
    // The facts of the moment...
    QTest::addColumn<bool>("adviceMoment");
    QTest::addColumn<bool>("gameToAnalyse");
    QTest::addColumn<bool>("turnUnderWay");
    // ... and the entries they open.
    QTest::addColumn<bool>("advice");
    QTest::addColumn<bool>("analysis");
    QTest::addColumn<bool>("helpFile");

    QTest::newRow("before the first throw") << false << false << false << false << false << true;
    QTest::newRow("first game, dice on the table") << true << false << true << true << false << false;
    QTest::newRow("between two turns, a game played") << false << true << false << false << true << true;
    QTest::newRow("a later game, dice on the table") << true << true << true << true << true << false;
    QTest::newRow("a tournament's turn, no advice") << false << true << true << false << true << false;
}

void AvailabilityTest::entries()
{
    QFETCH(bool, adviceMoment);
    QFETCH(bool, gameToAnalyse);
    QFETCH(bool, turnUnderWay);
    AvailabilityState s;
    s.adviceMoment = adviceMoment;
    s.gameToAnalyse = gameToAnalyse;
    s.turnUnderWay = turnUnderWay;
    const Availability a = availability(s);
    QTEST(a.advice, "advice");
    QTEST(a.analysis, "analysis");
    QTEST(a.helpFile, "helpFile");
}

QTEST_GUILESS_MAIN(AvailabilityTest)
#include "test_availability.moc"
