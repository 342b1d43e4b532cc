// SqlDataSet on the server: the change log as statements over bound arrays.

#include "base/dataset/sqldataset.h"

#include "base/dataset/sqlcells.h"
#include "base/dataset/sqlexec.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace vorlix
{

namespace
{

    qsizetype serverBatchChars = 4 << 20;

} // namespace

void SqlDataSet::SetServerBatchChars(qsizetype chars)
{
    serverBatchChars = std::max<qsizetype>(chars, 1);
}

bool SqlDataSet::WriteServerBatches(const std::vector<const Field*>& writable, const Field& key)
{
    const Dialect dialect = Dialect::Server;
    const QString table = QuoteName(dialect, m_updateTable);
    const QString keyColumn = QuoteName(dialect, ColumnOf(key));
    const int keyIndex = key.Index();
    // An array parameter of a column's own type, so the server reads each element as the column would.
    auto arrayOf = [&](const Field& f) {
        const QString type = m_columnTypes.value(ColumnOf(f).toLower(), QStringLiteral("text"));
        return QStringLiteral("?::%1[]").arg(QuoteName(dialect, type));
    };
    auto fail = [&](const QSqlQuery& q) {
        SetLastError(DatabaseErrorText(q.lastError()));
        return false;
    };

    // The rows a statement answered, as text.
    using Answer = std::vector<QStringList>;
    auto answerOf = [](QSqlQuery& q) {
        Answer answer;
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << (q.isNull(i) ? QString() : q.value(i).toString());
            answer.push_back(std::move(row));
        }
        q.finish();
        return answer;
    };

    // Runs one statement per part of rows, each part's arrays within the
    // size limit. values(row, arrays) appends one row to every array. A
    // part goes with its arrays in one trip where the connection allows,
    // else as the driver's prepared statement.
    auto inParts = [&](const std::vector<const Row*>& rows, int columns, const QString& sql,
                       const std::function<void(const Row&, ServerArrays&)>& values,
                       const std::function<bool(const Answer&, const std::vector<const Row*>&)>& done) {
        if (rows.empty())
            return true;
        const QString numbered = NumberedPlaceholders(sql);
        std::optional<QSqlQuery> prepared;
        ServerArrays arrays(columns);
        std::vector<const Row*> part;
        auto flush = [&] {
            QVariantList literals;
            for (int c = 0; c < columns; ++c)
                literals << arrays.Literal(c);
            Answer answer;
            ServerResult direct = ExecServerParams(m_db, numbered, literals);
            if (direct.ran) {
                if (!direct.ok) {
                    SetLastError(direct.error);
                    return false;
                }
                answer = std::move(direct.rows);
            } else {
                if (!prepared) {
                    prepared.emplace(m_db);
                    prepared->setForwardOnly(true);
                    if (!prepared->prepare(sql))
                        return fail(*prepared);
                }
                for (int c = 0; c < columns; ++c)
                    prepared->bindValue(c, literals.at(c));
                if (!prepared->exec())
                    return fail(*prepared);
                answer = answerOf(*prepared);
            }
            const bool ok = done(answer, part);
            arrays.Clear();
            part.clear();
            return ok;
        };
        for (const Row* row : rows) {
            values(*row, arrays);
            arrays.EndRow();
            part.push_back(row);
            if (arrays.Size() >= serverBatchChars && !flush())
                return false;
        }
        return part.empty() || flush();
    };

    // Deletes: every key in one array.
    std::vector<const Row*> deleted;
    for (const auto& row : Rows())
        if (row->deleted && row->status != UpdateStatus::Inserted)
            deleted.push_back(row.get());
    if (!inParts(
            deleted, 1,
            QStringLiteral("DELETE FROM %1 WHERE %2 = ANY(%3)").arg(table, keyColumn, arrayOf(key)),
            [&](const Row& row, ServerArrays& a) { a.Append(0, OriginalValues(row).at(keyIndex)); },
            [](const Answer&, const std::vector<const Row*>&) { return true; }))
        return false;

    // Updates: the rows that changed the same columns, from arrays of the new values and the keys.
    std::map<std::vector<int>, std::vector<const Row*>> updates;
    for (const auto& row : Rows()) {
        if (row->deleted || row->status != UpdateStatus::Modified)
            continue;
        const QVariantList& original = OriginalValues(*row);
        std::vector<int> shape;
        for (size_t w = 0; w < writable.size(); ++w) {
            const int i = writable[w]->Index();
            if (!SameFieldValue(writable[w]->DataType(), original.at(i), row->values.at(i)))
                shape.push_back(int(w));
        }
        if (!shape.empty())
            updates[shape].push_back(row.get());
    }
    for (const auto& [shape, rows] : updates) {
        QStringList sets, arrays, names;
        for (size_t k = 0; k < shape.size(); ++k) {
            const Field& f = *writable[size_t(shape[k])];
            sets << QStringLiteral("%1 = v.c%2").arg(QuoteName(dialect, ColumnOf(f))).arg(k);
            arrays << arrayOf(f);
            names << QStringLiteral("c%1").arg(k);
        }
        arrays << arrayOf(key);
        names << QStringLiteral("k");
        const QString sql
            = QStringLiteral("UPDATE %1 AS t SET %2 FROM unnest(%3) AS v(%4) WHERE t.%5 = v.k"
                             " RETURNING t.%5")
                  .arg(table, sets.join(QStringLiteral(", ")), arrays.join(QStringLiteral(", ")),
                      names.join(QStringLiteral(", ")), keyColumn);
        const int changed = int(shape.size());
        auto values = [&](const Row& row, ServerArrays& a) {
            for (int k = 0; k < changed; ++k)
                a.Append(k, row.values.at(writable[size_t(shape[size_t(k)])]->Index()));
            a.Append(changed, OriginalValues(row).at(keyIndex));
        };
        // Every row must have been there: the first one missing is named.
        auto found = [&](const Answer& answer, const std::vector<const Row*>& part) {
            QSet<QString> updated;
            for (const QStringList& row : answer)
                updated.insert(row.value(0));
            if (updated.size() == qsizetype(part.size()))
                return true;
            for (const Row* row : part) {
                const QVariant k = OriginalValues(*row).at(keyIndex);
                if (!updated.contains(k.toString())) {
                    SetLastError(QCoreApplication::translate("vorlix::DataSetErrors",
                        "Nie znaleziono zmienianego wiersza (%1 = %2): mógł zostać "
                        "usunięty przez innego użytkownika")
                                     .arg(m_updateTable, k.toString()));
                    return false;
                }
            }
            return true;
        };
        if (!inParts(rows, changed + 1, sql, values, found))
            return false;
    }

    // Inserts: the rows that give the same columns (a NULL column takes its
    // default), their new keys read back in the order of the rows.
    // Runs of rows next to each other, so the keys grow in the rows' order.
    // A column without a default is always given: its NULL is what leaving
    // it out would store, and the runs stay long.
    std::vector<bool> defaulted(writable.size());
    for (size_t w = 0; w < writable.size(); ++w)
        defaulted[w] = m_defaultColumns.contains(ColumnOf(*writable[w]).toLower());
    std::vector<std::pair<std::vector<int>, std::vector<const Row*>>> inserts;
    for (const auto& row : Rows()) {
        if (row->deleted || row->status != UpdateStatus::Inserted)
            continue;
        std::vector<int> shape;
        for (size_t w = 0; w < writable.size(); ++w) {
            const QVariant& v = row->values.at(writable[w]->Index());
            if (!defaulted[w] || (v.isValid() && !v.isNull()))
                shape.push_back(int(w));
        }
        if (inserts.empty() || inserts.back().first != shape)
            inserts.emplace_back(shape, std::vector<const Row*>());
        inserts.back().second.push_back(row.get());
    }
    for (auto& [shape, rows] : inserts) {
        // A column without a default that is NULL in every row of the run
        // stays out of the statement, unless it is the only one.
        std::vector<int> given;
        for (const int w : shape) {
            const int i = writable[size_t(w)]->Index();
            if (defaulted[size_t(w)] || std::any_of(rows.cbegin(), rows.cend(), [i](const Row* row) {
                    const QVariant& v = row->values.at(i);
                    return v.isValid() && !v.isNull();
                }))
                given.push_back(w);
        }
        if (given.empty() && !shape.empty())
            given.push_back(shape.front());
        shape = std::move(given);
        auto keysBack = [&](const Answer& answer, const std::vector<const Row*>& part) {
            if (answer.size() != part.size()) {
                SetLastError(QCoreApplication::translate(
                    "vorlix::DataSetErrors", "Baza danych nie podała kluczy nowych wierszy %1")
                                 .arg(m_updateTable));
                return false;
            }
            for (size_t r = 0; r < part.size(); ++r)
                m_newKeys.emplace_back(part[r]->uid, NormalizedCell(key.DataType(), answer[r].value(0)));
            return true;
        };
        if (shape.empty()) {
            for (const Row* row : rows) {
                QSqlQuery q(m_db);
                if (!q.exec(
                        QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING %2").arg(table, keyColumn)))
                    return fail(q);
                if (!keysBack(answerOf(q), { row }))
                    return false;
            }
            continue;
        }
        // A column of one value in every row goes once, as an array of one (written as the others,
        // so it stores the same); at least one column comes from the arrays, for the row count.
        std::vector<int> once, each; // writable's index; the parameters in that order
        for (const int w : shape) {
            const int i = writable[size_t(w)]->Index();
            const QVariant& first = rows.front()->values.at(i);
            const bool same = rows.size() > 1
                && std::all_of(rows.cbegin() + 1, rows.cend(),
                    [&](const Row* row) { return ServerArrays::SameElement(first, row->values.at(i)); });
            (same ? once : each).push_back(w);
        }
        if (each.empty()) {
            each.push_back(once.back());
            once.pop_back();
        }
        QStringList columns, selected, arrays, names;
        for (const int w : shape) {
            const Field& f = *writable[size_t(w)];
            columns << QuoteName(dialect, ColumnOf(f));
            const auto at = std::find(each.cbegin(), each.cend(), w);
            selected << (at == each.cend() ? QStringLiteral("(%1)[1]").arg(arrayOf(f))
                                           : QStringLiteral("v.c%1").arg(at - each.cbegin()));
        }
        for (size_t k = 0; k < each.size(); ++k) {
            arrays << arrayOf(*writable[size_t(each[k])]);
            names << QStringLiteral("c%1").arg(k);
        }
        // The rows go in, and their keys come back, in the arrays' order.
        const QString sql
            = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM unnest(%4) AS v(%5) RETURNING %6")
                  .arg(table, columns.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")),
                      arrays.join(QStringLiteral(", ")), names.join(QStringLiteral(", ")), keyColumn);
        std::vector<int> order = once; // the placeholders' order: the select list's, then unnest's
        order.insert(order.end(), each.cbegin(), each.cend());
        const int count = int(order.size());
        const int onceCount = int(once.size());
        auto values = [&](const Row& row, ServerArrays& a) {
            for (int k = a.Rows() == 0 ? 0 : onceCount; k < count; ++k)
                a.Append(k, row.values.at(writable[size_t(order[size_t(k)])]->Index()));
        };
        if (!inParts(rows, count, sql, values, keysBack))
            return false;
    }
    return true;
}

} // namespace vorlix
