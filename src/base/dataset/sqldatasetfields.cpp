// SqlDataSet: the field types of a query's columns and their cells as read.

#include "base/dataset/sqldataset.h"

#include "base/dataset/sqlcells.h"
#include "base/datetext.h"

#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <limits>

namespace vorlix
{

namespace
{

    // OIDs of the server's text types.
    constexpr int PgText = 25;
    constexpr int PgBpChar = 1042;
    constexpr int PgVarChar = 1043;

    // Maps a column's declaration to a field type by its first word in upper case: "double
    // precision" gives DOUBLE and so Float, "varchar(40)" gives Text with *size 40. Only the
    // sized-text branch writes *size, so the caller sets it to 0 first.
    FieldType typeOfDeclaration(const QString& declared, int* size)
    {
        static const QRegularExpression sized(QStringLiteral(R"(^\s*(\w+)\s*\(\s*(\d+)\s*\))"));
        const QString d = declared.trimmed().toUpper();
        const auto m = sized.match(d);
        const QString base = m.hasMatch() ? m.captured(1) : d.section(QLatin1Char(' '), 0, 0);
        if (base == QLatin1String("DATETIME") || base == QLatin1String("DATE")
            || base == QLatin1String("TIMESTAMP"))
            return FieldType::DateTime;
        // A substring test, so BIGINT and SMALLINT count too. It runs before the sized branch:
        // INT(11) is an Integer and its 11 is not taken for a text size.
        if (base.contains(QLatin1String("INT")))
            return FieldType::Integer;
        if (base == QLatin1String("DOUBLE") || base == QLatin1String("FLOAT")
            || base == QLatin1String("REAL"))
            return FieldType::Float;
        if (base == QLatin1String("BOOLEAN") || base == QLatin1String("BIT"))
            return FieldType::Boolean;
        if (base == QLatin1String("BLOB"))
            return FieldType::Blob;
        if (m.hasMatch()) {
            *size = m.captured(2).toInt();
            return FieldType::Text;
        }
        if (base == QLatin1String("TEXT") || base == QLatin1String("MEMO") || base == QLatin1String("CLOB"))
            return FieldType::Memo;
        return FieldType::Text;
    }

} // namespace

// Brings a cell as the driver gave it to the value type its field type uses, so that cells of one
// column compare alike; a value that already fits is moved, not converted. Expects a value that is
// present: a null LongLong would come out as int 0.
QVariant NormalizedCell(FieldType type, QVariant&& v, DateTimeTexts* dates)
{
    const int id = v.metaType().id();
    switch (type) {
    case FieldType::Integer:
        if (id == QMetaType::Int)
            return std::move(v);
        if (id == QMetaType::LongLong) {
            const qint64 n = v.toLongLong();
            // 42 read as LongLong becomes an int; 3000000000 does not fit and stays LongLong
            // instead of being cut.
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
                return QVariant(int(n));
            return std::move(v);
        }
        return QVariant(v.toInt());
    case FieldType::Float:
        return id == QMetaType::Double ? std::move(v) : QVariant(v.toDouble());
    case FieldType::DateTime:
        if (id != QMetaType::QString)
            return QVariant(WallClockOf(v.toDateTime()));
        return QVariant(dates ? dates->Read(v.toString()) : DateTimeFromText(v.toString()));
    case FieldType::Boolean:
        return QVariant(v.toBool());
    case FieldType::Text:
    case FieldType::Memo:
        return id == QMetaType::QString ? std::move(v) : QVariant(v.toString());
    default:
        return std::move(v);
    }
}

FieldType SqlDataSet::DetectType(
    const QSqlField& field, int* size, QHash<QString, QHash<QString, QString>>& declared) const
{
    *size = 0;
    switch (field.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    default:
        break;
    }
    if (SqlDialect() == Dialect::Server) {
        const int oid = field.typeID();
        if (oid == PgText)
            return FieldType::Memo;
        if ((oid == PgVarChar || oid == PgBpChar) && field.length() > 0)
            *size = field.length();
        return FieldType::Text;
    }
    // The file driver reports dates and sized texts as plain text: read the declaration.
    const QString table = field.tableName();
    // No table means no declaration to look up, as with a computed expression.
    if (table.isEmpty())
        return FieldType::Text;
    if (!declared.contains(table)) {
        QHash<QString, QString> columns;
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteName(Dialect::File, table))))
            while (q.next())
                columns.insert(q.value(1).toString().toLower(), q.value(2).toString());
        declared.insert(table, columns);
    }
    // Both sides are in lower case because SQLite ignores case in names. A name the table does not
    // declare, such as an alias, stays Text.
    const QString decl = declared.value(table).value(field.name().toLower());
    return decl.isEmpty() ? FieldType::Text : typeOfDeclaration(decl, size);
}

std::vector<DataSet::ColumnDef> SqlDataSet::ColumnDefs(const QSqlRecord& record) const
{
    const int columns = record.count();
    std::vector<ColumnDef> defs;
    defs.reserve(size_t(columns));
    QHash<QString, QHash<QString, QString>> declared;
    for (int i = 0; i < columns; ++i) {
        int size = 0;
        const FieldType type = DetectType(record.field(i), &size, declared);
        defs.push_back({ record.fieldName(i), type, size });
    }
    return defs;
}

QString SqlDataSet::ColumnOf(const Field& field) const
{
    return field.Origin.isEmpty() ? field.FieldName() : field.Origin;
}

} // namespace vorlix
