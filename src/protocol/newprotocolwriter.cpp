/*
 * Writes many new protocols in one run without opening the datasets of the protocol module for
 * each. Begin starts a protocol in memory, the Add, Set and Append methods extend its header and
 * row lists, and Write inserts everything and returns the new id. Nothing is inserted before
 * Write, so the order of calls matters in memory: Begin, then the root node, then a table node,
 * then the lines that take their kind from it. Statements, column maps, headers per day, kind
 * titles and the next number are kept between protocols, which is where the time is saved. Where
 * rules are shared with TPData, the same helper functions are used.
 */
#include "protocol/newprotocolwriter.h"

#include "base/dataset/filestatement.h"
#include "base/dataset/sqldataset.h"
#include "base/dataset/sqlsupport.h"
#include "base/datetext.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "protocol/protocolentries.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "verdicts/measrow.h"
#include "verdicts/protectioncatalogue.h"
#include "verdicts/verdictengine.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <map>

namespace vorlix
{

namespace
{

    // In Qt 6 a QVariant holding a null QString does not itself count as null, so the string is
    // looked at too. An empty string that is not null still counts as a value.
    bool isNull(const QVariant& v)
    {
        return !v.isValid() || v.isNull()
            || (v.metaType().id() == QMetaType::QString && static_cast<const QString*>(v.constData())->isNull());
    }

    // One statement prepared once for the run: the file's own statement, or
    // the driver's prepared one on the server.
    class Statement
    {
    public:
        // A statement that cannot be prepared does not stop the construction: the reason is kept
        // in m_error, and Run and Select then return false with Error() still giving it.
        Statement(const QSqlDatabase& db, const QString& sql)
            : m_dialect(DialectOf(db))
        {
            if (m_dialect == Dialect::File) {
                m_file = std::make_unique<FileStatement>(FileStatement::Handle(db), sql);
                m_prepared = m_file->Valid() || fail(m_file->Error());
                return;
            }
            m_query = std::make_unique<QSqlQuery>(db);
            // The rows are only read once from front to back, so the driver need not keep those
            // already passed. It has to be set before the query runs.
            m_query->setForwardOnly(true);
            m_prepared = m_query->prepare(sql) || fail(DatabaseErrorText(m_query->lastError()));
        }

        // Runs it; an insert's new key (rowid, or the RETURNING column) in *key.
        bool Run(const std::vector<QVariant>& values, qint64* key = nullptr)
        {
            if (!m_prepared)
                return false;
            if (m_file)
                return bindFile(values) && (m_file->Run(key) || fail(m_file->Error()));
            if (!exec(values))
                return false;
            if (key) {
                // The key is the first column of the one row that RETURNING gives; an insert that
                // gives no row is reported as a failure.
                if (!m_query->next())
                    return fail(DatabaseErrorText(m_query->lastError()));
                *key = m_query->value(0).toLongLong();
            }
            // Releases the result set, so the prepared statement can be run again with other
            // values.
            m_query->finish();
            return true;
        }

        // The rows it gives, each as the driver reads it; names of the columns in *columns.
        bool Select(const std::vector<QVariant>& values, std::vector<std::vector<QVariant>>* rows,
            std::vector<QString>* columns = nullptr)
        {
            rows->clear();
            if (!m_prepared)
                return false;
            if (m_file) {
                if (!bindFile(values))
                    return false;
                // A failure ends the run, so an error text left from before never shows here.
                const int count = m_file->ColumnCount();
                // The names are filled in only while the list is empty, so one list serves all
                // later runs of the statement.
                if (columns && columns->empty())
                    for (int c = 0; c < count; ++c)
                        columns->push_back(m_file->ColumnName(c).toLower());
                QString error;
                while (m_file->Next()) {
                    std::vector<QVariant>& row = rows->emplace_back(size_t(count));
                    for (int c = 0; c < count; ++c)
                        row[size_t(c)] = m_file->Value(c);
                }
                // Next also returns false on an error, so the end of the loop alone does not mean
                // success. The text is taken before Reset, which makes the statement ready for its
                // next run.
                error = m_file->Error();
                m_file->Reset();
                return error.isEmpty() || fail(error);
            }
            if (!exec(values))
                return false;
            const QSqlRecord record = m_query->record();
            if (columns && columns->empty())
                for (int c = 0; c < record.count(); ++c)
                    columns->push_back(record.fieldName(c).toLower());
            while (m_query->next()) {
                std::vector<QVariant>& row = rows->emplace_back(size_t(record.count()));
                for (int c = 0; c < record.count(); ++c)
                    row[size_t(c)] = m_query->value(c);
            }
            m_query->finish();
            return true;
        }

        // Why it could not be prepared, or why its last run failed.
        const QString& Error() const { return m_error; }

    private:
        bool bindFile(const std::vector<QVariant>& values)
        {
            // Positions count from 0 in the order of the question marks. The values must be as
            // many as the marks, since a statement keeps no list of what it expects.
            for (size_t i = 0; i < values.size(); ++i)
                if (!m_file->Bind(int(i), SqlValue(m_dialect, values[i])))
                    return fail(m_file->Error());
            return true;
        }
        bool exec(const std::vector<QVariant>& values)
        {
            for (size_t i = 0; i < values.size(); ++i)
                m_query->bindValue(int(i), SqlValue(m_dialect, values[i]));
            return m_query->exec() || fail(DatabaseErrorText(m_query->lastError()));
        }
        // Returns false so that a caller can write "done || fail(text)" and both record the reason
        // and end the step.
        bool fail(const QString& error)
        {
            m_error = error;
            return false;
        }

        Dialect m_dialect;
        bool m_prepared = false;
        std::unique_ptr<FileStatement> m_file;
        std::unique_ptr<QSqlQuery> m_query;
        QString m_error;
    };

} // namespace

// A table the run inserts into: its columns typed as the protocol's datasets
// see them, and an insert statement per set of non-NULL columns (a NULL
// column takes the table's default, as a dataset's insert leaves it out).
class NewProtocolWriter::Table
{
public:
    // The condition 1 = 0 gives no rows but still describes the columns, which is all this needs
    // for types and conversion.
    Table(const QSqlDatabase& db, const QString& table)
        : m_db(db)
        , m_table(table)
        , m_shape(db, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table))
    {
    }

    bool Open(QString* error)
    {
        if (!m_shape.Open()) {
            *error = m_shape.LastError();
            return false;
        }
        for (int i = 0; i < m_shape.FieldCount(); ++i) {
            m_columns.push_back(m_shape.FieldAt(i).FieldName().toLower());
            m_byName.insert(m_columns.back().toLatin1(), i);
        }
        // Column looks in m_byName, so this has to follow the loop that fills it. It stays -1 for
        // a table without an id column.
        m_key = Column("id");
        const QSqlRecord record = m_db.record(m_table);
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const QString given = record.field(m_columns[i]).defaultValue().toString();
            // The key's own default is left out of account, since a key numbered by the database
            // would otherwise rule out the joint insert for every table.
            if (!given.isEmpty() && int(i) != m_key)
                m_anyDefault = true;
            bool number = false;
            given.toDouble(&number);
            const FieldType type = m_shape.FieldAt(int(i)).DataType();
            // Only a default that reads as a plain number, on a numeric column, is kept to be put
            // into rows. A default such as a function call still sets m_anyDefault but is left to
            // the database.
            if (number && int(i) != m_key && (type == FieldType::Integer || type == FieldType::Float))
                m_defaults.emplace_back(int(i), m_shape.FieldAt(int(i)).Convert(given));
        }
        return true;
    }

    // Letter case ignored.
    int Column(const char* name) const
    {
        // The bytes are not copied, so the lookup costs no allocation when the name is already in
        // lower case; only a miss pays for toLower. An unknown name gives -1.
        const QByteArray given = QByteArray::fromRawData(name, qstrlen(name));
        const auto found = m_byName.constFind(given);
        return found != m_byName.cend() ? *found : m_byName.value(given.toLower(), -1);
    }
    size_t Width() const { return m_columns.size(); }
    std::vector<QVariant> NewRow() const { return std::vector<QVariant>(m_columns.size()); }

    // As the dataset's field converts it (a column the table lacks is left out).
    void Set(std::vector<QVariant>& row, int column, const QVariant& value) const
    {
        if (column >= 0)
            row[size_t(column)] = m_shape.FieldAt(column).Convert(value);
    }
    void Set(std::vector<QVariant>& row, const char* column, const QVariant& value) const
    {
        Set(row, Column(column), value);
    }
    QVariant Get(const std::vector<QVariant>& row, const char* column) const
    {
        const int i = Column(column);
        return i < 0 ? QVariant() : row[size_t(i)];
    }

    // The table's plain number defaults into row, as a row read back after its insert holds them.
    void SetDefaults(std::vector<QVariant>& row) const
    {
        for (const auto& [column, value] : m_defaults)
            row[size_t(column)] = value;
    }

    // Rows whose keys nobody reads: on a table without column defaults (a
    // NULL is as good as left out) many rows go in one statement.
    bool InsertAll(const std::vector<std::vector<QVariant>>& rows, QString* error)
    {
        // In a joint insert every column is named and an empty one is sent as NULL, which would
        // override a default. With any default in the table the rows therefore go one by one
        // through Insert, which leaves empty columns out.
        if (m_anyDefault) {
            for (const std::vector<QVariant>& row : rows)
                if (Insert(row, error) < 1)
                    return false;
            return true;
        }
        constexpr size_t Chunk = 50;
        std::vector<QVariant> values;
        for (size_t first = 0; first < rows.size(); first += Chunk) {
            const size_t count = std::min(Chunk, rows.size() - first);
            // There is one statement per number of rows, as the text has a group of marks for
            // each. 120 rows run the statement for 50 twice and the one for 20 once; a later
            // protocol with 70 rows uses both again.
            std::unique_ptr<Statement>& statement = m_batches[count];
            if (!statement) {
                QStringList columns, marks;
                const Dialect dialect = DialectOf(m_db);
                for (size_t i = 0; i < m_columns.size(); ++i)
                    if (int(i) != m_key) {
                        columns << QuoteName(dialect, m_columns[i]);
                        marks << QStringLiteral("?");
                    }
                const QString row = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
                QStringList all;
                for (size_t r = 0; r < count; ++r)
                    all << row;
                statement = std::make_unique<Statement>(m_db,
                    QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                        .arg(m_table, columns.join(QStringLiteral(", ")), all.join(QStringLiteral(", "))));
            }
            values.clear();
            // The values follow the marks: row by row, and within a row in column order without
            // the key. The column list above skips the key in the same way, and the two must stay
            // in step.
            for (size_t r = first; r < first + count; ++r)
                for (size_t i = 0; i < m_columns.size(); ++i)
                    if (int(i) != m_key)
                        values.push_back(rows[r][i]);
            if (!statement->Run(values)) {
                *error = statement->Error();
                return false;
            }
        }
        return true;
    }

    // The new row's key, or -1 (*error).
    qint64 Insert(const std::vector<QVariant>& row, QString* error)
    {
        // The set of filled columns is the key of the statement cache, so rows with the same
        // columns filled share one statement whatever their values are.
        std::vector<bool> shape(m_columns.size());
        std::vector<QVariant> values;
        for (size_t i = 0; i < m_columns.size(); ++i) {
            if (int(i) == m_key || isNull(row[i]))
                continue;
            shape[i] = true;
            values.push_back(row[i]);
        }
        std::unique_ptr<Statement>& statement = m_inserts[shape];
        if (!statement) {
            QStringList columns, marks;
            const Dialect dialect = DialectOf(m_db);
            for (size_t i = 0; i < shape.size(); ++i)
                if (shape[i]) {
                    columns << QuoteName(dialect, m_columns[i]);
                    marks << QStringLiteral("?");
                }
            // Only the server needs the clause; for the file, the statement itself gives the key
            // of the new row. Run reads it in both cases through the same pointer.
            const QString returning = dialect == Dialect::Server ? QStringLiteral(" RETURNING id") : QString();
            statement = std::make_unique<Statement>(m_db,
                columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES%2").arg(m_table, returning)
                                  : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)%4")
                                        .arg(m_table, columns.join(QStringLiteral(", ")),
                                            marks.join(QStringLiteral(", ")), returning));
        }
        qint64 key = -1;
        if (!statement->Run(values, &key)) {
            *error = statement->Error();
            return -1;
        }
        return key;
    }

private:
    QSqlDatabase m_db;
    QString m_table;
    SqlDataSet m_shape;
    std::vector<QString> m_columns;
    QHash<QByteArray, int> m_byName;
    int m_key = -1;
    std::vector<std::pair<int, QVariant>> m_defaults;
    bool m_anyDefault = false;
    std::map<size_t, std::unique_ptr<Statement>> m_batches; // by the number of rows
    std::map<std::vector<bool>, std::unique_ptr<Statement>> m_inserts;
};

// The reads of the registers a new protocol copies from, prepared once.
class NewProtocolWriter::Lookups
{
public:
    explicit Lookups(const QSqlDatabase& db)
        : customer(db, QStringLiteral("SELECT firm, address FROM customers WHERE id = ?"))
        , object(db,
              QStringLiteral("SELECT description, type, address, voltage, id_txt, serial_number, appliance_class "
                             "FROM objects WHERE id = ?"))
        , interval(db, QStringLiteral("SELECT test_interval FROM objects WHERE id = ? AND customer_id = ?"))
        , meter(db, QStringLiteral("SELECT * FROM meters WHERE id = ?"))
        , defaultMeters(db, DefaultMetersSql)
        , user(db, QStringLiteral("SELECT * FROM users WHERE id = ?"))
        , defaultUsers(db, DefaultUsersSql)
        , nodeIds(db, QStringLiteral("UPDATE prot_struct SET node_id = id WHERE id >= ? AND prot_id = ?"))
    {
    }
    // The text of meter and defaultMeters shares one list of column names, as does that of user
    // and defaultUsers: the list is filled by whichever runs first. Both statements of a pair must
    // therefore give the same columns in the same order.
    Statement customer, object, interval, meter, defaultMeters, user, defaultUsers, nodeIds;
    std::vector<QString> meterColumns, userColumns;
};

// The verdict calculation of the protocol data module, on a row in memory.
class NewProtocolWriter::Verdicts
{
public:
    Verdicts(const QSqlDatabase& db, const TSettings& settings)
        : catalogue(db)
        , engine(verdicts::VerdictSettings::from(settings), &catalogue)
    {
    }
    // The engine is given the address of the catalogue, so the catalogue is declared first, to be
    // built before the engine and destroyed after it. The object must stay where it was made.
    verdicts::SqlProtectionCatalogue catalogue;
    verdicts::VerdictEngine engine;
};

NewProtocolWriter::NewProtocolWriter(TDataProt& dataProt, TSettings& settings)
    : m_dataProt(dataProt)
    , m_settings(settings)
    , m_db(dataProt.Connection())
{
}

// Defined here because the nested classes held by the unique_ptr members are complete only in this
// file.
NewProtocolWriter::~NewProtocolWriter() = default;

bool NewProtocolWriter::Fail(const QString& error)
{
    m_lastError = error;
    return false;
}

// Runs its work once per writer. m_prot doubles as the sign that it is done, which is why a
// failure resets it: the next Begin then tries all the tables again.
bool NewProtocolWriter::Prepare()
{
    if (m_prot)
        return true;
    QString error;
    auto open = [&](std::unique_ptr<Table>& table, const char* name) {
        table = std::make_unique<Table>(m_db, QString::fromLatin1(name));
        return table->Open(&error);
    };
    if (!open(m_prot, "prot") || !open(m_struct, "prot_struct") || !open(m_values, "m_values")
        || !open(m_meters, "p_meters") || !open(m_users, "p_users") || !open(m_nextDates, "p_nextdates")) {
        m_prot.reset();
        return Fail(error);
    }
    // The columns of the verdict fields are looked up once and kept by field number, as they are
    // needed for every line. A field the table does not have is kept as -1 and skipped later.
    for (int f = 0; f < int(verdicts::MeasField::Count); ++f)
        m_measColumns.push_back(m_values->Column(verdicts::measFieldName(verdicts::MeasField(f)).toLower().toLatin1().constData()));
    for (int f = 0; f < int(verdicts::HeaderField::Count); ++f)
        m_headerColumns.push_back(
            m_prot->Column(verdicts::headerFieldName(verdicts::HeaderField(f)).toLower().toLatin1().constData()));
    m_lookups = std::make_unique<Lookups>(m_db);
    m_verdicts = std::make_unique<Verdicts>(m_db, m_settings);
    return true;
}

// Clears all that the previous protocol left in memory, written or not, so every protocol has to
// start here.
bool NewProtocolWriter::Begin(int kind, const QDateTime& measDate)
{
    m_lastError.clear();
    m_nodes.clear();
    m_rows.clear();
    m_meterRows.clear();
    m_userRows.clear();
    m_dateRows.clear();
    if (!Prepare())
        return false;
    // A run's protocols share their few measurement days: each day's header is made once.
    const QDate today = QDate::currentDate();
    // The prepared headers also depend on the current day, so a run that passes midnight makes
    // them anew.
    if (today != m_headersDay) {
        m_headers.clear();
        m_headersDay = today;
    }
    const QDate measDay = measDate.date();
    // The key is the kind and the measurement day, with 0 for an invalid date. A new entry is an
    // empty vector, which is how the first use is told from a later one.
    std::vector<QVariant>& start = m_headers[{ kind, measDay.isValid() ? measDay.toJulianDay() : 0 }];
    if (start.empty()) {
        start = m_prot->NewRow();
        // Defaults go in first, so that the values of a new protocol set after them win. The
        // verdict calculation reads this row and needs the defaults there before the header is
        // stored.
        m_prot->SetDefaults(start);
        for (const auto& [name, value] : m_dataProt.NewProtocolValues(kind, measDate, today))
            m_prot->Set(start, name, value);
        // The edit that fills it, as TPData::BeginProtocolEdit stamps it.
        if (m_settings.LoginMode != 1 && m_settings.LoggedUserId > 0) {
            m_prot->Set(start, "user_modifyby_id", m_settings.LoggedUserId);
            // The author is filled in only when NewProtocolValues gave none, while the last editor
            // is set in either case.
            if (isNull(m_prot->Get(start, "user_createdby_id")))
                m_prot->Set(start, "user_createdby_id", m_settings.LoggedUserId);
        }
    }
    // A copy, so what this protocol changes in its header does not reach the next one of the same
    // day.
    m_header = start;
    return true;
}

void NewProtocolWriter::SetHeader(const char* column, const QVariant& value)
{
    m_prot->Set(m_header, column, value);
}

bool NewProtocolWriter::AddStructNode(const QString& description, int type)
{
    // The root has to be the first node, and only types below Root can follow it. Write relies on
    // this, since a table takes the id of the root stored before it as its parent.
    if (type != StructNodeType::Root && (type >= StructNodeType::Root || m_nodes.empty()))
        return Fail(LoadStrOfText("Nie można dodać węzła struktury."));
    QString text = description;
    // The description "0" asks for the title of the kind; any other text is taken as given.
    if (description == QLatin1String("0")) {
        // Read once per run: the kind's symbol comes from the database.
        auto known = m_kindTitles.constFind(type);
        if (known == m_kindTitles.cend())
            known = m_kindTitles.insert(type, KindNodeDescription(type, m_db, m_settings));
        text = *known;
    }
    // Temporary ids count down from -2, so the first node sorts as 2.
    m_nodes.push_back({ text, type, int(m_nodes.size()) + 2 });
    // The new node becomes the selected one: the root or a table under it shows the root's rows.
    SetHeader("node_filter", QVariant());
    // AppendCalculatedLine takes the kind of its rows from kind_filter, so lines belong to the
    // table node added last before them.
    if (type < StructNodeType::Root)
        SetHeader("kind_filter", type);
    return true;
}

// Has to come after Begin, because the next-test date is counted from the header's meas_date. An
// unknown customer or object is no failure: the id is set and the copied fields are emptied.
bool NewProtocolWriter::SetCustomerAndObject(int customerId, int objectId)
{
    std::vector<std::vector<QVariant>> rows;
    if (!m_lookups->customer.Select({ customerId }, &rows))
        return Fail(m_lookups->customer.Error());
    SetHeader("customer_id", customerId);
    SetHeader("customer_firm", rows.empty() ? QVariant() : rows[0][0]);
    SetHeader("customer_address", rows.empty() ? QVariant() : rows[0][1]);
    if (!m_lookups->object.Select({ objectId }, &rows))
        return Fail(m_lookups->object.Error());
    SetHeader("object_id", objectId);
    // The names stand in the order of the SELECT in Lookups, because the index found here is used
    // on the row. Change both together.
    static const char* const objectColumns[]
        = { "description", "type", "address", "voltage", "id_txt", "serial_number", "appliance_class" };
    FillObjectHeader(
        [&](const char* column) {
            if (rows.empty())
                return QVariant();
            for (size_t i = 0; i < std::size(objectColumns); ++i)
                if (qstrcmp(objectColumns[i], column) == 0)
                    return rows[0][i];
            return QVariant();
        },
        [&](const char* column, const QVariant& value) { SetHeader(column, value); });

    if (!m_lookups->interval.Select({ objectId, customerId }, &rows))
        return Fail(m_lookups->interval.Error());
    // The interval counts only when the object belongs to this customer; otherwise no row comes
    // back and the protocol gets no next-test date.
    if (rows.size() != 1)
        return true;
    const int months = rows[0][0].toInt();
    if (months <= 0)
        return true;
    // The next-test date as the protocol's dates list adds it.
    std::vector<QVariant> date = m_nextDates->NewRow();
    const QDateTime measured = m_prot->Get(m_header, "meas_date").toDateTime();
    m_nextDates->Set(date, "sort", 2);
    // Measured on 15 March 2024 with an interval of 12, the date is 15 March 2025. Without a valid
    // measurement date it is five years from today.
    m_nextDates->Set(date, "next_date",
        measured.isValid() ? measured.addMonths(months) : WallClock(QDate::currentDate().addYears(5)));
    m_nextDates->Set(date, "description",
        QStringLiteral("Nie później niż")); // untranslated: a default value of the new row
    m_nextDates->Set(date, "noprint", 0);
    m_nextDates->Set(date, "noalarm", 0);
    // The header keeps the earliest date that raises an alarm.
    const QDateTime next = m_nextDates->Get(date, "next_date").toDateTime();
    const QDateTime headerNext = m_prot->Get(m_header, "next_date").toDateTime();
    // The header's date is only ever moved earlier, and only when it already has one.
    if (next.isValid() && headerNext.isValid() && headerNext > next)
        SetHeader("next_date", next);
    // Replaces the list and does not add to it, so a second call leaves one date.
    m_dateRows.assign(1, std::move(date));
    return true;
}

// An id above 0 copies that one register entry, any other id the default entries. An id the
// register does not hold gives no rows and adds nothing, which counts as success.
bool NewProtocolWriter::AddListed(bool meters, int id)
{
    Table& list = meters ? *m_meters : *m_users;
    auto& select = meters ? (id > 0 ? m_lookups->meter : m_lookups->defaultMeters)
                          : (id > 0 ? m_lookups->user : m_lookups->defaultUsers);
    std::vector<QString>& columns = meters ? m_lookups->meterColumns : m_lookups->userColumns;
    std::vector<std::vector<QVariant>>& entries = meters ? m_meterRows : m_userRows;
    std::vector<std::vector<QVariant>> rows;
    if (!select.Select(id > 0 ? std::vector<QVariant> { id } : std::vector<QVariant> {}, &rows, &columns))
        return Fail(select.Error());
    const int keyColumn = list.Column(meters ? "meter_id" : "user_id");
    for (const std::vector<QVariant>& row : rows) {
        auto value = [&](const char* column) {
            const auto found = std::find(columns.begin(), columns.end(), QString::fromLatin1(column));
            return found == columns.end() ? QVariant() : row[size_t(found - columns.begin())];
        };
        // Listed once, as the protocol's lists keep an entry.
        const QVariant key = value("id");
        // A meter added by its id and also among the defaults stays in the list once, at the place
        // where it was first added.
        if (std::any_of(entries.begin(), entries.end(),
                [&](const std::vector<QVariant>& entry) { return entry[size_t(keyColumn)].toLongLong() == key.toLongLong(); }))
            continue;
        std::vector<QVariant> entry = list.NewRow();
        list.Set(entry, keyColumn, key);
        // Sort numbers start at 2, like those of the structure nodes: the first entry gets 2, the
        // second 3.
        list.Set(entry, "sort", int(entries.size()) + 2);
        const EntrySetter set = [&](const char* column, const QVariant& v) { list.Set(entry, column, v); };
        if (meters)
            FillMeterEntry(value, set);
        else
            FillUserEntry(value, set);
        entries.push_back(std::move(entry));
    }
    return true;
}

bool NewProtocolWriter::AddMeter(int meterId)
{
    // No meter chosen is a success. The test is needed here because AddListed would take such an
    // id as a request for the defaults.
    return meterId < 1 || AddListed(true, meterId);
}

bool NewProtocolWriter::AddDefaultMeters()
{
    return AddListed(true, -1);
}

bool NewProtocolWriter::AddUser(int userId)
{
    return userId < 1 || AddListed(false, userId);
}

bool NewProtocolWriter::AddDefaultUsers()
{
    return AddListed(false, -1);
}

// Adds one line to the current table and judges it at once. Returns true when the final result
// equals the configured positive word, which need not be the result passed in, as the calculation
// may change it.
bool NewProtocolWriter::AppendCalculatedLine(const QString& circuit, double value1, double value2,
    const QString& string1, const QString& string2, const QString& result)
{
    const Table& t = *m_values;
    std::vector<QVariant> row = t.NewRow();
    const int before = int(m_rows.size());
    // The first line gets 10000, the second 20000, counted over all the lines of the protocol.
    t.Set(row, "lp", (before + 1) * 10000);
    t.Set(row, "type_id", m_prot->Get(m_header, "kind_filter"));
    t.Set(row, "isgroup", 0);
    // Numbered as the module's append numbers a row: after a hundred rows it no longer renumbers.
    t.Set(row, "lp_txt",
        before > 100              ? QStringLiteral("0")
            : m_settings.AutoLpCalculate ? QString::number(before + 1)
                                         : QStringLiteral("?"));
    t.Set(row, "circuit", circuit);
    t.Set(row, "string1", string1);
    t.Set(row, "string2", string2);
    // A negative argument means there is no reading, and the column stays empty.
    if (value1 >= 0)
        t.Set(row, "value1", value1);
    if (value2 >= 0)
        t.Set(row, "value2", value2);
    t.Set(row, "result", result);

    // Judged whole, as the append's last calculation judges it.
    verdicts::MemoryMeasRow measured;
    for (int f = 0; f < int(verdicts::MeasField::Count); ++f)
        if (const int column = m_measColumns[size_t(f)]; column >= 0)
            measured.set(verdicts::MeasField(f), row[size_t(column)]);
    verdicts::MemoryProtHeader header;
    for (int f = 0; f < int(verdicts::HeaderField::Count); ++f) {
        const int column = m_headerColumns[size_t(f)];
        const QVariant v = column < 0 ? QVariant() : m_header[size_t(column)];
        bool ok = false;
        const double d = v.toDouble(&ok);
        // The engine sees header values as numbers only: an empty column or a text that is no
        // number becomes "no value" and not 0.
        header.set(verdicts::HeaderField(f), !isNull(v) && ok ? std::optional<double>(d) : std::nullopt);
    }
    const verdicts::VerdictEngine& engine = m_verdicts->engine;
    // Set only after the fields are loaded, so no calculation can start on a half-filled row. From
    // here on a change to the row calculates it again with the same header.
    measured.onChange = [&] { engine.CalculateMeasLine(measured, header); };
    engine.CalculateMeasLine(measured, header);
    // What the calculation wrote goes back.
    for (int f = 0; f < int(verdicts::MeasField::Count); ++f)
        if (const int column = m_measColumns[size_t(f)];
            column >= 0 && measured.get(verdicts::MeasField(f)) != row[size_t(column)])
            t.Set(row, column, measured.get(verdicts::MeasField(f)));
    // Stored in the header because each line builds its own header object from m_header; the next
    // line then starts from this value, and Write stores it with the protocol.
    if (const std::optional<double> kr = header.get(verdicts::HeaderField::earth_kr))
        SetHeader("earth_kr", *kr);
    const bool yes = t.Get(row, "result").toString() == m_settings.ResultYes;
    m_rows.push_back(std::move(row));
    return yes;
}

// Inserts the header, then the nodes, then the lists, as each needs the key of the one before. It
// neither opens nor ends a transaction, so a caller that wants all or nothing has to hold one
// around it. The collected rows stay until the next Begin.
int NewProtocolWriter::Write()
{
    const QDate today = m_headersDay;
    // The number is asked for at the first protocol and after a change of year; in between it is
    // counted here. A negative answer is not kept, so the next protocol asks again.
    if (m_nextNumber < 0 || m_numberYear != today.year()) {
        m_nextNumber = m_dataProt.LastProtocolNumberOfYear(today);
        m_numberYear = today.year();
        m_numberTooLarge = m_nextNumber < 0;
    }
    // With 41 held in m_nextNumber this protocol is "41" and the next one "42". While the answer
    // is negative the number is "1".
    const QString number = m_numberTooLarge ? QStringLiteral("1") : QString::number(m_nextNumber);
    SetHeader("number_text", number);
    SetHeader("number_sort",
        m_dataProt.CalcNumberSort(number, m_prot->Get(m_header, "print_date").toDateTime()));
    // The one save the module's filling makes.
    SetHeader("edit_stamp", 1);
    QString error;
    const qint64 id = m_prot->Insert(m_header, &error);
    if (id < 1) {
        Fail(error);
        return -1;
    }
    qint64 root = -1;
    qint64 firstNode = -1;
    // One insert per node, since the key of the root is needed as the parent of the tables that
    // follow.
    for (const Node& node : m_nodes) {
        // Stored as TPData::AddStructNode stores a node: its columns as given, no conversion.
        std::vector<QVariant> row = m_struct->NewRow();
        auto set = [&](const char* column, const QVariant& v) {
            if (const int i = m_struct->Column(column); i >= 0)
                row[size_t(i)] = v;
        };
        const bool isRoot = node.type == StructNodeType::Root;
        set("prot_id", id);
        set("description", node.description);
        set("type", node.type);
        set("sort", node.sort);
        set("parent_node_id", isRoot ? QVariant() : QVariant(root));
        set("parent_node_type", isRoot ? QVariant() : QVariant(StructNodeType::Root));
        for (const char* zero : { "pagebreaks", "printintoc", "printtitle" })
            set(zero, 0);
        const qint64 nodeId = m_struct->Insert(row, &error);
        if (nodeId < 1) {
            Fail(error);
            return -1;
        }
        if (isRoot)
            root = nodeId;
        if (firstNode < 0)
            firstNode = nodeId;
    }
    // By the key range of its new nodes: the structure has no index by protocol.
    if (!m_nodes.empty() && !m_lookups->nodeIds.Run({ firstNode, id })) {
        Fail(m_lookups->nodeIds.Error());
        return -1;
    }
    // The owner's id is filled in here because it did not exist when the rows were collected. The
    // keys of these rows are not needed, so they can go in joint inserts.
    auto insertAll = [&](Table& table, std::vector<std::vector<QVariant>>& rows) {
        const int owner = table.Column("p_id");
        for (std::vector<QVariant>& row : rows)
            table.Set(row, owner, id);
        return table.InsertAll(rows, &error) || Fail(error);
    };
    if (!insertAll(*m_values, m_rows) || !insertAll(*m_meters, m_meterRows) || !insertAll(*m_users, m_userRows)
        || !insertAll(*m_nextDates, m_dateRows))
        return -1;
    // Counted up only after everything was inserted, so a protocol that failed leaves its number
    // to the next one.
    if (!m_numberTooLarge)
        ++m_nextNumber;
    return int(id);
}

} // namespace vorlix
