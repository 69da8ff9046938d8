#pragma once
// The game's own parts, which every subsystem works with: the desktop's services and the message
// boxes over them, the session, the data file, the main window's model and what it is told (its
// GameView), the sounds and the game on the sheet. The subsystems above the engine (players, records, tournament,
// advisor) and the program that composes them (shell/App) build on it.
#include "data/DataFile.h"
#include "engine/Game.h"
#include "engine/GameSession.h"
#include "engine/GameView.h"
#include "engine/Narration.h"
#include "engine/RecordsPanelControl.h"
#include "engine/Saving.h"
#include "engine/Sounds.h"
#include "platform/FormModel.h"
#include "platform/Messages.h"
#include "platform/Platform.h"

#include <QObject>
#include <functional>

namespace quinx {

// What the subsystems tell each other without knowing one another.
class CoreEvents : public QObject {
    Q_OBJECT
signals:
    // A tournament was stopped from the game window: a player is to be chosen anew.
    void tournamentStopped();
    // A fact the commands' availability hangs on has changed (a turn began or ended, a game
    // ended): the program applies `availability` at once.
    void availabilityChanged();
    // A player was removed from the roster (by name, as the roster held it), or the reset emptied
    // the roster: whatever is kept of them goes too.
    void playerRemoved(const QString &name);
    void rosterReset();
    // A new player joined the roster under this name: whatever was kept of an earlier player of
    // the same name is not theirs.
    void playerAdded(const QString &name);
};

// The steps of the changes that reach both the data file and the history, in their order. A test
// may stop everything at one of them as a crash would (Core::atStorePoint).
enum class StorePoint {
    GameEndStart,          // a game end, before anything is written
    GameEndHistoryWritten, // its row given to the history
    GameEndDataCommitted,  // the data file committed
    RemovalStart,
    RemovalDataCommitted,
    RemovalHistoryDone,
    ResetStart,
    ResetDataCommitted,
    ResetHistoryDone,
    NewPlayerStart,
    NewPlayerDataCommitted,
    NewPlayerHistoryDone,
};

// The key of the preview of the possible points in the settings ("1" on, "0" or nothing off).
QString pointsPreviewSettingKey();

class Core {
public:
    // The services are the caller's and outlive the program built on them; makeView makes the
    // game window's view over `main`.
    Core(const Platform &platform, const GameViewMaker &makeView);
    Core(const Core &) = delete;
    Core &operator=(const Core &) = delete;

    const Platform services;
    Messages msg{services.msg}; // every box of the game
    GameSession s;
    DataFile data;
    FormModel main; // frmMain, the game window; its view names its controls

private:
    // Made over `main` before the parts that tell it, and gone after them.
    std::unique_ptr<GameView> m_gameView;

public:
    Saving saving{data, msg}; // the data file as the player sees it saved
    Sounds sounds{s, services.sound};
    Game game{*this};
    CoreEvents events;
    // What a player who plays by ear is told of the game's steps and of the subsystems' news.
    Narrator narrator{*this};

    // Shortcut used by every part that plays a sound.
    bool joueSon(SoundId id, bool wait) { return sounds.joueSon(id, wait); }
    // Path of the data file.
    QString dataPath() const { return s.dataFolder + DataFile::fileName(); }
    // Gives the keyboard focus back to the main window by the shared rule.
    void focusBackToMain();
    // Load of the main window: the two switches from the data file and the preview of the possible
    // points from the settings, their menu marks and the sound table.
    void loadSwitches();
    // A switch changed: the session, its menu mark, the sound table and the data file.
    void setSound(bool on);
    void setSuggestions(bool on);
    // "Montrer les points possibles": the session, its menu mark, the settings and the sheet.
    void setPointsPreview(bool on);
    // The menu marks of the switches, from the session.
    void showSwitches();
    // "Nouveau jeu" offered or taken away (`GameSession::newGameOffered`); the entries follow.
    void offerNewGame(bool on);

    // A test's hook at each step of a change that reaches both stores (StorePoint); unset in the game.
    std::function<void(StorePoint)> atStorePoint;
    void passStorePoint(StorePoint p)
    {
        if (atStorePoint)
            atStorePoint(p);
    }

    // The records panel on the game window, as the game, the players and the tournament ask
    // things of it; shell/App sets it once the panel is made.
    void setRecordsPanel(RecordsPanelControl *panel) { m_recordsPanel = panel; }
    RecordsPanelControl &recordsPanel();

    // What the game window is told.
    GameView &gameView() { return *m_gameView; }

private:
    RecordsPanelControl *m_recordsPanel = nullptr;
};

} // namespace quinx
