// The second database: opening a file or a server database, the version
// check, the upgraded copy and the list of its protocols.

#include "database/bckdataprot.h"

#include "base/appservices.h"
#include "base/dataset/field.h"
#include "base/dataset/serverdriver.h"
#include "base/prompt.h"
#include "database/connectionfailure.h"
#include "database/database.h"
#include "database/databasecheck.h"
#include "database/serverwatchdog.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/utils.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

namespace vorlix
{

// Both arguments are kept by reference or pointer and not owned, so they have to outlive this
// object. A null working is allowed, because RestoreStatus handles it.
TbckDataProt::TbckDataProt(TSettings& settings, const AppDatabase* working)
    : m_settings(settings)
    , m_working(working)
{
}

// Goes through Close so that the temporary file copy, or the catalog made on the server,
// disappears with the object even when nobody closed it first.
TbckDataProt::~TbckDataProt()
{
    Close();
}

bool TbckDataProt::IsOpen() const
{
    // The false argument stops Qt from opening a closed connection merely because its state was
    // asked for.
    return !m_connectionName.isEmpty() && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase TbckDataProt::Connection() const
{
    // While closed this is an invalid QSqlDatabase. Callers should let go of the returned handle
    // before Close, because removeDatabase expects no live handle of the connection.
    return m_connectionName.isEmpty() ? QSqlDatabase() : QSqlDatabase::database(m_connectionName, false);
}

// The order matters: the connection goes first, since PostgreSQL refuses to drop a catalog that
// still has a session and an open file can block removal of its folder. A second call finds
// nothing left to do. ConnectionType and the last chosen server survive, the latter so that the
// chooser can offer it again.
void TbckDataProt::Close()
{
    if (!m_connectionName.isEmpty()) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
        m_connectionName.clear();
    }
    m_tempDir.reset();
    DropServerCopy();
    FileName.clear();
}

// Separates three outcomes: -1 when the query failed, 0 when there is no such row or its value is
// null, otherwise the stored number. The callers treat only a negative result as unreadable, so 0
// is compared with DatabaseVersion like a real version.
int TbckDataProt::ReadVersion(const QSqlDatabase& db, QString* error)
{
    QString failure;
    const auto v = SelectValue(db,
        QStringLiteral("SELECT param_int FROM settings WHERE param_name = 'number' ORDER BY id"), {}, &failure);
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return -1;
    }
    return v && !v->isNull() ? v->toInt() : 0;
}

namespace
{

    bool isSQLiteFile(const QString& path)
    {
        // The header is 16 bytes long including its closing zero byte, hence the explicit length:
        // without it QByteArray would stop at 15. An empty or shorter file yields fewer bytes and
        // compares unequal.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
    }

    QString newConnectionName()
    {
        // Qt keeps connection names for the whole process, and adding a name already present
        // replaces that connection. A fresh UUID keeps this module's connections apart from the
        // others.
        return QStringLiteral("vorlix-source-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }

    // The connection is returned whether or not it opened, so callers test isOpen and can still
    // read lastError. Options are set before open because Qt applies them only there. The timeout
    // lets a statement wait up to 5000 ms for another program's lock.
    QSqlDatabase openFile(const QString& name, const QString& path, bool readOnly)
    {
        // Read-only cannot roll back a crash's hot journal; a failure shows at the open below.
        if (QString ignored; readOnly)
            RecoverHotJournal(path, &ignored);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000")
                                      : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        db.open();
        return db;
    }

    // Works like openFile for a server: a failed opening comes back as a closed connection
    // carrying its error. The address is split first because Qt takes host and port separately.
    QSqlDatabase openServer(const QString& name, const QString& server, const QString& catalog,
        const QString& user, const QString& password)
    {
        QString host;
        int port;
        SplitServerAddress(server, &host, &port);
        QSqlDatabase db = AddServerDatabase(name);
        db.setHostName(host);
        db.setPort(port);
        db.setDatabaseName(catalog);
        db.setUserName(user);
        db.setPassword(password);
        db.setConnectOptions(ServerConnectOptions());
        db.open();
        return db;
    }

    // Database names cannot be bound as parameters, so they are put into the statement as quoted
    // identifiers. Inner quotes are doubled: a"b becomes "a""b". Quoting also preserves upper and
    // lower case in the name.
    QString quotedName(QString name)
    {
        return QLatin1Char('"') + name.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    }

    // A statement run on the server's maintenance database; false sets *error.
    bool onMaintenance(const QString& server, const QString& user, const QString& password,
        const QString& sql, QString* error)
    {
        // Each statement gets a short connection of its own to the postgres database, because a
        // catalog cannot be dropped from a session connected to it, nor copied while other
        // sessions use it.
        const QString name = newConnectionName();
        bool ok = false;
        {
            QSqlDatabase db = openServer(name, server, QStringLiteral("postgres"), user, password);
            if (!db.isOpen())
                *error = DatabaseErrorText(db.lastError());
            else
                ok = ExecSql(db, sql, {}, error);
            db.close();
        }
        // Runs after the inner block has destroyed db. With a handle still alive Qt would warn
        // that the connection is in use.
        QSqlDatabase::removeDatabase(name);
        return ok;
    }

    // A server database's tables: all of ours, or none at all is no source.
    DatabaseRefusal checkServerSource(const QSqlDatabase& db, const QString& shownName)
    {
        QString error;
        const QStringList required = RequiredTables(SchemaScripts(Dialect::Server));
        const QStringList missing = MissingTables(db, required, &error);
        // Tested before the list is used, since a failed lookup says nothing about which tables
        // exist.
        if (!error.isEmpty())
            return NotOursRefusal(shownName, error);
        if (missing.isEmpty())
            return {};
        // All required tables missing means some unrelated database; only a part missing means a
        // schema that differs from ours. With three required tables, three missing end here, while
        // one or two missing go on to the foreign schema refusal, which names them.
        if (missing.size() == required.size()) {
            // The driver's own words for what is not there.
            QString detail;
            SelectValue(db, QStringLiteral("SELECT param_int FROM settings WHERE 1 = 0"), {}, &detail);
            return NotOursRefusal(shownName, detail);
        }
        DatabaseRefusal refusal = ForeignSchemaRefusal(missing);
        refusal.text += QLatin1Char('\n') + shownName;
        return refusal;
    }

} // namespace

void TbckDataProt::RestoreStatus()
{
    // The upgrade's own module named its database in the status bar and left it "brak".
    AppServices::current().SetStatusTexts(m_working ? m_working->AlarmCount() : -1, m_settings.LoggedUserName,
        m_working ? m_working->GetDatabaseName() : QStringLiteral("0"));
}

bool TbckDataProt::AgreeToUpgradeCopy(bool server)
{
    // A refusal is answered here with the news that the import stopped and the source is
    // unchanged, so the callers just return false.
    if (Prompt::current().confirm(LoadStr(21620) + QLatin1Char('\n') + LoadStr(21630)))
        return true;
    Prompt::current().information(server
            ? LoadStrOfText("Import przerwany: baza danych w starszej wersji nie została uaktualniona. Baza "
                            "danych na serwerze pozostała bez zmian.")
            : LoadStrOfText("Import przerwany: baza danych w starszej wersji nie została uaktualniona. Plik "
                            "pozostał bez zmian."));
    return false;
}

// True means only that the copy was made and an upgrade was tried. Whether it worked is decided by
// the caller, which opens the copy again and passes its version to Accept.
bool TbckDataProt::UpgradeCopy(const QString& fileName, QString* copyPath)
{
    // Held locally until the end, so an early return deletes the folder by itself. Only success
    // hands it to m_tempDir, which keeps the copy until Close.
    auto dir = std::make_unique<QTemporaryDir>();
    const QString path = dir->filePath(QStringLiteral("source.mdb"));
    if (!dir->isValid() || !QFile::copy(fileName, path)) {
        Prompt::current().error(LoadStrOfText("Nie można utworzyć kopii roboczej pliku:\n%1").arg(fileName));
        return false;
    }
    // QFile::copy carries the permissions over, so the copy of a write-protected file would be
    // write-protected too and the upgrade could not write to it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        // A module of its own upgrades the copy; its messages tell of a failure.
        TSettings scratch;
        // The upgrader works on scratch settings instead of m_settings. It is closed and destroyed
        // before RestoreStatus runs, so it cannot overwrite the restored status texts.
        TDataProt upgrader(scratch);
        upgrader.OpenConnection(0, path, QString(), QString(), QString());
        upgrader.CloseConnection();
    }
    RestoreStatus();
    m_tempDir = std::move(dir);
    *copyPath = path;
    return true;
}

bool TbckDataProt::UpgradeServerCopy(const Server& server, QString* copyCatalog)
{
    // The copy is a new catalog made from the source as its template; the
    // server refuses that while anybody else is connected to the source.
    const QString copy
        = QStringLiteral("vorlix_import_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    QString error;
    // The source's own connection must be closed by now, or it would itself count as a user of the
    // template and the statement would fail.
    if (!onMaintenance(server.address, server.user, server.password,
            QStringLiteral("CREATE DATABASE %1 TEMPLATE %2")
                .arg(quotedName(copy), quotedName(server.catalog)),
            &error)) {
        Prompt::current().error(LoadStrOfText("Nie można utworzyć kopii roboczej bazy danych na serwerze "
                                              "(baza nie może być wtedy używana przez inne programy):\n%1")
                                    .arg(server.address + QLatin1Char('\\') + server.catalog),
            error);
        return false;
    }
    // Noted before the upgrade starts: from here on the catalog exists on the server, and Close or
    // a refusal in Accept needs its name to drop it.
    m_serverCopy = { server.address, copy, server.user, server.password };
    {
        TSettings scratch;
        TDataProt upgrader(scratch);
        upgrader.OpenConnection(1, server.address, copy, server.user, server.password);
        upgrader.CloseConnection();
    }
    RestoreStatus();
    *copyCatalog = copy;
    return true;
}

void TbckDataProt::DropServerCopy()
{
    if (m_serverCopy.catalog.isEmpty())
        return;
    // The member is emptied before the statement runs, so one copy is dropped once, however often
    // this is called. IF EXISTS keeps a catalog that is already gone from being an error.
    const Server copy = m_serverCopy;
    m_serverCopy = {};
    QString error;
    onMaintenance(copy.address, copy.user, copy.password,
        QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quotedName(copy.catalog)), &error);
}

// Only an exact match is taken, so a newer database is refused, and so is a copy whose upgrade did
// not reach the current version. The caller's handle must be out of scope, because a refusal
// removes the connection, and it does so before the copies are deleted. A negative version has no
// number to show and gets no version message.
bool TbckDataProt::Accept(const QString& connection, int version, const QString& shownName)
{
    if (version != DatabaseVersion) {
        QSqlDatabase::removeDatabase(connection);
        m_tempDir.reset();
        DropServerCopy();
        if (version >= 0)
            Prompt::current().error(LoadStrOfText("Niezgodnność wersji bazy danych! Wersja bazy archiwum: %1")
                                        .arg(FormatTwoDecimals(version)));
        return false;
    }
    m_connectionName = connection;
    FileName = shownName;
    return true;
}

bool TbckDataProt::OpenSourceDatabase(const QString& fileName)
{
    QString name = fileName;
    if (name.isEmpty() && Chooser) {
        DBOpenChoice shown;
        shown.connectionType = m_lastType;
        // Until a server has been tried in this object, address and user come from the settings;
        // afterwards they come from the last attempt, along with its catalog and password.
        shown.server = m_lastServer.address.isEmpty() ? m_settings.SQLAddress : m_lastServer.address;
        shown.catalog = m_lastServer.catalog;
        shown.user = m_lastServer.address.isEmpty() ? m_settings.SQLUser : m_lastServer.user;
        shown.password = m_lastServer.password;
        const DBOpenChoice choice = Chooser->Execute(shown);
        if (choice.result != DBOpenChoice::Connect)
            return IsOpen();
        m_lastType = choice.connectionType == 1 ? 1 : 0;
        if (m_lastType == 1)
            return OpenSourceServer(choice.server, choice.catalog, choice.user, choice.password);
        name = choice.file;
    }
    if (name.isEmpty())
        name = Prompt::current().openFileName(
            LoadStr(21610), m_settings.BackupDir, LoadStr(21600) + QStringLiteral(" (*.mdb)"));
    // Last point at which the database opened before is kept. Everything that can be cancelled
    // happens above Close.
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return IsOpen();
    // From here on any failure leaves the module closed.
    Close();
    // The same checks as a database the program opens, on a file that is only read.
    const DatabaseRefusal refusal = isSQLiteFile(name)
        ? CheckSourceDatabaseFile(name)
        : NotOursRefusal(name, QString());
    if (refusal.refused()) {
        Prompt::current().error(refusal.text, refusal.detail);
        return false;
    }
    const QString connection = newConnectionName();
    QString readPath = name;
    int version = -1;
    QString error;
    {
        // The chosen file is only ever read.
        QSqlDatabase db = openFile(connection, name, true);
        if (db.isOpen())
            version = ReadVersion(db, &error);
        else
            error = DatabaseErrorText(db.lastError());
    }
    // Frees the name for the second opening below and lets go of the file before it is copied.
    QSqlDatabase::removeDatabase(connection);
    if (version < 0) {
        Prompt::current().error(NotOursRefusal(name, QString()).text, error);
        return false;
    }
    // An equal version skips both calls. An older one asks first and copies only after a yes. A
    // newer one also passes through, to be refused by Accept.
    if (version < DatabaseVersion && (!AgreeToUpgradeCopy(false) || !UpgradeCopy(name, &readPath)))
        return false;
    {
        // Opens either the chosen file or its upgraded copy, and reads the version again because
        // only the result shows whether the upgrade succeeded.
        QSqlDatabase db = openFile(connection, readPath, true);
        version = db.isOpen() ? ReadVersion(db) : -1;
    }
    ConnectionType = 0;
    return Accept(connection, version, name);
}

bool TbckDataProt::OpenSourceServer(
    const QString& server, const QString& catalog, const QString& user, const QString& password)
{
    // Incomplete input counts as no choice and keeps the current database, so it is tested before
    // Close.
    if (server.trimmed().isEmpty() || catalog.isEmpty())
        return IsOpen();
    Close();
    const Server source { server.trimmed(), catalog, user, password };
    // Remembered before connecting, so that after a failed attempt the chooser offers the same
    // entries for correction.
    m_lastServer = source;
    const QString connection = newConnectionName();
    const QString shownName = source.address + QLatin1Char('\\') + catalog;
    int version = -1;
    {
        QSqlDatabase db = openServer(connection, source.address, catalog, user, password);
        if (db.isOpen()) {
            const DatabaseRefusal refusal = checkServerSource(db, shownName);
            if (refusal.refused())
                Prompt::current().error(refusal.text, refusal.detail);
            else
                version = ReadVersion(db);
        } else {
            const DatabaseRefusal why = ServerConnectFailure(db, source.address, catalog, user);
            Prompt::current().error(why.text, why.detail);
        }
        // Closed before a copy is made of it: the server copies only an unused database.
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (version < 0)
        return false;
    QString readCatalog = catalog;
    if (version < DatabaseVersion && (!AgreeToUpgradeCopy(true) || !UpgradeServerCopy(source, &readCatalog)))
        return false;
    {
        // The name is free again after removeDatabase above. readCatalog is the source itself, or
        // the copy if an upgrade was needed, while shownName keeps naming the source.
        QSqlDatabase db = openServer(connection, source.address, readCatalog, user, password);
        version = db.isOpen() ? ReadVersion(db) : -1;
    }
    ConnectionType = 1;
    return Accept(connection, version, shownName);
}

// For the text 12 and a print date in 2023 the result is 12/2023; with nonoparse 1 it stays 12;
// without a valid date it is 12/1899.
QString TbckDataProt::NumberCalc(int nonoparse, const QString& numberText, const QDateTime& printDate)
{
    if (nonoparse == 1)
        return numberText;
    // An empty date is day zero of the date scale.
    const int year = printDate.isValid() ? printDate.date().year() : 1899;
    return numberText + QLatin1Char('/') + QString::number(year);
}

// A closed module is not an error: it gives an empty list and true. Both pointers must be set,
// since they are used without a test.
bool TbckDataProt::ReadProtocols(std::vector<SourceProtocol>* rows, QString* error) const
{
    rows->clear();
    if (!IsOpen())
        return true;
    QSqlQuery q(Connection());
    // The rows are read once from first to last, so the driver need not keep earlier ones for
    // going back.
    q.setForwardOnly(true);
    if (!q.exec(
            QStringLiteral("SELECT id, nonoparse, number_text, print_date, customer_firm, object_description,"
                           " object_address, number_sort FROM prot ORDER BY number_sort DESC, id DESC"))) {
        *error = DatabaseErrorText(q.lastError());
        return false;
    }
    while (q.next()) {
        SourceProtocol p;
        // The indexes follow the column order of the SELECT above, so a change there has to be
        // repeated here. Number, flag and date are merged into numberCalc.
        p.id = q.value(0).toInt();
        const QVariant date = q.value(3);
        p.printDate = DateTimeOfValue(date);
        p.numberCalc = NumberCalc(q.value(1).toInt(), q.value(2).toString(), p.printDate);
        p.customerFirm = q.value(4).toString();
        p.objectDescription = q.value(5).toString();
        p.objectAddress = q.value(6).toString();
        p.numberSort = q.value(7).toInt();
        rows->push_back(std::move(p));
    }
    return true;
}

} // namespace vorlix
