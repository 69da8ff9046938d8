#pragma once
// Owner of the open data file quinx.qxz: whole 34-byte records, read and written at once, no cache.
#include "DataRecord.h"

#include <QFile>
#include <QString>

namespace quinx {

class DataFile {
public:
    static constexpr int MaxRecord = 20;
    static constexpr int MaxPlayers = 8;
    static constexpr int TableRows = 10;
    static QString fileName() { return QStringLiteral("quinx.qxz"); }

    // Opens for reading and writing, creating an empty file when there is none. Failures are silent.
    void open(const QString &path);
    void close();
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_path; }
    // Deletes the file (closed first).
    void remove(const QString &path);

    // Bytes beyond the end, or any read failure, read as zero.
    DataRecord readRecord(int n);
    // Writes the whole record in one write and flushes it; writing past the end extends the file.
    void writeRecord(int n, const DataRecord &r);
    // Writes 34 zero bytes (creation and reset of the file).
    void writeZeroRecord(int n);

    // Read-change-write of one record.
    template <typename F> void update(int n, F change)
    {
        DataRecord r = readRecord(n);
        change(r);
        writeRecord(n, r);
    }

    // The setting words of records 1 to 5.
    int playerCountInFile() { return readRecord(1).settingWord; }

    // Creates the file with its nine first records when it does not exist, then opens it.
    // Returns true when the file was created.
    bool openOrCreate(const QString &path);
    // The reset of all data: delete, recreate five zero records, switches on.
    void rewriteForReset();

    // Roster queries over records 1..playerCount (clamped to 0..8).
    qint32 getTotalJeux(int playerCount);
    qint32 getTotalPoints(int playerCount);
    int getMeilleurScore(int playerCount);
    int getPireScore(int playerCount);

    // Clamps a count read from the file to the range a table or the roster can hold.
    static int clampCount(int value, int max) { return value < 0 ? 0 : (value > max ? max : value); }

private:
    void writeBytes(int n, const QByteArray &bytes);
    QFile m_file;
    QString m_path;
};

// True when the path names an existing file (not a folder).
bool fichierExiste(const QString &path);

} // namespace quinx
