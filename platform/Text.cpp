#include "Text.h"

#include <QCollator>
#include <QLocale>
#include <cmath>

namespace quinx {

QChar localeDecimalSeparator()
{
    const QString s = QLocale().toString(19.57, 'f', 2);
    return s.size() >= 3 ? s.at(2) : QChar('.');
}

QString formatAverage(double value, QChar separator)
{
    // Round half away from zero at two decimals, working in hundredths to avoid binary drift.
    const double scaled = std::abs(value) * 100.0;
    long long hundredths = static_cast<long long>(std::floor(scaled + 0.5 + 1e-9));
    QString out = QString::number(hundredths / 100) + separator
                  + QStringLiteral("%1").arg(hundredths % 100, 2, 10, QChar('0'));
    if (value < 0 && hundredths != 0)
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
