#pragma once
// The history's database as the game uses it. The SQLite store lives in a module of its own
// (history/store, quinx_history_store), loaded when the game window is made, so that Qt SQL and
// its driver stay off the path to the first window; `loadStoreModule` finds it. Every call says
// whether it worked, and `problem()` what the last failure met; the history tries again later.
#include "history/GameRow.h"
#include "history/TrainingStore.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace quinx::history {

// What the last failing call met.
enum class StoreProblem {
    None,
    Locked,   // another program holds the database (a write transaction): try again later
    DiskFull, // no room on the disk, or the size the system lets a file reach
    ReadOnly, // the file or its folder cannot be written
    Damaged,  // the file is not a database, or a damaged one
    Other,
};

// A roster player as the data file knows them: the history is checked against these figures.
struct RosterFacts {
    QString name;
    int games = 0;
    qint64 total = 0;
    int best = 0;
    int worst = 0;
};

// A player's ordinary games as the history holds them (the same figures as the data file's).
struct HistoryFacts {
    int games = 0;
    qint64 total = 0;
    int best = 0;
    int worst = 0;
    bool operator==(const HistoryFacts &) const = default;
};

class HistoryStore {
public:
    virtual ~HistoryStore() = default;
    // Opens (creating or bringing up to date) the database at this path. A database that can be
    // read but not brought up to date now (locked, full, read-only) opens for reading; its writes
    // bring it up to date first.
    virtual bool open(const QString &path) = 0;
    // False when the file at the path is no longer the one opened (deleted, or another put there).
    virtual bool stillAtPath() const = 0;
    // The schema version of the open database.
    virtual int version() = 0;
    // The identity of the roster player of this name, made when `create` and there is none (0: none).
    virtual qint64 playerId(const QString &name, bool create) = 0;
    // Writes the games (their id set), all or none.
    virtual bool addGames(std::vector<GameRow> &rows) = 0;
    // A player's games in the order they were played, with or without their moves.
    virtual bool games(qint64 playerId, bool withMoves, std::vector<GameRow> &out) = 0;
    // One game with its moves; false when it is not there.
    virtual bool game(qint64 id, GameRow &out) = 0;
    // Whether the database holds this game already (same player's name, kind, time, score and moves).
    virtual bool holds(const GameRow &row) = 0;
    // The master's verdicts of these games (id, points lost), all or none.
    virtual bool setVerdicts(const std::vector<std::pair<qint64, double>> &verdicts) = 0;
    // The fingerprint of the rules the verdicts written from now on were computed for (engine/
    // RulesFingerprint), kept with each of them: the history reads a verdict of other rules as none.
    virtual void setVerdictRules(std::uint64_t rules) { Q_UNUSED(rules); }
    // A removed player's identity and games; every identity and game (the reset).
    virtual bool removePlayer(const QString &name) = 0;
    virtual bool removeAll() = 0;
    // Every identity whose name is not one of these, with its games (players removed while the
    // database could not be written).
    virtual bool keepOnly(const QStringList &names) = 0;
    // Brings the history in line with the data file, in one transaction: identities of names not on
    // the roster go; for each roster player, the ordinary games that the data file never took (a
    // count after the game above the data file's) go, and an identity whose games cannot be this
    // player's (an earlier player of the same name) goes with its games.
    virtual bool reconcile(const std::vector<RosterFacts> &roster) = 0;
    // A player's ordinary games as figures (count, total, best, worst); false on a failure.
    virtual bool factsOf(const QString &name, HistoryFacts &out) = 0;
    // What went wrong last, in the database's words (for the logs and the tests), and its kind.
    virtual QString lastError() const = 0;
    virtual StoreProblem problem() const = 0;
    // The trainer's part of the same database (null for a store without it).
    virtual TrainingStore *training() { return nullptr; }
};

// The module's entry point: a new store, the caller's to delete.
using MakeStore = HistoryStore *(*)();
inline constexpr const char *kMakeStoreSymbol = "quinx_history_store";
// The database's file name in the data folder, beside the data file.
inline QString databaseName() { return QStringLiteral("quinx-historique.sqlite"); }
// The current schema version (the first was 1).
inline constexpr int kSchemaVersion = 5;
// What a verdict column holds for a game whose moves cannot be read (studied, no verdict).
inline constexpr double kNoVerdict = -1;

// A store from the module quinx_history_store beside the program (or in lib/quinx once installed);
// null when the module cannot be loaded.
std::unique_ptr<HistoryStore> loadStoreModule();

} // namespace quinx::history
