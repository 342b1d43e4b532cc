// What the program's server driver tells of the database's tables, as Qt's
// driver tells it: their names and their columns with types and defaults.

#include "base/dataset/serverdriver.h"

#include "base/dataset/sqlexec.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vorlix
{

QStringList ServerDriver::tables(QSql::TableType type) const
{
    QStringList names;
    QString kinds;
    if (type & QSql::Tables)
        kinds += QStringLiteral("'r','p'");
    if (type & QSql::Views)
        kinds += QString(kinds.isEmpty() ? "" : ",") + QStringLiteral("'v'");
    if (kinds.isEmpty() || !isOpen())
        return names;
    QSqlQuery q(createResult());
    if (q.exec(QStringLiteral("SELECT c.relname FROM pg_class c WHERE c.relkind IN (%1)"
                              " AND pg_table_is_visible(c.oid) AND c.relname !~ '^pg_' ORDER BY 1")
                   .arg(kinds)))
        while (q.next())
            names << q.value(0).toString();
    return names;
}

QSqlRecord ServerDriver::record(const QString& table) const
{
    QSqlRecord columns;
    if (!isOpen())
        return columns;
    QSqlQuery q(createResult());
    q.prepare(QStringLiteral(
        "SELECT a.attname, a.atttypid::int, a.attnotnull, a.attlen, a.atttypmod,"
        " pg_get_expr(d.adbin, d.adrelid) FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid"
        " LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum"
        " WHERE pg_table_is_visible(c.oid) AND c.relname = ? AND a.attnum > 0 AND NOT a.attisdropped"
        " ORDER BY a.attnum"));
    q.addBindValue(stripDelimiters(table, TableName));
    if (!q.exec())
        return columns;
    while (q.next()) {
        int length = q.value(3).toInt();
        int precision = q.value(4).toInt();
        if (length == -1 && precision > -1) {
            length = precision - 4;
            precision = -1;
        }
        QString byDefault = q.value(5).toString();
        if (byDefault.startsWith(QLatin1Char('\'')) && byDefault.lastIndexOf(QLatin1Char('\'')) > 0)
            byDefault = byDefault.mid(1, byDefault.lastIndexOf(QLatin1Char('\'')) - 1);
        QSqlField field(q.value(0).toString(), ServerColumnType(q.value(1).toInt()), table);
        field.setRequired(q.value(2).toBool());
        field.setLength(length);
        field.setPrecision(precision);
        field.setDefaultValue(byDefault);
        columns.append(field);
    }
    return columns;
}

QString ServerDriver::escapeIdentifier(const QString& identifier, IdentifierType) const
{
    if (identifier.isEmpty() || identifier.startsWith(QLatin1Char('"'))
        || identifier.endsWith(QLatin1Char('"')))
        return identifier;
    QString quoted = identifier;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    quoted.replace(QLatin1Char('.'), QLatin1String("\".\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace vorlix
