#pragma once
// Small text helpers shared by every window: line breaks, numbers, averages, names.
#include <QChar>
#include <QString>

namespace quinx {

extern const QString CRLF; // "\r\n"

// Decimal separator of the user's locale, taken from the locale's text form of 19.57.
QChar localeDecimalSeparator();

// The average total / count written "###0.00": at least one digit before the separator, two
// after it, halves away from zero. Worked out from the integers, so that an exact half such as
// 7241 / 40 = 181.025 always gives 181.03; a count of 0 gives 0.00.
QString formatAverage(qint64 total, qint64 count, QChar separator);

// Whole-number rounding with halves going to the even neighbour (204.5 -> 204, 205.5 -> 206).
long long roundHalfEven(double value);

// Upper-casing of the user's locale.
QString upperName(const QString &name);

// A text spelled out letter by letter (" A T T E N T I O N   ! ", "F U L L   H O U S E") as it is
// said: runs of two spaces or more part the words, single spaces part the letters, and a word
// spelled out is said whole ("ATTENTION !", "FULL HOUSE"); words written plainly stay as they are.
QString spelledAsWords(const QString &text);

// Case-insensitive comparison in the user's locale collation (<0, 0, >0).
int collateNames(const QString &a, const QString &b);

} // namespace quinx
