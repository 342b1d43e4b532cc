#pragma once
// The one date format of the program's editors, lists and registers: the
// locale's short date, always with the whole year ("17.12.2026").

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace vorlix
{

QString ShortDateFormat(const QLocale& locale);

// A stored time is the wall-clock value it was written as. It is held as a
// QDateTime of UTC spec, which no zone moves: a local time in the hour a
// zone skips in spring would be invalid, one in the autumn's repeated hour
// ambiguous. Every value the dataset layer reads or is given is of this kind.
QDateTime WallClock(QDate date, QTime time = QTime(0, 0));
// The date and time a value shows, as a stored time (invalid stays invalid).
QDateTime WallClockOf(const QDateTime& value);
// The computer's clock now, as a stored time.
QDateTime WallClockNow();

// The locale lists and grids show numbers and dates in: the program's
// language in force (set with it), Polish until then.
QLocale DisplayLocale();
void SetDisplayLocale(const QLocale& locale);

} // namespace vorlix
