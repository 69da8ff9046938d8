#pragma once
// The computer participants of a tournament: each plays its games on the main window for all to
// see, one step at a time (a throw, a die kept or released, an entry), with a pause between two
// steps. It plays through the game's own operations, so its sounds, announcements, boxes and
// scores are those of a person; the questions a person would answer it answers itself, and the
// boxes that only inform close by themselves.
#include "advisor/Play.h"
#include "engine/ScoreSheet.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>

#include <functional>
#include <memory>
#include <optional>

namespace quinx {

class Core;
class Tournament;
namespace advisor {
class Advisor;
}

class ComputerTurns : public QObject {
    Q_OBJECT
public:
    static constexpr int kPauseMs = 500; // between two steps
    static constexpr int kRetryMs = 40;  // a step that may not run yet tries again after this

    // What the panel under the score sheet (frmOrdi) shows of a computer's turn.
    struct Panel {
        bool shown = false;     // a computer's game is on the sheet
        bool preparing = false; // it waits for the solver's table (the bar shows its progress)
        QString text;           // who plays and how: "Ordi Maître joue." ...
        bool operator==(const Panel &) const = default;
    };
    const Panel &panel() const { return m_panel; }

    ComputerTurns(Core &app, advisor::Advisor &advisor, Tournament &tournament);

    // The menu check "Jeu instantané des ordinateurs": every step at once, without a pause.
    bool instant() const { return m_instant; }
    void setInstant(bool on);
    int pauseMs = kPauseMs;
    // The seed of the computers' own choices; drawn afresh for every game when unset (tests fix it).
    std::optional<quint64> fixedSeed;
    // Whether a step may run now, as far as the desktop knows: no modal window or menu waits for
    // the user, the game window is not minimised. Unset: always. The game's own boxes and waited
    // sounds are the typed state's (`Availability::computerSteps`), asked first.
    std::function<bool()> canStep;

    // A participant's game has been set up on the sheet: a computer starts playing it.
    void gameSetUp();
    // The game on the sheet has ended and its score is recorded. After a computer's game its panel
    // goes, and a stop asked for during its last turn is asked now, before any other game (unless
    // that game was the tournament's last).
    void gameEnded(bool lastOfTournament);
    // The tournament has ended or stopped.
    void stop();
    // A computer's game is on the sheet.
    bool playing() const;
    // Waiting for the solver's table before playing.
    bool waitingForTable() const { return m_waitingForTable; }
    // A stop was asked for while a computer plays: it takes effect at the end of the turn.
    void requestStop();
    bool stopRequested() const { return m_stopRequested; }
    // A key or a click: the next step comes at once.
    void hurry();

    // Points and sheet as the solver sees them.
    static advisor::SheetState sheetState(const ScoreSheet &sheet);

signals:
    // The panel changed.
    void changed();

private:
    enum class Kind { Throw, Toggle, Enter };
    struct Action {
        Kind kind = Kind::Throw;
        int value = 0; // the die toggled, the category entered
    };
    bool needsTable() const;
    void schedule(int ms);
    void step();
    // The question of a stop asked for during a turn, once that turn is over.
    void askRequestedStop();
    void playOneStep();
    void decide();
    void waitForTable();
    void finish();
    // The panel's state from the turn's.
    void showStatus();

    Core &a;
    advisor::Advisor &m_advisor;
    Tournament &m_tournament;
    QTimer m_timer;
    std::unique_ptr<advisor::Player> m_player;
    std::deque<Action> m_actions;
    int m_throwsDone = 0;
    quint64 m_game = 0; // bumped at every game set up
    bool m_instant = false;
    bool m_inStep = false;
    bool m_stopRequested = false;
    bool m_waitingForTable = false;
    Panel m_panel;
};

} // namespace quinx
