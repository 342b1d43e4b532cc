#pragma once
// A second database file of the program, opened beside the working one so
// that its protocols can be imported. An older file is never changed: it is
// upgraded in a temporary copy, which is what the module then reads.

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <vector>

class QTemporaryDir;

namespace vorlix
{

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
    explicit TbckDataProt(TSettings& settings);
    ~TbckDataProt();
    TbckDataProt(const TbckDataProt&) = delete;
    TbckDataProt& operator=(const TbckDataProt&) = delete;

    // True when a file of the program's schema version is open afterwards.
    // An empty name asks for the file; a cancelled choice or a missing file
    // keeps the file open before.
    bool OpenSourceDatabase(const QString& fileName);
    void Close();
    bool IsOpen() const;
    QSqlDatabase Connection() const;
    // The file the user chose (not the upgraded copy); empty while closed.
    QString FileName;

    // The number the list shows: the number and the year of the print date,
    // or the number itself when nonoparse is 1.
    static QString NumberCalc(int nonoparse, const QString& numberText, const QDateTime& printDate);
    // Every protocol of the file, deleted ones included, newest sort key first;
    // false sets *error.
    bool ReadProtocols(std::vector<SourceProtocol>* rows, QString* error) const;

private:
    static int ReadVersion(const QSqlDatabase& db);
    bool UpgradeCopy(const QString& fileName, QString* copyPath);

    TSettings& m_settings;
    QString m_connectionName;
    std::unique_ptr<QTemporaryDir> m_tempDir;
};

} // namespace vorlix
