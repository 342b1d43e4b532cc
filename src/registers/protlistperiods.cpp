/*
 * Turns a tag or two chosen days into a Period with its caption, and supplies the captions, sort
 * keys and sort markers for the list. Every Period begins with the day before its first day and
 * ends on its last day, so a single day spans two dates.
 */
#include "registers/protlistperiods.h"

#include "shell/messages.h"
#include "shell/utils.h"

namespace vorlix::ProtListPeriods
{

namespace
{

    QString dayText(const QDate& date)
    {
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    }

    Period yearPeriod(int year)
    {
        return { QDate(year - 1, 12, 31), QDate(year, 12, 31), LoadStr(20860) + QString::number(year) };
    }

} // namespace

std::optional<Period> PeriodOf(int tag, const QDate& today)
{
    const QString during = LoadStr(20850) + QLatin1Char(' ');
    switch (tag) {
    case 1:
        return Period { today.addDays(-1), today, during + dayText(today) };
    case 7: {
        // Qt counts Monday as 1, so a Wednesday (3) goes back two days and a Sunday (7) six.
        const QDate monday = today.addDays(1 - today.dayOfWeek());
        return Period { monday.addDays(-1), monday.addDays(6),
            during + LoadStrOfText("Tydzień %1").arg(today.weekNumber()) };
    }
    case 30: {
        const QDate first(today.year(), today.month(), 1);
        // Going by the next month's first day gives the right length: February 2024 ends on the
        // 29th.
        return Period { first.addDays(-1), first.addMonths(1).addDays(-1),
            during + LoadStrOfText(PolishMonthName(today.month())) };
    }
    case 365:
        return yearPeriod(today.year());
    default:
        // In 2024, tag -2 gives the year 2022.
        if (tag >= -5 && tag <= -1)
            return yearPeriod(today.year() + tag);
        return std::nullopt;
    }
}

Period FreePeriod(const QDate& first, const QDate& last)
{
    return { first.addDays(-1), last, LoadStr(20870) + dayText(first) + LoadStr(20871) + dayText(last) };
}

QString YearEntryCaption(int n, const QDate& today)
{
    if (n == 0)
        return LoadStr(20790) + QLatin1Char(' ') + QString::number(today.year());
    return LoadStr(20800) + QLatin1Char(' ') + QString::number(today.year() - n);
}

QString KindsCaption(const QStringList& symbols)
{
    QString caption;
    for (const QString& symbol : symbols) {
        // From 50 characters on, each further symbol adds just a dot, without a separator.
        if (!caption.isEmpty() && caption.size() < 50)
            caption += LoadStr(20975);
        caption += caption.size() >= 50 ? QStringLiteral(".") : symbol;
    }
    return caption;
}

QString SortKey(const QString& column)
{
    // These shown columns are sorted by a different column, so MarkerOf must compare the sort text
    // with the key.
    if (column == QLatin1String("number_calc"))
        return QStringLiteral("number_sort");
    if (column == QLatin1String("kind_description"))
        return QStringLiteral("kind_id");
    if (column == QLatin1String("status_description"))
        return QStringLiteral("status_id");
    if (column == QLatin1String("user_lastname"))
        return QStringLiteral("user_createdby_id");
    return column;
}

Marker MarkerOf(const QString& column, const QString& sortText)
{
    const QString key = SortKey(column);
    // The empty test is needed because every text starts with an empty key.
    if (key.isEmpty() || !sortText.startsWith(key))
        return Marker::None;
    return sortText.startsWith(key + QStringLiteral(" DESC")) ? Marker::Descending : Marker::Ascending;
}

} // namespace vorlix::ProtListPeriods
