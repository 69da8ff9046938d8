#pragma once
// The history of the games: every finished game of the roster's players (and the tournaments'
// games, a computer's marked as such) goes into a database beside the data file, so that any past
// game can be analysed again and each player's progress drawn. The database is opened when the
// game window is made, never before the first window; a game end adds one row in one transaction.
// A database that cannot be opened, read or written never stops a game: the history is then not
// kept (a write that fails is tried again at the next game end) and the player is told once, in the
// saving line of the game window. Removing a player removes their games; the reset removes all.
//
// A roster player's games hang on an identity of the history's own (a number made with the name
// and the time of its first game), not on the name alone: a removed player's identity goes with
// them, so a new player of the same name starts with no past.
#include "engine/Game.h"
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
    NotOpened, // the game window is not made yet
    Open,      // kept
    Off,       // the database could not be opened: not kept in this run
};

class History : public QObject {
    Q_OBJECT
public:
    using StoreMaker = std::function<std::unique_ptr<HistoryStore>()>;
    // Hears the game's ends and the roster's removals from the core; the store is made by `maker`
    // at open() (the program loads the module, a test may hand its own). With the advisor, each
    // game's verdict is computed soon after its end whenever the master's table is there.
    explicit History(Core &core, const advisor::Advisor *advisor = nullptr, StoreMaker maker = loadStoreModule);
    ~History() override;

    // Opens the database in the data folder, once; the game window calls it when it is made.
    void open();
    HistoryState state() const { return m_state; }
    bool kept() const { return m_state == HistoryState::Open && !m_failing; }
    // The database's path (empty without a data folder).
    QString path() const;

    // A game has ended: its row, written at once (the rows that failed before go with it).
    void record(const FinishedGame &game);
    // The row of a finished game, played at this time.
    GameRow rowOf(const FinishedGame &game, const QDateTime &when) const;
    // Rows written so far in this run, and those waiting for the database.
    int pendingCount() const { return int(m_pending.size()); }

    // A roster player's games in the order they were played, without their moves; nothing when the
    // history is not there.
    std::optional<std::vector<GameRow>> gamesOf(const QString &name);
    // One game with its moves.
    std::optional<GameRow> gameWithMoves(qint64 id);
    // Computes and keeps the master's verdict of at most `limit` games of `rows` that have none,
    // in order; the number computed. The solver's table must be complete.
    int fillVerdicts(const advisor::Solver &solver, std::vector<GameRow> &rows, int limit);

    // The roster changed (CoreEvents): a removed player's games go, the reset takes all.
    void removePlayer(const QString &name);
    void removeAll();

    // The master's verdict of one game: the expected points its choices lost to the best play.
    static double verdictOf(const advisor::Solver &solver, const GameRecord &moves);

signals:
    // A game was written to the database.
    void gameRecorded(qint64 id);
    // The history became kept or not kept.
    void stateChanged();

private:
    bool inRoster(const QString &name) const;
    // A read or write failed: the player is told once that the history is not kept.
    void failed();
    bool writePending();
    // The removals the database missed, tried again before each write.
    bool applyRemovals();
    // The verdict of a game just written, when the master's table is there.
    void studyLater(qint64 id);

    Core &a;
    StoreMaker m_maker;
    std::unique_ptr<HistoryStore> m_store;
    HistoryState m_state = HistoryState::NotOpened;
    bool m_failing = false;
    bool m_told = false;
    std::vector<GameRow> m_pending; // finished games waiting for the database
    QStringList m_removals;         // removed players whose games are still in the database
    bool m_resetPending = false;    // a reset the database has not taken yet
    const advisor::Advisor *m_advisor = nullptr;
};

} // namespace quinx::history
