#pragma once
// One 34-byte record of quinx.qxz. Little-endian, names in Windows-1252 on nine bytes.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace quinx {

struct DataRecord {
    static constexpr int Size = 34;

    QString playerName;     // bytes 0..8
    qint32 totalPoints = 0; // 9..12
    qint16 gamesPlayed = 0; // 13..14
    qint16 bestScore = 0;   // 15..16
    qint16 worstScore = 0;  // 17..18
    qint16 quinxCount = 0;  // 19..20
    QString tableName;      // 21..29
    qint16 tableScore = 0;  // 30..31
    qint16 settingWord = 0; // 32..33

    // The bytes this record was read from: a name that was not changed is written back as it
    // was, byte for byte.
    QByteArray raw = QByteArray(Size, '\0');

    // Decodes 34 bytes; missing bytes read as zero.
    static DataRecord fromBytes(const QByteArray &bytes);
    QByteArray toBytes() const;

    // Name field codec: cut at the first zero byte, trimmed; written padded with spaces.
    static QString decodeName(const char *nineBytes);
    static QByteArray encodeName(const QString &name);
    // True when every character of the name can be stored in Windows-1252 and none is a control
    // character (below 0x20, or 0x7F to 0x9F). The name is taken as it is: compose it first (NFC).
    static bool isStorable(const QString &name);
};

} // namespace quinx
