#include "engine/Availability.h"

#include "engine/Game.h"
#include "engine/GameSession.h"

namespace quinx {

Availability availability(const AvailabilityState &s)
{
    Availability a;
    a.advice = s.adviceMoment;
    a.analysis = s.gameToAnalyse;
    a.helpFile = !s.turnUnderWay;
    a.stopTournament = !s.gameInProgress || s.computerPlays;
    a.tournament = a.stopTournament && !s.newPlayersFirstGame;
    a.stopTournamentShown = s.tournamentOnWindow;
    a.score = !s.turnUnderWay && !s.tournamentOnWindow;
    a.leave = !s.newPlayersFirstGame;
    a.progress = s.historyKept;
    a.players = !s.gameInProgress && !s.tournamentOnWindow && !s.newPlayersFirstGame;
    return a;
}

AvailabilityState availabilityStateOf(const Game &game, const GameSession &session, bool adviceMoment)
{
    AvailabilityState s;
    s.adviceMoment = adviceMoment;
    s.gameToAnalyse = !game.lastGameRecord().turns.empty();
    s.turnUnderWay = session.gameInProgress && game.dice.onTable;
    s.gameInProgress = session.gameInProgress;
    s.computerPlays = game.computerPlays();
    s.newPlayersFirstGame = session.newPlayersFirstGame;
    return s;
}

} // namespace quinx
