/*
 * Reads and writes SQLite files whose layout comes from a creation script in the program's
 * resources. Reading goes through a child process: values are encoded as arguments, and the fields
 * that come back are decoded into rows. Writing uses a connection of its own in this process,
 * within one transaction that starts when the file is opened. A new or replaced file is filled
 * under a temporary name and renamed only after the commit and the closing of the connection. The
 * first error stays in the object and blocks later statements, so a run of inserts can be checked
 * once at its end.
 */
#include "pat/testerfile.h"

#include "base/dataset/filestatement.h"
#include "base/dataset/sqlsupport.h"
#include "base/prompt.h"
#include "base/readerframe.h"
#include "base/readerprocess.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <charconv>
#include <cstdio>

namespace vorlix
{

namespace
{

    // Gives an empty string when the resource cannot be opened; a layout made from it then has
    // neither statements nor tables.
    QString resourceText(const QString& name)
    {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll());
    }

    // The tables a script creates, in its order.
    QStringList createdTables(const QString& script)
    {
        QStringList tables;
        static const QString head = QStringLiteral("CREATE TABLE IF NOT EXISTS ");
        static const QString plain = QStringLiteral("CREATE TABLE ");
        for (const QString& line : script.split(QLatin1Char('\n'))) {
            QString rest;
            // The longer head is tested first, because a line that starts with it also starts with
            // the plain one, and the table would then come out as IF.
            if (line.startsWith(head))
                rest = line.mid(head.size());
            else if (line.startsWith(plain))
                rest = line.mid(plain.size());
            else
                continue;
            // From "CREATE TABLE IF NOT EXISTS `Client` (" the rest is "`Client` (", and the part
            // before the first space, without back quotes, is Client. A table name in a script
            // must therefore hold no space.
            QString name = rest.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char('`'));
            tables.append(name);
        }
        return tables;
    }

    TesterLayout makeLayout(const QString& name, const QString& resource)
    {
        TesterLayout layout;
        layout.name = name;
        layout.script = resourceText(resource);
        layout.tables = createdTables(layout.script);
        return layout;
    }

    // The script's statements: each ends with ";" at the end of a line.
    QStringList statements(const QString& script)
    {
        QStringList out;
        QString current;
        for (const QString& line : script.split(QLatin1Char('\n'))) {
            // Blank lines and -- lines are dropped only between statements. Once current holds
            // text they are kept, so a comment inside a CREATE TABLE stays part of it.
            if (current.isEmpty() && (line.isEmpty() || line.startsWith(QLatin1String("--"))))
                continue;
            current += line;
            current += QLatin1Char('\n');
            // Only the end of the line counts, so two statements written on one line come out as
            // one entry.
            if (line.endsWith(QLatin1Char(';'))) {
                out.append(current.trimmed());
                current.clear();
            }
        }
        // Text after the last semicolon still counts as a statement, so a script may end without
        // one.
        if (!current.trimmed().isEmpty())
            out.append(current.trimmed());
        return out;
    }

    // The first character of the result tells the kind of cell and the rest is its text, the form
    // that decodeField takes apart: 42 becomes IntegerCell followed by "42". False means that the
    // value cannot be passed on.
    bool encodeValue(const QVariant& value, QString* out)
    {
        if (value.isNull() || !value.isValid()) {
            *out = QString(QChar::fromLatin1(readerframe::NullCell));
            return true;
        }
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            *out = QChar::fromLatin1(readerframe::IntegerCell) + QString::number(value.toLongLong());
            return true;
        // 17 significant digits bring any double back unchanged; with the default of 6,
        // 0.123456789 would arrive as 0.123457.
        case QMetaType::Double:
            *out = QChar::fromLatin1(readerframe::NumberCell) + QString::number(value.toDouble(), 'g', 17);
            return true;
        default: {
            // Types not named above go as toString gives them. A NUL character would end a process
            // argument early, so such a text is refused and not passed on cut short.
            const QString text = value.toString();
            if (text.contains(QChar(0)))
                return false;
            *out = QChar::fromLatin1(readerframe::TextCell) + text;
            return true;
        }
        }
    }

    QVariant decodeField(QByteArrayView field)
    {
        // A field without even its kind character gives an invalid QVariant, as does a kind not
        // listed below; that is also how a NULL cell arrives.
        if (field.isEmpty())
            return {};
        // No copies: 10,000 rows of a tester's results are 100,000 fields.
        const char* begin = field.data() + 1;
        const char* end = field.data() + field.size();
        switch (field.front()) {
        case readerframe::IntegerCell: {
            qlonglong value = 0;
            // from_chars ignores the locale and leaves value alone when it finds no number, which
            // is why value starts at 0.
            std::from_chars(begin, end, value);
            return value;
        }
        case readerframe::NumberCell: {
            double value = 0;
            std::from_chars(begin, end, value);
            return value;
        }
        case readerframe::TextCell:
            return QString::fromUtf8(begin, end - begin);
        case readerframe::BytesCell:
            return QByteArray(begin, end - begin);
        default:
            return {};
        }
    }

    QString damagedText(const QString& path)
    {
        return LoadStrOfText("Plik jest uszkodzony lub nie jest bazą danych testera: %1").arg(path);
    }

    QString temporaryNameBeside(const QString& path)
    {
        const QFileInfo info(path);
        // For results.db this makes a name like .results.db.0000beef.new, the random number padded
        // to 8 hex digits. It lies in the same directory so that the rename in Commit stays within
        // one file system. A name already taken is drawn again.
        for (;;) {
            const QString name = info.absoluteDir().filePath(
                QStringLiteral(".%1.%2.new")
                    .arg(info.fileName())
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
            if (!QFileInfo::exists(name))
                return name;
        }
    }

    // Numbers the connections. Qt keeps their names for the whole process, and adding one under a
    // name in use would replace the earlier connection.
    int connectionCount = 0;

} // namespace

const TesterLayout& St755Layout()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const TesterLayout layout
        = makeLayout(QStringLiteral("Benning ST 755"), QStringLiteral(":/pat/st755-newdatabase.sql"));
    return layout;
}

const TesterLayout& Pat450Layout()
{
    static const TesterLayout layout
        = makeLayout(QStringLiteral("Megger PAT 450"), QStringLiteral(":/pat/pat450-newdatabase.sql"));
    return layout;
}

QStringList LayoutStatements(const TesterLayout& layout)
{
    QStringList out;
    for (const QString& statement : statements(layout.script)) {
        if (!statement.startsWith(QLatin1String("BEGIN TRANSACTION"))
            && !statement.startsWith(QLatin1String("COMMIT")))
            out.append(statement);
    }
    return out;
}

// Both outputs are cleared first, and each way out with false leaves rows empty and problem
// filled.
bool TesterFile::Read(const QString& path, const QString& statement, const QVariantList& values,
    std::vector<TesterRow>* rows, QString* problem)
{
    rows->clear();
    problem->clear();
    if (!QFileInfo(path).isFile()) {
        *problem = LoadStrOfText("Plik nie istnieje. Nazwa pliku: %1").arg(path);
        return false;
    }
    // The statement is the first argument; the values follow in the order of its "?" marks.
    QStringList arguments { statement };
    for (const QVariant& value : values) {
        QString encoded;
        if (!encodeValue(value, &encoded)) {
            *problem = LoadStrOfText("Wartość zawiera niedozwolony znak.");
            return false;
        }
        arguments.append(encoded);
    }
    // Rows are decoded straight from the child's output as it is checked.
    const ReaderOutput out = RunReader(
        QStringLiteral("sqlite"), path, arguments, [rows](int, const std::vector<QByteArrayView>& fields) {
            TesterRow values;
            values.reserve(qsizetype(fields.size()));
            for (const QByteArrayView field : fields)
                values.append(decodeField(field));
            rows->push_back(std::move(values));
        });
    // Rows reach the callback before the whole output has been checked, so those collected are
    // dropped unless the reader ended well.
    if (out.status != ReaderOutput::Ok)
        rows->clear();
    switch (out.status) {
    case ReaderOutput::NoReader:
        *problem = ReaderNotStartedText();
        return false;
    case ReaderOutput::Damaged:
        *problem = damagedText(path);
        return false;
    case ReaderOutput::Problem:
        // The statements are fixed in the program, so one that the file does not accept is
        // reported as a wrong layout, and a problem of any other kind as damage.
        if (out.problem == QLatin1String(readerframe::NotReadOnly))
            *problem = LoadStrOfText("Polecenie zmieniałoby plik testera; nie zostało wykonane.");
        else if (out.problem == QLatin1String(readerframe::BadStatement))
            *problem = LoadStrOfText("Plik nie ma układu tabel bazy danych testera: %1").arg(path);
        else
            *problem = damagedText(path);
        return false;
    case ReaderOutput::Ok:
        break;
    }
    return true;
}

// Asks the child twice, first whether the file is sound and then for its table names. Only the
// names are compared: columns are not looked at, and tables beyond the layout's are allowed.
bool TesterFile::Check(const QString& path, const TesterLayout& layout, QString* problem)
{
    std::vector<TesterRow> rows;
    if (!Read(path, QStringLiteral("SELECT quick_check FROM pragma_quick_check"), {}, &rows, problem))
        return false;
    // quick_check answers for a sound file with the single row "ok", and otherwise with rows that
    // describe what it found.
    if (rows.size() != 1 || rows.front().value(0).toString() != QLatin1String("ok")) {
        *problem = damagedText(path);
        return false;
    }
    if (!Read(
            path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), {}, &rows, problem))
        return false;
    QStringList present;
    for (const TesterRow& row : rows)
        present.append(row.value(0).toString().toLower());
    QStringList missing;
    for (const QString& table : layout.tables) {
        // SQLite ignores case in table names, so a table client in the file satisfies Client in
        // the layout.
        if (!present.contains(table.toLower()))
            missing.append(table);
    }
    // The three texts go into one arg call, so a "%1" inside the path is not taken for a place to
    // fill.
    if (!missing.isEmpty()) {
        *problem = LoadStrOfText("Plik nie jest bazą danych testera %1: %2\nBrak tabel: %3")
                       .arg(layout.name, path, missing.join(QStringLiteral(", ")));
        return false;
    }
    return true;
}

// The reference points into m_widths, where adding another table may move the entries; use it
// before asking for a different table.
const QHash<QString, int>& TesterDb::TextWidths(const QString& table)
{
    auto found = m_widths.find(table);
    if (found != m_widths.end())
        return *found;
    QHash<QString, int> widths;
    std::vector<TesterRow> rows;
    static const QRegularExpression width(
        QStringLiteral("char\\s*\\(\\s*(\\d+)\\s*\\)"), QRegularExpression::CaseInsensitiveOption);
    // "nvarchar ( 50 )" gives 50, while a column declared INTEGER gets no entry. After a failed
    // Select the empty result is kept as well, but by then no later statement of this object runs
    // either.
    if (Select(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), { table }, &rows)) {
        for (const TesterRow& row : rows) {
            const QRegularExpressionMatch match = width.match(row.value(1).toString());
            if (match.hasMatch())
                widths.insert(row.value(0).toString(), match.captured(1).toInt());
        }
    }
    return *m_widths.insert(table, widths);
}

// The reference stays valid as long as the object, because an unordered_multimap does not move its
// elements when it grows. m_lastInsert relies on the same.
const TesterDb::InsertStatement& TesterDb::InsertOf(const QString& table, const QStringList& columns)
{
    // Mostly the same as the last one.
    if (m_lastInsert && m_lastInsert->table == table && m_lastInsert->columns == columns)
        return *m_lastInsert;
    // The key covers the table and the columns in their order, so the same columns in another
    // order make a statement of their own. Different lists can share a key, hence the full
    // comparison in the loop.
    const size_t key = qHashRange(columns.cbegin(), columns.cend(), qHash(table));
    for (auto [at, end] = m_inserts.equal_range(key); at != end; ++at) {
        if (at->second.table == table && at->second.columns == columns)
            return *(m_lastInsert = &at->second);
    }
    // Table T with columns A and B gives "INSERT INTO T (A, B) VALUES (?, ?)". Names are put in
    // unquoted, so only plain identifiers will do.
    InsertStatement insert { table, columns,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, columns.join(QStringLiteral(", ")),
                QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
        {} };
    const QHash<QString, int>& widths = TextWidths(table);
    // One width for each column in the same order, so widths[i] belongs to the i-th "?". The
    // lookup minds case: a column has to be spelled as in the table, or it gets -1.
    for (const QString& column : columns)
        insert.widths.push_back(widths.value(column, -1));
    return *(m_lastInsert = &m_inserts.emplace(key, std::move(insert))->second);
}

bool TesterFileReader::Select(
    const QString& statement, const QVariantList& values, std::vector<TesterRow>* rows)
{
    rows->clear();
    if (Failed())
        return false;
    QString problem;
    if (!TesterFile::Read(m_path, statement, values, rows, &problem)) {
        Fail(problem);
        return false;
    }
    return true;
}

qint64 TesterFileReader::Insert(const QString&, const QVariantList&)
{
    // The refusal sticks like any other error: after one attempt to write, Select answers false
    // too.
    Fail(LoadStrOfText("Plik testera jest otwarty tylko do odczytu."));
    return -1;
}

bool TesterFileReader::Exec(const QString&, const QVariantList&)
{
    Fail(LoadStrOfText("Plik testera jest otwarty tylko do odczytu."));
    return false;
}

ExistingFile AskExistingFile(const QString& path)
{
    // Adding is the safe answer: replacing loses the tester's results.
    switch (
        Prompt::current().choose(Prompt::Icon::Question, LoadStr(92821).arg(QDir::toNativeSeparators(path)),
            { LoadStr(92822), LoadStr(92823), LoadStr(91720) }, 0)) {
    case 0:
        return ExistingFile::Add;
    case 1:
        return ExistingFile::Replace;
    // The third button and any other answer write nothing.
    default:
        return ExistingFile::Cancel;
    }
}

bool RunTesterStatement(
    QSqlQuery& query, const QString& statement, const QVariantList& values, QString* error)
{
    // A new prepare replaces the query's former statement, which lets one query serve a whole
    // script. bindValue counts from 0, so values[0] goes to the first "?".
    if (!query.prepare(statement)) {
        *error = DatabaseErrorText(query.lastError());
        return false;
    }
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec()) {
        *error = DatabaseErrorText(query.lastError());
        return false;
    }
    return true;
}

namespace
{

    bool runOn(QSqlQuery& query, const QString& statement, const QVariantList& values, QString* error)
    {
        return RunTesterStatement(query, statement, values, error);
    }

    // Builds the layout's tables and extraRows on db, inside its open transaction.
    bool buildNewFile(const QSqlDatabase& db, const TesterLayout& layout,
        const std::vector<std::pair<QString, QVariantList>>& extraRows, QString* error)
    {
        QSqlQuery query(db);
        bool ok = true;
        // The transaction is already open here: SQLite refuses a BEGIN inside another, and the
        // script's COMMIT would end ours before extraRows are in.
        for (const QString& statement : statements(layout.script)) {
            // The script's own transaction is ours.
            if (statement.startsWith(QLatin1String("BEGIN TRANSACTION"))
                || statement.startsWith(QLatin1String("COMMIT")))
                continue;
            if (!(ok = runOn(query, statement, {}, error)))
                break;
        }
        // After a failed script statement none of these run, and error keeps the message of that
        // failure.
        for (const auto& [statement, values] : extraRows) {
            if (!ok)
                break;
            ok = runOn(query, statement, values, error);
        }
        // Lets go of the last statement, so that it is not still active when the transaction ends.
        query.finish();
        return ok;
    }

} // namespace

// A file to be made is built here from the script; one to be added to is only checked and opened,
// and extraRows are not run on it.
std::unique_ptr<TesterWriter> TesterWriter::Open(const QString& path, const TesterLayout& layout,
    const std::vector<std::pair<QString, QVariantList>>& extraRows, QString* problem)
{
    problem->clear();
    bool makeNew = !QFileInfo::exists(path);
    if (!makeNew) {
        const ExistingFile answer = AskExistingFile(path);
        if (answer == ExistingFile::Cancel)
            return nullptr;
        makeNew = answer == ExistingFile::Replace;
    }
    if (makeNew) {
        const QString temporary = temporaryNameBeside(path);
        // The new file is built beside the old one, tables and rows in the
        // writer's one transaction; Commit puts it in its place in one step,
        // so until then the old file stays as it was.
        std::unique_ptr<TesterWriter> writer(new TesterWriter);
        // Set before Begin, so that if opening or building fails the destructor knows the name and
        // removes the half-made file.
        writer->m_temporary = temporary;
        QString error;
        if (!writer->Begin(temporary, true)) {
            error = writer->Error();
        } else if (!buildNewFile(
                       QSqlDatabase::database(writer->m_connection, false), layout, extraRows, &error)) {
            writer->Fail(error);
        } else {
            // Begin has put the temporary name into m_path; from here on it is the name that
            // Commit renames to and Path() gives.
            writer->m_path = path;
            return writer;
        }
        *problem = LoadStrOfText("Nie można utworzyć bazy danych testera %1: %2\n%3")
                       .arg(layout.name, path, error);
        return nullptr;
    }
    // The reader child judges the file before this process opens it for writing.
    if (!TesterFile::Check(path, layout, problem))
        return nullptr;
    std::unique_ptr<TesterWriter> writer(new TesterWriter);
    if (!writer->Begin(path)) {
        *problem = LoadStrOfText("Nie można otworzyć pliku do zapisu: %1\n%2").arg(path, writer->Error());
        return nullptr;
    }
    return writer;
}

// After a false return the destructor cleans up, going by m_connection and m_open as far as they
// were set here.
bool TesterWriter::Begin(const QString& path, bool newFile)
{
    m_path = path;
    m_connection = QStringLiteral("vorlix-tester-%1").arg(++connectionCount);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    if (!db.open()) {
        Fail(DatabaseErrorText(db.lastError()));
        return false;
    }
    m_open = true;
    QSqlQuery pragma(db);
    pragma.exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
    // A new file under its temporary name is thrown away unless committed:
    // its rollback journal needs no file of its own.
    if (newFile)
        pragma.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    if (!db.transaction()) {
        Fail(DatabaseErrorText(db.lastError()));
        return false;
    }
    return true;
}

TesterWriter::~TesterWriter()
{
    // Prepared statements go before the connection, because SQLite does not close a handle that
    // still has some.
    DropStatements();
    if (!m_connection.isEmpty()) {
        {
            // This copy has to be gone before removeDatabase, which is why it lives in a block of
            // its own. After a successful Commit m_open is false and nothing is rolled back; after
            // a failed commit the transaction is undone here.
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            if (m_open) {
                db.rollback();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    // A new file never committed is not left behind.
    if (!m_temporary.isEmpty())
        QFile::remove(m_temporary);
}

// The pointer remains owned by m_statements and is good until DropStatements. The same text gives
// the same object again with new values bound, so a caller must be done with its rows before
// asking twice.
FileStatement* TesterWriter::Run(const QString& statement, const QVariantList& values)
{
    if (Failed() || !m_open)
        return nullptr;
    // An export runs the same few statements for every appliance: each is
    // prepared once and kept until the file is committed or given up. A
    // tester file is always SQLite, so they run on the file's own handle.
    std::unique_ptr<FileStatement>& kept = m_statements[statement];
    // The lookup above has already put an empty entry into the map. If preparing fails the entry
    // is erased, but only after its error has been read, since kept refers to it.
    if (!kept) {
        kept = std::make_unique<FileStatement>(
            FileStatement::Handle(QSqlDatabase::database(m_connection, false)), statement);
        if (!kept->Valid()) {
            Fail(kept->Error());
            m_statements.erase(statement);
            return nullptr;
        }
    }
    // SQLite would quietly take an unbound "?" as NULL, so a wrong count is caught before anything
    // runs.
    if (kept->ParameterCount() != values.size()) {
        Fail(QStringLiteral("Parameter count mismatch"));
        return nullptr;
    }
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (!kept->Bind(int(i), values[i])) {
            Fail(kept->Error());
            kept->Reset();
            return nullptr;
        }
    }
    return kept.get();
}

void TesterWriter::DropStatements()
{
    m_statements.clear();
}

bool TesterWriter::Select(const QString& statement, const QVariantList& values, std::vector<TesterRow>* rows)
{
    rows->clear();
    FileStatement* query = Run(statement, values);
    if (!query)
        return false;
    const int columns = query->ColumnCount();
    while (query->Next()) {
        TesterRow row;
        row.reserve(columns);
        // NULL becomes an invalid QVariant, as in decodeField, so callers meet the same rows
        // whether they read through the child or through a writer.
        for (int i = 0; i < columns; ++i)
            row.append(query->IsNull(i) ? QVariant() : query->Value(i));
        rows->push_back(std::move(row));
    }
    // The loop may have ended at the last row or on an error, so Error is asked afterwards and a
    // partial result is dropped.
    query->Reset();
    if (!query->Error().isEmpty()) {
        rows->clear();
        Fail(query->Error());
        return false;
    }
    return true;
}

// A -1 does not always mean a failure: an insert that ran but gave row id 0 answers the same.
// Failed() tells whether there was an error.
qint64 TesterWriter::Insert(const QString& statement, const QVariantList& values)
{
    FileStatement* query = Run(statement, values);
    qint64 id = 0;
    if (!query || !query->Run(&id)) {
        if (query)
            Fail(query->Error());
        return -1;
    }
    // As the driver answers: no row id when the database gives 0.
    return id != 0 ? id : -1;
}

bool TesterWriter::Exec(const QString& statement, const QVariantList& values)
{
    FileStatement* query = Run(statement, values);
    if (query && !query->Run()) {
        Fail(query->Error());
        return false;
    }
    return query != nullptr;
}

// The order matters: statements dropped, transaction committed, connection closed, and only then
// the rename, so that the file put in place is complete. Afterwards m_open is false, and a second
// Commit answers false.
bool TesterWriter::Commit()
{
    if (Failed() || !m_open)
        return false;
    DropStatements();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.commit()) {
        Fail(DatabaseErrorText(db.lastError()));
        return false;
    }
    db.close();
    m_open = false;
    // On POSIX systems std::rename replaces an existing file in one step, where QFile::rename
    // refuses to. If it fails, the new file is removed. m_temporary is cleared both ways, so the
    // destructor has nothing left to delete.
    if (!m_temporary.isEmpty()) {
        if (std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_path).constData())
            != 0) {
            Fail(LoadStrOfText("Nie można zapisać pliku: %1").arg(m_path));
            QFile::remove(m_temporary);
            m_temporary.clear();
            return false;
        }
        m_temporary.clear();
    }
    return true;
}

std::unique_ptr<TesterWriter> OpenSt755Database(const QString& path, QString* problem)
{
    return TesterWriter::Open(path, St755Layout(), {}, problem);
}

std::unique_ptr<TesterWriter> OpenPat450Database(
    const QString& path, const TSettings& settings, QString* problem)
{
    // The maker's details stand in when the settings name no company.
    const bool own = !settings.CompanyName.isEmpty();
    // The company name alone decides. Once it is set, the other fields come from the settings even
    // when empty, and are never mixed with the maker's.
    const QList<std::pair<QString, QString>> wanted {
        { QStringLiteral("Name"), own ? settings.CompanyName : QStringLiteral("BRINDLEWERK") },
        { QStringLiteral("Postcode"), own ? settings.CompanyPostCode : QStringLiteral("80-180") },
        { QStringLiteral("Address1"), own ? settings.CompanyStreet : QStringLiteral("ul. Kartuska 214") },
        { QStringLiteral("Address3"),
            own ? settings.CompanyTown : QStringLiteral("Gdańsk") }, // untranslated: an address
        { QStringLiteral("ContactNo"), own ? settings.CompanyTaxNumber : QStringLiteral("+48 58 320 00 00") },
        { QStringLiteral("LabelText"), QStringLiteral("VORLIX+") },
    };
    QStringList columns;
    QStringList marks;
    QVariantList values;
    // An empty value is left out together with its column. A company with only a name gives
    // "INSERT INTO Company (Name, LabelText) VALUES (?, ?)"; LabelText is a fixed text, so the
    // list is never empty.
    for (const auto& [column, value] : wanted) {
        if (value.isEmpty())
            continue;
        columns.append(column);
        marks.append(QStringLiteral("?"));
        values.append(value);
    }
    const QString insert = QStringLiteral("INSERT INTO Company (%1) VALUES (%2)")
                               .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    // Only a new or replaced file gets this row; a file that is added to keeps the company data it
    // has.
    return TesterWriter::Open(path, Pat450Layout(), { { insert, values } }, problem);
}

} // namespace vorlix
