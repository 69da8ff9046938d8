#include "TableCache.h"

#include "advisor/Solver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

namespace quinx::advisor::cache {

namespace {

constexpr char kMagic[8] = {'Q', 'X', 'S', 'O', 'L', 'V', 'E', 'R'};

struct Header {
    char magic[8];
    quint32 version;
    quint32 valueSize; // bytes of one value: 8
    quint64 count;
    quint64 checksum;
};
static_assert(sizeof(Header) == 32);

quint64 checksumOf(const std::vector<double> &values)
{
    quint64 h = 0xCBF29CE484222325ull;
    for (double v : values) {
        quint64 w;
        std::memcpy(&w, &v, sizeof w);
        h = (h ^ w) * 0x100000001B3ull;
        h ^= h >> 29;
    }
    return h;
}

} // namespace

QString defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/solver.bin");
}

bool load(Solver &solver, const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    Header h{};
    if (f.read(reinterpret_cast<char *>(&h), sizeof h) != qint64(sizeof h))
        return false;
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.version != kVersion || h.valueSize != sizeof(double)
        || h.count != solver.stateCount())
        return false;
    std::vector<double> values(h.count);
    const qint64 bytes = qint64(h.count * sizeof(double));
    if (f.read(reinterpret_cast<char *>(values.data()), bytes) != bytes || !f.atEnd())
        return false;
    if (checksumOf(values) != h.checksum)
        return false;
    return solver.setTable(std::move(values));
}

bool save(const Solver &solver, const QString &path)
{
    if (!solver.complete())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kVersion;
    h.valueSize = sizeof(double);
    h.count = solver.table().size();
    h.checksum = checksumOf(solver.table());
    const qint64 bytes = qint64(h.count * sizeof(double));
    if (f.write(reinterpret_cast<const char *>(&h), sizeof h) != qint64(sizeof h)
        || f.write(reinterpret_cast<const char *>(solver.table().data()), bytes) != bytes)
        return false;
    return f.commit();
}

} // namespace quinx::advisor::cache
