#pragma once
// A second database of the program (a file or a server database), opened
// beside the working one so that its protocols can be imported. An older
// database is never changed: it is upgraded in a temporary copy (a file, or
// a catalog made from it on the same server), which the module then reads.

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <vector>

class QTemporaryDir;

namespace vorlix
{

class AppDatabase;
class DBOpenDialog;
class TDataProt;
class TSettings;

// One protocol of the second database as the import list shows it.
struct SourceProtocol {
    int id = 0;
    QString numberCalc;
    QDateTime printDate;
    QString customerFirm;
    QString objectDescription;
    QString objectAddress;
    int numberSort = 0;
};

class TbckDataProt
{
public:
    // working: the open database, whose name and alarms the status bar shows
    // again after an upgrade of a copy (optional).
    explicit TbckDataProt(TSettings& settings, const AppDatabase* working = nullptr);
    ~TbckDataProt();
    TbckDataProt(const TbckDataProt&) = delete;
    TbckDataProt& operator=(const TbckDataProt&) = delete;

    // True when a database of the program's schema version is open
    // afterwards. An empty name asks for the source: through Chooser when
    // set (a file or a server database), else for a file. A cancelled choice
    // or a missing file keeps the database open before.
    bool OpenSourceDatabase(const QString& fileName);
    // A database of a server ("host", "host:port" or a socket folder).
    bool OpenSourceServer(
        const QString& server, const QString& catalog, const QString& user, const QString& password);
    // Asks for a file or a server database (not owned; may be null).
    DBOpenDialog* Chooser = nullptr;
    void Close();
    bool IsOpen() const;
    QSqlDatabase Connection() const;
    // The file the user chose (not the upgraded copy), or "server\catalog";
    // empty while closed.
    QString FileName;
    // 0 file, 1 server; meaningful while open.
    int ConnectionType = 0;

    // The number the list shows: the number and the year of the print date,
    // or the number itself when nonoparse is 1.
    static QString NumberCalc(int nonoparse, const QString& numberText, const QDateTime& printDate);
    // Every protocol of the file, deleted ones included, newest sort key first;
    // false sets *error.
    bool ReadProtocols(std::vector<SourceProtocol>* rows, QString* error) const;

private:
    struct Server {
        QString address, catalog, user, password;
    };
    static int ReadVersion(const QSqlDatabase& db, QString* error = nullptr);
    // Asks before an older database is read through an upgraded copy.
    bool AgreeToUpgradeCopy(bool server);
    bool UpgradeCopy(const QString& fileName, QString* copyPath);
    bool UpgradeServerCopy(const Server& server, QString* copyCatalog);
    void DropServerCopy();
    // The status bar names the working database again.
    void RestoreStatus();
    // Makes the opened connection the module's, or refuses a wrong version.
    bool Accept(const QString& connection, int version, const QString& shownName);

    TSettings& m_settings;
    const AppDatabase* m_working;
    QString m_connectionName;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    // The catalog of an upgraded server copy, dropped on close.
    Server m_serverCopy;
    // The source chosen last, offered again by the chooser.
    Server m_lastServer;
    int m_lastType = 0;
};

} // namespace vorlix
