// Codes of customers and objects: the next free code of a series and the
// lookups by code.

#include "base/prompt.h"
#include "database/database.h"
#include "database/dbquery.h"
#include "shell/utils.h"

namespace vorlix
{

namespace
{

    struct SplitCode {
        QString head;
        QString digits; // the trailing run of 0-9, possibly empty
    };

    SplitCode splitCode(const QString& code)
    {
        qsizetype start = code.size();
        while (start > 0 && code.at(start - 1) >= QLatin1Char('0') && code.at(start - 1) <= QLatin1Char('9'))
            --start;
        return { code.left(start), code.mid(start) };
    }

    // Compares two digit runs by value, whatever their length.
    int compareNumbers(const QString& a, const QString& b)
    {
        auto strip = [](const QString& d) {
            qsizetype i = 0;
            while (i < d.size() && d.at(i) == QLatin1Char('0'))
                ++i;
            return d.mid(i);
        };
        const QString x = strip(a), y = strip(b);
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        return x.compare(y);
    }

    // The code after the greatest one of the head of text; defaultCode when
    // the series is empty. Empty on a database error (shown).
    QString nextCode(
        const QSqlDatabase& db, const QString& table, const QString& text, const QString& defaultCode)
    {
        const SplitCode series = splitCode(text);
        std::vector<QVariantList> rows;
        QString error;
        // The server's LIKE is case-sensitive, the file's is not: the exact head is checked below.
        if (!SelectRows(db,
                QStringLiteral("SELECT id_txt FROM %1 WHERE id_txt LIKE :PATTERN ESCAPE '\\'").arg(table),
                { { QStringLiteral("PATTERN"), LikePrefix(series.head) } }, &rows, &error)) {
            Prompt::current().error(error);
            return QString();
        }
        QSet<QString> used;
        bool found = false;
        QString greatest;
        for (const QVariantList& row : rows) {
            const QString code = row.at(0).toString();
            used.insert(code);
            const SplitCode split = splitCode(code);
            if (split.head != series.head)
                continue;
            const int order = found ? compareNumbers(split.digits, greatest) : 1;
            // Of equal numbers the widest form sets the width of the next one.
            if (order > 0 || (order == 0 && split.digits.size() > greatest.size()))
                greatest = split.digits;
            found = true;
        }
        if (!found) {
            if (splitCode(defaultCode).head != series.head)
                return nextCode(db, table, defaultCode, defaultCode);
            return defaultCode;
        }
        QString next = IncrementTrailingNumber(series.head + greatest);
        while (used.contains(next))
            next = IncrementTrailingNumber(next);
        return next;
    }

    int idOfOne(const QSqlDatabase& db, const QString& sql, const QVariantMap& params)
    {
        std::vector<QVariantList> rows;
        QString error;
        if (!SelectRows(db, sql, params, &rows, &error)) {
            Prompt::current().error(error);
            return -1;
        }
        return rows.size() == 1 ? rows.front().at(0).toInt() : -1;
    }

} // namespace

QString TDataProt::NextCustomerIdTxt(const QString& text)
{
    return nextCode(Connection(), QStringLiteral("customers"), text, QStringLiteral("Z000001"));
}

QString TDataProt::NextObjectIdTxt(const QString& text)
{
    return nextCode(Connection(), QStringLiteral("objects"), text, QStringLiteral("E000001"));
}

int TDataProt::FindCustomerByIdTxt(const QString& code)
{
    if (code.isEmpty())
        return -1;
    return idOfOne(Connection(), QStringLiteral("SELECT id FROM customers WHERE id_txt = :CODE"),
        { { QStringLiteral("CODE"), code } });
}

int TDataProt::FindObjectByIdTxt(int customerId, const QString& code)
{
    if (code.isEmpty())
        return -1;
    return idOfOne(Connection(),
        QStringLiteral("SELECT id FROM objects WHERE customer_id = :CUSTOMER AND id_txt = :CODE"),
        { { QStringLiteral("CUSTOMER"), customerId }, { QStringLiteral("CODE"), code } });
}

} // namespace vorlix
