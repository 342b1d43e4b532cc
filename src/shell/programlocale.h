#pragma once
// Numbers and dates as the language in force writes them, whatever the
// system's locale is.

#include <QDate>
#include <QLocale>
#include <QString>

namespace vorlix
{

// The locale of the language in force (decimal separator, dates, month names).
QLocale ProgramLocale();
// A date as a sentence of the language in force writes it: "17 grudnia 2026",
// "17 December 2026", "17. Dezember 2026".
QString SentenceDate(const QDate& date);

} // namespace vorlix
