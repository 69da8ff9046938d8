/*
 * Turns the facts of the moment into the commands' availability, and gathers the facts of the
 * game, the session, the sounds and the boxes from a Core; tournamentOnWindow and historyKept keep
 * their default false here and are filled by the caller.
 */
#include "engine/Availability.h"

#include "engine/Core.h"

namespace quinx {

Availability availability(const AvailabilityState &s)
{
    Availability a;
    a.advice = s.adviceMoment;
    a.analysis = s.gameToAnalyse;
    a.helpFile = !s.turnUnderWay;
    a.stopTournament = !s.gameInProgress || s.computerPlays;
    // The tournament entry follows its stop entry but stays off during a new player's first game.
    a.tournament = a.stopTournament && !s.newPlayersFirstGame;
    a.stopTournamentShown = s.tournamentOnWindow;
    a.score = !s.turnUnderWay && !s.tournamentOnWindow;
    a.leave = !s.newPlayersFirstGame;
    a.progress = s.historyKept;
    a.training = s.historyKept;
    a.players = !s.gameInProgress && !s.tournamentOnWindow && !s.newPlayersFirstGame;
    a.newGame = s.newGameOffered;
    a.computerSteps = !s.soundWaited && !s.boxOpen;
    // A person's move needs everything a computer step needs, plus no computer playing.
    a.personPlays = a.computerSteps && !s.computerPlays;
    return a;
}

AvailabilityState availabilityStateOf(const Core &core, bool adviceMoment)
{
    const Game &game = core.game;
    const GameSession &session = core.s;
    AvailabilityState s;
    s.adviceMoment = adviceMoment;
    s.gameToAnalyse = !game.lastGameRecord().turns.empty();
    s.turnUnderWay = session.gameInProgress && game.dice().onTable;
    s.gameInProgress = session.gameInProgress;
    s.computerPlays = game.computerPlays();
    s.newPlayersFirstGame = session.newPlayersFirstGame;
    s.soundWaited = core.sounds.waiting();
    s.boxOpen = core.msg.boxOpen();
    s.newGameOffered = session.newGameOffered;
    return s;
}

} // namespace quinx
