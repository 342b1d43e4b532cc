/*
 * Runs SQL with named or listed values and turns the server's answers into rows and typed cells.
 * ExecWithValues works through a QSqlQuery on either database, while the ExecServer functions go
 * straight to the server's driver with $1, $2 parameters. One scanner, ScanNamed, rewrites the
 * placeholders for both: its strict form gives up on text it cannot read so that the caller can
 * take another way, its lax form goes on. Each PGresult passes through take into a ServerTable,
 * which owns it and decodes cells on request. A ServerResult without ran set means the statement
 * was not sent.
 */
#include "base/dataset/sqlexec.h"

#include "base/datetext.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlField>

#include "base/dataset/serverdriver.h"

#include <libpq-fe.h>

#include <QHash>

#include <charconv>
#include <cstdlib>
#include <functional>
#include <memory>

namespace vorlix
{

namespace
{

    // Writes an integer as a quoted literal, -5 as '-5'. The server takes the type of such a
    // literal from its context, and the quotes keep "a-:n" from turning into "a--5", which would
    // start a comment. Null and other types give std::nullopt, which ends the whole scan.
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

namespace
{

    // Copies sql, writing each ":name" placeholder as placeholder(name)
    // returns. Strict, std::nullopt when that gives nothing or the text holds
    // what the scan does not read (positional marks, dollar quotes,
    // backslashes, block comments, an unterminated quote). Otherwise a "?"
    // is a placeholder too (placeholder of a null name), and dollar quotes,
    // E'' texts and block comments are copied whole.
    std::optional<QString> ScanNamed(const QString& sql,
        const std::function<std::optional<QString>(const QString&)>& placeholder, bool strict = true)
    {
        // Tested over the whole text, quoted parts included: a backslash may escape a quote and a
        // dollar may open a quoted body, and the strict scan follows neither.
        if (strict && (sql.contains(QLatin1Char('\\')) || sql.contains(QLatin1Char('$'))))
            return std::nullopt;
        QString out;
        out.reserve(sql.size() + 16);
        const qsizetype n = sql.size();
        qsizetype i = 0;
        // Copies a quoted stretch whole; a doubled quote stays inside it (and
        // with escapes, whatever follows a backslash).
        auto copyQuoted = [&](QChar quote, bool escapes) {
            const qsizetype start = i++;
            while (i < n) {
                if (escapes && sql[i] == QLatin1Char('\\')) {
                    i += 2;
                    continue;
                }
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
            out += QStringView(sql).mid(start);
            return false;
        };
        // Copies the stretch from i up to and with the end mark; false when it never comes.
        auto copyUpTo = [&](const QString& endMark, qsizetype from) {
            const qsizetype end = sql.indexOf(endMark, from);
            const qsizetype stop = end < 0 ? n : end + endMark.size();
            out += QStringView(sql).mid(i, stop - i);
            i = stop;
            return end >= 0;
        };
        auto wordBefore = [&] { return i > 0 && namePart(sql[i - 1]); };
        while (i < n) {
            const QChar c = sql[i];
            if (c == QLatin1Char('?')) {
                if (strict)
                    return std::nullopt;
                const auto written = placeholder(QString());
                if (!written)
                    return std::nullopt;
                out += *written;
                ++i;
                continue;
            }
            if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
                if (strict || !copyUpTo(QStringLiteral("*/"), i + 2))
                    return std::nullopt;
                continue;
            }
            if (!strict && c == QLatin1Char('$') && !wordBefore()) {
                // A dollar quote: $tag$ ... $tag$ ($1 and the like are copied as they are).
                qsizetype end = i + 1;
                // A tag may be empty but may not begin with a digit: "$$" and "$body$" open a
                // quote, "$1" does not.
                while (end < n && namePart(sql[end]) && !(end == i + 1 && sql[end].isDigit()))
                    ++end;
                if (end < n && sql[end] == QLatin1Char('$')) {
                    const QString tag = sql.mid(i, end - i + 1);
                    if (!copyUpTo(tag, end + 1))
                        return std::nullopt;
                    continue;
                }
            }
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                // The E counts only as a word of its own: E'a\'b' is one text, while in LIKE'a\'
                // the E ends a longer word and the backslash is an ordinary character.
                const bool escapes = !strict && c == QLatin1Char('\'') && i > 0
                    && (sql[i - 1] == QLatin1Char('E') || sql[i - 1] == QLatin1Char('e'))
                    && !(i > 1 && namePart(sql[i - 2]));
                if (!copyQuoted(c, escapes))
                    return std::nullopt;
                continue;
            }
            if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
                // The result is not tested, since a line comment may also end with the text.
                // Quotes and colons inside it are copied unread.
                copyUpTo(QStringLiteral("\n"), i);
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
                // "id = :id)" gives the name id and goes on at the bracket. A colon with no name
                // after it is copied as it is.
                if (end > i + 1) {
                    const auto written = placeholder(sql.mid(i + 1, end - i - 1));
                    if (!written)
                        return std::nullopt;
                    out += *written;
                    i = end;
                    continue;
                }
            }
            out += c;
            ++i;
        }
        return out;
    }

} // namespace

// Works for all placeholders or for none: one name missing from params, or one value that is null
// or not an integer, gives std::nullopt. Entries of params that the text does not use have no
// effect.
std::optional<QString> WithIntegerValues(const QString& sql, const QVariantMap& params)
{
    return ScanNamed(sql, [&params](const QString& name) -> std::optional<QString> {
        const auto found = params.constFind(name);
        return found == params.cend() ? std::nullopt : quotedNumeral(*found);
    });
}

// Numbers names in order of first use and lists their values in that order; a repeated name keeps
// its number. "a = :x OR b = :x OR c = :y" becomes "a = $1 OR b = $1 OR c = $2" with the values of
// x and y.
std::optional<std::pair<QString, QVariantList>> WithNumberedValues(
    const QString& sql, const QVariantMap& params)
{
    QVariantList values;
    QHash<QString, int> numbers;
    auto text = ScanNamed(sql, [&](const QString& name) -> std::optional<QString> {
        const auto found = params.constFind(name);
        if (found == params.cend())
            return std::nullopt;
        // A new entry starts at 0, which marks a name not seen yet, as real numbers start at 1.
        int& number = numbers[name];
        if (number == 0) {
            values << *found;
            number = int(values.size());
        }
        return QLatin1Char('$') + QString::number(number);
    });
    if (!text)
        return std::nullopt;
    return std::make_pair(std::move(*text), std::move(values));
}

// Each "?" gets a number of its own and a null entry in names, while a repeated name shares one:
// "a = ? OR b = :x OR c = :x" becomes $1, $2, $2 with names null and x. The caller lines up its
// values by names.
NumberedStatement NumberPlaceholders(const QString& sql)
{
    NumberedStatement numbered;
    QHash<QString, int> numbers;
    const auto text = ScanNamed(
        sql,
        [&](const QString& name) -> std::optional<QString> {
            int number = name.isNull() ? 0 : numbers.value(name);
            if (number == 0) {
                numbered.names << name;
                number = int(numbered.names.size());
                if (!name.isNull())
                    numbers.insert(name, number);
            }
            return QLatin1Char('$') + QString::number(number);
        },
        false);
    // The lax scan only fails on an unterminated stretch: the server tells what is wrong with it.
    numbered.sql = text ? *text : sql;
    return numbered;
}

QString NumberedPlaceholders(const QString& sql)
{
    return NumberPlaceholders(sql).sql;
}

// Without params the text runs as it is. On the server, integers alone are written into the text,
// which saves a separate prepare; otherwise the values are bound. The file dialect always binds
// its values, because SQLite treats a quoted numeral as text.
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

namespace
{

    // The server's type oids the driver reads as something other than text.
    enum : int {
        BoolOid = 16,
        ByteaOid = 17,
        Int8Oid = 20,
        Int2Oid = 21,
        Int4Oid = 23,
        RegprocOid = 24,
        OidOid = 26,
        XidOid = 28,
        CidOid = 29,
        Float4Oid = 700,
        Float8Oid = 701,
        AbstimeOid = 702,
        ReltimeOid = 703,
        DateOid = 1082,
        TimeOid = 1083,
        TimestampOid = 1114,
        TimestampTzOid = 1184,
        TimeTzOid = 1266,
        BitOid = 1560,
        VarbitOid = 1562,
        NumericOid = 1700,
    };

} // namespace

QMetaType ServerColumnType(int oid)
{
    return QMetaType(ServerColumnTypeId(oid));
}

// ServerTable uses this both for a column's declared type and for decoding its cells, so a type
// added here also needs a case in ServerTable::Value. Numeric is read as a double, which keeps
// about 15 significant digits. Unlisted oids, bit strings among them, are text.
int ServerColumnTypeId(int oid)
{
    switch (oid) {
    case BoolOid:
        return QMetaType::Bool;
    case Int8Oid:
        return QMetaType::LongLong;
    case Int2Oid:
    case Int4Oid:
    case OidOid:
    case RegprocOid:
    case XidOid:
    case CidOid:
        return QMetaType::Int;
    case NumericOid:
    case Float4Oid:
    case Float8Oid:
        return QMetaType::Double;
    case AbstimeOid:
    case ReltimeOid:
    case DateOid:
        return QMetaType::QDate;
    case TimeOid:
    case TimeTzOid:
        return QMetaType::QTime;
    case TimestampOid:
    case TimestampTzOid:
        return QMetaType::QDateTime;
    case ByteaOid:
        return QMetaType::QByteArray;
    default:
        return QMetaType::QString;
    }
}

// A null pg gives an empty text. The server's message ends with a line break, so the state code,
// such as (23505), stands on a line of its own.
QString ServerErrorText(const pg_result* pg)
{
    QString text = QString::fromUtf8(PQresultErrorMessage(pg));
    if (const char* code = pg ? PQresultErrorField(pg, PG_DIAG_SQLSTATE) : nullptr)
        text += QStringLiteral("(%1)").arg(QLatin1String(code));
    return text.trimmed();
}

namespace
{

    // Fills result from pg (taken); rows as text only when withText.
    void take(ServerResult& result, PGresult* pg, bool withText)
    {
        // pg belongs to this function from here on: it is cleared on failure or handed to a
        // ServerTable, so the caller must not use it again. A null pg counts as a fatal error.
        const ExecStatusType status = pg ? PQresultStatus(pg) : PGRES_FATAL_ERROR;
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
            // In a pipeline the statements after a failed one are only skipped. They keep an empty
            // error, so the message stays with the statement that caused it.
            if (status != PGRES_PIPELINE_ABORTED)
                result.error = ServerErrorText(pg);
            PQclear(pg);
            return;
        }
        result.ok = true;
        // A command that reports no count gives an empty text, read as 0.
        result.affected = QByteArray(PQcmdTuples(pg)).toInt();
        auto table = std::make_shared<ServerTable>(pg);
        if (withText) {
            result.rows.reserve(size_t(table->RowCount()));
            for (int r = 0; r < table->RowCount(); ++r) {
                QStringList row;
                row.reserve(table->ColumnCount());
                for (int c = 0; c < table->ColumnCount(); ++c)
                    row << table->Text(r, c);
                result.rows.push_back(std::move(row));
            }
        }
        result.table = std::move(table);
    }

} // namespace

// Takes ownership of result. The column types are worked out once here, so that Value does not
// look up an oid for every cell.
ServerTable::ServerTable(pg_result* result)
    : m_result(result)
{
    const int columns = PQnfields(m_result);
    m_types.reserve(size_t(columns));
    for (int c = 0; c < columns; ++c)
        m_types.push_back(ServerColumnTypeId(int(PQftype(m_result, c))));
}

ServerTable::~ServerTable()
{
    PQclear(m_result);
}

int ServerTable::RowCount() const
{
    return PQntuples(m_result);
}

int ServerTable::ColumnCount() const
{
    return int(m_types.size());
}

// Describes the columns with typed null values and no row data. Length and precision come from the
// server's size and type modifier, which are -1 when the type has none; each kind of type packs
// its modifier differently.
QSqlRecord ServerTable::Record() const
{
    QSqlRecord record;
    for (int c = 0; c < ColumnCount(); ++c) {
        const int oid = int(PQftype(m_result, c));
        QSqlField f(QString::fromUtf8(PQfname(m_result, c)), QMetaType(m_types[size_t(c)]));
        f.setValue(QVariant(f.metaType()));
        int length = PQfsize(m_result, c);
        int precision = PQfmod(m_result, c);
        constexpr int header = 4; // the server's varlena header
        switch (oid) {
        case TimestampOid:
        case TimestampTzOid:
            precision = 3;
            break;
        case NumericOid:
            // numeric(10,2) has the modifier 10 * 65536 + 2 + 4 = 655366: the upper half gives
            // length 10, the lower half less the header gives precision 2.
            if (precision != -1) {
                length = precision >> 16;
                precision = (precision - header) & 0xffff;
            }
            break;
        case BitOid:
        case VarbitOid:
            // For bit types the modifier is the plain number of bits, with no header added.
            length = precision;
            precision = -1;
            break;
        default:
            // varchar(40) has size -1 and modifier 44, which gives length 40. A plain text column
            // has -1 for both and keeps them.
            if (length == -1 && precision >= header) {
                length = precision - header;
                precision = -1;
            }
            break;
        }
        f.setLength(length);
        f.setPrecision(precision);
        f.setSqlType(oid);
        record.append(f);
    }
    return record;
}

bool ServerTable::IsNull(int row, int column) const
{
    return PQgetisnull(m_result, row, column);
}

// A null cell gives a null QString and an empty one a QString that is empty but not null, so
// callers can tell them apart.
QString ServerTable::Text(int row, int column) const
{
    return PQgetisnull(m_result, row, column) ? QString()
                                              : QString::fromUtf8(PQgetvalue(m_result, row, column));
}

// Decodes a cell from the server's text format by the column's type. A null cell keeps that type
// in a null QVariant. val points into m_result and is valid only as long as the table lives.
QVariant ServerTable::Value(int row, int column) const
{
    const int type = m_types[size_t(column)];
    if (PQgetisnull(m_result, row, column))
        return QVariant(QMetaType(type), nullptr);
    const char* val = PQgetvalue(m_result, row, column);
    const qsizetype length = PQgetlength(m_result, row, column);
    switch (type) {
    case QMetaType::Bool:
        return QVariant(val[0] == 't');
    case QMetaType::QString:
        return QString::fromUtf8(val, length);
    case QMetaType::LongLong:
        if (val[0] == '-')
            return QByteArray::fromRawData(val, length).toLongLong();
        return QByteArray::fromRawData(val, length).toULongLong();
    case QMetaType::Int:
        return std::atoi(val);
    case QMetaType::Double: {
        double d = 0;
        const auto [end, error] = std::from_chars(val, val + length, d);
        // The whole cell must be read as one number. What is not is tried as a special value, and
        // the rest, a number outside a double's range included, gives an invalid QVariant.
        if (error != std::errc() || end != val + length) {
            if (qstricmp(val, "NaN") == 0)
                d = qQNaN();
            else if (qstricmp(val, "Infinity") == 0)
                d = qInf();
            else if (qstricmp(val, "-Infinity") == 0)
                d = -qInf();
            else
                return QVariant();
        }
        return d;
    }
    case QMetaType::QDate:
        return QDate::fromString(QString::fromLatin1(val, length), Qt::ISODate);
    case QMetaType::QTime:
        return QTime::fromString(QString::fromLatin1(val, length), Qt::ISODate);
    case QMetaType::QDateTime:
        return DateTimeFromServerText(QByteArrayView(val, length), &m_dates);
    case QMetaType::QByteArray: {
        size_t size = 0;
        unsigned char* data = PQunescapeBytea(reinterpret_cast<const unsigned char*>(val), &size);
        // The constructor copies the bytes, so libpq's buffer can be freed on the next line.
        QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
        PQfreemem(data);
        return bytes;
    }
    default:
        return QVariant();
    }
}

// Gives the wall-clock time of a server timestamp. ReadPlain is tried first when a reader is
// passed; other text is searched for a zone from character 19 on, where "yyyy-MM-dd hh:mm:ss"
// ends, so the date's own hyphens are not taken for an offset. Text shorter than a date gives an
// invalid value.
QDateTime DateTimeFromServerText(QByteArrayView bytes, DateTimeTexts* dates)
{
    // A timestamp without a zone in whole seconds is the stored form.
    if (dates)
        if (std::optional<QDateTime> plain = dates->ReadPlain(bytes))
            return *std::move(plain);
    QString text = QString::fromLatin1(bytes);
    if (text.size() < 10)
        return QDateTime();
    // With a zone it names a moment (a timestamp with time zone): its local
    // time. Without one it is a wall-clock value, as written.
    for (qsizetype i = 19; i < text.size(); ++i)
        if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) {
            // The server shortens whole-hour offsets: "+01" is three characters and becomes
            // "+01:00", while "+05:30" stays as it is.
            if (text.size() - i == 3)
                text += QLatin1String(":00");
            return WallClockOf(QDateTime::fromString(text, Qt::ISODate).toLocalTime());
        }
    return DateTimeFromText(text);
}

// Runs one statement with values for $1, $2 and so on. Without a server driver the result comes
// back with ran unset, so the caller can tell "not sent" from "failed". The cells are copied out
// as strings only when texts is set; the table is there on any success.
ServerResult ExecServerParams(
    const QSqlDatabase& db, const QString& sql, const QVariantList& values, bool texts)
{
    ServerResult result;
    const ServerDriver* driver = ServerDriverOf(db);
    if (!driver)
        return result;
    result.ran = true;
    const ServerParams params(values);
    ServerAnswer answer = driver->Run(sql.toUtf8(), &params);
    if (answer.results.empty()) {
        result.error = answer.failure;
        return result;
    }
    take(result, answer.results.front().release(), texts);
    return result;
}

// Returns with ran unset when there is no server driver or the strict scan cannot number the text,
// for instance when a name has no value. Nothing has been sent then, so the caller may still run
// it another way.
ServerResult ExecServerNamed(const QSqlDatabase& db, const QString& sql, const QVariantMap& params)
{
    if (!ServerDriverOf(db))
        return {};
    const auto numbered = WithNumberedValues(sql, params);
    if (!numbered)
        return {};
    return ExecServerParams(db, numbered->first, numbered->second);
}

// Sends the statements together and returns one result for each, in the same order, or an empty
// vector when there is no server driver or nothing to send. Rows are reached through each result's
// table, as no texts are copied.
std::vector<ServerResult> ExecServerPipeline(
    const QSqlDatabase& db, const std::vector<ServerStatement>& statements)
{
    std::vector<ServerResult> results;
    const ServerDriver* driver = ServerDriverOf(db);
    if (!driver || statements.empty())
        return results;
    std::vector<std::pair<QByteArray, ServerParams>> sent;
    sent.reserve(statements.size());
    for (const ServerStatement& s : statements)
        sent.emplace_back(s.sql.toUtf8(), ServerParams(s.values));
    ServerAnswer answer = driver->RunTogether(sent);
    results.resize(statements.size());
    for (size_t i = 0; i < results.size(); ++i) {
        ServerResult& r = results[i];
        r.ran = true;
        // A failure of the exchange as a whole is given to every statement. Otherwise the answer
        // must hold one result per statement, since they are matched by index.
        if (!answer.failure.isEmpty())
            r.error = answer.failure;
        else
            take(r, answer.results[i].release(), false);
    }
    return results;
}

} // namespace vorlix
