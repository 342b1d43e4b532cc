/*
 * Keeps one named Qt SQL connection for the whole program and hands it to the shared datasets.
 * ConnectDatabase loops over the stored settings or the dialog, creates a database when asked, and
 * calls OpenConnection, which opens a candidate under a fresh name, swaps it in for the working
 * one and runs the upgrade through AfterConnect. After that, CreateSchemaIfEmpty and
 * SetupLoginMode must succeed or run before the loop reports a ready connection. m_connectionName,
 * m_closed and m_dialect are the shared state by which the other methods tell a closed connection
 * from a lost one and a file from a server. The datasets are built once, without a connection, and
 * get a new one at each swap.
 */
#include "database/database.h"

#include "base/appservices.h"
#include "base/constants.h"
#include "base/dataset/serverdriver.h"
#include "base/dataset/sqlsupport.h"
#include "base/prompt.h"
#include "database/busywait.h"
#include "database/connectionfailure.h"
#include "database/damagedfile.h"
#include "database/databasecheck.h"
#include "database/serverwatchdog.h"
#include "shell/login.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>
#include <QUuid>

#include <filesystem>

namespace vorlix
{

namespace
{

    // A real Access file carries its engine's name at offset 4.
    bool isJetFile(const QByteArray& header)
    {
        // Both engine names are exactly 15 bytes long, so the whole tag is compared. A header
        // shorter than 19 bytes, an empty one included, gives a shorter tag and does not match.
        const QByteArray tag = header.mid(4, 15);
        return tag == "Standard Jet DB" || tag == "Standard ACE DB";
    }

    void showError(const QString& text, const QString& detail = {})
    {
        Prompt::current().error(text, detail);
    }

} // namespace

// Splits at the last colon, and only when a number follows it: "srv:5433" gives host "srv" and
// port 5433, while "srv:abc" stays whole as the host with port 5432. A colon in first place is not
// taken for a separator, so the host never becomes empty by the split.
void SplitServerAddress(const QString& server, QString* host, int* port)
{
    *host = server;
    *port = 5432;
    const int colon = server.lastIndexOf(QLatin1Char(':'));
    bool numeric = false;
    if (colon > 0) {
        const int p = server.mid(colon + 1).toInt(&numeric);
        if (numeric) {
            *host = server.left(colon);
            *port = p;
        }
    }
}

// The datasets must exist before InstallCatalogueRules, which hangs its rules on their events. No
// database is opened here; until OpenConnection succeeds the datasets have no connection.
TDataProt::TDataProt(TSettings& settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_dialog(std::make_unique<PromptDBOpenDialog>())
{
    // SQLite's text of a damaged file reaches the user in the program's words wherever it is met.
    Prompt::SetFailureReview(&DamagedFile::Review);
    MDBScripts = SchemaScripts(Dialect::File);
    SQLScripts = SchemaScripts(Dialect::Server);
    CurrentProtocolId = settings.ProtListLastID;
    CreateDataSets();
    InstallCatalogueRules();
}

// The datasets are children of this object, so QObject deletes them only after this body has run.
// They are therefore closed and given an empty connection first, because
// QSqlDatabase::removeDatabase needs every copy of the connection to be gone.
TDataProt::~TDataProt()
{
    if (!m_connectionName.isEmpty()) {
        for (SqlDataSet* ds : DataSets()) {
            ds->Close();
            ds->SetConnection(QSqlDatabase());
        }
        {
            // The inner block ends the life of this local handle before removeDatabase runs; a
            // handle still alive there would leave Qt with a connection in use.
            QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

// The dataset belongs to this module through its QObject parent and needs no delete. The table is
// the one named for updates, not a list of what the query reads: protlist_sql joins six tables and
// names only prot.
SqlDataSet* TDataProt::MakeDataSet(const char* name, const QString& sql, const QString& table)
{
    auto* ds = new SqlDataSet(this);
    ds->setObjectName(QString::fromLatin1(name));
    ds->SetSql(sql);
    ds->SetUpdateTable(table);
    return ds;
}

// Sets up queries, events and start parameters without touching a database. A dataset added here
// must also be listed in DataSets(), since connecting, closing and detaching all go through that
// list.
void TDataProt::CreateDataSets()
{
    // The left joins keep a protocol in the list when its kind, status, customer, object or author
    // row is missing; the joined texts are then null.
    protlist_sql = MakeDataSet("protlist_sql",
        QStringLiteral("SELECT prot.*, customers.id_txt AS customer_id_txt, objects.id_txt AS object_id_txt,"
                       " p_kind.symbol AS kind_description, p_status.description AS status_description,"
                       " users.lastname AS user_lastname FROM prot"
                       " LEFT JOIN p_kind ON p_kind.id = prot.kind_id"
                       " LEFT JOIN p_status ON p_status.id = prot.status_id"
                       " LEFT JOIN customers ON customers.id = prot.customer_id"
                       " LEFT JOIN objects ON objects.id = prot.object_id"
                       " LEFT JOIN users ON users.id = prot.user_createdby_id"
                       " ORDER BY number_sort DESC"),
        QStringLiteral("prot"));
    // number_calc is not a column of prot: the handler below fills it from ProtocolNumberOfRow, so
    // the printed number follows the row's own fields and is not stored under this name.
    protlist_sql->AddCalcField(QStringLiteral("number_calc"), FieldType::Text, 255);
    protlist_sql->OnCalcFields = [this](DataSet& ds) {
        ds.FieldByName(QStringLiteral("number_calc")).SetValue(ProtocolNumberOfRow(ds));
    };
    protlist_sql->BeforePost = [this](DataSet& ds) { protlist_sqlBeforePost(ds); };
    protlist_sql->BeforeDelete = [this](DataSet& ds) { protlist_sqlBeforeDelete(ds); };
    protections_sql = MakeDataSet("protections_sql",
        QStringLiteral("SELECT * FROM protections ORDER BY description ASC"), QStringLiteral("protections"));
    // The column name is quoted because IN is a reserved word of SQL.
    protectionschar_sql = MakeDataSet("protectionschar_sql",
        QStringLiteral("SELECT * FROM protections_ia WHERE protection_id=:PROTECTIONID ORDER BY \"in\""),
        QStringLiteral("protections_ia"));
    users_sql = MakeDataSet("users_sql", QStringLiteral("SELECT * FROM users"), QStringLiteral("users"));
    meters_sql = MakeDataSet("meters_sql", QStringLiteral("SELECT * FROM meters"), QStringLiteral("meters"));
    decisions_sql = MakeDataSet(
        "decisions_sql", QStringLiteral("SELECT * FROM decisions"), QStringLiteral("decisions"));
    p_status_sql
        = MakeDataSet("p_status_sql", QStringLiteral("SELECT * FROM p_status"), QStringLiteral("p_status"));
    p_type_sql = MakeDataSet("p_type_sql", QStringLiteral("SELECT * FROM p_type"), QStringLiteral("p_type"));
    osw_norms_sql = MakeDataSet(
        "osw_norms_sql", QStringLiteral("SELECT * FROM osw_norms WHERE 1=1;"), QStringLiteral("osw_norms"));
    // Both tables have id, reference and description columns, so the aliases give each a name of
    // its own. The condition on osw_groups.norm_id also drops values without a group, although the
    // right join would keep them.
    osw_sql = MakeDataSet("osw_sql",
        QStringLiteral(
            "SELECT osw_groups.*, osw_groups.id as osw_groups_id, osw_groups.reference as "
            "osw_groups_reference, osw_groups.description as osw_groups_description, osw_values.*, "
            "osw_values.id as osw_values_id, osw_values.reference as osw_values_reference , "
            "osw_values.description as osw_values_description  FROM osw_groups RIGHT JOIN osw_values ON "
            "osw_groups.id = osw_values.group_id WHERE osw_groups.norm_id = :NormID;"),
        QString());
    osw_groups_sql = MakeDataSet("osw_groups_sql",
        QStringLiteral("SELECT * FROM osw_groups WHERE osw_groups.norm_id = :NormID;"),
        QStringLiteral("osw_groups"));
    osw_values_sql = MakeDataSet("osw_values_sql",
        QStringLiteral("SELECT * FROM osw_values WHERE osw_values.group_id = :GroupID;"),
        QStringLiteral("osw_values"));
    notes_sql = MakeDataSet(
        "notes_sql", QStringLiteral("SELECT * FROM notes order by sort, firstline"), QStringLiteral("notes"));
    alarms_sql = MakeDataSet("alarms_sql", QString(), QString()); // built by the alarms refresh
    alarms_sql->SetParam(QStringLiteral("NoOfDays"), 31);
    customers_sql = MakeDataSet(
        "customers_sql", QStringLiteral("SELECT * FROM customers"), QStringLiteral("customers"));
    objects_sql = MakeDataSet("objects_sql",
        QStringLiteral("SELECT * FROM objects WHERE customer_id=:CUSTID AND type=:TYPE;"),
        QStringLiteral("objects"));
    // Start values, so that both parameters are set before a caller chooses a customer; -1 is this
    // module's usual mark for no record.
    objects_sql->SetParam(QStringLiteral("CUSTID"), -1);
    objects_sql->SetParam(QStringLiteral("TYPE"), 0);
    transfers_sql = MakeDataSet(
        "transfers_sql", QStringLiteral("SELECT * FROM transfers"), QStringLiteral("transfers"));
    circuts_sql = MakeDataSet("circuts_sql", QStringLiteral("SELECT * FROM circuts ORDER BY description"),
        QStringLiteral("circuts"));
    circuts_groups_sql = MakeDataSet("circuts_groups_sql", QStringLiteral("SELECT * FROM circuts_groups"),
        QStringLiteral("circuts_groups"));
    circuts_groups_circuts_sql = MakeDataSet("circuts_groups_circuts_sql",
        QStringLiteral(
            "SELECT circuts_groups_circuts.id as circuts_groups_circuts_id, circuts.description as "
            "description, circuts.id as circuts_id, circuts_groups_circuts.*, circuts.*\n"
            "FROM circuts_groups_circuts LEFT JOIN circuts ON circuts_groups_circuts.circuit_id = "
            "circuts.id\n"
            "WHERE group_id=:GROUPID"),
        QStringLiteral("circuts_groups_circuts"));
    circuts_groups_circuts_sql->SetParam(QStringLiteral("GROUPID"), 1);
    // The query brings an id from both joined tables, so the row is identified by the alias of the
    // link table's id. Origin ties that alias back to the real column, id.
    circuts_groups_circuts_sql->SetKeyField(QStringLiteral("circuts_groups_circuts_id"));
    circuts_groups_circuts_sql->AddField(QStringLiteral("circuts_groups_circuts_id"), FieldType::Integer)
        .Origin
        = QStringLiteral("id");
    p_nets_sql = MakeDataSet("p_nets_sql", QStringLiteral("SELECT * FROM p_nets"), QStringLiteral("p_nets"));
    p_kind_sql = MakeDataSet("p_kind_sql", QStringLiteral("SELECT * FROM p_kind"), QStringLiteral("p_kind"));
    p_weather_sql = MakeDataSet(
        "p_weather_sql", QStringLiteral("SELECT * FROM p_weather"), QStringLiteral("p_weather"));
    p_earth_sql
        = MakeDataSet("p_earth_sql", QStringLiteral("SELECT * FROM p_earth"), QStringLiteral("p_earth"));
    p_earth_state_sql = MakeDataSet(
        "p_earth_state_sql", QStringLiteral("SELECT * FROM p_earth_state"), QStringLiteral("p_earth_state"));
    p_earth_type_sql = MakeDataSet(
        "p_earth_type_sql", QStringLiteral("SELECT * FROM p_earth_type"), QStringLiteral("p_earth_type"));
    acl_sql = MakeDataSet("acl_sql", QStringLiteral("SELECT * FROM acl"), QStringLiteral("acl"));
}

// The one list by which datasets are attached, closed and detached. One left out would keep a
// handle to the old connection after a swap and never receive the new one.
std::vector<SqlDataSet*> TDataProt::DataSets() const
{
    return { protlist_sql, protections_sql, protectionschar_sql, users_sql, meters_sql, decisions_sql,
        p_status_sql, p_type_sql, osw_norms_sql, osw_sql, osw_groups_sql, osw_values_sql, notes_sql,
        alarms_sql, customers_sql, objects_sql, transfers_sql, circuts_sql, circuts_groups_sql,
        circuts_groups_circuts_sql, p_nets_sql, p_kind_sql, p_weather_sql, p_earth_sql, p_earth_state_sql,
        p_earth_type_sql, acl_sql };
}

// --- connection ---

bool TDataProt::Connected() const
{
    // The false argument keeps Qt from opening the connection as a side effect of looking it up;
    // otherwise asking whether a lost connection is open could itself reopen it.
    return !m_connectionName.isEmpty() && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase TDataProt::Connection() const
{
    // Without a name an invalid QSqlDatabase is returned. The handle may also be closed, so
    // callers that need an open one ask Connected() as well.
    return m_connectionName.isEmpty() ? QSqlDatabase() : QSqlDatabase::database(m_connectionName, false);
}

QString TDataProt::GetDatabaseName() const
{
    return m_databaseName.isEmpty() ? QStringLiteral("0") : m_databaseName;
}

void TDataProt::StatusTexts(int alarms, const QString& user, const QString& database)
{
    AppServices::current().SetStatusTexts(alarms, user, database);
}

// Repeats until a database is open and ready (1) or the user closes the dialog (0). "shown"
// carries the dialog's contents from round to round, and "stored" means that this round skips the
// dialog and connects with what "shown" holds. With useStored the first round takes the saved
// settings; if that fails, the second brings up the dialog.
int TDataProt::ConnectDatabase(bool useStored)
{
    bool stored = useStored;
    DBOpenChoice shown;
    // A stored type other than 1 counts as a file database.
    shown.connectionType = m_settings.LastConnectionType == 1 ? 1 : 0;
    shown.file = m_settings.DataFile;
    shown.server = m_settings.SQLAddress;
    shown.catalog = m_settings.SQLDatabase;
    shown.user = m_settings.SQLUser;
    shown.password = m_settings.SQLPassword;
    for (;;) {
        DBOpenChoice choice = shown;
        choice.result = DBOpenChoice::Connect;
        if (!stored) {
            choice = m_dialog->Execute(shown);
            // After a failure the dialog comes back as the user left it: tab and every field.
            shown = choice;
            // While this is set, AfterConnect keeps quiet about a version that cannot be read,
            // which is normal for a database still without tables.
            m_creating = choice.result == DBOpenChoice::Create;
            if (choice.result == DBOpenChoice::Closed || choice.result == DBOpenChoice::Close)
                return 0;
        }
        // Saving a copy is no connection attempt: after the message the dialog comes back. With no
        // BackupDatabase installed the general failure text is shown, since the refusal stays
        // empty.
        if (choice.result == DBOpenChoice::SaveCopy) {
            DatabaseRefusal failure;
            if (BackupDatabase && BackupDatabase(choice.copyFileName, true, &failure))
                Prompt::current().information(
                    LoadStrOfText("Kopia bazy danych została zapisana jako:\n%1").arg(choice.copyFileName));
            else
                showError(failure.refused() ? failure.text : LoadStr(91748), failure.detail);
            continue;
        }
        if (choice.result == DBOpenChoice::Create) {
            if (choice.connectionType == 1) {
                CreateServerDatabase(choice.server, choice.catalog, choice.user, choice.password);
            } else {
                // A missing file (the default one on a fresh home) is offered whole; an existing one
                // only by its folder: a new database never takes the name of a working one.
                const QString offered
                    = QFileInfo::exists(choice.file) ? QFileInfo(choice.file).path() : choice.file;
                QString name = Prompt::current().saveFileName(LoadStrOfText("Podaj nazwę nowej bazy danych"),
                    offered, LoadStrOfText("Baza danych programu VORLIX+ (*.mdb)"));
                if (name.isEmpty()) {
                    m_creating = false;
                    continue;
                }
                // The last extension is replaced by .mdb, whatever was typed: "/home/baza.db"
                // becomes "/home/baza.mdb" and "a.b.txt" becomes "a.b.mdb". A name without an
                // extension simply gains it.
                const QFileInfo fi(name);
                name = fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".mdb");
                // Refused or not replaced: the dialog again, the working connection untouched.
                if (!CreateJetDatabase(name)) {
                    m_creating = false;
                    continue;
                }
                choice.file = name;
                // The new name goes into "shown" too, because a second round without the dialog
                // takes its file from there.
                shown.file = name;
            }
        }
        const QString target = choice.connectionType == 1 ? choice.server : choice.file;
        bool ready = false;
        bool opened = false;
        m_schemaCreated = false;
        {
            // The window lives as long as this block, so it is gone before the password question
            // or the next dialog appears.
            const std::unique_ptr<QObject> wait = ConnectWaitWindow
                ? ConnectWaitWindow(
                    ProgramTitle + LoadStrOfText("\nProszę czekać na połączenie z bazą danych..."))
                : nullptr;
            opened = OpenConnection(choice.connectionType, target, choice.catalog, choice.user, choice.password);
            if (opened)
                ready = CreateSchemaIfEmpty(choice.connectionType);
        }
        m_creating = false;
        stored = false;
        if (!ready) {
            // A database made from the dialog's "create" is opened at once; one found
            // empty stays open until the user connects to it anew from the dialog.
            // A refused one never stays connected; a failed open left the working
            // connection in place, and it stays.
            if (opened && !m_schemaCreated)
                CloseConnection();
            // True only for a database just created and given its schema: the next round then
            // connects to it from "shown" without asking. In the other cases the dialog returns.
            stored = opened && m_schemaCreated && choice.result == DBOpenChoice::Create;
            continue;
        }
        SetupLoginMode();
        // Its creator sets the administrator's password, not the first comer at the login.
        if (m_schemaCreated && m_settings.LoginMode == 0) {
            QString error;
            if (!EnsureAdministratorPassword(Connection(), AskAdministratorPassword, &error)) {
                if (!error.isEmpty())
                    showError(error);
                // Reached when no password was set, with or without an error. Logins are switched
                // off in the database itself, and SetupLoginMode then reads the new value back
                // into the settings.
                WriteSettingText(QStringLiteral("nologin"), QStringLiteral("1"));
                SetupLoginMode();
            }
        }
        // The list is separated by semicolons, newest first: opening "b.mdb" with "a.mdb;" stored
        // gives "b.mdb;a.mdb;".
        if (choice.connectionType == 0)
            m_settings.LastDataFiles = choice.file + QLatin1Char(';') + m_settings.LastDataFiles;
        return 1;
    }
}

// Runs in three stages: open the candidate under its own name, ask whether the working connection
// may go, then swap. A failure or refusal in the first two removes the candidate and leaves the
// working connection as it was. Once the swap has begun the old connection is gone, even if the
// upgrade then closes the new one. An empty "failure" is what lets each step go on.
bool TDataProt::OpenConnection(int connectionType, const QString& target, const QString& catalog,
    const QString& user, const QString& password)
{
    StatusTexts(0, QStringLiteral("0"), LoadStrOfText("Łączenie z bazą danych..."));
    // The new connection is opened beside the working one, which goes only once the new one is open.
    const QString name = QStringLiteral("vorlix-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const Dialect dialect = connectionType == 0 ? Dialect::File : Dialect::Server;
    QString databaseName;
    QString failure;
    QString detail;
    if (connectionType == 0) {
        databaseName = target;
        QFile file(target);
        QByteArray header;
        // Opening the file for reading first makes a missing one an error here; SQLite would
        // otherwise create it. The 100 bytes are the length of SQLite's file header. An empty file
        // passes the tests below, as CreateJetDatabase makes just such a file.
        if (!file.open(QIODevice::ReadOnly))
            failure = LoadStrOfText("Nie można otworzyć pliku bazy danych:\n%1").arg(target);
        else
            header = file.read(100);
        if (failure.isEmpty() && isJetFile(header))
            failure = LoadStrOfText("Plik jest bazą danych programu Microsoft Access (Jet), której ta wersja "
                                    "programu nie otwiera:\n%1")
                          .arg(target);
        else if (failure.isEmpty() && !header.isEmpty()
            && !header.startsWith(QByteArray("SQLite format 3\0", 16)))
            failure = LoadStrOfText("Plik nie jest bazą danych programu VORLIX+:\n%1").arg(target);
        if (failure.isEmpty()) {
            // Checked before anything can write to it; the start waits for no read of every page.
            const DatabaseRefusal refusal = CheckDatabaseFile(target, FileCheck::Structure);
            failure = refusal.text;
            detail = refusal.detail;
        }
        if (failure.isEmpty()) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(target);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            if (!db.open()) {
                failure = LoadStr(91701) + QLatin1Char('\n') + target;
                detail = DatabaseErrorText(db.lastError());
            } else {
                InstallBusyWait(db, 5000);
            }
        }
    } else {
        databaseName = target + QLatin1Char('\\') + catalog;
        QString host;
        int port;
        SplitServerAddress(target, &host, &port);
        QSqlDatabase db = AddServerDatabase(name);
        db.setHostName(host);
        db.setPort(port);
        db.setDatabaseName(catalog);
        db.setUserName(user);
        db.setPassword(password);
        db.setConnectOptions(ServerConnectOptions());
        if (!db.open()) {
            const DatabaseRefusal why = ServerConnectFailure(db, target, catalog, user);
            failure = why.text;
            detail = why.detail;
        } else {
            ApplyServerTimeout(db, m_settings.SQLTimeout);
        }
    }
    // The pages on the working connection may refuse to close (unsaved work).
    const bool refused
        = failure.isEmpty() && Connected() && BeforeConnectionChange && !BeforeConnectionChange();
    // The question is put only when the candidate is open and a working connection exists, so
    // nobody is asked to give up work for a connection that failed.
    if (refused) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
        StatusTexts(0, QStringLiteral("0"), GetDatabaseName());
        return false;
    }
    if (!failure.isEmpty()) {
        // The candidate may not have been registered at all, when the file was turned down before
        // addDatabase; both calls then do nothing.
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
        showError(failure, detail);
        if (Connected()) {
            StatusTexts(0, QStringLiteral("0"), GetDatabaseName());
        } else {
            m_databaseName = QStringLiteral("Brak");
            StatusTexts(0, QStringLiteral("0"), m_databaseName);
        }
        return false;
    }

    // CloseConnection comes before the new state is stored, because it sets m_closed, releases the
    // open marker and overwrites m_databaseName. The datasets then drop their handles so that the
    // old name can be removed.
    CloseConnection();
    for (SqlDataSet* ds : DataSets())
        ds->SetConnection(QSqlDatabase());
    if (!m_connectionName.isEmpty())
        QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName = name;
    m_closed = false;
    // The damage found in the protocol list belongs to the former database, so its text and the
    // note that it was told start afresh.
    m_listDamage.clear();
    m_listDamageTold = false;
    m_dialect = dialect;
    m_databaseName = databaseName;
    if (dialect == Dialect::File)
        m_openMarker.hold(target);
    for (SqlDataSet* ds : DataSets())
        ds->SetConnection(Connection());
    AfterConnect();
    // The upgrade in AfterConnect closes a database it refuses, so being connected has to be
    // tested again here.
    if (!Connected()) {
        m_databaseName = QStringLiteral("Brak");
        return false;
    }
    // The settings are stored last, so an attempt that failed does not replace the connection used
    // at the next start.
    m_settings.LastConnectionType = connectionType;
    if (connectionType == 0) {
        m_settings.DataFile = target;
    } else {
        m_settings.SQLAddress = target;
        m_settings.SQLUser = user;
        m_settings.SQLPassword = password;
        m_settings.SQLDatabase = catalog;
    }
    return true;
}

bool TDataProt::IsOpenDatabaseFile(const QString& path) const
{
    if (m_dialect != Dialect::File || !Connected())
        return false;
    // The same file under any name: a link, another spelling of the path.
    std::error_code error;
    if (std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(m_databaseName).toStdString()),
            std::filesystem::path(QFile::encodeName(path).toStdString()), error))
        return true;
    // The comparison above yields false with an error when either file does not exist, so the
    // cleaned absolute paths decide then: "/d/x/../a.mdb" equals "/d/a.mdb".
    return QDir::cleanPath(QFileInfo(m_databaseName).absoluteFilePath())
        == QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// For a file database, or before any connection, this only reports whether the connection is open.
// On a server it probes first and reopens only when the probe fails, keeping the connection's
// name.
bool TDataProt::ReconnectIfLost()
{
    if (m_dialect != Dialect::Server || m_connectionName.isEmpty())
        return Connected();
    QSqlDatabase db = Connection();
    // Inside a transaction (an import's) a connection opened anew would go on
    // without the work before: the writes fail with the lost one instead.
    if (TransactionDepth(db) > 0)
        return Connected();
    // The probe sets the timeout of the options in force.
    if (db.isOpen() && ApplyServerTimeout(db, m_settings.SQLTimeout))
        return true;
    // The user stopped waiting for the server just now: the work going on gives up; the next connects anew.
    if (WaitStoppedByUser())
        return false;
    // The same connection opened anew: every dataset and protocol module keeps using it.
    db.close();
    if (!db.open())
        return false;
    // The timeout belongs to the server session, so the reopened connection needs it set again.
    // The result is that of StartSession: false also when the connection is open but its session
    // row could not be stored.
    ApplyServerTimeout(db, m_settings.SQLTimeout);
    return StartSession();
}

// A file database has no server driver, so the answer there is false.
bool TDataProt::WaitStoppedByUser() const
{
    const ServerDriver* driver = m_dialect == Dialect::Server ? ServerDriverOf(Connection()) : nullptr;
    return driver && driver->LastWaitStopped();
}

bool TDataProt::ServerConnectionLost() const
{
    // One the program closed is not lost; one the driver gave up on is.
    return m_dialect == Dialect::Server && !m_connectionName.isEmpty() && !m_closed && !Connected();
}

// A second attempt is made only for a server connection that the program did not close and that no
// longer answers the probe. A faulty query on a live connection thus fails at once, without a
// reconnect and without a new session.
bool TDataProt::OpenReconnecting(DataSet& dataSet)
{
    if (Connected() && dataSet.Open())
        return true;
    if (m_dialect != Dialect::Server || m_connectionName.isEmpty() || m_closed)
        return false;
    // A connection that still answers: the error is the query's own.
    if (Connected() && ApplyServerTimeout(Connection(), m_settings.SQLTimeout))
        return false;
    return ReconnectIfLost() && dataSet.Open();
}

// The result of UpgradeDatabase is not passed on: it closes a database it refuses, and
// OpenConnection sees that through Connected().
void TDataProt::AfterConnect()
{
    QString readError;
    UpgradeDatabase(&readError);
    // A brand-new database has no settings table yet; while creating, that is expected.
    if (!readError.isEmpty() && !m_creating)
        showError(readError);
    StatusTexts(0, m_settings.LoggedUserName, GetDatabaseName());
}

// The name stays registered after closing; OpenConnection or the destructor removes it. m_closed
// is set before the test for an open connection, so that one already lost also counts as closed by
// the program and ServerConnectionLost stops reporting it.
void TDataProt::CloseConnection()
{
    if (m_connectionName.isEmpty())
        return;
    m_closed = true;
    QSqlDatabase db = Connection();
    if (!db.isOpen())
        return;
    for (SqlDataSet* ds : DataSets())
        ds->Close();
    db.close();
    m_openMarker.release();
    AfterDisconnect();
}

void TDataProt::AfterDisconnect()
{
    m_databaseName = QStringLiteral("brak");
    StatusTexts(0, QString(), QStringLiteral("brak"));
}

// Reads the list's current row. A closed or empty list and an unknown field all give an empty
// text, so the caller cannot tell them apart.
QString TDataProt::CurrentProtocolText(const QString& field) const
{
    if (!protlist_sql || !protlist_sql->Active() || protlist_sql->IsEmpty())
        return QString();
    const Field* f = protlist_sql->FindField(field);
    return f ? f->AsString() : QString();
}

// --- login mode ---

int TDataProt::ReadNoLoginSetting()
{
    // Without a connection the mode last stored in the settings is returned unchanged, which may
    // be 1.
    if (!Connected())
        return m_settings.LoginMode;
    QString error;
    const auto value = SelectValue(Connection(),
        QStringLiteral("SELECT param_str FROM settings WHERE settings.param_name='nologin'"
                       " ORDER BY id"),
        {}, &error);
    if (!error.isEmpty()) {
        showError(error);
        m_settings.LoginMode = -1;
        return -1;
    }
    // A missing row gives -2 and a failed read -1, so neither is mistaken for a stored 0 or 1.
    // Text that is no number reads as 0, and " 1 " as 1.
    m_settings.LoginMode = value ? value->toString().trimmed().toInt() : -2;
    return m_settings.LoginMode;
}

// Logins are off only when the database was read and says 1; a missing row, a failed read or no
// connection leaves them on. Connected() is tested as well because ReadNoLoginSetting may return a
// remembered 1. The codes -1 and -2 do not survive this call: LoginMode ends as 0 or 1.
bool TDataProt::SetupLoginMode()
{
    const bool off = ReadNoLoginSetting() == 1 && Connected();
    m_settings.LoggedUserId = -1;
    if (off) {
        m_settings.LoggedUserLevel = 1;
        m_settings.LoggedUserName = QStringLiteral("Administrator");
        m_settings.LoginMode = 1;
    } else {
        m_settings.LoggedUserLevel = 0;
        m_settings.LoginMode = 0;
        m_settings.LoggedUserName = QStringLiteral("Brak");
    }
    return true;
}

// --- creating databases ---

bool TDataProt::CreateJetDatabase(const QString& path)
{
    // Two tests: the first covers this program's own open database under another name, the second
    // a file on which an open marker is held. Both come before the question about replacing the
    // file.
    if (IsOpenDatabaseFile(path) || DatabaseOpenMarker::isHeld(path)) {
        showError(LoadStr(91702) + QLatin1Char('\n') + path);
        return false;
    }
    if (QFileInfo::exists(path)
        && !Prompt::current().confirm(LoadStrOfText("Plik już istnieje! Czy chcesz go usunć?")))
        return false;
    QDir().mkpath(QFileInfo(path).path()); // the default folder may not exist yet on a fresh home
    // An empty file is an empty SQLite database; the schema is offered when it is opened. It is
    // written beside the target and renamed over it, so an old file goes only for a complete new one.
    QSaveFile file(path);
    // Nothing is written between open and commit, so the result is a file of zero bytes, which
    // OpenConnection accepts.
    if (!file.open(QIODevice::WriteOnly) || !file.commit()) {
        showError(LoadStr(91703) + QLatin1Char('\n') + path, file.errorString());
        return false;
    }
    return true;
}

// Uses a short-lived connection of its own, so the working one is not touched. It only creates the
// empty catalog; connecting to it and making the schema are left to the caller.
bool TDataProt::CreateServerDatabase(
    const QString& server, const QString& catalog, const QString& user, const QString& password)
{
    const QString name
        = QStringLiteral("vorlix-create-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QString host;
        int port;
        SplitServerAddress(server, &host, &port);
        QSqlDatabase db = AddServerDatabase(name);
        db.setHostName(host);
        db.setPort(port);
        db.setDatabaseName(QStringLiteral("postgres")); // the maintenance database
        db.setUserName(user);
        db.setPassword(password);
        db.setConnectOptions(ServerConnectOptions());
        QString error;
        if (!db.open()) {
            // The maintenance database is the server's own: a failure there is the server's or the login's.
            const DatabaseRefusal why = ServerConnectFailure(db, server, catalog, user);
            showError(why.text, why.detail);
            ok = false;
        } else {
            // A database name cannot be a bound parameter, so it is written as a quoted identifier
            // with inner quotes doubled: a"b becomes "a""b". The quotes also keep capital letters,
            // which PostgreSQL would otherwise fold to lower case.
            QString quoted = catalog;
            quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
            ok = ExecSql(db, QStringLiteral("CREATE DATABASE \"%1\"").arg(quoted), {}, &error);
            db.close();
            // The program's words first; the server's own text beneath.
            if (!ok)
                showError(LoadStr(91713) + QLatin1Char('\n') + server + QLatin1Char('\\') + catalog, error);
        }
    }
    // Runs after the block has ended, when the local handle no longer exists, on success and on
    // failure alike.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace vorlix
