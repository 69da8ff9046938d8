// The history's database on SQLite through Qt SQL: a module of its own (quinx_history_store), which
// the program loads when the game window is made, so that Qt SQL and its driver stay off the path to
// the first window.
//
// The schema is versioned (PRAGMA user_version) and brought up to date step by step from the first
// version; the file is written in write-ahead logging, every change in one transaction, so that a
// process killed at any moment leaves a valid database. A lock held by another program makes a write
// fail at once (after a few milliseconds) instead of holding the game: the history tries again on
// the saving's timer. Every failure is told by its kind (problem()).
//
//   version 1: players (id, name, created_at) and games (player, date, kind, score, the thirteen
//              entries, bonus, moves)
//   version 2: the master's verdict of each game (verdict), and the games by player and date
//   version 3: the player's count of games and total points in the data file once an ordinary game
//              was in it (data_games, data_total), which the start checks against the data file
//   version 4: the fingerprint of the rules each verdict was computed for (verdict_rules)
//   version 5: the trainer's positions with their schedule (training_positions), the games already
//              searched for positions (training_games) and the answers (training_answers), each
//              deleted with its player
#include "history/HistoryStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <sys/resource.h>
#include <sys/stat.h>

namespace quinx::history {
namespace {

// The thirteen entries' columns, in the categories' order.
const char *const kColumns[kCategoryCount] = {"un",    "deux", "trois", "quatre", "cinq", "six", "brelan",
                                              "suite", "full", "carre", "quinx",  "maxi", "mini"};

QString entryColumns()
{
    QStringList c;
    for (const char *n : kColumns)
        c << QLatin1String(n);
    return c.join(QLatin1Char(','));
}

// One object serves both interfaces over one named Qt connection. training() returns this object,
// so the trainer's rows share the games' connection, transactions and error state. Each failure is
// recorded by the fail helpers in m_error and m_problem, and read back through lastError() and
// problem().
class SqliteStore final : public HistoryStore, public TrainingStore {
public:
    SqliteStore()
    {
        // A process-wide counter gives each store its own connection name (quinx-history-1,
        // quinx-history-2...), so two stores alive at once never share a QSqlDatabase connection.
        static std::atomic<int> serial{0};
        m_name = QStringLiteral("quinx-history-%1").arg(++serial);
    }
    // The handle is scoped in its own block so that it is destroyed before removeDatabase; Qt's
    // removeDatabase warns while a handle to the connection still exists.
    ~SqliteStore() override
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }

    // The version is read before the switch to write-ahead logging, so a file that is not a
    // database fails here. If the logging mode or the migration fails afterwards, the store can
    // still open, for reading only, with m_behind set. Each later write then retries the upgrade
    // through upToDate.
    bool open(const QString &path) override
    {
        m_path = path;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        // An invalid connection here only means the QSQLITE driver could not be loaded.
        if (!db.isValid())
            return fail(QStringLiteral("no SQLite driver"));
        db.setDatabaseName(path);
        // A lock held elsewhere: a few milliseconds, then the write fails and is tried again later.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=20"));
        if (!db.open())
            return fail(db.lastError());
        if (!exec(QStringLiteral("PRAGMA foreign_keys=ON")))
            return false;
        // A database that cannot be written now still opens for reading, when it is one.
        const int from = version();
        if (from < 0)
            return false; // not a database, or one that cannot be read now (problem() tells)
        if (!exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !exec(QStringLiteral("PRAGMA synchronous=NORMAL"))
            || !migrate()) {
            // A failed upgrade still leaves a readable store only when the file is not damaged and
            // its version lies from 2 to kSchemaVersion. For example, a locked version-1 file, or
            // one of a later version than this code knows, makes open fail.
            if (m_problem == StoreProblem::Damaged || from < 2 || from > kSchemaVersion)
                return false;
            m_behind = true;
        }
        // The file is noted only after a successful open, so stillAtPath compares against the file
        // that was actually opened.
        noteFile();
        return true;
    }

    // Compares the device and inode with those noted at open, so a file moved or copied over the
    // path reads as another file even with the same name. When stat fails, the result is true only
    // if the file was not there at open either.
    bool stillAtPath() const override
    {
        struct stat st {};
        if (::stat(QFile::encodeName(m_path).constData(), &st) != 0)
            return !m_fileKnown; // gone (unless it never was there)
        return m_fileKnown && st.st_dev == m_dev && st.st_ino == m_ino;
    }

    int version() override
    {
        // Returns -1 on failure, with the reason kept by fail.
        QSqlQuery q(db());
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
            fail(q.lastError());
            return -1;
        }
        return q.value(0).toInt();
    }

    // Takes the newest identity of the name (the highest id), since older identities of the same
    // name stay until reconcile drops them. Returns 0 when the name is absent and create is false,
    // and -1 through failed() when a query fails.
    qint64 playerId(const QString &name, bool create) override
    {
        QSqlQuery q(db());
        q.prepare(QStringLiteral("SELECT id FROM players WHERE name=? ORDER BY id DESC LIMIT 1"));
        q.addBindValue(name);
        if (!q.exec())
            return failed(q);
        if (q.next())
            return q.value(0).toLongLong();
        if (!create)
            return 0;
        QSqlQuery add(db());
        add.prepare(QStringLiteral("INSERT INTO players(name, created_at) VALUES(?, ?)"));
        add.addBindValue(name);
        add.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        if (!add.exec())
            return failed(add);
        return add.lastInsertId().toLongLong();
    }

    // All rows go in one transaction. Their ids are written back only after the commit, so on any
    // failure no row is stored and the rows keep their old ids. upToDate runs first so that every
    // inserted column exists.
    bool addGames(std::vector<GameRow> &rows) override
    {
        if (!upToDate() || !begin())
            return false;
        QSqlQuery q(db());
        // The placeholders must match the columns. Five come before the entries, %2 repeats "?, "
        // once per entry (thirteen), and six follow: 24 in all.
        q.prepare(
            QStringLiteral(
                "INSERT INTO games(player_id, player_name, played_at, kind, score, %1, bonus, "
                "moves, verdict, data_games, data_total, verdict_rules) VALUES(?, ?, ?, ?, ?, %2?, ?, ?, ?, ?, ?)")
                .arg(entryColumns(), QStringLiteral("?, ").repeated(kCategoryCount)));
        std::vector<qint64> ids;
        for (const GameRow &r : rows) {
            // A playerId of zero or less is stored as a typed NULL: the game then hangs on no
            // identity.
            q.addBindValue(r.playerId > 0 ? QVariant(r.playerId) : QVariant(QMetaType(QMetaType::LongLong)));
            q.addBindValue(r.playerName);
            // played_at is written as UTC ISO text in one format, so the text ordering used by
            // games() follows time order.
            q.addBindValue(r.playedAt.toUTC().toString(Qt::ISODate));
            q.addBindValue(kindKey(r.kind));
            q.addBindValue(r.score);
            for (const auto &e : r.entries)
                q.addBindValue(e ? QVariant(*e) : QVariant(QMetaType(QMetaType::Int)));
            q.addBindValue(r.bonus);
            q.addBindValue(encodeMoves(r.moves));
            q.addBindValue(r.verdict ? QVariant(*r.verdict) : QVariant(QMetaType(QMetaType::Double)));
            // data_games and data_total are both NULL unless dataGames is positive; reconcile
            // compares data_games with the roster's counts.
            q.addBindValue(r.dataGames > 0 ? QVariant(r.dataGames) : QVariant(QMetaType(QMetaType::Int)));
            q.addBindValue(r.dataGames > 0 ? QVariant(r.dataTotal) : QVariant(QMetaType(QMetaType::LongLong)));
            // The rules fingerprint is stored only with a verdict, cast to signed 64 bits because
            // SQLite integers are signed; read() casts it back.
            q.addBindValue(r.verdict ? QVariant(qint64(r.verdictRules)) : QVariant(QMetaType(QMetaType::LongLong)));
            if (!q.exec())
                return rollback(q);
            // Ids are gathered during the loop but only applied to the rows after the commit below
            // succeeds.
            ids.push_back(q.lastInsertId().toLongLong());
        }
        if (!commit())
            return false;
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i].id = ids[i];
        return true;
    }

    // Returns the player's games oldest first, with id breaking ties on the same time. A failing
    // query returns false, since failed gives -1, and leaves out untouched. A row whose moves
    // cannot be decoded is skipped, so out can hold fewer rows than the table.
    bool games(qint64 playerId, bool withMoves, std::vector<GameRow> &out) override
    {
        QSqlQuery q(db());
        q.setForwardOnly(true);
        q.prepare(select(withMoves) + QStringLiteral(" WHERE player_id=? ORDER BY played_at, id"));
        q.addBindValue(playerId);
        if (!q.exec())
            return failed(q) == 0;
        out.clear();
        while (q.next()) {
            GameRow r;
            if (!read(q, withMoves, r))
                continue; // a row whose moves cannot be read is left out
            out.push_back(std::move(r));
        }
        return true;
    }

    // Reads one game with its moves. Returns false when the id is absent, the query fails or the
    // moves cannot be decoded.
    bool game(qint64 id, GameRow &out) override
    {
        QSqlQuery q(db());
        q.prepare(select(true) + QStringLiteral(" WHERE id=?"));
        q.addBindValue(id);
        if (!q.exec() || !q.next())
            return false;
        return read(q, true, out);
    }

    // Matches on name, UTC time, kind, score and encoded moves, so the same game imported twice is
    // recognised. A failing query reads as not held.
    bool holds(const GameRow &row) override
    {
        QSqlQuery q(db());
        q.prepare(QStringLiteral("SELECT 1 FROM games WHERE player_name=? AND played_at=? AND kind=? AND score=? "
                                 "AND moves=? LIMIT 1"));
        q.addBindValue(row.playerName);
        q.addBindValue(row.playedAt.toUTC().toString(Qt::ISODate));
        q.addBindValue(kindKey(row.kind));
        q.addBindValue(row.score);
        q.addBindValue(encodeMoves(row.moves));
        return q.exec() && q.next();
    }

    // Every verdict is written in one transaction and stamped with the fingerprint last given to
    // setVerdictRules, so that call must come before this one.
    bool setVerdicts(const std::vector<std::pair<qint64, double>> &verdicts) override
    {
        if (!upToDate() || !begin())
            return false;
        QSqlQuery q(db());
        q.prepare(QStringLiteral("UPDATE games SET verdict=?, verdict_rules=? WHERE id=?"));
        for (const auto &[id, v] : verdicts) {
            q.addBindValue(v);
            q.addBindValue(qint64(m_verdictRules));
            q.addBindValue(id);
            if (!q.exec())
                return rollback(q);
        }
        return commit();
    }

    // Games are deleted before the players because games.player_id references players without a
    // cascade, and enforced foreign keys would refuse the reverse order. The training rows go
    // through their cascades.
    bool removePlayer(const QString &name) override
    {
        if (!upToDate() || !begin())
            return false;
        QSqlQuery q(db());
        q.prepare(QStringLiteral("DELETE FROM games WHERE player_id IN (SELECT id FROM players WHERE name=?)"));
        q.addBindValue(name);
        if (!q.exec())
            return rollback(q);
        q.prepare(QStringLiteral("DELETE FROM players WHERE name=?"));
        q.addBindValue(name);
        if (!q.exec())
            return rollback(q);
        return commit();
    }

    // The same order as removePlayer: the games, then the players, whose training rows cascade.
    bool removeAll() override
    {
        if (!upToDate() || !begin())
            return false;
        QSqlQuery q(db());
        if (!q.exec(QStringLiteral("DELETE FROM games")) || !q.exec(QStringLiteral("DELETE FROM players")))
            return rollback(q);
        return commit();
    }

    bool keepOnly(const QStringList &names) override
    {
        if (!upToDate() || !begin())
            return false;
        // deleteOthers rolls back by itself on failure, so only the commit is left here.
        if (!deleteOthers(names))
            return false;
        return commit();
    }

    // All of it happens in one transaction. Names outside the roster go first. Then, for each
    // roster name, older identities, ordinary games beyond the data file's count, and an identity
    // whose games cannot be this player's are removed.
    bool reconcile(const std::vector<RosterFacts> &roster) override
    {
        if (!upToDate() || !begin())
            return false;
        QStringList names;
        for (const RosterFacts &p : roster)
            names << p.name;
        if (!deleteOthers(names))
            return false;
        QSqlQuery q(db());
        for (const RosterFacts &p : roster) {
            // Only the latest identity of a name is ever used: older ones go.
            q.prepare(QStringLiteral("SELECT id FROM players WHERE name=? ORDER BY id DESC"));
            q.addBindValue(p.name);
            if (!q.exec())
                return rollback(q);
            std::vector<qint64> ids;
            while (q.next())
                ids.push_back(q.value(0).toLongLong());
            if (ids.empty())
                continue;
            for (size_t i = 1; i < ids.size(); ++i)
                if (!dropIdentity(ids[i]))
                    return false;
            const qint64 id = ids.front();
            // The games the data file never took.
            q.prepare(QStringLiteral("DELETE FROM games WHERE player_id=? AND kind=? AND data_games > ?"));
            q.addBindValue(id);
            q.addBindValue(kindKey(GameKind::Ordinary));
            q.addBindValue(p.games);
            if (!q.exec())
                return rollback(q);
            // Games that cannot be this player's: an earlier player of the same name.
            q.prepare(QStringLiteral("SELECT count(*), max(score), min(score), "
                                     "(SELECT data_total FROM games WHERE player_id=? AND kind=? AND data_games=? "
                                     "ORDER BY id DESC LIMIT 1) FROM games WHERE player_id=? AND kind=?"));
            q.addBindValue(id);
            q.addBindValue(kindKey(GameKind::Ordinary));
            q.addBindValue(p.games);
            q.addBindValue(id);
            q.addBindValue(kindKey(GameKind::Ordinary));
            if (!q.exec() || !q.next())
                return rollback(q);
            const int count = q.value(0).toInt();
            // For example, twelve ordinary games left against a roster count of 10, a stored score
            // of 250 above the roster's best of 240, or a stored total unlike p.total: the
            // identity is dropped with its games.
            const bool earlier = count > p.games
                                 || (count > 0 && (q.value(1).toInt() > p.best || q.value(2).toInt() < p.worst))
                                 || (!q.value(3).isNull() && q.value(3).toLongLong() != p.total);
            // Releases the SELECT before dropIdentity deletes and before the next prepare on this
            // query.
            q.finish();
            if (earlier && !dropIdentity(id))
                return false;
        }
        return commit();
    }

    // Counts only the ordinary games of the newest identity of the name. coalesce turns a player
    // without games into zeros rather than NULLs. The values fill HistoryFacts in the order count,
    // total, best, worst.
    bool factsOf(const QString &name, HistoryFacts &out) override
    {
        QSqlQuery q(db());
        q.prepare(QStringLiteral("SELECT count(*), coalesce(sum(score), 0), coalesce(max(score), 0), "
                                 "coalesce(min(score), 0) FROM games WHERE kind=? AND player_id="
                                 "(SELECT id FROM players WHERE name=? ORDER BY id DESC LIMIT 1)"));
        q.addBindValue(kindKey(GameKind::Ordinary));
        q.addBindValue(name);
        if (!q.exec() || !q.next())
            return failed(q) == 0;
        out = {q.value(0).toInt(), q.value(1).toLongLong(), q.value(2).toInt(), q.value(3).toInt()};
        return true;
    }

    StoreProblem problem() const override { return m_problem; }

    QString lastError() const override { return m_error; }

private:
    // The false argument keeps Qt from opening the connection here; open() already did.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    // Returns false so that call sites can return fail(...) directly.
    bool fail(const QString &why, StoreProblem kind = StoreProblem::Other)
    {
        m_error = why;
        m_problem = kind;
        return false;
    }
    bool fail(const QSqlError &e)
    {
        m_error = e.text();
        m_problem = kindOf(e);
        return false;
    }
    // Returns -1 for functions that return an id. Boolean callers test failed(q) == 0 to turn it
    // into false.
    qint64 failed(const QSqlQuery &q)
    {
        fail(q.lastError());
        return -1;
    }

    // The kind of a failure, from SQLite's result code (and, for a failing write, the disk).
    StoreProblem kindOf(const QSqlError &e) const
    {
        // The low byte of an extended SQLite result code is its primary code. For example,
        // SQLITE_BUSY_SNAPSHOT (517) & 0xff gives 5, which reads as Locked.
        const int code = e.nativeErrorCode().toInt() & 0xff;
        switch (code) {
        case 5: // SQLITE_BUSY
        case 6: // SQLITE_LOCKED
            return StoreProblem::Locked;
        case 13: // SQLITE_FULL
            return StoreProblem::DiskFull;
        case 3: // SQLITE_PERM
        case 8: // SQLITE_READONLY
            return StoreProblem::ReadOnly;
        case 11: // SQLITE_CORRUPT
        case 26: // SQLITE_NOTADB
            return StoreProblem::Damaged;
        default: break;
        }
        // A write cut short: the disk's room, or the size the system lets a file reach.
        const QFileInfo file(m_path);
        const QFileInfo dir(file.absolutePath());
        if (dir.isDir() && !dir.isWritable())
            return StoreProblem::ReadOnly;
        const QStorageInfo storage(file.absolutePath());
        if (storage.isValid() && storage.bytesAvailable() < 256 * 1024)
            return StoreProblem::DiskFull;
        rlimit limit{};
        // For example, a 10 MiB limit on a 9.9 MiB file: 9.9 MiB plus 256 KiB exceeds the limit,
        // so the failure reads as DiskFull.
        if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
            && qint64(limit.rlim_cur) < file.size() + 256 * 1024)
            return StoreProblem::DiskFull;
        return StoreProblem::Other;
    }

    // The file as it was opened, to tell it from another one put in its place.
    void noteFile()
    {
        struct stat st {};
        // When stat fails, m_fileKnown is false and the device and inode stay zero.
        m_fileKnown = ::stat(QFile::encodeName(m_path).constData(), &st) == 0;
        m_dev = st.st_dev;
        m_ino = st.st_ino;
    }

    // A database opened behind the current version is brought up to date before its first write.
    bool upToDate()
    {
        // Called at the start of every write. A store opened normally passes at once; one opened
        // behind retries logging and migration, and on success notes the file again.
        if (!m_behind)
            return true;
        if (!exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !migrate())
            return false;
        m_behind = false;
        noteFile();
        return true;
    }

    // Every identity whose name is not one of these, with its games (inside a transaction).
    bool deleteOthers(const QStringList &names)
    {
        // One placeholder is made per name. The same names are bound again for each of the two
        // statements, since both embed the same subquery.
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        const QString gone =
            names.isEmpty()
                ? QStringLiteral("SELECT id FROM players")
                : QStringLiteral("SELECT id FROM players WHERE name NOT IN (%1)").arg(marks.join(QLatin1Char(',')));
        QSqlQuery q(db());
        // Games are deleted before players for the reasons given at removePlayer. There is no
        // commit here: the caller commits, and a failure has already rolled back.
        for (const QString &sql : {QStringLiteral("DELETE FROM games WHERE player_id IN (%1)").arg(gone),
                                   QStringLiteral("DELETE FROM players WHERE id IN (%1)").arg(gone)}) {
            q.prepare(sql);
            for (const QString &n : names)
                q.addBindValue(n);
            if (!q.exec())
                return rollback(q);
        }
        return true;
    }

    // Applies only to setVerdicts called afterwards; addGames stores each row's own verdictRules.
    void setVerdictRules(std::uint64_t rules) override { m_verdictRules = rules; }

    TrainingStore *training() override { return this; }

    // out is reset first; on a failing query it may be partly filled and false is returned. A NULL
    // due_at leaves due invalid, which marks a position never shown. Answers come in id order, the
    // order they were given.
    bool loadTraining(qint64 playerId, StoredTraining &out) override
    {
        out = {};
        QSqlQuery q(db());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT key, position, simulated, priority, occurrences, seen, streak, interval_s, "
                                 "due_at FROM training_positions WHERE player_id=?"));
        q.addBindValue(playerId);
        if (!q.exec())
            return failed(q) == 0;
        while (q.next()) {
            TrainingRow r;
            r.key = q.value(0).toString();
            r.position = q.value(1).toString();
            r.simulated = q.value(2).toInt() != 0;
            r.priority = q.value(3).toDouble();
            r.occurrences = q.value(4).toInt();
            r.seen = q.value(5).toInt();
            r.streak = q.value(6).toInt();
            r.intervalSeconds = q.value(7).toLongLong();
            if (!q.value(8).isNull())
                r.due = QDateTime::fromString(q.value(8).toString(), Qt::ISODate);
            out.positions.push_back(std::move(r));
        }
        q.prepare(QStringLiteral("SELECT game_id FROM training_games WHERE player_id=?"));
        q.addBindValue(playerId);
        if (!q.exec())
            return failed(q) == 0;
        while (q.next())
            out.studiedGames.push_back(q.value(0).toLongLong());
        q.prepare(QStringLiteral("SELECT key, answered_at, loss FROM training_answers WHERE player_id=? ORDER BY id"));
        q.addBindValue(playerId);
        if (!q.exec())
            return failed(q) == 0;
        while (q.next())
            out.answers.push_back({q.value(0).toString(), QDateTime::fromString(q.value(1).toString(), Qt::ISODate),
                                   q.value(2).toDouble()});
        return true;
    }

    // One transaction for everything. INSERT OR REPLACE replaces a position with the same
    // (player_id, key) primary key, and INSERT OR IGNORE keeps a game already marked as studied.
    bool saveTraining(qint64 playerId, const std::vector<TrainingRow> &positions,
                      const std::vector<qint64> &studiedGames, const std::vector<TrainingAnswer> &answers) override
    {
        if (!upToDate() || !begin())
            return false;
        QSqlQuery q(db());
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO training_positions(player_id, key, position, simulated, "
                                 "priority, occurrences, seen, streak, interval_s, due_at) "
                                 "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const TrainingRow &r : positions) {
            q.addBindValue(playerId);
            q.addBindValue(r.key);
            q.addBindValue(r.position);
            q.addBindValue(r.simulated ? 1 : 0);
            q.addBindValue(r.priority);
            q.addBindValue(r.occurrences);
            q.addBindValue(r.seen);
            q.addBindValue(r.streak);
            q.addBindValue(r.intervalSeconds);
            q.addBindValue(r.due.isValid() ? QVariant(r.due.toUTC().toString(Qt::ISODate))
                                           : QVariant(QMetaType(QMetaType::QString)));
            if (!q.exec())
                return rollback(q);
        }
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO training_games(game_id, player_id) VALUES(?, ?)"));
        for (qint64 id : studiedGames) {
            q.addBindValue(id);
            q.addBindValue(playerId);
            if (!q.exec())
                return rollback(q);
        }
        q.prepare(QStringLiteral("INSERT INTO training_answers(player_id, key, answered_at, loss) VALUES(?, ?, ?, ?)"));
        for (const TrainingAnswer &a : answers) {
            q.addBindValue(playerId);
            q.addBindValue(a.key);
            q.addBindValue(a.at.toUTC().toString(Qt::ISODate));
            q.addBindValue(a.loss);
            if (!q.exec())
                return rollback(q);
        }
        return commit();
    }

    // One identity and its games (inside a transaction).
    bool dropIdentity(qint64 id)
    {
        QSqlQuery q(db());
        for (const QString &sql : {QStringLiteral("DELETE FROM games WHERE player_id=?"),
                                   QStringLiteral("DELETE FROM players WHERE id=?")}) {
            q.prepare(sql);
            q.addBindValue(id);
            if (!q.exec())
                return rollback(q);
        }
        return true;
    }

    bool exec(const QString &sql)
    {
        QSqlQuery q(db());
        if (q.exec(sql))
            return true;
        return fail(q.lastError());
    }
    bool begin()
    {
        // The write lock at once (BEGIN IMMEDIATE): a lock held elsewhere shows here, before any work.
        QSqlQuery q(db());
        // With the 20 ms busy timeout set in open, a lock held elsewhere fails here quickly as
        // Locked.
        if (q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return true;
        return fail(q.lastError());
    }
    // A failed commit is rolled back so that no transaction stays open on the connection.
    bool commit()
    {
        QSqlQuery q(db());
        if (q.exec(QStringLiteral("COMMIT")))
            return true;
        fail(q.lastError());
        QSqlQuery(db()).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    // The failing statement's error is recorded before the ROLLBACK, so problem() reports that
    // error rather than the rollback's.
    bool rollback(const QSqlQuery &q)
    {
        fail(q.lastError());
        QSqlQuery(db()).exec(QStringLiteral("ROLLBACK"));
        return false;
    }

    // Brings the schema from its version to the current one, each step in one transaction.
    bool migrate()
    {
        const int from = version();
        if (from < 0)
            return m_problem == StoreProblem::None ? fail(QStringLiteral("unreadable database")) : false;
        if (from > kSchemaVersion)
            return fail(QStringLiteral("database of a later version (%1)").arg(from));
        for (int v = from; v < kSchemaVersion; ++v) {
            if (!begin())
                return false;
            for (const QString &sql : step(v + 1))
                if (!exec(sql)) {
                    QSqlQuery(db()).exec(QStringLiteral("ROLLBACK"));
                    return false;
                }
            if (!exec(QStringLiteral("PRAGMA user_version=%1").arg(v + 1)) || !commit())
                return false;
        }
        return true;
    }

    // What brings the schema to version `to`.
    static QStringList step(int to)
    {
        if (to == 1) {
            QStringList entries;
            for (const char *n : kColumns)
                entries << QStringLiteral("%1 INTEGER").arg(QLatin1String(n));
            return {QStringLiteral("CREATE TABLE players(id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                                   "created_at TEXT NOT NULL)"),
                    QStringLiteral("CREATE TABLE games(id INTEGER PRIMARY KEY, "
                                   "player_id INTEGER REFERENCES players(id), player_name TEXT NOT NULL, "
                                   "played_at TEXT NOT NULL, kind TEXT NOT NULL, score INTEGER NOT NULL, %1, "
                                   "bonus INTEGER NOT NULL, moves TEXT NOT NULL)")
                        .arg(entries.join(QStringLiteral(", ")))};
        }
        if (to == 2)
            return {QStringLiteral("ALTER TABLE games ADD COLUMN verdict REAL"),
                    QStringLiteral("CREATE INDEX games_by_player ON games(player_id, played_at)")};
        if (to == 3)
            return {QStringLiteral("ALTER TABLE games ADD COLUMN data_games INTEGER"),
                    QStringLiteral("ALTER TABLE games ADD COLUMN data_total INTEGER")};
        // The verdicts of version 2 have none: they are computed again.
        if (to == 4)
            return {QStringLiteral("ALTER TABLE games ADD COLUMN verdict_rules INTEGER")};
        // Training rows cascade from their player, and a studied-game mark also cascades from its
        // game, so deleting a game clears its mark.
        return {QStringLiteral("CREATE TABLE training_positions(player_id INTEGER NOT NULL REFERENCES players(id) "
                               "ON DELETE CASCADE, key TEXT NOT NULL, position TEXT NOT NULL, "
                               "simulated INTEGER NOT NULL, priority REAL NOT NULL, occurrences INTEGER NOT NULL, "
                               "seen INTEGER NOT NULL, streak INTEGER NOT NULL, interval_s INTEGER NOT NULL, "
                               "due_at TEXT, PRIMARY KEY(player_id, key))"),
                QStringLiteral("CREATE TABLE training_games(game_id INTEGER PRIMARY KEY REFERENCES games(id) "
                               "ON DELETE CASCADE, player_id INTEGER NOT NULL REFERENCES players(id) "
                               "ON DELETE CASCADE)"),
                QStringLiteral("CREATE TABLE training_answers(id INTEGER PRIMARY KEY, player_id INTEGER NOT NULL "
                               "REFERENCES players(id) ON DELETE CASCADE, key TEXT NOT NULL, "
                               "answered_at TEXT NOT NULL, loss REAL NOT NULL)"),
                QStringLiteral("CREATE INDEX training_answers_by_player ON training_answers(player_id, id)"),
                QStringLiteral("CREATE INDEX training_games_by_player ON training_games(player_id)")};
    }

    // The column order here is the one read() walks; moves come last and only when asked for.
    static QString select(bool withMoves)
    {
        return QStringLiteral(
                   "SELECT id, player_id, player_name, played_at, kind, score, %1, bonus, verdict, verdict_rules%2 "
                   "FROM games")
            .arg(entryColumns(), withMoves ? QStringLiteral(", moves") : QString());
    }

    // Reads the columns by position in select's order. Returns false only when the moves cannot be
    // decoded.
    static bool read(const QSqlQuery &q, bool withMoves, GameRow &r)
    {
        int i = 0;
        r.id = q.value(i++).toLongLong();
        r.playerId = q.value(i++).toLongLong();
        r.playerName = q.value(i++).toString();
        r.playedAt = QDateTime::fromString(q.value(i++).toString(), Qt::ISODate);
        r.kind = kindFromKey(q.value(i++).toString());
        r.score = q.value(i++).toInt();
        for (auto &e : r.entries) {
            const QVariant v = q.value(i++);
            e = v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
        }
        r.bonus = q.value(i++).toInt();
        const QVariant v = q.value(i++);
        // A stored verdict equal to kNoVerdict sets noVerdict and leaves verdict empty; a NULL
        // verdict leaves both unset.
        r.noVerdict = !v.isNull() && v.toDouble() == kNoVerdict;
        r.verdict = v.isNull() || r.noVerdict ? std::nullopt : std::optional<double>(v.toDouble());
        // A NULL fingerprint reads as 0.
        r.verdictRules = std::uint64_t(q.value(i++).toLongLong());
        if (withMoves) {
            auto moves = decodeMoves(q.value(i++).toString(), r.playerName, r.score);
            if (!moves)
                return false;
            r.moves = std::move(*moves);
        }
        return true;
    }

    // The connection's name, unique in the process.
    QString m_name;
    QString m_path;
    QString m_error;
    StoreProblem m_problem = StoreProblem::None;
    bool m_behind = false; // opened for reading, not yet brought up to date
    // The file's identity as noted by noteFile, compared by stillAtPath.
    bool m_fileKnown = false;
    dev_t m_dev = 0;
    ino_t m_ino = 0;
    // Stamped by setVerdicts on each verdict it writes.
    std::uint64_t m_verdictRules = 0;
};

} // namespace
} // namespace quinx::history

// The module's exported entry point. The caller owns the new store, which has no database until
// open() is called.
extern "C" Q_DECL_EXPORT quinx::history::HistoryStore *quinx_history_store() { return new quinx::history::SqliteStore; }
