/*
 * Runs the SQL of the record classes on the program's database and on a tester's. Program reads
 * share one row-by-row core, which uses the file database's own statement where there is one and a
 * QSqlQuery otherwise; the collecting select, the select by keys and the code lookup build on it.
 * Writes make their text from a column list and bind the values in the same order. Table and
 * column names are pasted into the text while values are bound, so names have to be valid SQL
 * identifiers.
 */
#include "pat/recordsupport.h"

#include "base/dataset/field.h"
#include "base/dataset/filestatement.h"
#include "base/dataset/sqlsupport.h"
#include "base/datetext.h"
#include "base/prompt.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSet>


namespace vorlix::pat
{

namespace
{

    // Binds by position, each value first converted for the dialect. A failed prepare and a failed
    // exec end in the same prompt. After true the query stands before its first row, so the caller
    // still has to call next().
    bool run(QSqlQuery& query, const QSqlDatabase& db, const QString& sql, const QVariantList& values)
    {
        const Dialect dialect = DialectOf(db);
        if (query.prepare(sql)) {
            for (const QVariant& value : values)
                query.addBindValue(SqlValue(dialect, value));
            if (query.exec())
                return true;
        }
        Prompt::current().error(DatabaseErrorText(query.lastError()));
        return false;
    }

    QString placeholders(int count)
    {
        return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
    }

} // namespace

namespace
{

    bool selectEachInFile(sqlite3* file, const QString& sql, const QVariantList& values,
        const std::function<void(const QVariantList&)>& each)
    {
        FileStatement statement(file, sql);
        // The count is checked because SQLite reads a marker left unbound as NULL and would answer
        // without an error.
        bool ok = statement.Valid() && statement.ParameterCount() == values.size();
        for (qsizetype i = 0; ok && i < values.size(); ++i)
            ok = statement.Bind(int(i), SqlValue(Dialect::File, values[i]));
        if (ok) {
            const int columns = statement.ColumnCount();
            // One list serves all rows. A receiver that stores it gets an implicitly shared copy,
            // which the next clear() detaches from, so stored rows keep their values.
            QVariantList row;
            row.reserve(columns);
            while (statement.Next()) {
                row.clear();
                for (int i = 0; i < columns; ++i)
                    row.append(statement.IsNull(i) ? QVariant() : statement.Value(i));
                each(row);
            }
            // The loop also ends when a step fails, so only the error text tells a full read from
            // a broken one.
            ok = statement.Error().isEmpty();
        }
        if (!ok) {
            Prompt::current().error(
                statement.Error().isEmpty() ? QStringLiteral("Parameter count mismatch") : statement.Error());
        }
        return ok;
    }

    // Each row in turn through one list, NULL cells invalid.
    bool selectEach(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
        const std::function<void(const QVariantList&)>& each)
    {
        if (!db.isOpen())
            return false;
        // The file database's own statement: the driver's row cache and
        // record cost more than reading thousands of rows.
        if (sqlite3* file = FileStatement::Handle(db))
            return selectEachInFile(file, sql, values, each);
        QSqlQuery query(db);
        // Has to be set before the query runs; it spares the driver from caching rows that are
        // read once.
        query.setForwardOnly(true);
        if (!run(query, db, sql, values))
            return false;
        const int columns = query.record().count();
        QVariantList row;
        while (query.next()) {
            row.clear();
            for (int i = 0; i < columns; ++i)
                row.append(query.isNull(i) ? QVariant() : query.value(i));
            each(row);
        }
        return true;
    }

} // namespace

// Rows read before a failure may remain in *rows, so its content counts only when the answer is
// true.
bool ProgramSelect(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
    std::vector<QVariantList>* rows)
{
    rows->clear();
    return selectEach(db, sql, values, [rows](const QVariantList& row) { rows->push_back(row); });
}

// Keys 7, -1, 7, 9 become the list 7,9, bound as [7,9] for the file and {7,9} for the server. When
// no key is left no statement runs and the answer is true.
bool ProgramSelectByIds(const QSqlDatabase& db, const QString& select, const QList<int>& keys,
    const std::function<void(const QVariantList&)>& each, const QString& keyColumn)
{
    QStringList distinct;
    QSet<int> seen;
    for (int key : keys) {
        if (key >= 0 && !seen.contains(key)) {
            seen.insert(key);
            distinct.append(QString::number(key));
        }
    }
    // The keys go as one bound list, not a marker each: binding hundreds of
    // values costs more than reading the rows.
    const bool server = DialectOf(db) == Dialect::Server;
    // The search is for WHERE in capitals with a space on both sides, so select has to spell it
    // that way for its condition to be joined with AND.
    const QString where = (select.contains(QLatin1String(" WHERE ")) ? QStringLiteral(" AND ") : QStringLiteral(" WHERE "))
        + keyColumn
        + (server ? QStringLiteral(" = ANY(CAST(? AS INTEGER[]))") : QStringLiteral(" IN (SELECT value FROM json_each(?))"));
    constexpr qsizetype Chunk = 1000;
    // 2500 distinct keys make three statements of 1000, 1000 and 500. A failure ends the loop, but
    // rows of earlier statements have already been handed to each.
    for (qsizetype from = 0; from < distinct.size(); from += Chunk) {
        const QString list = distinct.mid(from, Chunk).join(QLatin1Char(','));
        if (!selectEach(db, select + where,
                { server ? QLatin1Char('{') + list + QLatin1Char('}') : QLatin1Char('[') + list + QLatin1Char(']') },
                each))
            return false;
    }
    return true;
}

// RETURNING id makes the insert answer with a row, read by next(). Columns a and b give "(a, b)
// VALUES (?, ?)", so names and values must be of equal length. An empty column list gives -1
// without a prompt.
int ProgramInsert(const QSqlDatabase& db, const QString& table, const ColumnValues& columns)
{
    if (!db.isOpen() || columns.names.isEmpty())
        return -1;
    QSqlQuery query(db);
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING id")
                            .arg(table, columns.names.join(QStringLiteral(", ")), placeholders(columns.names.size()));
    if (!run(query, db, sql, columns.values) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// The key is appended last to match the marker after WHERE. True means the statement ran, even if
// no row has that id.
bool ProgramUpdate(const QSqlDatabase& db, const QString& table, const ColumnValues& columns, int key)
{
    if (!db.isOpen() || key < 0 || columns.names.isEmpty())
        return false;
    QStringList sets;
    for (const QString& name : columns.names)
        sets.append(name + QStringLiteral(" = ?"));
    QVariantList values = columns.values;
    values.append(key);
    QSqlQuery query(db);
    return run(query, db,
        QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(table, sets.join(QStringLiteral(", "))), values);
}

namespace
{

    // Of rows (key, code) in ascending key order, the first whose code equals.
    qint64 firstEqual(const std::vector<QVariantList>& rows, const QString& code)
    {
        for (const QVariantList& row : rows) {
            if (QString::compare(row.value(1).toString(), code, Qt::CaseInsensitive) == 0)
                return row.value(0).toLongLong();
        }
        return -1;
    }

} // namespace

// The select orders by id and firstEqual takes the first match, which makes it the lowest id.
int ProgramFindCode(const QSqlDatabase& db, const QString& table, const QString& codeColumn, const QString& code)
{
    if (code.isEmpty() || !db.isOpen())
        return -1;
    std::vector<QVariantList> rows;
    // lower() folds what the database can; the comparison here decides.
    if (!ProgramSelect(db,
            QStringLiteral("SELECT id, %2 FROM %1 WHERE lower(%2) = lower(CAST(? AS VARCHAR)) ORDER BY id").arg(table, codeColumn),
            { code }, &rows))
        return -1;
    return int(firstEqual(rows, code));
}

// The same two-step match on a tester's table, ordered by its own key column. Keys stay 64-bit,
// and a failed select gives -1 with no prompt raised here.
qint64 TesterFindCode(
    TesterDb& db, const QString& table, const QString& keyColumn, const QString& codeColumn, const QString& code)
{
    if (code.isEmpty())
        return -1;
    std::vector<TesterRow> rows;
    if (!db.Select(QStringLiteral("SELECT %2, %3 FROM %1 WHERE lower(%3) = lower(?) ORDER BY %2")
                       .arg(table, keyColumn, codeColumn),
            { code }, &rows))
        return -1;
    return firstEqual(rows, code);
}

qint64 TesterInsert(TesterDb& db, const QString& table, const ColumnValues& columns)
{
    // The widths stand in the order of the names passed, so index i below serves both. A negative
    // width means the text is not cut; with width 10, a text of 14 characters keeps its first 10.
    const TesterDb::InsertStatement& insert = db.InsertOf(table, columns.names);
    QVariantList values;
    values.reserve(columns.values.size());
    for (qsizetype i = 0; i < columns.values.size(); ++i) {
        const QVariant& value = columns.values[i];
        // Dates go to a tester as the text SQLite keeps them in.
        if (value.typeId() == QMetaType::QDateTime) {
            values.append(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        } else if (value.typeId() == QMetaType::QString && insert.widths[size_t(i)] >= 0) {
            // A tester keeps texts no longer than its columns: longer ones are cut, not refused.
            values.append(static_cast<const QString*>(value.constData())->left(insert.widths[size_t(i)]));
        } else {
            values.append(value);
        }
    }
    return db.Insert(insert.text, values);
}

// The null test comes first, so a missing value gives an invalid date-time. Typed values are
// converted directly, and whatever remains is parsed as trimmed text.
QDateTime DateTimeValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return WallClockOf(value.toDateTime());
    if (value.typeId() == QMetaType::QDate)
        return WallClock(value.toDate());
    return DateTimeFromText(value.toString().trimmed());
}

QString TextValue(const QVariant& value)
{
    return value.isNull() || !value.isValid() ? QString() : value.toString();
}

} // namespace vorlix::pat
