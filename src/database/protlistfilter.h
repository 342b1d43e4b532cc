#pragma once
// The protocol list's filter conditions and sort order as the settings keep
// them. A condition is a short tagged text of typed values, never SQL:
//   FilterDate      "date:2023-12-31;2024-12-31"  print_date after the first, up to the second day
//   FilterCustomer  "customer:12" or "customer:12;5"  customer, and object
//   FilterKind      "type:3"                      protocol type (p_type)
//   FilterType      "kinds:1,4,22"                measurement kinds (p_kind), any of them
//   FilterPrinted   "printed:0" or "printed:1"
//   FilterStatus    "status:2"
// Reading is strict: a text that is not exactly one of these forms is no filter.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace vorlix
{

namespace ProtListFilter
{

    QString DateText(const QDate& after, const QDate& upTo);
    QString CustomerText(int customerId, int objectId = -1);
    QString TypeText(int typeId);
    QString KindsText(const QList<int>& kindIds);
    QString PrintedText(int printed);
    QString StatusText(int statusId);

    enum class Slot { Date, Customer, Type, Kinds, Printed, Status };

    // One term of the list's WHERE clause with the values it binds.
    struct Term {
        QString sql;
        QVariantMap params;
    };
    // The term of a stored condition; nullopt when the text is empty or unreadable.
    std::optional<Term> TermOf(Slot slot, const QString& stored);

    // The order of a click on a list column: "" for a column that cannot sort.
    QString SortText(const QString& column, bool descending);
    // The stored order when it is one the list offers, else "number_sort DESC".
    QString SortOrder(const QString& stored);

} // namespace ProtListFilter

} // namespace vorlix
