#pragma once
// The history's database as the game uses it. The SQLite store lives in a module of its own
// (history/store, quinx_history_store), loaded when the game window is made, so that Qt SQL and
// its driver stay off the path to the first window; `loadStoreModule` finds it. Every call says
// whether it worked: a store that fails is not used again in this run.
#include "history/GameRow.h"
#include "history/TrainingStore.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace quinx::history {

class HistoryStore {
public:
    virtual ~HistoryStore() = default;
    // Opens (creating or bringing up to date) the database at this path.
    virtual bool open(const QString &path) = 0;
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
    // The master's verdicts of these games (id, points lost), all or none.
    virtual bool setVerdicts(const std::vector<std::pair<qint64, double>> &verdicts) = 0;
    // A removed player's identity and games; every identity and game (the reset).
    virtual bool removePlayer(const QString &name) = 0;
    virtual bool removeAll() = 0;
    // Every identity whose name is not one of these, with its games (players removed while the
    // database could not be written).
    virtual bool keepOnly(const QStringList &names) = 0;
    // What went wrong last, in the database's words (for the logs and the tests).
    virtual QString lastError() const = 0;
    // The trainer's part of the same database (null for a store without it).
    virtual TrainingStore *training() { return nullptr; }
};

// The module's entry point: a new store, the caller's to delete.
using MakeStore = HistoryStore *(*)();
inline constexpr const char *kMakeStoreSymbol = "quinx_history_store";
// The database's file name in the data folder, beside the data file.
inline QString databaseName() { return QStringLiteral("quinx-historique.sqlite"); }
// The current schema version (the first was 1).
inline constexpr int kSchemaVersion = 3;

// A store from the module quinx_history_store beside the program (or in lib/quinx once installed);
// null when the module cannot be loaded.
std::unique_ptr<HistoryStore> loadStoreModule();

} // namespace quinx::history
