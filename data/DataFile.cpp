#include "DataFile.h"

#include <QFileInfo>
#include <QSaveFile>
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

} // namespace

bool fichierExiste(const QString &path)
{
    const QFileInfo fi(path);
    return fi.exists() && fi.isFile();
}

void DataFile::openFile()
{
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(m_path);
    // Unbuffered: a write that fails leaves nothing behind to be written later at another place.
    // An existing file only: the file is made whole by the creation, never grown from nothing.
    const QIODevice::OpenMode existing = QIODevice::ExistingOnly | QIODevice::Unbuffered;
    if (m_readOnly || !m_file.open(QIODevice::ReadWrite | existing))
        m_file.open(QIODevice::ReadOnly | existing); // a read-only file can still be shown
}

void DataFile::open(const QString &path)
{
    close();
    m_path = path;
    openFile();
}

void DataFile::close()
{
    m_depth = 0;
    m_imageLoaded = false;
    if (m_file.isOpen())
        m_file.close();
}

void DataFile::reopen()
{
    if (!m_path.isEmpty())
        openFile();
}

void DataFile::remove(const QString &path)
{
    close();
    if (!m_readOnly)
        QFile::remove(path);
}

DataRecord DataFile::readRecord(int n)
{
    QByteArray bytes;
    const qint64 at = qint64(n - 1) * DataRecord::Size;
    if (n < 1)
        return DataRecord::fromBytes(bytes);
    if (m_imageLoaded)
        bytes = m_image.mid(at, DataRecord::Size);
    else if (m_file.isOpen() && m_file.seek(at))
        bytes = m_file.read(DataRecord::Size);
    return DataRecord::fromBytes(bytes);
}

bool DataFile::writeBytes(int n, const QByteArray &bytes)
{
    if (n < 1 || bytes.size() != DataRecord::Size)
        return false;
    const qint64 at = qint64(n - 1) * DataRecord::Size;
    if (m_depth > 0) {
        // Inside a change: only the image changes; without an image nothing may be written.
        if (!m_imageLoaded)
            return false;
        if (m_image.size() < at)
            m_image.append(QByteArray(at - m_image.size(), '\0')); // records skipped over read as zero
        m_image.replace(at, qMin<qint64>(DataRecord::Size, m_image.size() - at), bytes);
        return true;
    }
    if (!writable() || !passes(WriteStep::Record))
        return false;
    const qint64 sizeBefore = m_file.size();
    bool ok = (sizeBefore >= at || m_file.resize(at)) && m_file.seek(at) && m_file.write(bytes) == bytes.size();
    if (!ok) {
        // Nothing of it stays: what a short write added to the end is cut off again.
        if (m_file.size() > sizeBefore)
            m_file.resize(sizeBefore);
        reopen();
    }
    return ok;
}

bool DataFile::writeRecord(int n, const DataRecord &r) { return writeBytes(n, r.toBytes()); }

bool DataFile::writeZeroRecord(int n) { return writeBytes(n, QByteArray(DataRecord::Size, '\0')); }

void DataFile::begin()
{
    if (m_depth++ > 0)
        return;
    m_imageLoaded = false;
    if (!writable() || !m_file.seek(0))
        return;
    const qint64 size = m_file.size();
    m_image = m_file.readAll();
    if (m_image.size() != size) {
        reopen();
        return;
    }
    m_imageBefore = m_image;
    m_imageLoaded = true;
}

bool DataFile::commit()
{
    if (m_depth == 0)
        return false;
    if (--m_depth > 0)
        return true;
    if (!m_imageLoaded)
        return false;
    m_imageLoaded = false;
    const QByteArray image = std::exchange(m_image, QByteArray());
    if (image == m_imageBefore)
        return true;
    return replaceWith(image);
}

bool DataFile::replaceWith(const QByteArray &image)
{
    if (m_readOnly || m_path.isEmpty())
        return false;
    bool ok = false;
    {
        // The new file is written beside the old one, flushed to disk and renamed over it, so the
        // file on disk is at every moment either the old one or the new one. Unbuffered, so that a
        // short write shows in the count here (a buffered one could be renamed over the old file cut short).
        QSaveFile next(m_path);
        if (passes(WriteStep::Image) && next.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
            && next.write(image) == image.size() && passes(WriteStep::Rename))
            ok = next.commit();
        else
            next.cancelWriting();
    }
    // The handle held until now names the replaced file: take the one now in place.
    reopen();
    return ok;
}

bool DataFile::openOrCreate(const QString &path)
{
    close();
    m_path = path;
    bool created = false;
    if (!fichierExiste(path))
        created = replaceWith(initialImage(9));
    open(path);
    return created;
}

void DataFile::rewriteForReset()
{
    // The whole file at once: a crash leaves all the old data or the new empty file.
    const QString path = m_path;
    close();
    m_path = path;
    replaceWith(initialImage(5));
    open(path);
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
            r.playerName = from.playerName;
            r.totalPoints = from.totalPoints;
            r.gamesPlayed = from.gamesPlayed;
            r.bestScore = from.bestScore;
            r.worstScore = from.worstScore;
            r.quinxCount = from.quinxCount;
        });
    }

    // 3. The record after the last player is emptied.
    update(last + 1, [](DataRecord &r) {
        r.raw.replace(0, 9, QByteArray(9, ' '));
        r.playerName.clear();
        r.totalPoints = 0;
        r.gamesPlayed = 0;
        r.bestScore = 0;
        r.worstScore = 0;
        r.quinxCount = 0;
    });
    commit();
    return count;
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
