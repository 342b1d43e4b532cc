#pragma once
// The one date format of the program's editors, lists and registers: the
// locale's short date, always with the whole year ("17.12.2026").

#include <QLocale>
#include <QString>

namespace vorlix
{

QString ShortDateFormat(const QLocale& locale);

// The locale lists and grids show numbers and dates in: the program's
// language in force (set with it), Polish until then.
QLocale DisplayLocale();
void SetDisplayLocale(const QLocale& locale);

} // namespace vorlix
