#pragma once
// Owner of the open data file quinx.qxz: whole 34-byte records, read and written at once, no cache.
//
// Safety of the players' history:
// - the file is opened unbuffered; a record write lands whole at its own offset or not at all
//   (a short write is undone), and a failed write is never replayed by a later one (the file is
//   reopened after any failure);
// - a change that spans several records (a game end, a new player, a removal, the creation and
//   the reset of the file) is all or nothing: between begin() and commit() reads and writes go to
//   an image of the file in memory, and commit() writes the new image beside the file, flushes it
//   to disk and renames it over the old one. A crash at any moment leaves the old file or the new
//   one, never a mix;
// - in read-only mode (another cause than a running instance kept the single-instance lock from
//   being taken) nothing is ever written.
// Failures stay silent: the caller goes on as if the write had been done.
#include "DataRecord.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>

namespace quinx {

class DataFile {
public:
    static constexpr int MaxRecord = 20;
    static constexpr int MaxPlayers = 8;
    static constexpr int TableRows = 10;
    static QString fileName() { return QStringLiteral("quinx.qxz"); }

    // Opens an existing file for reading and writing (for reading only when it cannot be written).
    // A missing file is not created here: openOrCreate makes it whole or not at all. Failures are silent.
    void open(const QString &path);
    void close();
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_path; }
    // Deletes the file (closed first).
    void remove(const QString &path);

    // Read-only mode: the file is only read, never created, changed or deleted.
    void setReadOnly(bool on) { m_readOnly = on; }
    bool isReadOnly() const { return m_readOnly; }

    // Bytes beyond the end, or any read failure, read as zero.
    DataRecord readRecord(int n);
    // Writes the whole record in one unbuffered write; writing past the end extends the file.
    // False when the record did not reach the file (it is then not there at all).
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

    // All-or-nothing changes. Calls nest: the outermost commit() puts the whole change in place.
    // commit() is false when the file was left as it was.
    void begin();
    bool commit();
    bool inTransaction() const { return m_depth > 0; }

    // The setting words of records 1 to 5.
    int playerCountInFile() { return readRecord(1).settingWord; }

    // Creates the file with its nine first records when it does not exist, then opens it.
    // Returns true when the file was created.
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
    // step fail as a full disk would. Tests use it to stop the writes after the k-th one.
    enum class WriteStep { Record, Image, Rename };
    std::function<bool(WriteStep)> writeGate;

private:
    bool writable() const { return !m_readOnly && m_file.isOpen() && m_file.isWritable(); }
    bool passes(WriteStep step) const { return !writeGate || writeGate(step); }
    bool writeBytes(int n, const QByteArray &bytes);
    // Puts a whole new file in place of the old one at m_path: written beside it, flushed to disk,
    // renamed over it; the data file is then reopened.
    bool replaceWith(const QByteArray &image);
    // Closes and opens the file again: nothing of a failed write can stay behind.
    void reopen();
    void openFile();

    QFile m_file;
    QString m_path;
    bool m_readOnly = false;
    int m_depth = 0;
    bool m_imageLoaded = false; // the image below stands for the file during a change
    QByteArray m_image;
    QByteArray m_imageBefore;
};

// True when the path names an existing file (not a folder).
bool fichierExiste(const QString &path);

} // namespace quinx
