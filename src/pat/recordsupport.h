#pragma once
// What the tester record classes share: the set columns of a write, the
// program-side statements (bound values, errors shown once and answered
// with -1) and the code lookups on both sides.

#include "pat/testerfile.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <vector>

namespace vorlix::pat
{

// The columns of one insert or update, in the order they were added.
class ColumnValues
{
public:
    ColumnValues() = default;
    // Room for the columns expected: an export fills one for every row.
    explicit ColumnValues(qsizetype expected)
    {
        names.reserve(expected);
        values.reserve(expected);
    }
    void add(const QString& column, const QVariant& value)
    {
        names.append(column);
        values.append(value);
    }
    // Only when set: a text not empty, an integer at or above min, a real
    // above 0, a date-time that is valid.
    void text(const QString& column, const QString& value)
    {
        if (!value.isEmpty())
            add(column, value);
    }
    void integer(const QString& column, qint64 value, qint64 min = 0)
    {
        if (value >= min)
            add(column, value);
    }
    void real(const QString& column, double value)
    {
        if (value > 0)
            add(column, value);
    }
    void date(const QString& column, const QDateTime& value)
    {
        if (value.isValid())
            add(column, value);
    }

    QStringList names;
    QVariantList values;
};

// Program side. Errors of the database are shown (Prompt) and give -1 / false.
bool ProgramSelect(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
    std::vector<QVariantList>* rows);
// select (a statement ending with its FROM, or with a WHERE condition that
// the keys' one joins) for the rows whose keyColumn is one of keys, a
// thousand keys a statement, each row handed to each as it is read (the
// list is reused); negative and repeated keys are skipped.
bool ProgramSelectByIds(const QSqlDatabase& db, const QString& select, const QList<int>& keys,
    const std::function<void(const QVariantList&)>& each, const QString& keyColumn = QStringLiteral("id"));
int ProgramInsert(const QSqlDatabase& db, const QString& table, const ColumnValues& columns);
bool ProgramUpdate(const QSqlDatabase& db, const QString& table, const ColumnValues& columns, int key);

// The id of the row whose code column equals code, letter case ignored and
// never by prefix; the lowest id when several match; -1 when none or the
// code is empty.
int ProgramFindCode(const QSqlDatabase& db, const QString& table, const QString& codeColumn, const QString& code);
qint64 TesterFindCode(TesterDb& db, const QString& table, const QString& keyColumn, const QString& codeColumn,
    const QString& code);

// Tester side: an insert of the set columns; the new row id or -1.
qint64 TesterInsert(TesterDb& db, const QString& table, const ColumnValues& columns);

// A date-time read from either database: "yyyy-MM-dd HH:mm:ss" text or a date-time value,
// as a stored time (base/datetext.h).
QDateTime DateTimeValue(const QVariant& value);
QString TextValue(const QVariant& value); // NULL gives an empty text

} // namespace vorlix::pat
