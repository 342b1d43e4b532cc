#pragma once
// Small query helpers of the database module's own files.

#include "base/dataset/sqlsupport.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include <vector>

namespace vorlix
{

// Runs a select with bound values and returns its rows; false sets *error.
inline bool SelectRows(const QSqlDatabase& db, const QString& sql, const QVariantMap& params,
    std::vector<QVariantList>* rows, QString* error)
{
    rows->clear();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        *error = DatabaseErrorText(q.lastError());
        return false;
    }
    BindValues(q, DialectOf(db), params);
    if (!q.exec()) {
        *error = DatabaseErrorText(q.lastError());
        return false;
    }
    const int columns = q.record().count();
    while (q.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(q.isNull(i) ? QVariant() : q.value(i));
        rows->push_back(std::move(row));
    }
    if (q.lastError().isValid()) {
        *error = DatabaseErrorText(q.lastError());
        return false;
    }
    return true;
}

// A LIKE pattern that matches texts beginning with prefix; used with ESCAPE '\'.
inline QString LikePrefix(const QString& prefix)
{
    QString escaped;
    for (const QChar c : prefix) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped + QLatin1Char('%');
}

// The text that tells which protocols use a record: head, the count, at
// most ten of the protocols (rows of id, number_text, print_date) and tail.
QString ProtocolUsageMessage(const QString& head, const std::vector<QVariantList>& rows, const QString& tail);

} // namespace vorlix
