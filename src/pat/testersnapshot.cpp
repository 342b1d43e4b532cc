/*
 * Copies the requested tables of a tester file into a private in-memory SQLite database and
 * answers queries from that copy. Load checks the file, creates the layout's tables, then replaces
 * their rows with those TesterFile::Read returns, all inside one transaction. The snapshot keeps
 * only the name of its Qt connection, so Select looks the database up by that name and the
 * destructor removes it. Writing is refused: Insert and Exec just record a failure.
 */
#include "pat/testersnapshot.h"

#include "base/dataset/sqlsupport.h"
#include "shell/messages.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vorlix
{

namespace
{

    // Only ever counts up, so no two snapshots share a connection name; addDatabase with a name in
    // use would replace the earlier connection.
    int snapshotCount = 0;

    bool exec(QSqlQuery& query, const QString& statement, const QVariantList& values, QString* error)
    {
        return RunTesterStatement(query, statement, values, error);
    }

} // namespace

TesterSnapshot::~TesterSnapshot()
{
    if (m_connection.isEmpty())
        return;
    // The false keeps Qt from opening the connection just to close it. Closing drops the in-memory
    // data.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

std::unique_ptr<TesterSnapshot> TesterSnapshot::Load(
    const QString& path, const TesterLayout& layout, const QStringList& tables, QString* problem)
{
    problem->clear();
    if (!TesterFile::Check(path, layout, problem))
        return nullptr;
    // Declared before db and query, so on an early return those handles are gone before the
    // destructor calls removeDatabase, which expects none in use.
    std::unique_ptr<TesterSnapshot> snapshot(new TesterSnapshot);
    snapshot->m_path = path;
    snapshot->m_connection = QStringLiteral("vorlix-tester-snapshot-%1").arg(++snapshotCount);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), snapshot->m_connection);
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open()) {
        *problem = DatabaseErrorText(db.lastError());
        return nullptr;
    }
    QSqlQuery query(db);
    QString error;
    bool ok = db.transaction();
    for (const QString& statement : LayoutStatements(layout)) {
        if (ok)
            ok = exec(query, statement, {}, &error);
    }
    // Names come from our own layout, never from the file.
    for (const QString& table : tables) {
        if (!ok)
            break;
        QStringList columns;
        std::vector<TesterRow> rows;
        // The columns are asked of the new database, so they are the layout's. For columns a and b
        // the file is read with "SELECT a, b" and the rows go into "(a, b) VALUES (?, ?)", which
        // keeps both sides in the same order.
        ok = exec(query, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table), {}, &error);
        while (ok && query.next())
            columns.append(query.value(0).toString());
        if (ok && columns.isEmpty()) {
            error = LoadStrOfText("Brak tabeli %1").arg(table);
            ok = false;
        }
        if (!ok)
            break;
        // Read fills problem itself, so this return skips the common message at the end; the open
        // transaction goes with the connection.
        if (!TesterFile::Read(path,
                QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), table), {}, &rows,
                problem))
            return nullptr;
        // Removes any rows the layout statements put in, which would otherwise mix with the
        // file's.
        ok = exec(query, QStringLiteral("DELETE FROM %1").arg(table), {}, &error);
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks.append(QStringLiteral("?"));
        const QString insert
            = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        if (ok && !query.prepare(insert)) {
            error = DatabaseErrorText(query.lastError());
            ok = false;
        }
        for (const TesterRow& row : rows) {
            if (!ok)
                break;
            for (int i = 0; i < columns.size(); ++i)
                query.bindValue(i, row.value(i));
            if (!query.exec()) {
                error = DatabaseErrorText(query.lastError());
                ok = false;
            }
        }
    }
    // Resets the last statement so that none is still active at the commit.
    query.finish();
    if (ok && !db.commit()) {
        error = DatabaseErrorText(db.lastError());
        ok = false;
    }
    if (!ok) {
        *problem = LoadStrOfText("Nie można odczytać pliku testera %1: %2").arg(path, error);
        return nullptr;
    }
    return snapshot;
}

bool TesterSnapshot::Select(
    const QString& statement, const QVariantList& values, std::vector<TesterRow>* rows)
{
    rows->clear();
    if (Failed())
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    QString error;
    if (!exec(query, statement, values, &error)) {
        Fail(error);
        return false;
    }
    const int columns = query.record().count();
    while (query.next()) {
        TesterRow row;
        row.reserve(columns);
        // NULL becomes an invalid QVariant, not a null of some type, so callers can tell it by
        // isValid.
        for (int i = 0; i < columns; ++i)
            row.append(query.isNull(i) ? QVariant() : query.value(i));
        rows->push_back(std::move(row));
    }
    return true;
}

qint64 TesterSnapshot::Insert(const QString&, const QVariantList&)
{
    Fail(LoadStrOfText("Plik testera jest otwarty tylko do odczytu."));
    return -1;
}

bool TesterSnapshot::Exec(const QString&, const QVariantList&)
{
    Fail(LoadStrOfText("Plik testera jest otwarty tylko do odczytu."));
    return false;
}

} // namespace vorlix
