#include "DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <utility>

namespace quinx {

namespace {

// A new file: nine zero records, sound and suggestions on. The reset keeps the first five.
QByteArray initialImage(int records)
{
    QByteArray b(records * DataRecord::Size, '\0');
    b[3 * DataRecord::Size + 32] = 1; // soundOn, record 4
    b[4 * DataRecord::Size + 32] = 1; // suggestionsOn, record 5
    return b;
}

// A player's part of a record, from typed statistics (the bytes outside it stay as they are).
void putStats(DataRecord &r, const PlayerStats &p)
{
    r.playerName = p.playerName;
    r.totalPoints = p.totalPoints;
    r.gamesPlayed = p.gamesPlayed;
    r.bestScore = p.bestScore;
    r.worstScore = p.worstScore;
    r.quinxCount = p.quinxCount;
}

PlayerStats statsOf(const DataRecord &r)
{
    return {r.playerName, r.totalPoints, r.gamesPlayed, r.bestScore, r.worstScore, r.quinxCount};
}

} // namespace

bool fichierExiste(const QString &path)
{
    const QFileInfo fi(path);
    return fi.exists() && fi.isFile();
}

bool DataFile::isLeftoverName(const QString &name)
{
    // QSaveFile's temporary files: the file's name, a dot and six letters or digits. Read by hand:
    // the start needs no regular expression engine for it.
    const QString stem = fileName() + QLatin1Char('.');
    if (name.size() != stem.size() + 6 || !name.startsWith(stem))
        return false;
    for (QChar c : QStringView(name).mid(stem.size()))
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    return true;
}

void DataFile::setStatus(const SaveStatus &status)
{
    if (status == m_status)
        return;
    m_status = status;
    if (onSaveStatus)
        onSaveStatus();
}

void DataFile::open(const QString &path)
{
    m_depth = 0;
    if (m_status.pending && path == m_path)
        return; // the image is newer than the file
    m_path = path;
    m_image.clear();
    m_onDisk = false;
    m_unreadable = false;
    m_oversized = false;
    if (fichierExiste(path)) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) {
            // Never more than the format holds: a huge file is damaged, and only its beginning is read.
            m_oversized = f.size() > MaxBytes;
            m_image = f.read(MaxBytes);
            m_onDisk = f.error() == QFileDevice::NoError;
        }
        m_unreadable = !m_onDisk;
        if (m_unreadable)
            m_image.clear();
    }
    m_saved = m_image;
    noteDisk();
    SaveStatus s = m_status;
    s.pending = false;
    s.problem = m_unreadable ? SaveProblem::Other : SaveProblem::None;
    setStatus(s);
}

void DataFile::noteDisk()
{
    const QFileInfo fi(m_path);
    m_diskThere = fi.exists();
    m_diskSize = m_diskThere ? fi.size() : 0;
}

bool DataFile::diskUnchanged() const
{
    const QFileInfo fi(m_path);
    if (!fi.exists())
        return true; // gone: made again, as at the start
    if (!m_diskThere)
        return false; // a file appeared that this copy never wrote
    if (fi.size() != m_diskSize)
        return false;
    // The same size and time do not prove the same file: another copy's commit within the file
    // system's clock tick keeps both (every image of the file has the same size). The bytes say,
    // and a file merely touched or written again with the same bytes is still this copy's.
    QFile f(m_path);
    return f.open(QIODevice::ReadOnly) && f.read(MaxBytes) == m_saved;
}

void DataFile::close()
{
    m_depth = 0;
    if (m_status.pending)
        return; // never dropped: it lands as soon as the disk lets it
    m_image.clear();
    m_saved.clear();
    m_onDisk = false;
    m_oversized = false;
}

void DataFile::remove(const QString &path)
{
    close();
    QFile::remove(path);
}

DataRecord DataFile::readRecord(int n)
{
    if (n < 1)
        return DataRecord::fromBytes(QByteArray());
    return DataRecord::fromBytes(m_image.mid(qint64(n - 1) * DataRecord::Size, DataRecord::Size));
}

bool DataFile::writeBytes(int n, const QByteArray &bytes)
{
    if (n < 1 || n > MaxRecord || bytes.size() != DataRecord::Size || m_path.isEmpty())
        return false;
    const qint64 at = qint64(n - 1) * DataRecord::Size;
    const QByteArray before = m_image;
    if (m_image.size() < at)
        m_image.append(QByteArray(at - m_image.size(), '\0')); // records skipped over read as zero
    m_image.replace(at, qMin<qint64>(DataRecord::Size, m_image.size() - at), bytes);
    if (m_image != before) {
        SaveStatus s = m_status;
        s.pending = true;
        setStatus(s);
    }
    if (m_depth > 0)
        return false; // it reaches the disk with the whole change
    return saveNow();
}

bool DataFile::writeRecord(int n, const DataRecord &r) { return writeBytes(n, r.toBytes()); }

bool DataFile::writeZeroRecord(int n) { return writeBytes(n, QByteArray(DataRecord::Size, '\0')); }

void DataFile::begin() { ++m_depth; }

bool DataFile::commit()
{
    if (m_depth == 0)
        return false;
    if (--m_depth > 0)
        return true;
    return saveNow();
}

bool DataFile::saveNow()
{
    if (!m_status.pending)
        return true;
    if (m_depth > 0 || m_path.isEmpty())
        return false;
    SaveStatus s = m_status;
    s.problem = m_unreadable ? SaveProblem::Other : replaceWith(m_image);
    if (s.problem == SaveProblem::None) {
        s.pending = false;
        s.readOnlyAtStart = false;
        m_saved = m_image;
        m_onDisk = true;
        m_oversized = false;
        noteDisk();
    }
    setStatus(s);
    return !s.pending;
}

namespace {

// What an errno of a failed step says about the disk.
SaveProblem problemOf(int error, const QString &folder)
{
    switch (error) {
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return SaveProblem::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM: return SaveProblem::ReadOnly;
    default: break;
    }
    const QFileInfo dir(folder);
    if (dir.isDir() && !dir.isWritable())
        return SaveProblem::ReadOnly;
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.bytesAvailable() < 4096)
        return SaveProblem::DiskFull;
    return SaveProblem::Other;
}

} // namespace

SaveProblem DataFile::replaceWith(const QByteArray &image)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!passes(WriteStep::Image))
        return gateRefusal;
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder); // the folder went away: made again, as at the start
    // Another copy of the game (or another program) wrote the file since this copy read it: its
    // change is not overwritten with this copy's image, which stays pending.
    if (!diskUnchanged())
        return SaveProblem::ChangedOnDisk;
    // The new file is written beside the old one, flushed to disk and renamed over it, so the
    // file on disk is at every moment either the old one or the new one. Unbuffered, so that a
    // short write shows in the count here (a buffered one could be renamed over the old file cut
    // short). The cause of a failure is taken at once, before another call can change it.
    QSaveFile next(m_path);
    errno = 0;
    if (!next.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return problemOf(errno, folder);
    errno = 0;
    if (next.write(image) != image.size()) {
        const int error = errno;
        next.cancelWriting();
        return problemOf(error, folder);
    }
    if (!passes(WriteStep::Rename)) {
        next.cancelWriting();
        return gateRefusal;
    }
    errno = 0;
    if (!next.commit())
        return problemOf(errno, folder);
    return SaveProblem::None;
}

SaveProblem DataFile::probeFolder()
{
    if (!passes(WriteStep::Image))
        return gateRefusal;
    const QString folder = QFileInfo(m_path).absolutePath();
    QSaveFile probe(m_path);
    errno = 0;
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return problemOf(errno, folder);
    probe.cancelWriting(); // the temporary file goes with it
    return SaveProblem::None;
}

void DataFile::removeLeftovers()
{
    const QFileInfo file(m_path);
    QDir dir = file.absoluteDir();
    // No name filter: a wildcard would start the regular expression engine for this alone.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names)
        if (isLeftoverName(name))
            dir.remove(name);
}

PendingChanges DataFile::pendingChanges() const
{
    PendingChanges c;
    if (!m_status.pending)
        return c;
    const auto rec = [](const QByteArray &image, int n) {
        return DataRecord::fromBytes(image.mid(qint64(n - 1) * DataRecord::Size, DataRecord::Size));
    };
    const int countNow = clampCount(rec(m_image, 1).settingWord, MaxPlayers);
    const int countSaved = clampCount(rec(m_saved, 1).settingWord, MaxPlayers);
    QStringList savedNames;
    qint64 savedGames = 0;
    for (int n = 1; n <= countSaved; ++n) {
        const DataRecord r = rec(m_saved, n);
        savedNames << r.playerName.toUpper();
        savedGames += r.gamesPlayed;
    }
    qint64 games = 0;
    for (int n = 1; n <= countNow; ++n) {
        const DataRecord r = rec(m_image, n);
        games += r.gamesPlayed;
        if (!r.playerName.isEmpty() && !savedNames.contains(r.playerName.toUpper()))
            c.newPlayers << r.playerName;
    }
    c.removal = countNow - c.newPlayers.size() < countSaved || m_image.size() < m_saved.size();
    if (!c.removal)
        c.games = int(qMax<qint64>(0, games - savedGames));
    c.settings = rec(m_image, 4).settingWord != rec(m_saved, 4).settingWord
                 || rec(m_image, 5).settingWord != rec(m_saved, 5).settingWord;
    c.other = c.games == 0 && c.newPlayers.isEmpty() && !c.removal && !c.settings;
    return c;
}

bool DataFile::openOrCreate(const QString &path)
{
    if (m_status.pending && path == m_path) {
        // The image is newer than the file: nothing is read, the save is tried again.
        m_depth = 0;
        const bool wasOnDisk = m_onDisk;
        saveNow();
        return !wasOnDisk && m_onDisk;
    }
    // The steps below pass through several states: the listener hears of the last one only.
    const SaveStatus before = m_status;
    std::function<void()> listener = std::exchange(onSaveStatus, nullptr);
    m_path = path;
    removeLeftovers();
    bool created = false;
    if (fichierExiste(path)) {
        open(path);
        if (!m_unreadable) {
            // A folder that cannot be written is told at the start, before anything is lost.
            // (Room on the disk is not judged from an empty file: the next save tells.)
            const bool readOnly = probeFolder() == SaveProblem::ReadOnly;
            m_status.problem = readOnly ? SaveProblem::ReadOnly : SaveProblem::None;
            m_status.readOnlyAtStart = readOnly;
        }
    } else {
        open(path);
        m_image = initialImage(9);
        m_status.pending = true;
        created = saveNow();
        m_status.readOnlyAtStart = m_status.problem == SaveProblem::ReadOnly;
    }
    onSaveStatus = std::move(listener);
    if (m_status != before && onSaveStatus)
        onSaveStatus();
    return created;
}

void DataFile::rewriteForReset()
{
    // The whole file at once: a crash leaves all the old data or the new empty file.
    m_depth = 0;
    m_image = initialImage(5);
    SaveStatus s = m_status;
    s.pending = m_image != m_saved || !m_onDisk;
    setStatus(s);
    saveNow();
}

int DataFile::removePlayer(int slot)
{
    if (slot < 1 || slot > MaxPlayers)
        return playerCountInFile();
    begin();
    // 1. One player fewer.
    const int count = qMax(0, playerCountInFile() - 1);
    update(1, [count](DataRecord &r) { r.settingWord = qint16(count); });

    // 2. The later players move down one record: player parts only, byte for byte. A damaged count
    //    never takes the loop outside the roster nor leaves the removed player behind.
    const int last = clampCount(qMax(count, slot - 1), MaxPlayers - 1);
    for (int j = slot; j <= last; ++j) {
        const DataRecord from = readRecord(j + 1);
        update(j, [&from](DataRecord &r) {
            r.raw.replace(0, 21, from.raw.left(21));
            putStats(r, statsOf(from));
        });
    }

    // 3. The record after the last player is emptied.
    update(last + 1, [](DataRecord &r) {
        r.raw.replace(0, 9, QByteArray(9, ' '));
        putStats(r, {});
    });
    commit();
    return count;
}

namespace {

// Record of a table's row count and of its first row less one.
int countRecord(ScoreTable t) { return t == ScoreTable::Best ? 2 : 3; }
int rowBase(ScoreTable t) { return t == ScoreTable::Best ? 0 : DataFile::TableRows; }
bool validSlot(int slot) { return slot >= 1 && slot <= DataFile::MaxPlayers; }

} // namespace

PlayerStats DataFile::player(int slot)
{
    if (!validSlot(slot))
        return {};
    return statsOf(readRecord(slot));
}

QList<PlayerStats> DataFile::roster()
{
    QList<PlayerStats> players;
    const int count = rosterSize();
    for (int n = 1; n <= count; ++n)
        players.append(player(n));
    return players;
}

void DataFile::setPlayer(int slot, const PlayerStats &p)
{
    if (!validSlot(slot))
        return;
    update(slot, [&p](DataRecord &r) { putStats(r, p); });
}

void DataFile::setQuinxCount(int slot, int count)
{
    if (validSlot(slot))
        update(slot, [count](DataRecord &r) { r.quinxCount = qint16(count); });
}

void DataFile::addPlayer(int slot, const QString &name)
{
    if (!validSlot(slot))
        return;
    begin();
    update(1, [slot](DataRecord &r) { r.settingWord = qint16(slot); });
    update(slot, [&name](DataRecord &r) { r.playerName = name; });
    commit();
}

int DataFile::tableRowCount(ScoreTable t) { return clampCount(readRecord(countRecord(t)).settingWord, TableRows); }

QList<TableRow> DataFile::table(ScoreTable t)
{
    QList<TableRow> rows;
    const int count = tableRowCount(t);
    for (int i = 1; i <= count; ++i) {
        const DataRecord r = readRecord(rowBase(t) + i);
        rows.append({r.tableName, r.tableScore});
    }
    return rows;
}

void DataFile::setTable(ScoreTable t, const QList<TableRow> &rows)
{
    const int count = int(qMin<qsizetype>(rows.size(), TableRows));
    begin();
    if (readRecord(countRecord(t)).settingWord != count)
        update(countRecord(t), [count](DataRecord &r) { r.settingWord = qint16(count); });
    for (int i = 1; i <= count; ++i) {
        const TableRow &row = rows[i - 1];
        update(rowBase(t) + i, [&row](DataRecord &r) {
            r.tableName = row.name;
            r.tableScore = qint16(row.score);
        });
    }
    commit();
}

void DataFile::setSoundOn(bool on)
{
    update(4, [on](DataRecord &r) { r.settingWord = on ? 1 : 0; });
}

void DataFile::setSuggestionsOn(bool on)
{
    update(5, [on](DataRecord &r) { r.settingWord = on ? 1 : 0; });
}

bool DataFile::recordGameEnd(const GameEndChange &change)
{
    begin();
    if (change.best)
        setTable(ScoreTable::Best, *change.best);
    if (change.worst)
        setTable(ScoreTable::Worst, *change.worst);
    setPlayer(change.slot, change.stats);
    return commit();
}

qint64 DataFile::getTotalJeux(int playerCount)
{
    qint64 sum = 0;
    for (int n = 1; n <= clampCount(playerCount, MaxPlayers); ++n)
        sum += readRecord(n).gamesPlayed;
    return sum;
}

qint64 DataFile::getTotalPoints(int playerCount)
{
    qint64 sum = 0;
    for (int n = 1; n <= clampCount(playerCount, MaxPlayers); ++n)
        sum += readRecord(n).totalPoints;
    return sum;
}

int DataFile::getMeilleurScore(int playerCount)
{
    int best = 1;
    for (int n = 1; n <= clampCount(playerCount, MaxPlayers); ++n)
        best = qMax(best, int(readRecord(n).bestScore));
    return best;
}

int DataFile::getPireScore(int playerCount)
{
    int worst = 384;
    for (int n = 1; n <= clampCount(playerCount, MaxPlayers); ++n)
        worst = qMin(worst, int(readRecord(n).worstScore));
    return worst;
}

} // namespace quinx
