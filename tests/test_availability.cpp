// Which commands a person may use, as one function of the facts of the moment: a table of states
// and the entries each one opens. The game window applying it is seen in the windows' own tests
// (test_advice: "&Conseil" and "&Analyse de la partie" follow the game).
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
    QTest::addColumn<bool>("adviceMoment");
    QTest::addColumn<bool>("gameToAnalyse");
    QTest::addColumn<bool>("advice");
    QTest::addColumn<bool>("analysis");

    QTest::newRow("nothing played, no dice") << false << false << false << false;
    QTest::newRow("dice on the table, first game") << true << false << true << false;
    QTest::newRow("between two turns, a game played") << false << true << false << true;
    QTest::newRow("dice on the table, a game played") << true << true << true << true;
}

void AvailabilityTest::entries()
{
    QFETCH(bool, adviceMoment);
    QFETCH(bool, gameToAnalyse);
    AvailabilityState s;
    s.adviceMoment = adviceMoment;
    s.gameToAnalyse = gameToAnalyse;
    const Availability a = availability(s);
    QTEST(a.advice, "advice");
    QTEST(a.analysis, "analysis");
}

QTEST_GUILESS_MAIN(AvailabilityTest)
#include "test_availability.moc"
