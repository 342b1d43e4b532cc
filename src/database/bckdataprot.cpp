// The second database: opening, the version check, the upgraded copy and
// the list of its protocols.

#include "database/bckdataprot.h"

#include "base/dataset/field.h"
#include "base/prompt.h"
#include "database/database.h"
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

TbckDataProt::TbckDataProt(TSettings& settings)
    : m_settings(settings)
{
}

TbckDataProt::~TbckDataProt()
{
    Close();
}

bool TbckDataProt::IsOpen() const
{
    return !m_connectionName.isEmpty() && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase TbckDataProt::Connection() const
{
    return m_connectionName.isEmpty() ? QSqlDatabase() : QSqlDatabase::database(m_connectionName, false);
}

void TbckDataProt::Close()
{
    if (!m_connectionName.isEmpty()) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
        m_connectionName.clear();
    }
    m_tempDir.reset();
    FileName.clear();
}

int TbckDataProt::ReadVersion(const QSqlDatabase& db)
{
    QString error;
    const auto v = SelectValue(db,
        QStringLiteral("SELECT param_int FROM settings WHERE param_name = 'number' ORDER BY id"), {}, &error);
    if (!error.isEmpty())
        return -1;
    return v && !v->isNull() ? v->toInt() : 0;
}

namespace
{

    bool isSQLiteFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
    }

    QSqlDatabase openFile(const QString& name, const QString& path, bool readOnly)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000")
                                      : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        db.open();
        return db;
    }

} // namespace

bool TbckDataProt::UpgradeCopy(const QString& fileName, QString* copyPath)
{
    auto dir = std::make_unique<QTemporaryDir>();
    const QString path = dir->filePath(QStringLiteral("source.mdb"));
    if (!dir->isValid() || !QFile::copy(fileName, path)) {
        Prompt::current().error(QStringLiteral("Nie można utworzyć kopii roboczej pliku:\n") + fileName);
        return false;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        // A module of its own upgrades the copy; its messages tell of a failure.
        TSettings scratch;
        TDataProt upgrader(scratch);
        upgrader.OpenConnection(0, path, QString(), QString(), QString());
        upgrader.CloseConnection();
    }
    m_tempDir = std::move(dir);
    *copyPath = path;
    return true;
}

bool TbckDataProt::OpenSourceDatabase(const QString& fileName)
{
    QString name = fileName;
    if (name.isEmpty())
        name = Prompt::current().openFileName(
            LoadStr(21610), m_settings.BackupDir, LoadStr(21600) + QStringLiteral(" (*.mdb)"));
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return IsOpen();
    Close();
    if (!isSQLiteFile(name))
        return false;
    const QString connection
        = QStringLiteral("vorlix-source-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString readPath = name;
    int version = -1;
    {
        // The chosen file is only ever read.
        QSqlDatabase db = openFile(connection, name, true);
        if (db.isOpen())
            version = ReadVersion(db);
    }
    QSqlDatabase::removeDatabase(connection);
    if (version < 0)
        return false;
    if (version < DatabaseVersion) {
        if (!Prompt::current().confirm(LoadStr(21620) + QLatin1Char('\n') + LoadStr(21630))) {
            Prompt::current().information(QStringLiteral(
                "Import przerwany: baza danych w starszej wersji nie została uaktualniona. Plik pozostał bez "
                "zmian."));
            return false;
        }
        if (!UpgradeCopy(name, &readPath))
            return false;
    }
    {
        QSqlDatabase db = openFile(connection, readPath, true);
        version = db.isOpen() ? ReadVersion(db) : -1;
    }
    if (version != DatabaseVersion) {
        QSqlDatabase::removeDatabase(connection);
        m_tempDir.reset();
        if (version >= 0)
            Prompt::current().error(QStringLiteral("Niezgodnność wersji bazy danych!")
                + QStringLiteral(" Wersja bazy archiwum: ") + FormatTwoDecimals(version));
        return false;
    }
    m_connectionName = connection;
    FileName = name;
    return true;
}

QString TbckDataProt::NumberCalc(int nonoparse, const QString& numberText, const QDateTime& printDate)
{
    if (nonoparse == 1)
        return numberText;
    // An empty date is day zero of the date scale.
    const int year = printDate.isValid() ? printDate.date().year() : 1899;
    return numberText + QLatin1Char('/') + QString::number(year);
}

bool TbckDataProt::ReadProtocols(std::vector<SourceProtocol>* rows, QString* error) const
{
    rows->clear();
    if (!IsOpen())
        return true;
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    if (!q.exec(
            QStringLiteral("SELECT id, nonoparse, number_text, print_date, customer_firm, object_description,"
                           " object_address, number_sort FROM prot ORDER BY number_sort DESC, id DESC"))) {
        *error = DatabaseErrorText(q.lastError());
        return false;
    }
    while (q.next()) {
        SourceProtocol p;
        p.id = q.value(0).toInt();
        const QVariant date = q.value(3);
        p.printDate = date.isNull()                      ? QDateTime()
            : date.metaType().id() == QMetaType::QString ? DateTimeFromText(date.toString())
                                                         : date.toDateTime();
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
