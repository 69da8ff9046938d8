#pragma once
// Tournaments: participants, rounds and standings, held in memory only.
#include <QString>
#include <QStringList>
#include <QList>

namespace quinx {

class App;

struct TournamentState {
    int participantCount = 0;
    QStringList participantNames; // index 0 is participant 1
    int roundCount = 0;
    int currentRound = 0;
    int turnIndex = 0;
    QList<qint32> totalScores;
    qint32 leadTotal = 0;
    bool standingsPending = false;
};

class Tournament {
public:
    explicit Tournament(App &app) : a(app) {}
    void initMainModel();

    TournamentState st;

    // End of a tournament game, in place of the end of an ordinary game.
    void TournoiEndGame();
    QString titreTournoi() const;

private:
    App &a;
};

} // namespace quinx
