#include "DataFile.h"

#include <QFileInfo>

namespace quinx {

bool fichierExiste(const QString &path)
{
    const QFileInfo fi(path);
    return fi.exists() && fi.isFile();
}

void DataFile::open(const QString &path)
{
    close();
    m_path = path;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadWrite))
        m_file.open(QIODevice::ReadOnly); // a read-only file can still be shown
}

void DataFile::close()
{
    if (m_file.isOpen())
        m_file.close();
}

void DataFile::remove(const QString &path)
{
    close();
    QFile::remove(path);
}

DataRecord DataFile::readRecord(int n)
{
    QByteArray bytes;
    if (n >= 1 && m_file.isOpen() && m_file.seek(qint64(n - 1) * DataRecord::Size))
        bytes = m_file.read(DataRecord::Size);
    return DataRecord::fromBytes(bytes);
}

void DataFile::writeBytes(int n, const QByteArray &bytes)
{
    if (n < 1 || !m_file.isOpen() || !m_file.isWritable())
        return;
    const qint64 at = qint64(n - 1) * DataRecord::Size;
    if (m_file.size() < at && !m_file.resize(at)) // records skipped over read as zero
        return;
    if (!m_file.seek(at))
        return;
    m_file.write(bytes);
    m_file.flush();
}

void DataFile::writeRecord(int n, const DataRecord &r) { writeBytes(n, r.toBytes()); }

void DataFile::writeZeroRecord(int n) { writeBytes(n, QByteArray(DataRecord::Size, '\0')); }

bool DataFile::openOrCreate(const QString &path)
{
    close();
    if (fichierExiste(path)) {
        open(path);
        return false;
    }
    open(path);
    for (int n = 1; n <= 9; ++n)
        writeZeroRecord(n);
    update(4, [](DataRecord &r) { r.settingWord = 1; });
    update(5, [](DataRecord &r) { r.settingWord = 1; });
    return true;
}

void DataFile::rewriteForReset()
{
    const QString path = m_path;
    remove(path);
    open(path);
    for (int n = 1; n <= 5; ++n)
        writeZeroRecord(n);
    update(4, [](DataRecord &r) { r.settingWord = 1; });
    update(5, [](DataRecord &r) { r.settingWord = 1; });
}

qint32 DataFile::getTotalJeux(int playerCount)
{
    qint32 sum = 0;
    for (int n = 1; n <= clampCount(playerCount, MaxPlayers); ++n)
        sum += readRecord(n).gamesPlayed;
    return sum;
}

qint32 DataFile::getTotalPoints(int playerCount)
{
    qint32 sum = 0;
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
