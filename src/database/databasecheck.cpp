#include "database/databasecheck.h"
#include "shell/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUuid>

namespace vorlix
{

namespace
{

    // The full check reads every index entry; beyond this size the quick one does.
    constexpr qint64 FullCheckBytes = 32LL * 1024 * 1024;
    constexpr int MaxDetailLines = 10;

    QString damaged(const QString& path)
    {
        return LoadStrOfText("Plik bazy danych jest uszkodzony i nie może zostać otwarty:\n%1").arg(path);
    }

    // What a check pragma finds (its lines other than "ok", at most
    // MaxDetailLines, or the driver's text when it could not run whole);
    // empty for a sound file.
    QStringList checkFindings(const QSqlDatabase& db, const QString& pragma)
    {
        QSqlQuery q(db);
        if (!q.exec(pragma))
            return { DatabaseErrorText(q.lastError()) };
        QStringList problems;
        while (q.next()) {
            const QString line = q.value(0).toString();
            if (line != QLatin1String("ok") && problems.size() < MaxDetailLines)
                problems << line;
        }
        if (q.lastError().isValid())
            return { DatabaseErrorText(q.lastError()) };
        return problems;
    }

    DatabaseRefusal checkPages(const QSqlDatabase& db, const QString& path, qint64 size)
    {
        const QStringList problems = checkFindings(db,
            size <= FullCheckBytes ? QStringLiteral("PRAGMA integrity_check")
                                   : QStringLiteral("PRAGMA quick_check"));
        if (!problems.isEmpty())
            return { damaged(path), problems.join(QLatin1Char('\n')) };
        return {};
    }

    // A connection of its own to a file, for as long as the object lives; read-only,
    // so that a damaged file stays untouched.
    class ReadOnlyFile
    {
    public:
        ReadOnlyFile(const QString& path, const QString& options)
            : m_name(QStringLiteral("vorlix-check-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;") + options);
            db.open();
        }
        ~ReadOnlyFile()
        {
            QSqlDatabase::database(m_name, false).close();
            QSqlDatabase::removeDatabase(m_name);
        }
        ReadOnlyFile(const ReadOnlyFile&) = delete;
        ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
        QSqlDatabase Db() const { return QSqlDatabase::database(m_name, false); }

    private:
        QString m_name;
    };

    quint32 bigEndian(const QByteArray& bytes, int at)
    {
        return quint32(uchar(bytes[at])) << 24 | quint32(uchar(bytes[at + 1])) << 16
            | quint32(uchar(bytes[at + 2])) << 8 | quint32(uchar(bytes[at + 3]));
    }

    // What damage shows at once, read at a cost that does not grow with the
    // rows: the schema readable (SQLite refuses a file shorter than its header
    // says there), the file as long as its pages, and the first page of every
    // table and index a b-tree page. A file that keeps its changes in a
    // write-ahead log has its newest pages there: it gets the page check.
    DatabaseRefusal checkStructure(const QSqlDatabase& db, const QString& path, qint64 size)
    {
        // Opened before the read transaction and closed after it: closing a
        // second handle of the file drops the process's locks on it.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return { damaged(path), file.errorString() };
        // An empty file is a new database without pages.
        if (size == 0)
            return {};
        const QByteArray header = file.read(100);
        if (header.size() < 100)
            return { damaged(path), {} };
        if (header[18] == 2 || header[19] == 2)
            return checkPages(db, path, size);
        const quint32 pageSize = header[16] == 0 && header[17] == 1
            ? 65536
            : quint32(uchar(header[16])) << 8 | quint32(uchar(header[17]));
        // The page count of the header holds when written by the change it names.
        const quint32 pages = bigEndian(header, 92) == bigEndian(header, 24) ? bigEndian(header, 28) : 0;
        if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || qint64(pages) * pageSize > size)
            return { damaged(path), {} };

        QSqlQuery q(db);
        // Other copies commit nothing into the file while this reads it.
        if (!q.exec(QStringLiteral("BEGIN")))
            return { damaged(path), DatabaseErrorText(q.lastError()) };
        QString problem;
        std::vector<qint64> roots;
        if (!q.exec(QStringLiteral("SELECT name, rootpage FROM sqlite_master WHERE rootpage > 0"))) {
            problem = DatabaseErrorText(q.lastError());
        } else {
            while (q.next())
                roots.push_back(q.value(1).toLongLong());
            if (q.lastError().isValid())
                problem = DatabaseErrorText(q.lastError());
        }
        for (const qint64 root : roots) {
            // Leaf or interior page of a table or an index; the first page starts after the header.
            const qint64 at = (root - 1) * pageSize + (root == 1 ? 100 : 0);
            char type = 0;
            if (!problem.isEmpty() || !file.seek(at) || !file.getChar(&type)
                || (type != 2 && type != 5 && type != 10 && type != 13)) {
                if (problem.isEmpty())
                    problem = QStringLiteral("database disk image is malformed (page %1)").arg(root);
                break;
            }
        }
        q.finish();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        if (!problem.isEmpty())
            return { damaged(path), problem };
        return {};
    }

    DatabaseRefusal checkOpen(
        const QSqlDatabase& db, const QString& path, qint64 size, bool source, FileCheck depth)
    {
        const DatabaseRefusal pages
            = depth == FileCheck::Whole ? checkPages(db, path, size) : checkStructure(db, path, size);
        if (pages.refused())
            return pages;
        QString error;
        int present = 0;
        const QStringList required = RequiredTables(SchemaScripts(Dialect::File));
        const QStringList missing = MissingTables(db, required, &error, &present);
        if (!error.isEmpty())
            return { damaged(path), error };
        if (missing.size() == required.size() && (present > 0 || source)) {
            // The driver's own words for what is not there.
            QSqlQuery probe(db);
            probe.exec(QStringLiteral("SELECT param_int FROM settings WHERE 1 = 0"));
            return NotOursRefusal(path, DatabaseErrorText(probe.lastError()));
        }
        if (!missing.isEmpty() && missing.size() != required.size())
            return ForeignSchemaRefusal(missing);
        return {}; // ours, or without tables: a new database
    }

    DatabaseRefusal checkFile(const QString& path, bool source, FileCheck depth)
    {
        const ReadOnlyFile file(path, QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!file.Db().isOpen())
            return { damaged(path), DatabaseErrorText(file.Db().lastError()) };
        return checkOpen(file.Db(), path, QFileInfo(path).size(), source, depth);
    }

} // namespace

QStringList RequiredTables(const ScriptList& scripts)
{
    static const QRegularExpression create(
        QStringLiteral("^CREATE TABLE\\s+\"?(\\w+)"), QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    if (scripts.empty())
        return tables;
    for (const QString& line : scripts.front().Lines) {
        const QRegularExpressionMatch m = create.match(line);
        if (m.hasMatch())
            tables << m.captured(1).toLower();
    }
    return tables;
}

QStringList MissingTables(const QSqlDatabase& db, const QStringList& required, QString* error, int* present)
{
    QSqlQuery q(db);
    const bool ok = q.exec(DialectOf(db) == Dialect::File
            ? QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'table'")
            : QStringLiteral("SELECT lower(table_name) FROM information_schema.tables"
                             " WHERE table_schema = current_schema() AND table_type = 'BASE TABLE'"));
    if (!ok) {
        *error = DatabaseErrorText(q.lastError());
        return required;
    }
    QSet<QString> tables;
    while (q.next())
        tables.insert(q.value(0).toString());
    if (present)
        *present = int(tables.size());
    QStringList missing;
    for (const QString& table : required)
        if (!tables.contains(table))
            missing << table;
    return missing;
}

DatabaseRefusal ForeignSchemaRefusal(const QStringList& missing)
{
    QStringList shown = missing.mid(0, MaxDetailLines);
    if (missing.size() > shown.size())
        shown << QStringLiteral("...");
    return {
        LoadStrOfText(
            "Baza danych nie jest bazą programu VORLIX+ albo jest niekompletna i nie może zostać otwarta."),
        LoadStrOfText("Brak tabel: %1").arg(shown.join(QStringLiteral(", ")))
    };
}

DatabaseRefusal NotOursRefusal(const QString& name, const QString& detail)
{
    return { QStringLiteral("To nie jest baza danych programu VORLIX+:\n") + name, detail };
}

bool QuickCheckFile(const QString& path, QString* problems)
{
    const ReadOnlyFile file(path, {});
    const QStringList found = file.Db().isOpen()
        ? checkFindings(file.Db(), QStringLiteral("PRAGMA quick_check(%1)").arg(MaxDetailLines))
        : QStringList { DatabaseErrorText(file.Db().lastError()) };
    *problems = found.join(QLatin1Char('\n'));
    return found.isEmpty();
}

bool RecoverHotJournal(const QString& path, QString* error)
{
    const QFileInfo journal(path + QStringLiteral("-journal"));
    if (!journal.isFile() || journal.size() == 0 || !QFileInfo(path).isWritable())
        return true;
    const QString name = QStringLiteral("vorlix-recover-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // A live writer's journal is not hot: SQLite waits for its lock and rolls nothing back.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            *error = DatabaseErrorText(db.lastError());
        } else {
            // The first read finds the hot journal and plays it back.
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
            if (!ok)
                *error = DatabaseErrorText(q.lastError());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

DatabaseRefusal CheckSourceDatabaseFile(const QString& path)
{
    DatabaseRefusal refusal = checkFile(path, true, FileCheck::Whole);
    if (refusal.refused() && !refusal.text.contains(path))
        refusal.text += QLatin1Char('\n') + path;
    return refusal;
}

DatabaseRefusal CheckDatabaseFile(const QString& path, FileCheck depth)
{
    const QFileInfo info(path);
    if (!info.isWritable() && QFileInfo::exists(path + QStringLiteral("-journal")))
        return {
            LoadStrOfText("Plik bazy danych jest tylko do odczytu i nie może zostać otwarty:\n%1").arg(path),
            {}
        };
    if (QString error; !RecoverHotJournal(path, &error))
        return { damaged(path), error };
    DatabaseRefusal refusal = checkFile(path, false, depth);
    if (refusal.refused())
        return refusal;
    if (!info.isWritable())
        return {
            LoadStrOfText("Plik bazy danych jest tylko do odczytu i nie może zostać otwarty:\n%1").arg(path),
            {}
        };
    // SQLite writes its journal beside the file: a folder it cannot write to
    // fails the first write, after the open seemed to succeed.
    QTemporaryFile probe(info.absoluteDir().filePath(QStringLiteral(".vorlix-probe-XXXXXX")));
    if (!probe.open())
        return { QStringLiteral("Folder bazy danych jest tylko do odczytu: ")
                + QDir::toNativeSeparators(info.absolutePath()),
            probe.errorString() };
    return {};
}

} // namespace vorlix
