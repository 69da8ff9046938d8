#include "Text.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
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
    // |total| / |count| as whole units, two decimals and the remainder that decides the half, all in
    // 64 bits without an overflow whatever the operands.
    const quint64 t = total < 0 ? 0 - static_cast<quint64>(total) : static_cast<quint64>(total);
    const quint64 c = count < 0 ? 0 - static_cast<quint64>(count) : static_cast<quint64>(count);
    quint64 whole = t / c;
    quint64 rest = t % c;
    int cents = 0;
    for (int place = 0; place < 2; ++place) {
        // rest * 10 = digit * c + the new rest, with rest < c.
        int digit = 0;
        quint64 acc = 0;
        for (int k = 0; k < 10; ++k) {
            if (acc >= c - rest) {
                acc -= c - rest;
                ++digit;
            } else {
                acc += rest;
            }
        }
        cents = cents * 10 + digit;
        rest = acc;
    }
    if (rest >= c - rest && ++cents == 100) { // half or more: away from zero
        cents = 0;
        ++whole;
    }
    QString out = QString::number(whole) + separator + QStringLiteral("%1").arg(cents, 2, 10, QChar('0'));
    if (negative && (whole != 0 || cents != 0))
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

// Read by hand: the start says window titles, and needs no regular expression engine for it.
QString spelledAsWords(const QString &text)
{
    QStringList words;
    const QString t = text.trimmed();
    qsizetype start = 0;
    while (start < t.size()) {
        qsizetype gap = t.indexOf(QStringLiteral("  "), start);
        if (gap < 0)
            gap = t.size();
        if (gap > start)
            words << t.mid(start, gap - start);
        start = gap;
        while (start < t.size() && t.at(start) == QLatin1Char(' '))
            ++start;
    }
    QStringList out;
    for (const QString &word : words) {
        const QStringList letters = word.split(QLatin1Char(' '));
        bool spelled = letters.size() > 1;
        for (const QString &l : letters)
            spelled = spelled && l.size() == 1;
        out << (spelled ? letters.join(QString()) : word.simplified());
    }
    return out.join(QLatin1Char(' '));
}

} // namespace quinx
