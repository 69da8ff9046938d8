#include "App.h"

#include "advisor/Advice.h"

namespace quinx {

App::App(const Platform &platform)
    : Core(platform), shell(*this), players(*this), records(*this), tournament(*this, advisor)
{
    shell.initMainModel();
    records.initMainModel();
    tournament.initMainModel();

    // The subsystems hear of the game's events: a tournament plays its games on the sheet, an
    // ordinary game that ended opens the records panel, a stopped tournament brings the choice of
    // a player back.
    game.setTournament(&tournament);
    QObject::connect(&game, &Game::ordinaryGameOver, &game, [this] { records.top10Command(); });
    QObject::connect(&events, &CoreEvents::tournamentStopped, &game, [this] { players.openForChoice(); });
}

AvailabilityState App::availabilityState() const
{
    return availabilityStateOf(game, advisor::momentOf(game, s.tournamentActive).has_value());
}

} // namespace quinx
