#include "DataRecord.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

} // namespace

QString DataRecord::decodeName(const char *nineBytes)
{
    int len = 0;
    while (len < 9 && nineBytes[len] != 0)
        ++len;
    QStringDecoder dec("windows-1252");
    QString s = dec(QByteArray(nineBytes, len));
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
    QStringEncoder enc("windows-1252");
    QByteArray out = enc(name.left(9));
    out = out.left(9);
    while (out.size() < 9)
        out.append(' ');
    return out;
}

bool DataRecord::isStorable(const QString &name)
{
    // A control character would cut the name (NUL) or break it over lines when shown.
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    QStringEncoder enc("windows-1252");
    const QByteArray bytes = enc(name);
    if (enc.hasError())
        return false;
    QStringDecoder dec("windows-1252");
    return QString(dec(bytes)) == name;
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
