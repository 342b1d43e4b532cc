#pragma once
// Small shared helpers: rounding of measured values, random values near a
// given one, number and date conversions, serial port names.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vorlix {

// Half away from zero to n decimals (n may be 0 or negative), then, when
// m > 0, up to m significant digits. Works on the decimal value as shown
// (15 significant digits), so 1.005 to 2 decimals is 1.01.
double RoundDecimals(double value, int n, int m = 0);
// The value to 15 significant digits, as a user sees it: 0.1 + 0.2 -> 0.3.
double ShownDecimal(double value);
// Towards plus infinity to m significant digits: 101 -> 110, -123 -> -120.
double RoundUpToSignificant(double value, int m);
// Uniform within base ± percent of base, rounded to n decimals. uniform
// gives numbers in [0, 1); unset, the program's generator.
double RandomNearValue(double base, double percent, int n, const std::function<double()>& uniform = {});

// The part after the first " - ", else the whole text.
QString TextAfterDash(const QString& text);
// Ports the system enumerates plus those named in extraPorts (";"-separated,
// e.g. pseudo-terminal paths), as comma text.
QString SerialPortNames(const QString& extraPorts = {});
// The fields of a text: separator separates, "..." quotes ("" is a quote
// inside); an empty text is one empty field.
QStringList SplitQuotedFields(const QString& text, QChar separator);
// The items of a comma text; none for an empty text.
QStringList SplitCommaText(const QString& text);
// Hundredths as text with two decimals and a point: 772 -> "7.72".
QString FormatTwoDecimals(int hundredths);
// 1..12 -> "Styczeń".."Grudzień"; anything else empty.
QString PolishMonthName(int month);
// "A0099" -> "A0100", "B9" -> "B10", "X" -> "X1", "" -> "1"; runs of any length.
QString IncrementTrailingNumber(const QString& text);
// A reading with its unit ("1,2 GΩ", ">1000 MΩ", "12 mA") in megaohms, volts,
// amperes or milliseconds; "," and "." both separate decimals. -1 when unreadable.
double ParseValueWithUnit(const QString& text);
// Turns the first "." into "," (or the other way) to match the user's locale.
QString LocalizeDecimalSeparator(const QString& text);
bool TextStartsWith(const QString& text, const QString& prefix);
// "yyyy-MM-dd" whatever the locale.
QString FormatIsoDate(const QDate& date);
// "dd.mm.yyyy" with an optional " hh:nn[:ss]", as a stored time (base/datetext.h); nullopt
// when it does not convert.
std::optional<QDateTime> ParseDottedDateTime(const QString& text);
// Integer with optional sign; -1 for empty or unreadable text.
int ParseIntOrMinusOne(const QString& text);

} // namespace vorlix
