#pragma once
// How report values become text: numbers in general form (at most 15
// significant digits, no trailing zeros, the locale's decimal separator),
// dates in the Polish short form, and FormatDateTime with the classic
// pattern letters (mm month, nn minutes, mmmm a nominative month name).

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

namespace vorlix::report
{

QString numberToText(double value, const QLocale& locale);
// Null becomes empty text; numbers as numberToText; dates "dd.MM.yyyy"
// with the time added when it is not midnight.
QString valueToText(const QVariant& value, const QLocale& locale);
// Null becomes 0; text is read with either separator; a date is not a number.
double valueToNumber(const QVariant& value, bool* ok = nullptr);
bool isNumeric(const QVariant& value);
bool isDateTime(const QVariant& value);
QDateTime valueToDateTime(const QVariant& value);

// Month and day names in the language of names (the Polish forms for Polish).
QString formatDateTime(const QString& pattern, const QDateTime& value,
    const QLocale& names = QLocale(QLocale::Polish, QLocale::Poland));

} // namespace vorlix::report
