#include "App.h"

#include "advisor/Advice.h"
#include "advisor/AdviceMenuNames.h"

#include <QTimer>

namespace quinx {

App::App(const Platform &platform, const GameViewMaker &makeView)
    : Core(platform, makeView), shell(*this), players(*this), records(*this), tournament(*this, advisor),
      history(*this, &advisor)
{
    shell.initMainModel();
    records.initMainModel();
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

void App::applyAvailability()
{
    const Availability now = availability(availabilityState());
    // Only what differs is written: a write is a change of the model, and brings this back.
    const auto enable = [this](const QString &name, bool on) {
        if (main.get(name).enabled != on)
            main.setEnabled(name, on);
    };
    const auto show = [this](const QString &name, bool on) {
        if (main.get(name).visible != on)
            main.setVisible(name, on);
    };
    enable(frmMain::mnuNew, now.newGame);
    show(frmMain::mnuNew2, now.newGame);
    enable(adviceMenus::mnuConseil, now.advice);
    show(adviceMenus::mnuConseil2, now.advice);
    enable(adviceMenus::mnuAnalyse, now.analysis);
    enable(frmMain::mnuProgression, now.progress);
    enable(frmMain::mnuEntrainement, now.training);
    enable(frmMain::mnuLisez, now.helpFile);
    enable(frmMain::mnuScore, now.score);
    enable(frmMain::mnuFin, now.leave);
    enable(frmMain::mnuGeneral, now.leave);
    show(frmMain::mnuFin2, now.leave);
    show(frmMain::sep2, now.leave);
    enable(frmMain::mnuTournoi, now.tournament);
    enable(frmMain::mnuFinTournoi2, now.stopTournament);
    show(frmMain::mnuFinTournoi2, now.stopTournamentShown);
    for (const QString &entry : {frmMain::mnuChange, frmMain::mnuNewPlayer, frmMain::mnuClear, frmMain::mnuReset})
        enable(entry, now.players);
    show(frmMain::mnuChange2, now.players);
    show(frmMain::mnuGeneral2, now.players);
}

} // namespace quinx
