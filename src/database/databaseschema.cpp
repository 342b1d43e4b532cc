// Schema creation in an empty database and the upgrade at every opening.

#include "database/database.h"

#include "base/prompt.h"
#include "database/databasecheck.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QSqlQuery>

namespace vorlix
{

namespace
{

    // An UPDATE that finds no row still succeeds. Both uses come after UpgradeDatabase has read a
    // number from this row, so the row is known to exist.
    const QString StoreVersionSql
        = QStringLiteral("UPDATE settings SET param_int = :V WHERE param_name = 'number'");

} // namespace

// True means that an existing database is ready for work: session started, data sets open, titles
// loaded. False also follows a successful creation, which m_schemaCreated tells apart from a
// failure or a refusal by the user. A connectionType of 1 selects the server's catalogue and
// scripts, any other value those of SQLite.
bool TDataProt::CreateSchemaIfEmpty(int connectionType)
{
    if (!Connected())
        return false;
    const QSqlDatabase db = Connection();
    QString error;
    const auto tables = SelectValue(db,
        connectionType == 1
            ? QStringLiteral("SELECT count(*) FROM information_schema.tables"
                             " WHERE table_schema = current_schema() AND table_type = 'BASE TABLE'")
            : QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"),
        {}, &error);
    if (!tables) {
        Prompt::current().error(error);
        return false;
    }
    if (tables->toInt() == 0) {
        // A database the user has just asked to create is not asked about again.
        if (!m_creating
            && !Prompt::current().confirm(LoadStrOfText("Baza danych jest pusta, czy utworzyć strukturę?"))) {
            CloseConnection();
            return false;
        }
        const ScriptList& scripts = connectionType == 1 ? SQLScripts : MDBScripts;
        // One transaction: a failed creation leaves the database empty, ready for another try.
        Transaction transaction(db);
        if (!transaction.Active()) {
            Prompt::current().error(transaction.LastError());
            return false;
        }
        // The first item builds the whole structure. RunUpgradeItems starts at the second one for
        // that reason.
        if (!RunScriptItem(db, scripts.front(), &error)) {
            transaction.Rollback();
            Prompt::current().error(error);
            return false;
        }
        if (!transaction.Commit()) {
            Prompt::current().error(transaction.LastError());
            return false;
        }
        m_schemaCreated = true;
        if (!m_creating) // one made from the dialog is opened at once
            Prompt::current().information(
                LoadStrOfText("Utworzono nową bazę danych. Połącz się z nową bazą."));
        return false;
    }
    // Tables of another program are no database of ours.
    if (!ExecSql(db, QStringLiteral("SELECT * FROM prot WHERE id = 0"), {}, &error)) {
        // The query needs no matching row: it fails when prot or its id column is missing, or when
        // the read itself fails.
        Prompt::current().error(error);
        return false;
    }
    if (!StartSession())
        return false;
    if (OnSessionStart)
        OnSessionStart(*this);
    AddShippedDefinitions();
    // Opened after AddShippedDefinitions, so that the data sets read the definitions it may just
    // have committed.
    for (SqlDataSet* ds : { protections_sql, p_kind_sql, acl_sql }) {
        if (!ds->Open()) {
            Prompt::current().error(ds->LastError());
            return false;
        }
    }
    if (!LoadTableTitles())
        return false;
    return true;
}

// The request is a settings row under ShippedDefinitionsKey. It is deleted in the same transaction
// that adds the definitions, so a failure brings it back and the next opening tries again. Nothing
// is returned: the database opens even when the definitions could not be added.
void TDataProt::AddShippedDefinitions()
{
    if (!ShippedDefinitions)
        return;
    const QSqlDatabase db = Connection();
    const QVariantMap key { { QStringLiteral("K"), ShippedDefinitionsKey } };
    QString error;
    const auto asked
        = SelectValue(db, QStringLiteral("SELECT count(*) FROM settings WHERE param_name = :K"), key, &error);
    // A failed read is reported. A count of zero is the usual case of a database without a
    // request, and passes silently.
    if (!asked || asked->toInt() == 0) {
        if (!error.isEmpty())
            Prompt::current().error(error);
        return;
    }
    // Removing the request claims it: of two copies opening a new database at once, one adds them.
    Transaction transaction(db);
    bool ok = transaction.Active();
    if (!ok)
        error = transaction.LastError();
    QSqlQuery claim(db);
    if (ok) {
        claim.prepare(QStringLiteral("DELETE FROM settings WHERE param_name = :K"));
        BindValues(claim, m_dialect, key);
        ok = claim.exec();
        if (!ok)
            error = DatabaseErrorText(claim.lastError());
    }
    // The row was there at the count but gone at the DELETE, so another copy of the program has
    // claimed it. That is no error, and nothing is shown.
    if (ok && claim.numRowsAffected() <= 0) {
        transaction.Rollback();
        return;
    }
    ok = ok && ShippedDefinitions(db, &error);
    if (ok && !transaction.Commit()) {
        error = transaction.LastError();
        ok = false;
    }
    if (!ok) {
        transaction.Rollback();
        Prompt::current().error(LoadStrOfText("Nie można dodać do nowej bazy danych definicji dostarczonych "
                                              "z programem (szablonów, zabezpieczeń, norm oświetleniowych). "
                                              "Program spróbuje ponownie przy następnym otwarciu bazy."),
            error);
    }
}

// Runs the items whose Ident is above *version, in list order. At version 12 with items 10, 12, 13
// and 14, it runs 13 and 14. If 14 fails, 13 stays committed, *version is 13, and the next opening
// resumes at 14. The list has to ascend: an item placed after one with a higher Ident would be
// skipped.
bool TDataProt::RunUpgradeItems(const ScriptList& scripts, int* version, QString* error)
{
    const QSqlDatabase db = Connection();
    for (size_t i = 1; i < scripts.size(); ++i) {
        const ScriptItem& item = scripts[i];
        if (item.Ident <= *version)
            continue;
        // The item and its version mark stand or fall together.
        Transaction transaction(db);
        bool ok = transaction.Active();
        if (!ok)
            *error = transaction.LastError();
        ok = ok && RunScriptItem(db, item, error);
        ok = ok && ExecSql(db, StoreVersionSql, { { QStringLiteral("V"), item.Ident } }, error);
        if (ok && !transaction.Commit()) {
            *error = transaction.LastError();
            ok = false;
        }
        if (!ok) {
            transaction.Rollback();
            return false;
        }
        *version = item.Ident;
    }
    return true;
}

bool TDataProt::WidenPasswordColumn(QString* error)
{
    // The password hash needs 255 characters; only the server enforces text lengths.
    if (m_dialect != Dialect::Server)
        return true;
    const QSqlDatabase db = Connection();
    const auto length = SelectValue(db,
        QStringLiteral("SELECT character_maximum_length FROM information_schema.columns"
                       " WHERE table_schema = current_schema() AND table_name = 'users'"
                       " AND column_name = 'password'"),
        {}, error);
    // A failed read is told by *error and not by the missing value, so the caller must pass it in
    // empty. The same holds for EnsureEditStamp.
    if (!error->isEmpty())
        return false;
    // A null length means a type without a limit, which needs no widening. A column of 64 is
    // altered, one of 255 is left as it is, so repeated openings change nothing more.
    if (!length || length->isNull() || length->toInt() >= 255)
        return true;
    return ExecSql(db, QStringLiteral("ALTER TABLE users ALTER COLUMN password TYPE VARCHAR(255)"), {}, error);
}

bool TDataProt::EnsureEditStamp(QString* error)
{
    // Counts the saves of a protocol, so a save can tell whether another one came between.
    const QSqlDatabase db = Connection();
    const auto present = SelectValue(db,
        m_dialect == Dialect::Server
            ? QStringLiteral("SELECT count(*) FROM information_schema.columns WHERE table_schema = "
                             "current_schema() AND table_name = 'prot' AND column_name = 'edit_stamp'")
            : QStringLiteral("SELECT count(*) FROM pragma_table_info('prot') WHERE name = 'edit_stamp'"),
        {}, error);
    if (!error->isEmpty())
        return false;
    if (present && present->toInt() > 0)
        return true;
    // The default gives existing protocols a stamp of 0 instead of null.
    return ExecSql(db, QStringLiteral("ALTER TABLE prot ADD COLUMN edit_stamp INTEGER DEFAULT 0"), {}, error);
}

void TDataProt::RefuseDatabase(const QString& text, const QString& detail)
{
    Prompt::current().error(text, detail);
    CloseConnection();
}

// False comes in two kinds. After a refusal the user has been told and the connection is closed.
// When the version could not be read, the driver's text goes to *readError, nothing is shown and
// the connection stays open, so that the caller can go on to create the tables.
bool TDataProt::UpgradeDatabase(QString* readError)
{
    if (!Connected())
        return false;
    const QSqlDatabase db = Connection();
    const ScriptList& scripts = m_dialect == Dialect::Server ? SQLScripts : MDBScripts;
    // Nothing is written before the database has shown to be one of ours, at a version we know.
    QString error;
    // With 40 required tables: none missing goes on, 3 missing is refused as a partial schema, 40
    // missing with 5 others present is another program's database, and 40 missing with none
    // present is an empty one.
    const QStringList required = RequiredTables(scripts);
    int present = 0;
    const QStringList missing = MissingTables(db, required, &error, &present);
    if (error.isEmpty() && !missing.isEmpty() && missing.size() < required.size()) {
        const DatabaseRefusal refusal = ForeignSchemaRefusal(missing);
        RefuseDatabase(refusal.text, refusal.detail);
        return false;
    }
    const bool notOurs = error.isEmpty() && present > 0 && missing.size() == required.size();
    // An error from reading the catalogue is dropped here; the settings query below then decides.
    // That query also runs before the notOurs refusal because its error text is the detail shown
    // there.
    error.clear();
    const auto stored = SelectValue(db,
        QStringLiteral("SELECT param_int FROM settings WHERE settings.param_name='number' ORDER BY id"), {},
        &error);
    if (notOurs) {
        // Tables of another program: one refusal, the driver's text beneath.
        const DatabaseRefusal refusal = NotOursRefusal(m_databaseName, error);
        RefuseDatabase(refusal.text, refusal.detail);
        return false;
    }
    if (!error.isEmpty()) {
        // A database without tables: the caller offers to create them.
        if (readError)
            *readError = error;
        return false;
    }
    // numeric stays false for a missing row, a null and a text that is no number, so these are
    // refused together with versions below NewDatabaseVersion.
    bool numeric = false;
    int version = stored && !stored->isNull() ? stored->toInt(&numeric) : 0;
    if (!numeric || version < NewDatabaseVersion) {
        RefuseDatabase(LoadStrOfText("Baza danych ma nieprawidłowy numer wersji i nie może zostać otwarta."),
            LoadStrOfText("Wersja bazy danych: %1")
                .arg(stored && !stored->isNull() ? stored->toString().left(40) : LoadStrOfText("brak")));
        return false;
    }
    // version is always the one the database holds, so a failure names it.
    bool ok = true;
    if (version < DatabaseVersion) {
        ok = RunUpgradeItems(scripts, &version, &error);
        m_settings.ShowTipOfTheDay = true;
        // The last item's Ident may be lower than DatabaseVersion, so the final number is stored
        // separately. If that fails, version keeps the last one stored.
        if (ok && ExecSql(db, StoreVersionSql, { { QStringLiteral("V"), DatabaseVersion } }, &error))
            version = DatabaseVersion;
        else
            ok = false;
    }
    // These two also run on a database already at DatabaseVersion, as no script item covers them.
    // One from a newer program is left unaltered.
    if (ok && version <= DatabaseVersion && (!WidenPasswordColumn(&error) || !EnsureEditStamp(&error)))
        ok = false;
    if (ok && version == DatabaseVersion)
        return true;
    // A newer database arrives here with ok still true and error empty, so the version is tested
    // and not ok. What remains for the else branch is a failed upgrade step, with its text in
    // error.
    if (version > DatabaseVersion)
        RefuseDatabase(LoadStrOfText(
            "Baza danych została opracowana nowszą wersją programu. Praca z tą bazą nie jest możliwa! "
            "Zainstaluj najnowszą wersję ze strony: %1!\n\nWersja bazy danych: %2. Wersja programu: %3")
                           .arg(MakerWebSite, QString::number(version), QString::number(DatabaseVersion)));
    else
        RefuseDatabase(
            LoadStrOfText("Wystąpił problem podczas aktualizacji bazy danych z wersji %1").arg(version),
            error);
    return false;
}

} // namespace vorlix
