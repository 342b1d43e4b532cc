#include "base/dataset/sqlexec.h"

#include <QSqlDriver>

#include <libpq-fe.h>

#include <memory>

namespace vorlix
{

namespace
{

    std::optional<QString> quotedNumeral(const QVariant& value)
    {
        if (!value.isValid() || value.isNull())
            return std::nullopt;
        switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            return QLatin1Char('\'') + QString::number(value.toLongLong()) + QLatin1Char('\'');
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return QLatin1Char('\'') + QString::number(value.toULongLong()) + QLatin1Char('\'');
        default:
            return std::nullopt;
        }
    }

    bool namePart(QChar c)
    {
        return c.isLetterOrNumber() || c == QLatin1Char('_');
    }

} // namespace

std::optional<QString> WithIntegerValues(const QString& sql, const QVariantMap& params)
{
    // Backslash escapes and dollar quotes are beyond the scan below.
    if (sql.contains(QLatin1Char('\\')) || sql.contains(QLatin1Char('$')))
        return std::nullopt;
    QString out;
    out.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Copies a quoted stretch whole; a doubled quote stays inside it.
    auto copyQuoted = [&](QChar quote) {
        const qsizetype start = i++;
        while (i < n) {
            if (sql[i] == quote) {
                if (i + 1 < n && sql[i + 1] == quote) {
                    i += 2;
                    continue;
                }
                ++i;
                out += QStringView(sql).mid(start, i - start);
                return true;
            }
            ++i;
        }
        return false; // unterminated: leave it to the prepared form
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('?')) // a positional placeholder
            return std::nullopt;
        if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*'))
            return std::nullopt;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            if (!copyQuoted(c))
                return std::nullopt;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            const qsizetype stop = end < 0 ? n : end;
            out += QStringView(sql).mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == QLatin1Char(':')) {
            if (i + 1 < n && sql[i + 1] == QLatin1Char(':')) { // a cast
                out += QLatin1String("::");
                i += 2;
                continue;
            }
            qsizetype end = i + 1;
            while (end < n && namePart(sql[end]))
                ++end;
            if (end > i + 1) {
                const auto found = params.constFind(sql.mid(i + 1, end - i - 1));
                if (found == params.cend())
                    return std::nullopt;
                const auto numeral = quotedNumeral(*found);
                if (!numeral)
                    return std::nullopt;
                out += *numeral;
                i = end;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

bool ExecWithValues(QSqlQuery& q, Dialect dialect, const QString& sql, const QVariantMap& params)
{
    if (params.isEmpty())
        return q.exec(sql);
    if (dialect == Dialect::Server)
        if (const auto text = WithIntegerValues(sql, params))
            return q.exec(*text);
    if (!q.prepare(sql))
        return false;
    BindValues(q, dialect, params);
    return q.exec();
}

ServerResult ExecServerParams(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    ServerResult result;
    if (DialectOf(db) != Dialect::Server || !db.isOpen() || !db.driver())
        return result;
    const QVariant handle = db.driver()->handle();
    // The driver registers the handle under the struct's own name.
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return result;
    PGconn* connection = *static_cast<PGconn* const*>(handle.constData());
    // A forward-only query of the driver may still be reading its rows.
    if (!connection || PQstatus(connection) != CONNECTION_OK
        || PQtransactionStatus(connection) == PQTRANS_ACTIVE)
        return result;
    result.ran = true;
    std::vector<QByteArray> texts;
    std::vector<const char*> pointers;
    texts.reserve(size_t(values.size()));
    for (const QVariant& raw : values) {
        const QVariant v = SqlValue(Dialect::Server, raw);
        const bool null = v.isNull() || (v.metaType().id() == QMetaType::QString && v.toString().isNull());
        if (null) {
            texts.emplace_back();
            pointers.push_back(nullptr);
            continue;
        }
        if (v.metaType().id() == QMetaType::Bool)
            texts.push_back(v.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false"));
        else
            texts.push_back(v.toString().toUtf8());
        pointers.push_back(texts.back().constData());
    }
    const QByteArray statement = sql.toUtf8();
    const std::unique_ptr<PGresult, void (*)(PGresult*)> pg(
        PQexecParams(connection, statement.constData(), int(pointers.size()), nullptr, pointers.data(), nullptr,
            nullptr, 0),
        PQclear);
    const ExecStatusType status = pg ? PQresultStatus(pg.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        // In the driver's words: the message, then its code.
        QString text = QString::fromUtf8(pg ? PQresultErrorMessage(pg.get()) : PQerrorMessage(connection));
        if (const char* code = pg ? PQresultErrorField(pg.get(), PG_DIAG_SQLSTATE) : nullptr)
            text += QStringLiteral("(%1)").arg(QLatin1String(code));
        result.error = text.trimmed();
        return result;
    }
    result.ok = true;
    result.affected = QByteArray(PQcmdTuples(pg.get())).toInt();
    const int rows = PQntuples(pg.get());
    const int columns = PQnfields(pg.get());
    result.rows.reserve(size_t(rows));
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << (PQgetisnull(pg.get(), r, c) ? QString() : QString::fromUtf8(PQgetvalue(pg.get(), r, c)));
        result.rows.push_back(std::move(row));
    }
    return result;
}

} // namespace vorlix
