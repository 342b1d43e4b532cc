#pragma once
// Decimal numbers typed by users or read from files.

#include <QLocale>
#include <QString>

#include <optional>

namespace vorlix
{

// A plain number written with "." or "," as decimal separator, whatever the
// process locale; blanks around it are allowed. Nothing else is a number.
std::optional<double> ReadDecimal(QStringView text);
inline std::optional<double> ReadDecimal(const QString& text)
{
    return ReadDecimal(QStringView(text));
}

// A number as a user types it into a cell or a field: the decimal separator
// of the language (locale), or the other of "," and "." wherever that cannot
// be the language's thousands separator; the whole part may be grouped by
// threes with blanks or with the language's thousands separator. So "0,7",
// "0.7" and "1 234,5" are 0.7, 0.7 and 1234.5 in Polish, English and German
// alike, "1,234" is 1234 in English and 1.234 in Polish. Nothing else is a
// number: no text is ever read as another number than the one it shows.
std::optional<double> ReadTypedNumber(const QString& text, const QLocale& locale);
// In the language lists and grids show numbers in (DisplayLocale).
std::optional<double> ReadTypedNumber(const QString& text);

// A number as an editor starts with it: the language's notation without
// thousands separators, up to 15 significant digits ("0,7", "1234,5").
QString TypedNumberText(double value, const QLocale& locale);
QString TypedNumberText(double value);
// A number as lists and grids show it: the language's notation, up to 15
// significant digits.
QString DisplayNumberText(double value);

// The refusal of a typed text that is no number, in the language in force.
QString NotANumberText(const QString& text);

} // namespace vorlix
