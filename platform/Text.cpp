#include "Text.h"

#include <QCollator>
#include <QLocale>
#include <cmath>

namespace quinx {

const QString CRLF = QStringLiteral("\r\n");

QChar localeDecimalSeparator()
{
    const QString s = QLocale().toString(19.57, 'f', 2);
    return s.size() >= 3 ? s.at(2) : QChar('.');
}

QString formatAverage(qint64 total, qint64 count, QChar separator)
{
    if (count == 0) {
        total = 0;
        count = 1;
    }
    const bool negative = (total < 0) != (count < 0) && total != 0;
    // Hundredths of |total| / |count|, the remainder deciding the half (in 128 bits: no overflow).
    const unsigned __int128 t = total < 0 ? -static_cast<__int128>(total) : total;
    const unsigned __int128 c = count < 0 ? -static_cast<__int128>(count) : count;
    const unsigned __int128 scaled = t * 100;
    unsigned __int128 hundredths = scaled / c;
    if ((scaled % c) * 2 >= c)
        ++hundredths;
    const auto whole = static_cast<qulonglong>(hundredths / 100);
    const auto cents = static_cast<int>(hundredths % 100);
    QString out = QString::number(whole) + separator + QStringLiteral("%1").arg(cents, 2, 10, QChar('0'));
    if (negative && hundredths != 0)
        out.prepend('-');
    return out;
}

long long roundHalfEven(double value)
{
    return static_cast<long long>(std::nearbyint(value)); // default rounding mode: to nearest, ties to even
}

QString upperName(const QString &name) { return QLocale().toUpper(name); }

int collateNames(const QString &a, const QString &b)
{
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c.compare(a, b);
}

} // namespace quinx
