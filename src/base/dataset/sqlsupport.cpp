/*
 * Turns values and names into what each of the two dialects accepts, runs statements and reads
 * their rows, and nests transactions on one connection. ExecSql and SelectValue first try a single
 * trip with bound values through direct, and take the ordinary query in run only when that reports
 * it did not run. ServerArrays builds array literals as text, column by column, by the same value
 * rules as SqlValue. Transactions share a depth counter kept on the connection's driver, which
 * decides between a real transaction and a savepoint.
 */
#include "base/dataset/sqlsupport.h"

#include "base/dataset/field.h"
#include "base/dataset/serverdriver.h"
#include "base/dataset/sqlexec.h"
#include "base/datetext.h"

#include <QLocale>
#include <QSqlDriver>

#include <QSqlQuery>
#include <algorithm>
#include <bit>
#include <cmath>

namespace vorlix
{

// A prefix match, so a driver whose name merely begins with QPSQL counts as the server; every
// other name, an empty one included, is taken as a file.
Dialect DialectOf(const QSqlDatabase& db)
{
    return db.driverName().startsWith(QLatin1String("QPSQL")) ? Dialect::Server : Dialect::File;
}

QString QuoteName(Dialect dialect, const QString& name)
{
    // Quoting makes a name case-sensitive on the server, which folds unquoted names to lower case,
    // so the same folding is done here first. Order"Id becomes "order""id" there and "Order""Id"
    // in a file.
    QString n = dialect == Dialect::Server ? name.toLower() : name;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QVariant SqlValue(Dialect dialect, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return DateTimeText(value.toDateTime());
    case QMetaType::QDate:
        // A date is written by the same function as a date with time, so both have one text form.
        return DateTimeText(WallClock(value.toDate()));
    case QMetaType::Bool:
        return dialect == Dialect::File ? QVariant(value.toBool() ? 1 : 0) : value;
    case QMetaType::Double:
        // The server keeps the sign of a zero; a number's text would drop it.
        if (dialect == Dialect::Server && value.toDouble() == 0 && std::signbit(value.toDouble()))
            return QStringLiteral("-0");
        return value;
    default:
        return value;
    }
}

namespace
{

    // The type id read off the variant itself, without a call into Qt: the
    // arrays ask it of every cell of every row written.
    int typeOf(const QVariant& v)
    {
        // An empty variant has no type interface at all, hence the check before asking for an id.
        const QtPrivate::QMetaTypeInterface* type = v.data_ptr().typeInterface();
        return type ? QMetaType(type).id() : QMetaType::UnknownType;
    }

    // As the driver binds them: a null text or byte array is NULL too.
    bool writtenAsNull(const QVariant& raw)
    {
        if (raw.data_ptr().is_null)
            return true;
        switch (typeOf(raw)) {
        case QMetaType::UnknownType:
            return true;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
            return false;
        case QMetaType::QString:
            // In Qt 6 a variant holding a null QString does not report itself null, so the text
            // inside must be asked.
            return static_cast<const QString*>(raw.constData())->isNull();
        case QMetaType::QByteArray:
            return static_cast<const QByteArray*>(raw.constData())->isNull();
        default:
            return raw.isNull();
        }
    }

    template <typename T> const T& held(const QVariant& v)
    {
        // The cast is unchecked: callers must have compared typeOf with T first.
        return *static_cast<const T*>(v.constData());
    }

} // namespace

// True means both values would be written as the same element; false means only that this is not
// known. Two equal dates or booleans give false, as do an Int 1 and a LongLong 1. A false answer
// costs WriteServerBatches a longer array, while a wrong true would store one row's value in the
// others.
bool ServerArrays::SameElement(const QVariant& a, const QVariant& b)
{
    // Two numbers or texts, as nearly every cell of a column is: compared in place.
    const int type = typeOf(a);
    if (type == typeOf(b) && !a.data_ptr().is_null && !b.data_ptr().is_null) {
        switch (type) {
        case QMetaType::Int:
            return held<int>(a) == held<int>(b);
        case QMetaType::LongLong:
            return held<qlonglong>(a) == held<qlonglong>(b);
        case QMetaType::Double: // the same bits: 0 and -0 are written apart
            // Comparing bits also lets a NaN match an identical NaN, which == never does.
            return std::bit_cast<quint64>(held<double>(a)) == std::bit_cast<quint64>(held<double>(b));
        case QMetaType::QString: {
            const QString& x = held<QString>(a);
            const QString& y = held<QString>(b);
            return x.isNull() == y.isNull() && x == y; // a null text is NULL, an empty one is not
        }
        default:
            break;
        }
    }
    // Reached with mixed types, nulls or types not compared above. Nulls match whatever their
    // types are: an empty variant equals a null text.
    const bool nullA = writtenAsNull(a);
    if (nullA || writtenAsNull(b))
        return nullA == writtenAsNull(b);
    return false;
}

// Adds one element to the column's text and the characters it took, comma included, to m_size,
// which the batch writer checks against its limit. No element is written as nothing (an empty text
// becomes ""), so an empty column text reliably means that no comma is due.
void ServerArrays::Append(int column, const QVariant& raw)
{
    QString& out = m_texts[size_t(column)];
    const qsizetype before = out.size();
    if (!out.isEmpty())
        out += QLatin1Char(',');
    const int type = typeOf(raw);
    if (writtenAsNull(raw)) {
        // Without quotes this is the array's NULL; a text reading NULL gets quotes below and stays
        // a text.
        out += QLatin1String("NULL");
        m_size += out.size() - before;
        return;
    }
    // Numbers need no quotes: digits, a sign, a point, an exponent, "inf" or "nan".
    switch (type) {
    case QMetaType::Int:
        out += QString::number(held<int>(raw));
        m_size += out.size() - before;
        return;
    case QMetaType::LongLong:
        out += QString::number(held<qlonglong>(raw));
        m_size += out.size() - before;
        return;
    case QMetaType::Double: {
        const double d = held<double>(raw);
        // The shortest form that reads back as the same double: 0.1 goes as 0.1, without a tail of
        // digits. Since -0 == 0 holds, the sign bit has to be asked separately.
        out += d == 0 && std::signbit(d) ? QStringLiteral("-0")
                                         : QString::number(d, 'g', QLocale::FloatingPointShortest);
        m_size += out.size() - before;
        return;
    }
    default:
        break;
    }
    // Brings dates to their stored text; a boolean passes through unchanged for the server and is
    // written below.
    const QVariant v = SqlValue(Dialect::Server, raw);
    QString text;
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        // Both boolean and integer columns of the server read 1 and 0, whereas an integer column
        // would refuse "true".
        text = v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case QMetaType::Float:
        text = QString::number(v.toFloat(), 'g', QLocale::FloatingPointShortest);
        break;
    case QMetaType::QByteArray:
        // The server's hex form for bytes. Its backslash is doubled by the loop below, so the
        // bytes 01 FF end up as "\\x01ff" inside the array and as \x01ff once the array is read.
        text = QStringLiteral("\\x") + QString::fromLatin1(v.toByteArray().toHex());
        break;
    default:
        text = v.toString();
        break;
    }
    out += QLatin1Char('"');
    // Copies whole stretches between characters that need a backslash. The escaped character opens
    // the next stretch, as from is set to its own position: for a"b the loop writes a and a
    // backslash, then the tail "b follows, giving a\"b.
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            out += QStringView(text).mid(from, i - from);
            out += QLatin1Char('\\');
            from = i;
        }
    }
    out += QStringView(text).mid(from);
    out += QLatin1Char('"');
    m_size += out.size() - before;
}

QString ServerArrays::Literal(int column) const
{
    // A column with nothing appended gives {}, an empty array.
    return QLatin1Char('{') + m_texts[size_t(column)] + QLatin1Char('}');
}

// Keeps the number of columns, so the same object serves the next part.
void ServerArrays::Clear()
{
    for (QString& t : m_texts)
        t.clear();
    m_size = 0;
    m_rows = 0;
}

// The values 1, a text a,b and a null give {1,"a,b",NULL}; the quotes keep the comma from
// splitting the text.
QString ServerArrayLiteral(const std::vector<QVariant>& values)
{
    ServerArrays arrays;
    for (const QVariant& v : values)
        arrays.Append(0, v);
    return arrays.Literal(0);
}

void BindValues(QSqlQuery& query, Dialect dialect, const QVariantMap& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.bindValue(QLatin1Char(':') + it.key(), SqlValue(dialect, it.value()));
}

// The database's own message is preferred; the general text is used when there is none, as when
// the driver fails before reaching the database.
QString DatabaseErrorText(const QSqlError& error)
{
    const QString db = error.databaseText().trimmed();
    return db.isEmpty() ? error.text().trimmed() : db;
}

namespace
{

    bool run(
        QSqlQuery& q, const QSqlDatabase& db, const QString& sql, const QVariantMap& params, QString* error)
    {
        const bool ok = ExecWithValues(q, DialectOf(db), sql, params);
        if (!ok && error)
            *error = DatabaseErrorText(q.lastError());
        return ok;
    }

} // namespace

namespace
{

    // On the server, a statement whose values are not all integers goes with
    // them in one trip (the driver's prepared form costs three); ran is false
    // where the driver's way is kept.
    ServerResult direct(const QSqlDatabase& db, const QString& sql, const QVariantMap& params)
    {
        // The integer form is only tested for here and its text dropped: run then has
        // ExecWithValues send it. An empty result has ran false, which sends the caller that way.
        if (params.isEmpty() || DialectOf(db) != Dialect::Server || WithIntegerValues(sql, params))
            return {};
        return ExecServerNamed(db, sql, params);
    }

    // Starts from a copy of the column description, so the caller builds that once for all rows.
    QSqlRecord recordOf(const ServerTable& table, const QSqlRecord& columns, int row)
    {
        QSqlRecord record = columns;
        for (int c = 0; c < table.ColumnCount(); ++c)
            record.setValue(c, table.Value(row, c));
        return record;
    }

} // namespace

bool ExecSql(const QSqlDatabase& db, const QString& sql, const QVariantMap& params, QString* error)
{
    // Once ran is true the outcome is final, even a failure: going on to the query below would
    // execute the statement a second time.
    if (const ServerResult r = direct(db, sql, params); r.ran) {
        if (!r.ok && error)
            *error = r.error;
        return r.ok;
    }
    QSqlQuery q(db);
    return run(q, db, sql, params, error);
}

// Gives nullopt for a failure or no row, but an empty QVariant for a row whose first column is
// NULL. No row leaves error untouched, which tells it from a failure.
std::optional<QVariant> SelectValue(
    const QSqlDatabase& db, const QString& sql, const QVariantMap& params, QString* error)
{
    if (const ServerResult r = direct(db, sql, params); r.ran) {
        if (!r.ok) {
            if (error)
                *error = r.error;
            return std::nullopt;
        }
        if (r.table->RowCount() == 0 || r.table->ColumnCount() == 0)
            return std::nullopt;
        return r.table->IsNull(0, 0) ? QVariant() : r.table->Value(0, 0);
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!run(q, db, sql, params, error) || !q.next())
        return std::nullopt;
    return q.isNull(0) ? QVariant() : q.value(0);
}

// A column that is missing and one that is NULL both give an empty QVariant.
QVariant RecordValue(const QSqlRecord& record, const char* name)
{
    const int i = record.indexOf(QString::fromLatin1(name));
    return i < 0 || record.isNull(i) ? QVariant() : record.value(i);
}

std::vector<QSqlRecord> SelectRows(
    const QSqlDatabase& db, const QString& sql, const QVariantList& values, QString* error)
{
    std::vector<QSqlRecord> rows;
    auto failed = [&](const QString& text) {
        // A failure returns no rows, just as an empty answer does, so the error text must never be
        // empty: it is the caller's only sign.
        if (error)
            *error = text.isEmpty() ? QStringLiteral("?") : text;
        return std::vector<QSqlRecord>();
    };
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (DialectOf(db) == Dialect::Server) {
        // Without values the driver sends it as it is; with them, one trip with its values.
        if (values.isEmpty()) {
            if (!q.exec(sql))
                return failed(DatabaseErrorText(q.lastError()));
            while (q.next())
                rows.push_back(q.record());
            return rows;
        }
        // The "?" marks become $1, $2 and so on, matched to values by position.
        if (const ServerResult r = ExecServerParams(db, NumberedPlaceholders(sql), values); r.ran) {
            if (!r.ok)
                return failed(r.error);
            const QSqlRecord columns = r.table->Record();
            rows.reserve(size_t(r.table->RowCount()));
            for (int row = 0; row < r.table->RowCount(); ++row)
                rows.push_back(recordOf(*r.table, columns, row));
            return rows;
        }
    }
    if (!q.prepare(sql))
        return failed(DatabaseErrorText(q.lastError()));
    for (const QVariant& v : values)
        q.addBindValue(SqlValue(Dialect::File, v));
    if (!q.exec())
        return failed(DatabaseErrorText(q.lastError()));
    while (q.next())
        rows.push_back(q.record());
    // next() returns false both at the end and on an error in mid-read; without this check a
    // cut-off list would pass for a complete one.
    if (q.lastError().isValid())
        return failed(DatabaseErrorText(q.lastError()));
    return rows;
}

namespace
{

    // Copies of a QSqlDatabase share one driver object, so a property on it is seen by all users
    // of the connection.
    const char* const DepthProperty = "vorlixTransactionDepth";

} // namespace

int TransactionDepth(const QSqlDatabase& db)
{
    const QSqlDriver* driver = db.driver();
    return driver ? driver->property(DepthProperty).toInt() : 0;
}

void EnterTransaction(const QSqlDatabase& db)
{
    if (QSqlDriver* driver = db.driver())
        driver->setProperty(DepthProperty, TransactionDepth(db) + 1);
}

void LeaveTransaction(const QSqlDatabase& db)
{
    // Stops at zero, so an unmatched call cannot make the depth negative.
    if (QSqlDriver* driver = db.driver())
        driver->setProperty(DepthProperty, std::max(0, TransactionDepth(db) - 1));
}

Transaction::Transaction(QSqlDatabase db)
    : m_db(std::move(db))
{
    // The depth is read before EnterTransaction raises it, and so numbers the savepoint: the
    // outermost object opens a real transaction at depth 0, the next one inside it makes
    // vorlix_sp1, then vorlix_sp2. If the start fails, m_active stays false and the depth is
    // unchanged.
    const int depth = TransactionDepth(m_db);
    if (depth > 0) {
        m_savepoint = QStringLiteral("vorlix_sp%1").arg(depth);
        m_active = Hold(QStringLiteral("SAVEPOINT ") + m_savepoint);
    } else {
        m_active = m_db.transaction();
        if (!m_active)
            m_error = DatabaseErrorText(m_db.lastError());
    }
    if (m_active)
        EnterTransaction(m_db);
}

Transaction::~Transaction()
{
    // Leaving the scope without a Commit, by an early return for instance, undoes the work.
    if (m_active)
        Rollback();
}

bool Transaction::Exec(const QString& sql)
{
    QSqlQuery q(m_db);
    if (q.exec(sql))
        return true;
    m_error = DatabaseErrorText(q.lastError());
    return false;
}

// On the server true means only that the statement is queued, not that it was accepted.
bool Transaction::Hold(const QString& sql)
{
    // On the server it travels with the next statement, whose failure it then is.
    if (ServerDriver* driver = ServerDriverOf(m_db)) {
        driver->Defer(sql.toUtf8());
        return true;
    }
    return Exec(sql);
}

// Pairs with the EnterTransaction of the constructor; both callers check m_active first, so the
// depth drops once per object.
void Transaction::End()
{
    m_active = false;
    LeaveTransaction(m_db);
}

// Ends the transaction either way: a failed commit is rolled back, with its reason kept in
// m_error. A second call returns false.
bool Transaction::Commit()
{
    if (!m_active)
        return false;
    const bool ok
        = m_savepoint.isEmpty() ? m_db.commit() : Hold(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
    if (!ok) {
        if (m_savepoint.isEmpty())
            m_error = DatabaseErrorText(m_db.lastError());
        const QString error = m_error;
        Rollback();
        m_error = error;
        return false;
    }
    End();
    return true;
}

void Transaction::Rollback()
{
    if (!m_active)
        return;
    if (m_savepoint.isEmpty()) {
        m_db.rollback();
    } else {
        const QString error = m_error;
        // Going back to a savepoint leaves it defined, so it is released as well. Both run at once
        // instead of through Hold, and their own failures do not replace the earlier error.
        Exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_savepoint);
        Exec(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
        m_error = error;
    }
    End();
}

} // namespace vorlix
