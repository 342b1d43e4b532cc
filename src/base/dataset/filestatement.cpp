/*
 * Runs SQL straight on an SQLite handle, turning QVariants into bound parameters and column values
 * back into QVariants. A statement is prepared from text and owned, or borrowed already prepared;
 * once its parameters are bound, Run takes it to its end, or Next walks its rows while the readers
 * look at the current one. Look and CellAt classify a column in one go, and ValueOf builds a
 * QVariant from that, falling back on Value where the database's own conversion is needed. A
 * failure leaves the database's message in m_error, which a later success does not clear, so the
 * returned bool has to be checked first.
 */
#include "base/dataset/filestatement.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDriver>
#include <QSqlField>
#include <QStringEncoder>
#include <QVarLengthArray>

#include <sqlite3.h>

namespace vorlix
{

namespace
{

    // What the driver binds as NULL.
    bool boundAsNull(const QVariant& v)
    {
        if (!v.isValid() || v.isNull())
            return true;
        // QVariant::isNull does not ask the object inside, so a null QString held in a valid
        // variant gets this far and is looked into here. An empty string that is not null goes on
        // and is stored as an empty text, not as NULL.
        switch (v.metaType().id()) {
        case QMetaType::QString:
            return static_cast<const QString*>(v.constData())->isNull();
        case QMetaType::QByteArray:
            return static_cast<const QByteArray*>(v.constData())->isNull();
        case QMetaType::QDateTime:
            return !v.toDateTime().isValid();
        case QMetaType::QDate:
            return !v.toDate().isValid();
        case QMetaType::QTime:
            return !v.toTime().isValid();
        default:
            return false;
        }
    }

    // UTF-8 that Qt and the file database decode alike: well-formed and
    // without the three-byte forms from U+F000 (where the database turns
    // U+FFFE and U+FFFF into U+FFFD, and a byte order mark starts).
    bool plainUtf8(QByteArrayView text)
    {
        // U+F000 to U+FFFF all start with the byte EF in UTF-8, and EF cannot be a continuation
        // byte (80 to BF), so one byte search finds them. Ordinary characters of that range, such
        // as the full-width letters, take the slower way too.
        return !text.contains('\xEF') && text.isValidUtf8();
    }

    // NULL as the file driver gives it; copied, which costs less than making
    // one for each of a bulk read's many NULLs.
    QVariant nullText()
    {
        // A valid variant of type QString that is null, not an empty QVariant(): readers that ask
        // for the type still get QString.
        static const QVariant null { QMetaType::fromType<QString>() };
        return null;
    }

    // UTF-16 that the database keeps as Qt encodes it: well-formed, and not
    // starting with what it takes for a byte order mark (and drops).
    bool plainUtf16(const QString& text)
    {
        // Only the first character matters, as U+FEFF further on is an ordinary character; U+FFFE
        // is the same mark with its bytes swapped. front() needs a character, hence the test for
        // an empty text before it.
        if (!text.isEmpty() && (text.front() == QChar(0xFEFF) || text.front() == QChar(0xFFFE)))
            return false;
        return text.isValidUtf16();
    }

} // namespace

sqlite3* FileStatement::Handle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The type name is compared before the cast, since another driver's handle would be read as
    // the wrong kind of pointer. The variant holds the pointer itself, so constData() is the
    // address of a sqlite3* and is dereferenced once more.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

FileStatement::FileStatement(sqlite3* db, const QString& sql)
    : m_db(db)
{
    if (!db) {
        m_error = QCoreApplication::translate("vorlix::DataSetErrors", "Brak połączenia z bazą danych");
        return;
    }
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    // A text of blanks or comments alone prepares without an error yet gives no statement: Valid()
    // is then false while Error() is empty.
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_stmt, &tail) != SQLITE_OK) {
        // The message belongs to the connection and its next call may replace it, so it is copied
        // before the finalize.
        m_error = ErrorText();
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        return;
    }
    // tail points just past the first statement's semicolon. After "SELECT 1; " only a blank is
    // left, which trims to nothing; after "SELECT 1; SELECT 2" the second statement is left and
    // m_trailing turns true. A comment there counts as text as well.
    if (tail && tail < text.constData() + text.size())
        m_trailing = !QString::fromUtf8(tail, text.constData() + text.size() - tail).trimmed().isEmpty();
}

// The lender must keep the statement prepared for this object's whole life, as the destructor
// still touches it. The connection is asked of the statement itself, so error texts and row keys
// come from the right one.
FileStatement::FileStatement(sqlite3_stmt* kept)
    : m_db(sqlite3_db_handle(kept))
    , m_stmt(kept)
    , m_borrowed(true)
{
}

FileStatement::~FileStatement()
{
    // A reset alone leaves the values bound, so both calls are needed to hand a borrowed statement
    // back with no read open and nothing left over for its next user. An owned one is finalized,
    // which is a no-op for the nullptr a failed prepare leaves.
    if (m_borrowed) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    } else {
        sqlite3_finalize(m_stmt);
    }
}

// The variant's own type picks the binding, not the column's. A statement that has been stepped
// takes no new values until it is reset: Run does that itself, after Next the caller calls Reset.
bool FileStatement::Bind(int index, const QVariant& v)
{
    const int at = index + 1;
    auto bindText = [&](const QString& text) {
        // A text the database would keep the same either way goes as UTF-8:
        // its own conversion costs more than the binding.
        if (plainUtf16(text)) {
            // One UTF-16 unit takes at most three bytes of UTF-8 (a surrogate pair takes four for
            // its two), so the buffer cannot overflow; texts of up to 85 units (255 bytes) need no
            // heap. An empty text still has a buffer address, which matters because a null address
            // would be bound as NULL. SQLITE_TRANSIENT has the bytes copied before the buffer
            // goes.
            QVarLengthArray<char, 256> utf8(text.size() * 3);
            QStringEncoder encoder(QStringEncoder::Utf8);
            const char* end = encoder.appendToBuffer(utf8.data(), text);
            return sqlite3_bind_text(m_stmt, at, utf8.data(), int(end - utf8.data()), SQLITE_TRANSIENT);
        }
        return sqlite3_bind_text16(
            m_stmt, at, text.utf16(), int(text.size() * qsizetype(sizeof(QChar))), SQLITE_TRANSIENT);
    };
    int rc;
    if (boundAsNull(v)) {
        rc = sqlite3_bind_null(m_stmt, at);
    } else {
        switch (v.metaType().id()) {
        case QMetaType::QByteArray: {
            const QByteArray* bytes = static_cast<const QByteArray*>(v.constData());
            // An empty array that is not null still has an address, so it becomes a blob of length
            // zero and not NULL.
            rc = sqlite3_bind_blob(m_stmt, at, bytes->constData(), int(bytes->size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Int:
        case QMetaType::Bool:
            rc = sqlite3_bind_int(m_stmt, at, v.toInt());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(m_stmt, at, v.toDouble());
            break;
        // An unsigned value may pass the signed 32-bit range, 3000000000 for one, so it is bound
        // with 64 bits.
        case QMetaType::UInt:
        case QMetaType::LongLong:
            rc = sqlite3_bind_int64(m_stmt, at, v.toLongLong());
            break;
        case QMetaType::QTime:
            rc = bindText(v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
            break;
        case QMetaType::QDateTime:
            // A stored time as written (the driver would add "Z" to one of UTC spec).
            rc = bindText(v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
            break;
        case QMetaType::QString:
            rc = bindText(*static_cast<const QString*>(v.constData()));
            break;
        // Types without a case of their own go as their text: a QDate as yyyy-MM-dd, an unsigned
        // 64-bit number as its digits.
        default:
            rc = bindText(v.toString());
            break;
        }
    }
    if (rc == SQLITE_OK)
        return true;
    m_error = ErrorText();
    return false;
}

// Stops at the first value refused, with the earlier ones already bound. Parameters beyond the end
// of values keep what they had: NULL, or the value of the run before when only Run came between.
bool FileStatement::BindAll(const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        if (!Bind(i, values.at(i)))
            return false;
    return true;
}

bool FileStatement::Run(qint64* rowid)
{
    int rc = sqlite3_step(m_stmt);
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_DONE)
        m_error = ErrorText();
    // Done after a failure too, or the statement could not be bound again. The values stay bound,
    // so the next Run repeats those not set anew.
    sqlite3_reset(m_stmt);
    if (rc != SQLITE_DONE)
        return false;
    // This is the connection's last insert, not this statement's: after an UPDATE it is still the
    // key of some earlier INSERT.
    if (rowid)
        *rowid = sqlite3_last_insert_rowid(m_db);
    return true;
}

QString FileStatement::ParameterName(int index) const
{
    // The database gives a null name for a plain "?", which fromUtf8 turns into an empty string.
    return QString::fromUtf8(sqlite3_bind_parameter_name(m_stmt, index + 1));
}

bool FileStatement::Next()
{
    // Neither the end nor a failure resets the statement here, so Reset has to come before new
    // values are bound.
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        m_error = ErrorText();
    return false;
}

void FileStatement::Reset()
{
    sqlite3_reset(m_stmt);
    // Parameters not bound again are NULL in the next run, unlike after Run.
    sqlite3_clear_bindings(m_stmt);
}

int FileStatement::ParameterCount() const
{
    return sqlite3_bind_parameter_count(m_stmt);
}

int FileStatement::ColumnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString FileStatement::ColumnName(int column) const
{
    // Double quotes in the name are kept here, while ColumnNames takes them out.
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

bool FileStatement::IsNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

FileStatement::Storage FileStatement::StorageOf(int column) const
{
    // To be asked before the column is read as another type: after a conversion the database no
    // longer promises a meaningful answer.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return Storage::Integer;
    case SQLITE_FLOAT:
        return Storage::Real;
    case SQLITE_NULL:
        return Storage::Null;
    case SQLITE_BLOB:
        return Storage::Blob;
    default:
        return Storage::Text;
    }
}

qint64 FileStatement::Integer(int column) const
{
    // The database converts what is not an integer: 3.7 gives 3, the text "12abc" gives 12 and
    // NULL gives 0, so StorageOf or IsNull has to tell a real zero from the others.
    return sqlite3_column_int64(m_stmt, column);
}

double FileStatement::Real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

namespace
{

    // How a value is held and its number; a text's bytes are Look's.
    inline FileStatement::Cell cellOf(sqlite3_value* value)
    {
        FileStatement::Cell cell;
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            cell.storage = FileStatement::Storage::Integer;
            cell.integer = sqlite3_value_int64(value);
            // Both numbers are filled, so a reader of reals need not ask which storage it was.
            // Beyond 2^53 the double is rounded: 9007199254740993 becomes 9007199254740992.
            cell.real = double(cell.integer);
            break;
        case SQLITE_FLOAT:
            cell.storage = FileStatement::Storage::Real;
            cell.real = sqlite3_value_double(value);
            break;
        case SQLITE_NULL:
            break;
        case SQLITE_BLOB:
            cell.storage = FileStatement::Storage::Blob;
            break;
        default:
            cell.storage = FileStatement::Storage::Text;
            break;
        }
        return cell;
    }

    // Only a text fills utf8. A blob's bytes are left unread, and ValueOf goes back to the column
    // for them.
    FileStatement::Looked lookedAt(sqlite3_value* value)
    {
        FileStatement::Looked cell;
        static_cast<FileStatement::Cell&>(cell) = cellOf(value);
        if (cell.storage == FileStatement::Storage::Text)
            cell.utf8 = QByteArrayView(
                reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
        return cell;
    }

} // namespace

// The column's value taken once, read without the connection's lock again
// (a connection is used by one thread only).
FileStatement::Looked FileStatement::Look(int column) const
{
    return lookedAt(sqlite3_column_value(m_stmt, column));
}

// A bulk read's numbers and NULLs, most of its cells, go into the row
// without a cell record and a value made apart for each.
void FileStatement::AppendRow(QVariantList& row, const QVariant& null) const
{
    // The values are added behind what row already holds; emptying it between rows is the caller's
    // part.
    const int columns = sqlite3_column_count(m_stmt);
    for (int i = 0; i < columns; ++i) {
        sqlite3_value* value = sqlite3_column_value(m_stmt, i);
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            row.emplaceBack(qlonglong(sqlite3_value_int64(value)));
            break;
        case SQLITE_FLOAT:
            row.emplaceBack(sqlite3_value_double(value));
            break;
        case SQLITE_NULL:
            row.append(null);
            break;
        default:
            row.append(ValueOf(i, lookedAt(value)));
            break;
        }
    }
}

FileStatement::Cell FileStatement::CellAt(int column) const
{
    return cellOf(sqlite3_column_value(m_stmt, column));
}

// The cell must be of this same column on the current row: numbers and plain texts are made from
// the cell alone, but the fallback at the end reads the column again.
QVariant FileStatement::ValueOf(int column, const Looked& cell) const
{
    switch (cell.storage) {
    case Storage::Integer:
        return QVariant(qlonglong(cell.integer));
    case Storage::Real:
        return QVariant(cell.real);
    case Storage::Null:
        return nullText();
    case Storage::Text:
        if (plainUtf8(cell.utf8))
            return QVariant(QString::fromUtf8(cell.utf8));
        break;
    case Storage::Blob:
        break;
    }
    return Value(column);
}

QVariant FileStatement::NullValue()
{
    return nullText();
}

QVariant FileStatement::Value(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_NULL:
        return nullText();
    case SQLITE_BLOB: {
        const int size = sqlite3_column_bytes(m_stmt, column);
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, column)), size));
    }
    default: {
        // Most texts are read as they are kept, without the database's own
        // conversion; any that the two could read differently take its way.
        const char* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        const QByteArrayView kept(utf8, sqlite3_column_bytes(m_stmt, column));
        if (plainUtf8(kept))
            return QVariant(QString::fromUtf8(kept));
        // The conversion to UTF-16 may move the text, so the UTF-8 pointer must not be used after
        // this call. The bytes are counted after it and halved: 10 bytes are 5 characters.
        const void* text = sqlite3_column_text16(m_stmt, column);
        const int bytes = sqlite3_column_bytes16(m_stmt, column);
        return QVariant(QString(static_cast<const QChar*>(text), bytes / int(sizeof(QChar))));
    }
    }
}

namespace
{

    // The type the file driver gives a declared column type.
    QMetaType declaredMetaType(const QString& declared)
    {
        // Names match whole and in any case, but numeric by its start: NUMERIC(10,2) is Double,
        // while BIGINT and VARCHAR(20) end as QString. This types the record's field only; Value
        // goes by how the value is stored, so a BIGINT column still reads as qlonglong.
        const QString name = declared.toLower();
        if (name == QLatin1String("integer") || name == QLatin1String("int"))
            return QMetaType(QMetaType::Int);
        if (name == QLatin1String("double") || name == QLatin1String("float") || name == QLatin1String("real")
            || name.startsWith(QLatin1String("numeric")))
            return QMetaType(QMetaType::Double);
        if (name == QLatin1String("blob"))
            return QMetaType(QMetaType::QByteArray);
        if (name == QLatin1String("boolean") || name == QLatin1String("bool"))
            return QMetaType(QMetaType::Bool);
        return QMetaType(QMetaType::QString);
    }

    QString text16(const void* text)
    {
        // Reads up to the closing zero; a null address gives an empty string, which is how a
        // column without a table or a declared type, such as count(*), comes out.
        return QString(static_cast<const QChar*>(text));
    }

} // namespace

QStringList FileStatement::ColumnNames() const
{
    QStringList names;
    const int columns = ColumnCount();
    names.reserve(columns);
    for (int i = 0; i < columns; ++i)
        names << text16(sqlite3_column_name16(m_stmt, i)).remove(QLatin1Char('"'));
    return names;
}

QSqlRecord FileStatement::Record(bool onRow) const
{
    QSqlRecord record;
    const QStringList names = ColumnNames();
    for (int i = 0; i < int(names.size()); ++i) {
        const QString& name = names[i];
        const QString table = text16(sqlite3_column_table_name16(m_stmt, i)).remove(QLatin1Char('"'));
        const QString declared = text16(sqlite3_column_decltype16(m_stmt, i));
        QMetaType type;
        // The declared type wins over the value. An expression has none and needs a current row;
        // without one, or with NULL in it, the field's type stays invalid.
        if (!declared.isEmpty()) {
            type = declaredMetaType(declared);
        } else if (onRow) {
            switch (sqlite3_column_type(m_stmt, i)) {
            case SQLITE_INTEGER:
                type = QMetaType(QMetaType::Int);
                break;
            case SQLITE_FLOAT:
                type = QMetaType(QMetaType::Double);
                break;
            case SQLITE_BLOB:
                type = QMetaType(QMetaType::QByteArray);
                break;
            case SQLITE_TEXT:
                type = QMetaType(QMetaType::QString);
                break;
            default:
                break;
            }
        }
        record.append(QSqlField(name, type, table));
    }
    return record;
}

QString FileStatement::ErrorText() const
{
    // The text is of the connection's latest call, so it has to be fetched right after the
    // failure, before anything else runs on m_db.
    return QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(m_db))).trimmed();
}

} // namespace vorlix
