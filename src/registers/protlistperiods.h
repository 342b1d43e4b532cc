#pragma once
// The protocol list's filter periods and captions, and the sort markers of
// its columns: plain date and text arithmetic the page's actions use.

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace vorlix::ProtListPeriods
{

// A date filter: print_date after `after`, up to and including `upTo`.
struct Period {
    QDate after;
    QDate upTo;
    QString caption;
};

// The period of a date entry by its tag: 1 day, 7 ISO week, 30 month,
// 365 year, -1 ... -5 that many years back. nullopt for any other tag.
std::optional<Period> PeriodOf(int tag, const QDate& today);
// The free period from first to last, both days included.
Period FreePeriod(const QDate& first, const QDate& last);
// The caption of the year entries: n 0 the current year, 1 ... 5 years back.
QString YearEntryCaption(int n, const QDate& today);
// The measurement-kind caption of the chosen symbols, in list order.
QString KindsCaption(const QStringList& symbols);

enum class Marker { None, Ascending, Descending };
// The sort key of a list column ("number_calc" -> "number_sort").
QString SortKey(const QString& column);
// The marker a column's title shows under the stored sort text.
Marker MarkerOf(const QString& column, const QString& sortText);

} // namespace vorlix::ProtListPeriods
