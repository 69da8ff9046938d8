#include "DataRecord.h"

namespace quinx {

namespace {

qint16 get16(const QByteArray &b, int at)
{
    return static_cast<qint16>(quint16(quint8(b[at])) | quint16(quint8(b[at + 1])) << 8);
}

qint32 get32(const QByteArray &b, int at)
{
    return static_cast<qint32>(quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8
                               | quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24);
}

void put16(QByteArray &b, int at, qint16 v)
{
    b[at] = char(quint16(v) & 0xFF);
    b[at + 1] = char(quint16(v) >> 8);
}

void put32(QByteArray &b, int at, qint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((quint32(v) >> (8 * i)) & 0xFF);
}

// Windows-1252 by its own table: bytes 0x80 to 0x9F are the only ones that differ from Latin-1
// (the five unassigned ones stand for themselves). A table of our own keeps the codec library of
// the system, and its data, off the path to the first window.
constexpr char16_t kHighBytes[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar fromCp1252(uchar b) { return b >= 0x80 && b < 0xA0 ? QChar(kHighBytes[b - 0x80]) : QChar(b); }

// The byte of a character, or -1 when Windows-1252 cannot hold it.
int toCp1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHighBytes[i] == u)
            return 0x80 + i;
    return -1;
}

} // namespace

QString DataRecord::decodeName(const char *nineBytes)
{
    int len = 0;
    while (len < 9 && nineBytes[len] != 0)
        ++len;
    QString s;
    for (int i = 0; i < len; ++i)
        s.append(fromCp1252(uchar(nineBytes[i])));
    // Trim spaces only, as the name field is padded with spaces.
    int a = 0, e = s.size();
    while (a < e && s.at(a) == ' ')
        ++a;
    while (e > a && s.at(e - 1) == ' ')
        --e;
    return s.mid(a, e - a);
}

QByteArray DataRecord::encodeName(const QString &name)
{
    QByteArray out;
    for (QChar c : name.left(9)) {
        const int b = toCp1252(c);
        out.append(b < 0 ? '?' : char(b));
    }
    out = out.left(9);
    while (out.size() < 9)
        out.append(' ');
    return out;
}

bool DataRecord::isStorable(const QString &name)
{
    // A control character would cut the name (NUL), break it over lines or hide in it unseen
    // (the C1 controls U+0080 to U+009F, five of which Windows-1252 keeps as themselves).
    for (const QChar c : name)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F) || toCp1252(c) < 0)
            return false;
    return true;
}

DataRecord DataRecord::fromBytes(const QByteArray &in)
{
    QByteArray b = in.left(Size);
    if (b.size() < Size)
        b.append(QByteArray(Size - b.size(), '\0'));
    DataRecord r;
    r.raw = b;
    r.playerName = decodeName(b.constData());
    r.totalPoints = get32(b, 9);
    r.gamesPlayed = get16(b, 13);
    r.bestScore = get16(b, 15);
    r.worstScore = get16(b, 17);
    r.quinxCount = get16(b, 19);
    r.tableName = decodeName(b.constData() + 21);
    r.tableScore = get16(b, 30);
    r.settingWord = get16(b, 32);
    return r;
}

QByteArray DataRecord::toBytes() const
{
    QByteArray b = raw.size() == Size ? raw : QByteArray(Size, '\0');
    if (raw.size() != Size || decodeName(raw.constData()) != playerName)
        b.replace(0, 9, encodeName(playerName));
    put32(b, 9, totalPoints);
    put16(b, 13, gamesPlayed);
    put16(b, 15, bestScore);
    put16(b, 17, worstScore);
    put16(b, 19, quinxCount);
    if (raw.size() != Size || decodeName(raw.constData() + 21) != tableName)
        b.replace(21, 9, encodeName(tableName));
    put16(b, 30, tableScore);
    put16(b, 32, settingWord);
    return b;
}

} // namespace quinx
