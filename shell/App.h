#pragma once
// The running program: the game's own parts (engine/Core) and every subsystem built on them, and
// the wiring of the events each subsystem hears of. One instance per process (tests make one per
// case).
#include "advisor/Advisor.h"
#include "engine/Availability.h"
#include "engine/Core.h"
#include "history/History.h"
#include "players/Players.h"
#include "shell/MainShell.h"
#include "shell/MenusView.h"
#include "stats/RecordsPanel.h"
#include "tournament/Tournament.h"

namespace quinx {

// The views the program tells its game window through: the game's and the menus'.
// shell/ui/ProgramViews makes the program's, which the tests use too.
struct AppViews {
    GameViewMaker game;
    MenusViewMaker menus;
    RecordsViewMaker records;
    TournamentViewMaker tournament;
    PlayersViewMaker players;
};

class App : public Core {
public:
    App(const Platform &platform, const AppViews &views);

    // The facts the commands' availability hangs on, gathered from every subsystem.
    AvailabilityState availabilityState() const;
    // Enables and shows the game window's menu entries as `availability` says for the state of
    // the moment: the one writer of the entries it decides, called on every fact's change.
    void applyAvailability();

private:
    // Made before the subsystems below, which may change what is available as they start.
    std::unique_ptr<MenusView> m_menus;

public:
    // The first window is up: a moment later, once the start is over, the master's table is made
    // in the background at low priority when no cache file of the game's rules is there
    // (`advisor::Advisor::prepareInBackground`); nothing of it runs on the way to the first window.
    void firstWindowShown(int delayMs);
    static constexpr int kTableDelayMs = 3000;

    MainShell shell;
    Players players;
    RecordsPanel records;
    // The solver, read or computed in the background at the first request for advice, or made
    // after the first window when its cache file is missing.
    advisor::Advisor advisor;
    Tournament tournament;
    // Every finished game in the history's database, opened with the game window.
    history::History history;
};

} // namespace quinx
