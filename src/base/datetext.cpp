#include "base/datetext.h"

namespace vorlix
{

QString ShortDateFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year ("dd.MM.yy") is ambiguous in a register of decades.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QDateTime WallClock(QDate date, QTime time)
{
    if (!date.isValid())
        return QDateTime();
    return QDateTime(date, time.isValid() ? time : QTime(0, 0), Qt::UTC);
}

QDateTime WallClockOf(const QDateTime& value)
{
    if (!value.isValid() || value.timeSpec() == Qt::UTC)
        return value;
    return QDateTime(value.date(), value.time(), Qt::UTC);
}

QDateTime WallClockNow()
{
    return WallClockOf(QDateTime::currentDateTime());
}

namespace
{
    // Set and read on the UI thread only.
    QLocale& displayLocale()
    {
        static QLocale locale(QLocale::Polish, QLocale::Poland);
        return locale;
    }
} // namespace

QLocale DisplayLocale()
{
    return displayLocale();
}

void SetDisplayLocale(const QLocale& locale)
{
    displayLocale() = locale;
}

} // namespace vorlix
