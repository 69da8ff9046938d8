#pragma once
// Owner of the data file quinx.qxz: whole 34-byte records, read and written at once.
//
// The whole file (680 bytes at most) is held in memory, and memory is the truth:
// - every read comes from the image in memory, every change is made to it first;
// - the image then reaches the disk all or nothing: written beside the file, flushed to disk and
//   renamed over it, so that the file on disk is at every moment a whole earlier or current state,
//   never a mix. A change that spans several records (a game end, a new player, a removal) goes
//   between begin() and commit() and reaches the disk once, whole;
// - a commit that fails leaves the change pending, not lost: the game goes on with the new state,
//   and the next change, saveNow() (on a timer while something is pending) or the quit puts the
//   whole image in place as soon as the disk lets it. A file that could not be created at the
//   start is created the same way.
// What the last attempt met is kept as typed state (saveStatus()); whoever shows it to the player
// hears of every change of it through onSaveStatus.
#include "DataRecord.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

namespace quinx {

// One player of the roster: the player part of the record of its slot.
struct PlayerStats {
    QString playerName;
    qint32 totalPoints = 0; // sum of the final scores of the player's ordinary games
    qint16 gamesPlayed = 0;
    qint16 bestScore = 0;  // 0 while gamesPlayed is 0
    qint16 worstScore = 0; // 0 while gamesPlayed is 0
    qint16 quinxCount = 0; // five-of-a-kind throws
    bool operator==(const PlayerStats &) const = default;
};

// One row of the best or the worst table.
struct TableRow {
    QString name;
    int score = 0;
    bool operator==(const TableRow &) const = default;
};

enum class ScoreTable { Best, Worst };

// Everything the end of an ordinary game changes in the file, taken whole or not at all.
struct GameEndChange {
    int slot = 0;                         // the player's roster slot, 1 to 8; another value changes no player
    PlayerStats stats;                    // the player's statistics after the game
    std::optional<QList<TableRow>> best;  // the best table after the game, when it changed
    std::optional<QList<TableRow>> worst; // the worst table after the game, when it changed
};

// Why the image could not reach the disk.
enum class SaveProblem {
    None,
    DiskFull, // no room left on the disk (or the size the system lets a file reach)
    ReadOnly, // the data folder or the file cannot be written
    Other,    // any other failure (a missing folder, a disk error)
    // The file on disk is no longer the one this copy of the game last read or wrote (another
    // copy of the game or another program changed it): it is never overwritten.
    ChangedOnDisk,
    Locked, // another program holds the file for a while (the history's database only)
};

struct SaveStatus {
    bool pending = false;                    // memory holds changes that the file does not
    SaveProblem problem = SaveProblem::None; // what the last attempt to write met
    // The data folder was found read-only when the file was opened at the start.
    bool readOnlyAtStart = false;
    bool operator==(const SaveStatus &) const = default;
};

// What a pending image holds that the file on disk does not, as counts (for the box at quit).
struct PendingChanges {
    int games = 0;          // finished games not yet on disk
    QStringList newPlayers; // players not yet on disk
    bool removal = false;   // players removed (or the reset of all data)
    bool settings = false;  // the sound or the suggestion switch
    bool other = false;     // anything else (a five-of-a-kind count, the tables)
};

class DataFile {
public:
    static constexpr int MaxRecord = 20;
    static constexpr int MaxPlayers = 8;
    static constexpr int TableRows = 10;
    // The largest file the format knows: 20 whole records.
    static constexpr qint64 MaxBytes = qint64(MaxRecord) * DataRecord::Size;
    static QString fileName() { return QStringLiteral("quinx.qxz"); }

    // Reads the whole file into memory. A missing file reads as empty and is not created here:
    // openOrCreate makes it whole or not at all. While changes are pending for the same path the
    // image in memory is kept: it is newer than the file. A file larger than the format allows is
    // damaged: only its first MaxBytes are read (oversized() tells), the rest is never loaded.
    void open(const QString &path);
    // The file opened was larger than the format allows (read as damaged).
    bool oversized() const { return m_oversized; }
    // The file opened could be read as it is (present or missing, neither unreadable nor oversized):
    // what the rest of the program keeps beside it may be checked against it.
    bool readWhole() const { return !m_unreadable && !m_oversized; }
    // Forgets the image, unless changes are still pending (they are never dropped).
    void close();
    // True when the file stands on disk (read at the opening, or written since).
    bool isOpen() const { return m_onDisk; }
    QString path() const { return m_path; }
    // Deletes the file (closed first).
    void remove(const QString &path);

    // Bytes beyond the end read as zero.
    DataRecord readRecord(int n);
    // Puts the whole record into the image (past the end extends it; records skipped over read
    // as zero) and, outside begin()/commit(), saves the image. True when the file on disk holds it.
    bool writeRecord(int n, const DataRecord &r);
    // Writes 34 zero bytes.
    bool writeZeroRecord(int n);

    // Read-change-write of one record.
    template <typename F>
    void update(int n, F change)
    {
        DataRecord r = readRecord(n);
        change(r);
        writeRecord(n, r);
    }

    // All-or-nothing changes. Calls nest: the outermost commit() saves the whole change.
    // commit() is false when the change is still pending (the file is then as it was).
    void begin();
    bool commit();
    bool inTransaction() const { return m_depth > 0; }

    // Puts the image on disk when changes are pending. True when nothing is pending afterwards.
    bool saveNow();
    SaveStatus saveStatus() const { return m_status; }
    bool hasPending() const { return m_status.pending; }
    // What the pending image holds that the file does not.
    PendingChanges pendingChanges() const;
    // Called after every change of saveStatus().
    std::function<void()> onSaveStatus;

    // The setting words of records 1 to 5.
    int playerCountInFile() { return readRecord(1).settingWord; }

    // ---- The file's meaning, typed. Callers outside data/ use these, never a record number.
    // The roster's size as the file says, held to 0..8.
    int rosterSize() { return clampCount(playerCountInFile(), MaxPlayers); }
    // The player of a roster slot (1 to 8); another slot reads as an empty player.
    PlayerStats player(int slot);
    // The players of slots 1 to rosterSize(), in the file's order.
    QList<PlayerStats> roster();
    // Replaces the player part of a slot (1 to 8; another slot changes nothing). The table row
    // and the setting word of the record stay as they are.
    void setPlayer(int slot, const PlayerStats &stats);
    void setQuinxCount(int slot, int count);
    // Puts a new player at the end of the roster, in slot `slot`, and counts it: one change.
    void addPlayer(int slot, const QString &name);

    // The number of rows a table holds, 0 to 10.
    int tableRowCount(ScoreTable table);
    // Rows 1 to tableRowCount(), best first for the best table, worst first for the worst.
    QList<TableRow> table(ScoreTable table);
    // Writes the table's rows (at most 10) and its row count; rows past them stay as they are.
    void setTable(ScoreTable table, const QList<TableRow> &rows);

    // The two switches (sound effects, "Toujours suggérer"): on whenever the word is not zero.
    bool soundOn() { return readRecord(4).settingWord != 0; }
    bool suggestionsOn() { return readRecord(5).settingWord != 0; }
    void setSoundOn(bool on);
    void setSuggestionsOn(bool on);

    // The end of an ordinary game: the player's statistics and the tables in one commit. False
    // when the change is still pending.
    bool recordGameEnd(const GameEndChange &change);

    // Removes what an interrupted save left beside the file (its own temporary files only), then
    // opens the file; creates it with its nine first records when it does not exist (the creation
    // stays pending when the disk refuses it). Returns true when the file was created on disk.
    bool openOrCreate(const QString &path);
    // The reset of all data: the file becomes five zero records with both switches on.
    void rewriteForReset();
    // Removes the player of record `slot`: one player fewer in record 1, the player parts of the
    // later records move down one record byte for byte, the record after the last player is
    // emptied. Table rows and setting words stay where they are. Returns the new player count as
    // written in record 1.
    int removePlayer(int slot);

    // Roster queries over records 1..playerCount (clamped to 0..8), summed in 64 bits.
    qint64 getTotalJeux(int playerCount);
    qint64 getTotalPoints(int playerCount);
    int getMeilleurScore(int playerCount);
    int getPireScore(int playerCount);

    // Clamps a count read from the file to the range a table or the roster can hold.
    static int clampCount(int value, int max) { return value < 0 ? 0 : (value > max ? max : value); }
    // A 64-bit sum written back to a 32-bit or 16-bit field: held at the field's limits.
    static qint32 saturate32(qint64 v) { return qint32(std::clamp<qint64>(v, INT32_MIN, INT32_MAX)); }
    static qint16 saturate16(qint64 v) { return qint16(std::clamp<qint64>(v, INT16_MIN, INT16_MAX)); }

    // Every step that reaches the disk passes this gate first; a gate that answers false makes the
    // step fail as `gateRefusal` says (a full disk unless told otherwise). Tests use it to stop the
    // writes after the k-th one, or to stand for a read-only folder.
    enum class WriteStep { Image, Rename };
    std::function<bool(WriteStep)> writeGate;
    SaveProblem gateRefusal = SaveProblem::DiskFull;

    // True for the names of the temporary files that a save makes beside the data file.
    static bool isLeftoverName(const QString &name);

private:
    bool passes(WriteStep step) const { return !writeGate || writeGate(step); }
    bool writeBytes(int n, const QByteArray &bytes);
    // Puts this image in place of the file: written beside it, flushed to disk, renamed over it.
    SaveProblem replaceWith(const QByteArray &image);
    // Whether a file could be made in the data folder now (nothing is left behind).
    SaveProblem probeFolder();
    void removeLeftovers();
    // Notes the file on disk as this copy last read or wrote it.
    void noteDisk();
    // True when the file on disk is still the one noted (or gone): only then is it replaced.
    bool diskUnchanged() const;
    void setStatus(const SaveStatus &status);

    QString m_path;
    QByteArray m_image; // the file as the program holds it
    QByteArray m_saved; // the file as it stands on disk (as last read or written)
    bool m_onDisk = false;
    bool m_unreadable = false; // the file is there but could not be read: it is never replaced
    bool m_oversized = false;  // the file was larger than the format allows
    // Whether the file was on disk when this copy last read or wrote it, and its size then (its
    // bytes are m_saved; an oversized file's first MaxBytes only).
    bool m_diskThere = false;
    qint64 m_diskSize = 0;
    int m_depth = 0;
    SaveStatus m_status;
};

// True when the path names an existing file (not a folder).
bool fichierExiste(const QString &path);

} // namespace quinx
