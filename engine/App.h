#pragma once
// Everything the running program holds: the session, the data file, the main window's model and
// the logic of every subsystem. One instance per process (tests make one per case).
#include "advisor/Advisor.h"
#include "data/DataFile.h"
#include "engine/Game.h"
#include "engine/GameSession.h"
#include "engine/MainNames.h"
#include "platform/FormModel.h"
#include "players/Players.h"
#include "shell/MainShell.h"
#include "shell/Sounds.h"
#include "stats/RecordsPanel.h"
#include "tournament/Tournament.h"

namespace quinx {

class App {
public:
    App();
    ~App();
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    GameSession s;
    DataFile data;
    FormModel main{frmMain::all()}; // frmMain
    Sounds sounds;
    MainShell shell;
    Game game;
    Players players;
    RecordsPanel records;
    Tournament tournament;
    // The solver, read or computed in the background at the first request for advice.
    advisor::Advisor advisor;

    // Shortcut used by every Part that plays a sound.
    bool joueSon(SoundId id, bool wait) { return sounds.joueSon(id, wait); }
    // Path of the data file.
    QString dataPath() const { return s.dataFolder + DataFile::fileName(); }
    // Gives the keyboard focus back to the main window by the shared rule.
    void focusBackToMain();
};

// The running program's state.
App &app();

} // namespace quinx
