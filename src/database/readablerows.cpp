/*
 * Reads a damaged SQLite table around its bad pages. FindReadableRows alternates a forward scan,
 * which collects a run until something fails, with seeks that find the first rowid readable beyond
 * the failure, and records runs and gaps. CopyReadableRows replays those runs into a temporary
 * table, and ValuesInGap asks the table's indexes what a gap held. The copy relies on the run
 * counts, so the table must not change between the search and the copy.
 */
#include "database/readablerows.h"

#include "base/dataset/sqlsupport.h"
#include "database/damagedfile.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

#include <limits>

namespace vorlix
{

namespace
{

    constexpr qint64 Lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 Highest = std::numeric_limits<qint64>::max();
    // A file damaged on more pages than this is read no further.
    constexpr int MaxRuns = 10000;

    // Takes its argument by value because replace() edits the string in place. An embedded quote
    // is doubled: a"b becomes "a""b".
    QString quoted(QString name)
    {
        return QLatin1Char('"') + name.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    }

    struct Scan {
        qint64 first = 0;
        qint64 last = 0;
        qint64 count = 0;
        QString failure;
    };

    // Rows from rowid `from` on, every column read (a damaged overflow page
    // fails its row), until the end or the first failure.
    Scan scan(const QSqlDatabase& db, const QString& table, qint64 from)
    {
        Scan s;
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT rowid, * FROM main.%1 WHERE rowid >= :from ORDER BY rowid")
                      .arg(quoted(table)));
        q.bindValue(QStringLiteral(":from"), from);
        if (!q.exec()) {
            s.failure = DatabaseErrorText(q.lastError());
            return s;
        }
        // next() returns false both at the end of the rows and on a failed read, so only
        // lastError() after the loop tells the two apart. The rows counted before a failure stay
        // valid.
        while (q.next()) {
            const qint64 id = q.value(0).toLongLong();
            if (s.count++ == 0)
                s.first = id;
            s.last = id;
        }
        if (q.lastError().isValid())
            s.failure = DatabaseErrorText(q.lastError());
        return s;
    }

    // Damaged stands for any failed query, End for a query that succeeded without finding a row at
    // or above the rowid asked for.
    enum class Seek { Damaged, Row, End };

    // The first row at or after rowid x, read whole.
    Seek seek(const QSqlDatabase& db, const QString& table, qint64 x, qint64* rowid)
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT rowid, * FROM main.%1 WHERE rowid >= :x ORDER BY rowid LIMIT 1")
                      .arg(quoted(table)));
        q.bindValue(QStringLiteral(":x"), x);
        if (!q.exec())
            return Seek::Damaged;
        if (q.next()) {
            *rowid = q.value(0).toLongLong();
            return Seek::Row;
        }
        return q.lastError().isValid() ? Seek::Damaged : Seek::End;
    }

    // Only the upper end needs a limit, because the caller adds a positive step to a valid rowid.
    qint64 clamped(__int128 value)
    {
        return value > Highest ? Highest : qint64(value);
    }

} // namespace

qint64 ReadableRows::RowCount() const
{
    qint64 n = 0;
    for (const Run& run : runs)
        n += run.count;
    return n;
}

ReadableRows FindReadableRows(const QSqlDatabase& db, const QString& table)
{
    ReadableRows out;
    qint64 from = Lowest;
    // Each round yields at most one run and one gap. The next start is a row found above both the
    // last row read and the previous start, so no row lands in two runs.
    for (int n = 0; n < MaxRuns; ++n) {
        const Scan s = scan(db, table, from);
        if (s.count > 0)
            out.runs.push_back({ s.first, s.count });
        if (s.failure.isEmpty())
            return out;
        // Later failures do not replace the first text.
        if (out.damage.isEmpty())
            out.damage = s.failure;
        const std::optional<qint64> after = s.count > 0 ? std::optional<qint64>(s.last) : std::nullopt;
        // Another kind of error says nothing about where readable rows resume, so the search ends
        // with a gap open to the top.
        if (!DamagedFile::IsDamage(s.failure)) {
            out.gaps.push_back({ after, std::nullopt });
            return out;
        }
        // Seeks above lo, doubling the distance until one gets past the damage,
        // then halving back to the first rowid that does.
        const qint64 lo = s.count > 0 ? s.last : from;
        __int128 step = 1;
        qint64 failed = lo;
        qint64 passed = 0;
        qint64 row = 0;
        Seek result = Seek::Damaged;
        for (;;) {
            // The sum is formed in 128 bits because lo + step can exceed qint64. Doubling reaches
            // Highest after at most 65 probes, which bounds the loop.
            const qint64 x = clamped(__int128(lo) + step);
            qint64 found = 0;
            result = seek(db, table, x, &found);
            if (result != Seek::Damaged) {
                passed = x;
                row = found;
                break;
            }
            failed = x;
            // Even the highest rowid cannot be sought, so nothing above the damage can be reached.
            if (x == Highest) {
                out.gaps.push_back({ after, std::nullopt });
                return out;
            }
            step *= 2;
        }
        // Holds throughout: a seek to passed worked, and failed is a rowid whose seek failed or lo
        // itself. The distance between them may be wider than qint64, hence the 128-bit
        // arithmetic.
        while (__int128(passed) - failed > 1) {
            const qint64 mid = qint64(failed + (__int128(passed) - failed) / 2);
            qint64 found = 0;
            const Seek r = seek(db, table, mid, &found);
            if (r == Seek::Damaged) {
                failed = mid;
            } else {
                // The outcome moves along with passed: a far probe may report End while a nearer
                // one still finds the last rows of the table.
                passed = mid;
                result = r;
                row = found;
            }
        }
        if (result == Seek::End) {
            out.gaps.push_back({ after, std::nullopt });
            return out;
        }
        out.gaps.push_back({ after, row });
        from = row;
    }
    return out;
}

bool CopyReadableRows(const QSqlDatabase& db, const QString& table, const ReadableRows& rows,
    const QString& copy, QString* error)
{
    if (!ExecSql(db, QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(quoted(copy)), {}, error))
        return false;
    // The schema is read from main, so a temporary table of the same name cannot be taken for the
    // file's table.
    const auto definition = SelectValue(db,
        QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = :t"),
        { { QStringLiteral("t"), table } }, error);
    if (!definition)
        return false;
    // The table's own definition under the copy's name: the columns keep their declared types.
    static const QRegularExpression head(
        QStringLiteral(R"(^\s*CREATE\s+TABLE\s+("[^"]+"|\[[^\]]+\]|`[^`]+`|[^\s(]+))"),
        QRegularExpression::CaseInsensitiveOption);
    QString create = definition->toString();
    const QRegularExpressionMatch m = head.match(create);
    if (!m.hasMatch()) {
        if (error)
            *error = create;
        return false;
    }
    // Only the matched head is replaced: CREATE TABLE [items](id INTEGER) turns into CREATE TEMP
    // TABLE "copy"(id INTEGER).
    create.replace(0, m.capturedEnd(), QStringLiteral("CREATE TEMP TABLE ") + quoted(copy));
    if (!ExecSql(db, create, {}, error))
        return false;
    for (const ReadableRows::Run& run : rows.runs)
        if (!ExecSql(db,
                QStringLiteral(
                    "INSERT INTO temp.%1 SELECT * FROM main.%2 WHERE rowid >= :first ORDER BY rowid"
                    " LIMIT :count")
                    .arg(quoted(copy), quoted(table)),
                { { QStringLiteral("first"), run.first }, { QStringLiteral("count"), run.count } }, error))
            return false;
    return true;
}

std::vector<qint64> ValuesInGap(const QSqlDatabase& db, const QString& table, const QString& column,
    const ReadableRows::Gap& gap, int limit)
{
    const bool rowid = column.compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0;
    QStringList indexes;
    {
        QSqlQuery list(db);
        // Column 1 of index_list is the index name. The names are gathered first, so this query is
        // finished before the indexes are read.
        if (list.exec(QStringLiteral("PRAGMA main.index_list(%1)").arg(quoted(table))))
            while (list.next())
                indexes << list.value(1).toString();
    }
    QString where = QStringLiteral("1 = 1");
    QVariantMap params { { QStringLiteral("n"), limit } };
    // Both bounds are exclusive, since they are rows that were read. A missing bound adds no
    // condition.
    if (gap.after) {
        where += QStringLiteral(" AND rowid > :a");
        params.insert(QStringLiteral("a"), *gap.after);
    }
    if (gap.before) {
        where += QStringLiteral(" AND rowid < :b");
        params.insert(QStringLiteral("b"), *gap.before);
    }
    for (const QString& index : indexes) {
        if (!rowid) {
            // The first row of index_info describes the leading column of the index, with its name
            // in column 2.
            QSqlQuery info(db);
            if (!info.exec(QStringLiteral("PRAGMA main.index_info(%1)").arg(quoted(index))) || !info.next()
                || info.value(2).toString().compare(column, Qt::CaseInsensitive) != 0)
                continue;
        }
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // INDEXED BY makes SQLite use this index or fail. The query needs only the key and the
        // rowid, both stored in the index, so the damaged table pages are not visited.
        q.prepare(
            QStringLiteral("SELECT DISTINCT %1 FROM main.%2 INDEXED BY %3 WHERE %4 ORDER BY 1 LIMIT :n")
                .arg(rowid ? QStringLiteral("rowid") : quoted(column), quoted(table), quoted(index), where));
        BindValues(q, Dialect::File, params);
        if (!q.exec())
            continue;
        std::vector<qint64> values;
        // A NULL is left out of the result but still uses up one of the limit's rows.
        while (q.next())
            if (!q.value(0).isNull())
                values.push_back(q.value(0).toLongLong());
        // Values from an index that failed midway are dropped as incomplete, and the next index is
        // tried.
        if (!q.lastError().isValid())
            return values;
    }
    return {};
}

} // namespace vorlix
