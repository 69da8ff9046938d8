#include "TableCache.h"

#include "advisor/Solver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <bit>
#include <cstring>
#include <filesystem>
#include <memory>

namespace quinx::advisor::cache {

namespace {

constexpr char kMagic[8] = {'Q', 'X', 'S', 'O', 'L', 'V', 'E', 'R'};

struct Header {
    char magic[8];
    quint32 version;
    quint32 valueSize; // bytes of one value: 8
    quint64 rules;     // fingerprint of the scoring rules
    quint64 count;
    quint64 checksum;
};
static_assert(sizeof(Header) == 40); // keeps the values that follow aligned in a mapped file

// The rounds of xxHash64 over the values as 64-bit words, in four independent lanes: one pass at
// the speed of memory, where a single chain of multiplications waits on each one.
constexpr quint64 kP1 = 0x9E3779B185EBCA87ull, kP2 = 0xC2B2AE3D27D4EB4Full, kP3 = 0x165667B19E3779F9ull,
                  kP4 = 0x85EBCA77C2B2AE63ull;

quint64 mixIn(quint64 acc, quint64 word) { return std::rotl(acc + word * kP2, 31) * kP1; }

quint64 wordAt(const double *v)
{
    quint64 w;
    std::memcpy(&w, v, sizeof w);
    return w;
}

quint64 checksumOf(std::span<const double> values)
{
    const double *v = values.data();
    const size_t n = values.size();
    quint64 lane[4] = {kP1 + kP2, kP2, 0, 0 - kP1};
    size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (int k = 0; k < 4; ++k)
            lane[k] = mixIn(lane[k], wordAt(v + i + k));
    quint64 h = std::rotl(lane[0], 1) + std::rotl(lane[1], 7) + std::rotl(lane[2], 12) + std::rotl(lane[3], 18);
    for (quint64 l : lane)
        h = (h ^ mixIn(0, l)) * kP1 + kP4;
    h += quint64(n) * sizeof(double);
    for (; i < n; ++i)
        h = std::rotl(h ^ mixIn(0, wordAt(v + i)), 27) * kP1 + kP4;
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    return h ^ (h >> 32);
}

std::filesystem::path fsPath(const QString &path) { return std::filesystem::path(path.toStdU16String()); }

qint64 fileSize(size_t stateCount) { return qint64(sizeof(Header) + stateCount * sizeof(double)); }

// Whether a header names a table of this format, these rules and this many values.
bool headerFits(const Header &h, quint64 rules, size_t stateCount)
{
    return std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.version == kVersion && h.valueSize == sizeof(double)
           && h.rules == rules && h.count == stateCount;
}

} // namespace

QString defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/solver.bin");
}

bool load(Solver &solver, const QString &path, std::uint64_t rules)
{
    // The mapping lives as long as the file object, which the solver keeps while it reads the table.
    auto file = std::make_shared<QFile>(path);
    const qint64 size = fileSize(solver.stateCount());
    if (!file->open(QIODevice::ReadOnly) || file->size() != size)
        return false;
    const uchar *bytes = file->map(0, size);
    if (!bytes)
        return false;
    Header h{};
    std::memcpy(&h, bytes, sizeof h);
    if (!headerFits(h, rules, solver.stateCount()))
        return false;
    const std::span<const double> values(reinterpret_cast<const double *>(bytes + sizeof h), h.count);
    if (checksumOf(values) != h.checksum)
        return false;
    return solver.setTable(values, std::move(file));
}

bool matches(const QString &path, std::uint64_t rules)
{
    const size_t states = Solver().stateCount(); // the layout only: no table
    QFile file(path);
    Header h{};
    return file.open(QIODevice::ReadOnly) && file.size() == fileSize(states)
           && file.read(reinterpret_cast<char *>(&h), sizeof h) == qint64(sizeof h) && headerFits(h, rules, states);
}

bool save(const Solver &solver, const QString &path, std::uint64_t rules)
{
    if (!solver.complete())
        return false;
    const QFileInfo target(path);
    QDir().mkpath(target.absolutePath());
    // A new file beside the old one, renamed over it once whole. Never written in place: the old
    // file may be mapped by this or another run, and it may be one we cannot open at all.
    QTemporaryFile next(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!next.open())
        return false;
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kVersion;
    h.valueSize = sizeof(double);
    h.rules = rules;
    h.count = solver.table().size();
    h.checksum = checksumOf(solver.table());
    const qint64 bytes = qint64(h.count * sizeof(double));
    if (next.write(reinterpret_cast<const char *>(&h), sizeof h) != qint64(sizeof h)
        || next.write(reinterpret_cast<const char *>(solver.table().data()), bytes) != bytes || !next.flush())
        return false;
    next.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    next.close();
    std::error_code error;
    std::filesystem::rename(fsPath(next.fileName()), fsPath(path), error);
    // A folder in the file's place cannot be renamed over; an empty one is taken away.
    if (error && target.isDir() && QDir().rmdir(path))
        std::filesystem::rename(fsPath(next.fileName()), fsPath(path), error);
    if (error)
        return false; // the temporary file goes with `next`
    next.setAutoRemove(false);
    return true;
}

} // namespace quinx::advisor::cache
