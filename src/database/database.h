#pragma once
// The program's one database module: the connection (an SQLite file or a
// PostgreSQL database), the shared catalogue datasets, the schema creation
// and upgrade, the login mode and the settings table of the database.
//
// The module never creates a database file by opening it: only
// CreateJetDatabase makes a new one. Messages go through the prompt.

#include "base/dataset/sqldataset.h"
#include "database/databasecheck.h"
#include "database/dbopendialog.h"
#include "database/openmarker.h"
#include "database/schemascripts.h"
#include "shell/appdatabase.h"
#include "shell/sessions.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>

namespace vorlix
{

class TSettings;

// The address named in the refusal of a newer database.
inline const QString MakerWebSite = QStringLiteral("www.brindlewerk.pl");

// The settings row by which a new database asks for the definitions shipped
// with the program; it goes once they were added.
inline const QString ShippedDefinitionsKey = QStringLiteral("ShippedDefinitions");

// A server given as "host", "host:port" or a socket folder (port 5432 unless given).
void SplitServerAddress(const QString& server, QString* host, int* port);

class TDataProt : public QObject, public AppDatabase
{
    Q_OBJECT
public:
    explicit TDataProt(TSettings& settings, QObject* parent = nullptr);
    ~TDataProt() override;

    // --- connection ---
    // The connection loop: the stored connection first when useStored, else
    // (and after every failure) the database dialog. 1 connected and ready, 0 cancelled.
    int ConnectDatabase(bool useStored) override;
    // connectionType 0: target is the file path; 1: target is the server
    // ("host", "host:port" or a socket folder). True when connected afterwards.
    // The working connection is closed only once the new one is open.
    bool OpenConnection(int connectionType, const QString& target, const QString& catalog,
        const QString& user, const QString& password);
    void CloseConnection();
    // True for the file of the open file database (another name of it included).
    bool IsOpenDatabaseFile(const QString& path) const;
    bool Connected() const override;
    QSqlDatabase Connection() const override;
    Dialect DatabaseDialect() const { return m_dialect; }
    QString GetDatabaseName() const override;
    int AlarmCount() const override { return m_alarmCount; }
    // A field of the protocol list's current row (the protocol shown or open).
    QString CurrentProtocolText(const QString& field) const override;

    // --- login mode ---
    int ReadNoLoginSetting();
    bool SetupLoginMode();

    // --- sessions and access ---
    // A new session object and session row for the connection just made;
    // false when the row could not be stored.
    bool StartSession();
    // On the server: when the connection no longer answers (the server
    // restarted, a save timed out), opens it anew under the same name and
    // starts a new session, ending the former one. False when it stays lost.
    // Inside a transaction it only tells whether the connection is open.
    bool ReconnectIfLost();
    // Opens a dataset; on the server, when that fails because the connection
    // was lost, the connection is opened anew (ReconnectIfLost) and the
    // dataset tried once more, so a list reads itself again by itself.
    bool OpenReconnecting(DataSet& dataSet);
    // On the server: the connection was not closed by the program, yet the
    // driver gave it up (the server restarted).
    bool ServerConnectionLost() const;
    // Whether the user just stopped a wait for the server (ServerDriver::LastWaitStopped).
    bool WaitStoppedByUser() const;
    // The one access test: entry aclId of table acl for userId (-1: the
    // logged-in user), made stricter by the protocol's status statusId and,
    // for a status change (entries 5 and 6), by the status to be given.
    bool CheckAccess(int aclId, int userId = -1, int statusId = -1, int targetStatusId = -1);
    std::unique_ptr<TSessions> Sessions;

    // --- schema ---
    bool CreateSchemaIfEmpty(int connectionType);
    // Brings the open database to DatabaseVersion; false (and the connection
    // closed) when it is newer, not ours, at an impossible version, or an
    // item failed; nothing is written before those checks. When the version cannot be
    // read at all (a database without tables) the connection stays open, false
    // is returned and *readError (when given) holds the database's text.
    bool UpgradeDatabase(QString* readError = nullptr);
    // Creates an empty database file. An existing one is replaced, after a
    // question, only once the new one is complete; the open database is refused.
    bool CreateJetDatabase(const QString& path);
    bool CreateServerDatabase(
        const QString& server, const QString& catalog, const QString& user, const QString& password);

    // --- settings table ---
    QString ReadSettingText(const QString& name, const QString& defaultText, bool* ok = nullptr);
    QString WriteSettingText(const QString& name, const QString& value);
    bool LoadTableTitles();
    void SaveTableTitles() override;

    // --- protocol numbers ---
    // The printed number: numberText through the pattern's tokens ("#",
    // "rrrr", "mm", "$z", "$o"), or numberText itself when nonoparse is 1.
    static QString FormatProtocolNumber(const QString& pattern, int nonoparse, const QString& numberText,
        const QDateTime& printDate, const QString& customerCode, const QString& objectCode);
    // The running number a new protocol of that date's year gets (1 when the
    // year has none); -1 when a stored number does not fit 32 bits.
    int LastProtocolNumberOfYear(const QDate& date);
    int CalcNumberSort(const QString& numberText, const QDateTime& printDate) const;
    // The leading decimal digits as a number; -1 when there are none or they overflow.
    static int LeadingNumber(const QString& text);
    void protlist_sqlBeforePost(DataSet& dataSet);
    void RecalcAllNumberSort();
    // The printed number of the current row of a protocol list dataset.
    QString ProtocolNumberOfRow(const DataSet& dataSet) const;
    // The printed number of a protocol as stored; empty when it cannot be read.
    QString ProtocolNumberById(int protId);

    // --- protocol list ---
    // A closed list is left closed unless openClosed (a list page's first show).
    void RefreshProtocolList(const QString& searchText, bool searchMode, bool filterMode, bool openClosed = false);
    QString GetKindDescription(int kindId, const QString& defaultText) const;
    // Why the list shows only part of the protocols (a damaged database file); empty when it is whole.
    const QString& ProtocolListDamage() const { return m_listDamage; }

    // --- protocol copy (inside the caller's transaction; false sets *error) ---
    bool CopyProtocolValues(const QString& sourceId, int targetId, QString* error = nullptr);
    bool CopyProtocolStructure(const QString& sourceId, int targetId, QString* error = nullptr);
    bool CopyProtocolMeters(const QString& sourceId, int targetId, QString* error = nullptr);
    bool CopyProtocolUsers(const QString& sourceId, int targetId, QString* error = nullptr);
    bool CopyProtocolDocuments(const QString& sourceId, int targetId, QString* error = nullptr);
    bool CopyProtocolMethods(const QString& sourceId, int targetId, QString* error = nullptr);
    bool CopyProtocolNextDates(
        const QString& sourceId, int targetId, int shiftDays, QString* error = nullptr);
    // Gives every node of the protocol its own id as number and moves parent
    // references and result rows along.
    bool RemapStructureNodes(int protocolId, QString* error = nullptr);
    // A new protocol dated today with the next number and copies of all the
    // source's rows, in one transaction; its id, or -1 (the error shown).
    int CopyProtocol(int sourceId, const QDate& today);

    // --- protocol deletion ---
    // The list's delete handler: asks, locks, deletes, and always cancels
    // the dataset's own delete. With NoConfirm on it tells nothing itself:
    // why a protocol stayed is in LastDeleteRefusal for the caller to report.
    void protlist_sqlBeforeDelete(DataSet& dataSet);
    // The protocol with all its rows, in one transaction; false leaves all,
    // the error shown, or given in *error when asked for.
    bool DeleteProtocol(int protocolId, QString* error = nullptr);
    // Why the last deletion through protlist_sql left its protocol ("jest
    // edytowany przez użytkownika ..."), empty when it went or was not wanted;
    // and whether another session's lock was the reason.
    QString LastDeleteRefusal;
    bool LastDeleteLocked = false;

    // --- new protocol ---
    // Appends a protocol with the defaults and the next number through
    // protlist_sql; its id, or -1 when none was created. When a customer,
    // object, meter or performer id is above 0, NewProtocolFiller then gives
    // the protocol a structure root with an appliance table and those rows,
    // in the same transaction.
    int AddNewProtocol(
        int kind, int customerId, int objectId, const QDateTime& measDate, int meterId, int userId);
    // The header values a new protocol of a kind starts with (number aside),
    // in the order AddNewProtocol sets them.
    QList<QPair<const char*, QVariant>> NewProtocolValues(int kind, const QDateTime& measDate, const QDate& today) const;
    // The second phase of AddNewProtocol, through the protocol data module
    // (installed by the protocol subsystem); false when it could not be filled.
    std::function<bool(int protId, int customerId, int objectId, int meterId, int userId)> NewProtocolFiller;

    // --- protocol exchange files ---
    // Imports the file as a new protocol through XmlImporter and shows why
    // when it could not; true when a protocol was added.
    bool ImportProtocolXml(const QString& path) override;
    // The same; the new protocol's id, 0 when the user kept a protocol the
    // database already holds out, or -1 (the reason shown).
    int ImportProtocolXmlFile(const QString& path);
    // The importer lives with the protocol data module; the program installs
    // it. It returns the new id, or -1 and the reason (empty when shown already).
    std::function<int(TDataProt&, const QString& fileName, QString* error)> XmlImporter;
    // The id of the status with exactly that description; with create a
    // missing one is added (print 0). -1 when there is none.
    int FindOrCreateStatus(const QString& description, bool create);

    // The script lists (file and server dialect).
    ScriptList MDBScripts;
    ScriptList SQLScripts;

    // The dialog of the connection loop; a prompt-driven one by default.
    void SetOpenDialog(std::unique_ptr<DBOpenDialog> dialog) { m_dialog = std::move(dialog); }
    // Runs once a database holding the schema is connected (the session start).
    std::function<void(TDataProt&)> OnSessionStart;
    void SetBeforeConnectionChange(std::function<bool()> ask) override
    {
        BeforeConnectionChange = std::move(ask);
    }
    // Asked before a new connection replaces an open one; false keeps the open one.
    std::function<bool()> BeforeConnectionChange;
    // Copies the open database file (the save-a-copy choice of the dialog); a
    // failed copy gives its words in *failure.
    std::function<bool(const QString& fileName, bool silent, DatabaseRefusal* failure)> BackupDatabase;
    // The wait window of the connection loop, shown while a connection opens
    // and its database is made ready, for as long as the returned object lives.
    // Unset: none (batch work, tests).
    std::function<std::unique_ptr<QObject>(const QString& text)> ConnectWaitWindow;
    // Adds the definitions shipped with the program to a database whose schema
    // script asked for them (its settings row ShippedDefinitionsKey), inside the
    // caller's transaction; false with *error on a failure. Installed by the program.
    std::function<bool(const QSqlDatabase& db, QString* error)> ShippedDefinitions;
    // The administrator's password for a just-created database with logins on,
    // masked and twice; nullopt when none is given: logins are then switched off.
    std::function<std::optional<QString>()> AskAdministratorPassword;

    // Members other parts set or read.
    bool NoConfirm = false;
    bool CopyingRecord = false;
    int CurrentProtocolId = -1;
    int LastAlarmId = -1;
    int LastCustomerId = -1;
    int LastObjectId = -1;
    int LastNoteId = -1;
    int LastTransferId = -1;
    int LastDecisionId = -1;

    // The shared catalogue datasets.
    SqlDataSet* protlist_sql;
    SqlDataSet* protections_sql;
    SqlDataSet* protectionschar_sql;
    SqlDataSet* users_sql;
    SqlDataSet* meters_sql;
    SqlDataSet* decisions_sql;
    SqlDataSet* p_status_sql;
    SqlDataSet* p_type_sql;
    SqlDataSet* osw_norms_sql;
    SqlDataSet* osw_sql;
    SqlDataSet* osw_groups_sql;
    SqlDataSet* osw_values_sql;
    SqlDataSet* notes_sql;
    SqlDataSet* alarms_sql;
    SqlDataSet* customers_sql;
    SqlDataSet* objects_sql;
    SqlDataSet* transfers_sql;
    SqlDataSet* circuts_sql;
    SqlDataSet* circuts_groups_sql;
    SqlDataSet* circuts_groups_circuts_sql;
    SqlDataSet* p_nets_sql;
    SqlDataSet* p_kind_sql;
    SqlDataSet* p_weather_sql;
    SqlDataSet* p_earth_sql;
    SqlDataSet* p_earth_state_sql;
    SqlDataSet* p_earth_type_sql;
    SqlDataSet* acl_sql;
    std::vector<SqlDataSet*> DataSets() const;

    // --- alarms ---
    // Rebuilds alarms_sql (order: an ORDER BY list of alarm columns, each
    // optionally ASC or DESC; anything else gives the default order) and
    // stores the count of due dates, performers and meters in AlarmCount.
    int RefreshAlarms(const QString& order);
    int RefreshAlarms() override { return RefreshAlarms(QString()); }
    void DisableProtocolAlarms(int protocolId);

    // --- customer and object codes, import ---
    // The next free code of the series of text ("Z000009" -> "Z000010");
    // empty when the database failed (the error is shown).
    QString NextCustomerIdTxt(const QString& text);
    QString NextObjectIdTxt(const QString& text);
    // The id of the one record with that code, else -1.
    int FindCustomerByIdTxt(const QString& code);
    int FindObjectByIdTxt(int customerId, const QString& code);
    // Writes the memory table's current row (fields "<table>__<column>") as a
    // new row of table; false when it failed (the error is shown).
    bool AppendImportedRow(
        DataSet& memoryTable, const QString& table, const QString& parentField, int parentId);
    // Adds the customers and objects of a ".csv" or ".xls" file that are not
    // there yet; the number of rows with a customer code, 0 for another kind
    // of file, -1 for a missing or unreadable file (nothing is written then).
    int ImportCustomersAndObjects(const QString& fileName);

    // --- row helpers ---
    // Appends a copy of the current row (all but "id"), left in insert state.
    void AppendRecordCopy(DataSet& dataSet, bool disableControls);
    bool ReopenAndLocate(DataSet& dataSet, const QString& keyField);
    // printed = 1 for the protocol by one bound update, not through the
    // list's row; the list query is reopened on its row. False when refused.
    bool MarkProtocolPrinted(int protId) override;
    // direction 0 down, 1 up: the row changes place with its neighbour by
    // exchanging the values of fields.
    void MoveRecord(DataSet& dataSet, int direction, const QStringList& fields, const QString& keyField);
    bool SetFieldQuietly(Field& field, const QVariant& value);
    // groupMode 1 or 0 sets isgroup to it; any other value leaves it.
    bool ClearFieldsExcept(DataSet& dataSet, const QStringList& keep, int groupMode);
    int FindIdByValue(const QString& table, const QString& field, double value,
        const QString& extraField = {}, const QVariant& extraValue = {});
    bool DeleteProtocolValues(const QString& protocolId);
    bool DeleteProtocolStructure(const QString& protocolId);
    bool DeleteProtocolMeters(const QString& protocolId);
    bool DeleteProtocolUsers(const QString& protocolId);
    bool DeleteProtocolNextDates(const QString& protocolId);
    void FixProtectionTypes();
    // Every open protocol reads the device catalogue (protections,
    // protections_ia) anew for its next verdict; call after changing it.
    void NotifyProtectionsChanged() { emit ProtectionsChanged(); }

signals:
    void ProtectionsChanged();

private:
    // Hangs the catalogue rules on the shared datasets' events.
    void InstallCatalogueRules();
    void CreateDataSets();
    SqlDataSet* MakeDataSet(const char* name, const QString& sql, const QString& table);
    void AfterConnect();
    void AfterDisconnect();
    void StatusTexts(int alarms, const QString& user, const QString& database);
    bool RunUpgradeItems(const ScriptList& scripts, int* version, QString* error);
    bool WidenPasswordColumn(QString* error);
    // prot.edit_stamp, which older databases lack.
    bool EnsureEditStamp(QString* error);
    // The shipped definitions for a database that asks for them; a failure is
    // shown and the request stays for the next opening.
    void AddShippedDefinitions();
    // The list of a damaged file from what can be read of its tables; rest:
    // the list query's condition and order.
    void ReadDamagedProtocolList(const QString& rest);
    // Shows why the database is not opened, once, and closes it.
    void RefuseDatabase(const QString& text, const QString& detail = {});
    void SetLastSettingError(const QString& text) { m_lastSettingError = text; }

    TSettings& m_settings;
    // The fields ProtocolNumberOfRow reads, as last found (see there).
    struct NumberFields {
        const DataSet* dataSet = nullptr;
        std::array<int, 5> index {};
    };
    mutable NumberFields m_numberFields;
    QString m_connectionName;
    DatabaseOpenMarker m_openMarker;
    Dialect m_dialect = Dialect::File;
    QString m_databaseName;
    int m_alarmCount = -1;
    bool m_creating = false;
    bool m_schemaCreated = false; // the last empty-database test made the schema
    bool m_closed = true; // closed by CloseConnection, not lost
    QString m_lastSettingError;
    QString m_listDamage;
    bool m_listDamageTold = false; // the list's damage was shown for this connection
    std::unique_ptr<DBOpenDialog> m_dialog;
};

} // namespace vorlix
