#include "base/dataset/sqlexec.h"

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

} // namespace vorlix
