#pragma once
// The program's customers and portable appliances into a tester's file
// (Benning ST 755 or Megger PAT 450). The program's database is only read;
// the file is written in one transaction: a failure or Esc leaves it as it
// was, and an existing file is taken only when it holds the tester's layout.

#include <QSqlDatabase>
#include <QStringList>

namespace vorlix
{

class AppServices;
class TesterDb;
class TSettings;

struct TesterExport {
    int written = -1; // appliances added to the file; -1 when nothing was written
    QString problem; // why nothing was written (empty when the user declined)
};

// The ids of the appliances to write: the object list, or with customer ids
// the portable appliances of those customers.
QStringList ExportedObjectIds(const QSqlDatabase& db, const QStringList& objectIds, const QStringList& customerIds);

TesterExport ExportToSt755(const QSqlDatabase& db, AppServices& app, const QString& path, const QStringList& objectIds,
    const QStringList& customerIds);
TesterExport ExportToPat450(const QSqlDatabase& db, const TSettings& settings, AppServices& app, const QString& path,
    const QStringList& objectIds, const QStringList& customerIds);

// The appliances of ids into an open file; the count added, -1 when the
// file refused a row or Esc stopped (file.Error() / *stopped).
int WriteSt755Devices(TesterDb& file, const QSqlDatabase& db, AppServices& app, const QStringList& ids, bool* stopped);
int WritePat450Devices(TesterDb& file, const QSqlDatabase& db, bool customerLocation, AppServices& app,
    const QStringList& ids, bool* stopped);

} // namespace vorlix
