#include "App.h"

#include "advisor/Advice.h"

#include <QTimer>

namespace quinx {

App::App(const Platform &platform, const AppViews &views)
    : Core(platform, views.game), m_menus(views.menus(main)), shell(*this), players(*this, views.players),
      records(*this, views.records), tournament(*this, advisor, views.tournament), history(*this, &advisor)
{
    m_menus->showStart();
    shell.markNextLanguage();
    setRecordsPanel(&records);

    // The subsystems hear of the game's events: a tournament plays its games on the sheet, an
    // ordinary game that ended opens the records panel, a stopped tournament brings the choice of
    // a player back.
    game.setTournament(&tournament);
    QObject::connect(&game, &Game::ordinaryGameOver, &game, [this] { records.top10Command(); });
    QObject::connect(&events, &CoreEvents::tournamentStopped, &game, [this] { players.openForChoice(); });

    // Which commands may be used is decided in one place: at once when a turn or a game changes
    // hands, and after every round of changes of the game window for the rest.
    applyAvailability();
    QObject::connect(&events, &CoreEvents::availabilityChanged, &game, [this] { applyAvailability(); });
    QObject::connect(&main, &FormModel::changed, &game, [this] { applyAvailability(); });
    QObject::connect(&history, &quinx::history::History::stateChanged, &game, [this] { applyAvailability(); });
}

void App::firstWindowShown(int delayMs)
{
    QTimer::singleShot(delayMs, &game, [this] { advisor.prepareInBackground(); });
}

AvailabilityState App::availabilityState() const
{
    AvailabilityState state = availabilityStateOf(*this, advisor::momentOf(game, s.tournamentActive).has_value());
    state.tournamentOnWindow = tournament.holdsGameWindow();
    state.historyKept = history.readable();
    return state;
}

void App::applyAvailability() { m_menus->showAvailability(availability(availabilityState())); }

} // namespace quinx
