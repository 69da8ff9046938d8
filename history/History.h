#pragma once
// The history of the games: every finished game of the roster's players (and the tournaments'
// games, a computer's marked as such) goes into a database beside the data file, so that any past
// game can be analysed again and each player's progress drawn. The database is opened after the
// first window (a while after the start, or when the game window is made, whichever comes first),
// never on the way to the first window; a game end adds one row in one transaction.
//
// The data file is the truth and the history follows it. A game end writes its row first, with the
// player's count and total as the data file will hold them, and the data file commits after; a
// removal, the reset and a new player go to the data file first and to the history after. At each
// opening the history is checked against the data file (reconcile): rows the data file never took
// go, and so do identities that are not the roster's players (an earlier player of the same name),
// so a crash at any step leaves nothing that the next start does not put right.
//
// The history is saved as the data file is: what it could not take (rows, removals) waits in
// memory and is tried again on the saving's timer (History is the `SecondStore` of `Saving`), at the
// next change, at quit and after the event loop; a database that could not be opened is opened
// again; a database deleted or replaced under the running game is noticed at the next write and
// written anew; a damaged one is moved aside with the date in its name, and a new one begins.
//
// A roster player's games hang on an identity of the history's own (a number made with the name
// and the time of its first game), not on the name alone: a removed player's identity goes with
// them, so a new player of the same name starts with no past.
#include "engine/Game.h"
#include "engine/Saving.h"
#include "history/GameRow.h"
#include "history/HistoryStore.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quinx {
class Core;
namespace advisor {
class Advisor;
class Solver;
} // namespace advisor
} // namespace quinx

namespace quinx::history {

enum class HistoryState {
    NotOpened, // not opened yet in this run
    Open,      // open: it can be read (its writes may still wait)
    Off,       // the database could not be opened: tried again on the saving's timer
};

class History : public QObject, public SecondStore {
    Q_OBJECT
public:
    using StoreMaker = std::function<std::unique_ptr<HistoryStore>()>;
    // Hears the game's ends and the roster's removals from the core; the store is made by `maker`
    // at open() (the program loads the module, a test may hand its own). With the advisor, each
    // game's verdict is computed soon after its end whenever the master's table is there.
    explicit History(Core &core, const advisor::Advisor *advisor = nullptr, StoreMaker maker = loadStoreModule);
    ~History() override;

    // The start opens the history this long after the first window, in the background.
    static constexpr int OpenAfterStartMs = 1500;

    // Opens the database in the data folder and checks it against the data file (a second call
    // while it is open does nothing; one after a failure tries again).
    void open();
    HistoryState state() const { return m_state; }
    // Open, and everything written: nothing waits.
    bool kept() const { return m_state == HistoryState::Open && !hasPending() && m_problem == SaveProblem::None; }
    // Open for reading ("Progression" is offered).
    bool readable() const { return m_state == HistoryState::Open; }
    // The last attempt's problem (None when it worked).
    SaveProblem problem() const { return m_problem; }
    // A player's ordinary games as figures (count, total, best, worst), as the database holds them.
    std::optional<HistoryFacts> factsOf(const QString &name);
    // The database's path (empty without a data folder).
    QString path() const;

    // A game has ended: its row, written at once (the rows that failed before go with it).
    void record(const FinishedGame &game);
    // The row of a finished game, played at this time.
    GameRow rowOf(const FinishedGame &game, const QDateTime &when) const;
    // The rows waiting for the database.
    int pendingCount() const { return int(m_pending.size()); }
    bool hasPending() const { return !m_pending.empty() || !m_removals.isEmpty() || m_resetPending; }

    // SecondStore: the saving's view, and one more attempt (opening the database when it must).
    StoreState storeState() const override;
    bool saveNow() override;

    // Every write to the database passes this gate first; false makes it fail (a test stops every
    // write there, as a crash would).
    std::function<bool()> writeGate;

    // A roster player's games in the order they were played, without their moves; nothing when the
    // history is not there.
    std::optional<std::vector<GameRow>> gamesOf(const QString &name);
    // One game with its moves.
    std::optional<GameRow> gameWithMoves(qint64 id);
    // Computes and keeps the master's verdict of at most `limit` games of `rows` that have none,
    // in order; the number computed. The solver's table must be complete.
    int fillVerdicts(const advisor::Solver &solver, std::vector<GameRow> &rows, int limit);

    // The roster changed (CoreEvents): a removed player's games go, the reset takes all, and a new
    // player's name takes nothing of an earlier player of that name.
    void removePlayer(const QString &name);
    void removeAll();
    void playerAdded(const QString &name);

    // The master's verdict of one game: the expected points its choices lost to the best play.
    static double verdictOf(const advisor::Solver &solver, const GameRecord &moves);

signals:
    // A game was written to the database.
    void gameRecorded(qint64 id);
    // The history became kept or not kept.
    void stateChanged();

private:
    bool inRoster(const QString &name) const;
    bool passes() const { return !writeGate || writeGate(); }
    // Opens the store (a damaged file moved aside first); true when open.
    bool tryOpen();
    // A store on the database's path, open; moves a damaged file aside and begins a new one.
    std::unique_ptr<HistoryStore> openStore(StoreProblem &problem);
    // Moves the damaged database aside (with its log), dated; the new name, empty when it failed.
    QString moveAside();
    // The database's file was deleted, replaced or found damaged: a new store on the path, with
    // this run's rows again when the file began anew.
    bool reopen();
    // What waits, written: the check against the data file, the removals, the rows.
    bool writePending();
    // The check against the data file (when the data file was read whole).
    bool reconcile();
    // The removals the database missed, tried again before each write.
    bool applyRemovals();
    // A write failed with this problem.
    bool failed(StoreProblem p);
    // Tells the saving and the windows when what they show changed.
    void report();
    // The verdict of a game just written, when the master's table is there.
    void studyLater(qint64 id);

    Core &a;
    StoreMaker m_maker;
    std::unique_ptr<HistoryStore> m_store;
    HistoryState m_state = HistoryState::NotOpened;
    SaveProblem m_problem = SaveProblem::None;
    bool m_reconciled = false;
    bool m_reopening = false;
    std::vector<GameRow> m_pending; // finished games waiting for the database
    std::vector<GameRow> m_written; // the games written in this run (written again into a new file)
    QStringList m_removals;         // removed players whose games are still in the database
    bool m_resetPending = false;    // a reset the database has not taken yet
    StoreState m_reported;
    bool m_readableReported = false;
    const advisor::Advisor *m_advisor = nullptr;
};

} // namespace quinx::history
