#pragma once
// The program's customers and portable appliances into a tester's file
// (Benning ST 755 or Megger PAT 450). The program's database is only read;
// the file is written in one transaction: a failure or Esc leaves it as it
// was, and an existing file is taken only when it holds the tester's layout.

#include <QList>
#include <QSqlDatabase>
#include <QStringList>

namespace vorlix
{

class AppServices;
class TesterDb;
class TSettings;

// An appliance of the export that was not written, and why.
struct SkippedAppliance {
    QString name; // its code, or its description in quotes when it has none
    QString reason;
};

struct TesterExport {
    int written = -1; // appliances added to the file; -1 when nothing was written
    int chosen = 0; // the appliances the export was given
    QList<SkippedAppliance> skipped; // chosen but not written, in their order
    QString problem; // why nothing was written (empty when the user declined)
};

// The closing box: the file, then chosen / written / skipped, each skipped
// appliance named with why (the first few, then how many more).
QString TesterExportSummary(const QString& path, const TesterExport& done);

// The ids of the appliances to write: the object list, or with customer ids
// the portable appliances of those customers.
QStringList ExportedObjectIds(const QSqlDatabase& db, const QStringList& objectIds, const QStringList& customerIds);

TesterExport ExportToSt755(const QSqlDatabase& db, AppServices& app, const QString& path, const QStringList& objectIds,
    const QStringList& customerIds);
TesterExport ExportToPat450(const QSqlDatabase& db, const TSettings& settings, AppServices& app, const QString& path,
    const QStringList& objectIds, const QStringList& customerIds);

// The appliances of ids into an open file; the count added, -1 when the
// file refused a row or Esc stopped (file.Error() / *stopped). *skipped
// gets the appliances not written, with why.
int WriteSt755Devices(TesterDb& file, const QSqlDatabase& db, AppServices& app, const QStringList& ids,
    bool* stopped, QList<SkippedAppliance>* skipped);
int WritePat450Devices(TesterDb& file, const QSqlDatabase& db, bool customerLocation, AppServices& app,
    const QStringList& ids, bool* stopped, QList<SkippedAppliance>* skipped);

} // namespace vorlix
