// The customers and objects page's export to testers' files: the save
// dialog, the tester's writer (installed from outside) and the closing box.

#include "base/prompt.h"
#include "protocol/waitcursor.h"
#include "registers/ui/objectlistform.h"
#include "shell/settings.h"

#include <QAction>
#include <QToolButton>

namespace vorlix
{

namespace
{

    QStringList texts(const QList<int>& ids)
    {
        QStringList out;
        for (int id : ids)
            out << QString::number(id);
        return out;
    }

} // namespace

void TObjectListForm::SetTesterExport(TesterExport exporter)
{
    m_testerExport = std::move(exporter);
    const bool on = bool(m_testerExport);
    ObjectsExportAction->setEnabled(on);
    ExportBtn->setEnabled(on);
}

void TObjectListForm::ExportToTesters(const QList<int>& objectIds, const QList<int>& customerIds)
{
    if (!m_testerExport || (objectIds.isEmpty() && customerIds.isEmpty()))
        return;
    // Benning ST 750 files (SQL Server Compact) cannot be written here.
    const QString filter = tr("Urządzenia PAT do miernika Benning ST 755 (*.db)") + QStringLiteral(";;")
        + tr("Urządzenia PAT do miernika Megger(*.db)");
    int entry = -1;
    // An existing file brings one question of the export's own (add to it,
    // replace it or cancel), not the dialog's "replace?" before it.
    QString path = Prompt::current().saveFileNameAndFilter(
        tr("Eksportowanie obiektów"), m_settings.ImportFilesDir, filter, &entry, false);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        path += QStringLiteral(".db");
    QString closing;
    {
        WaitCursor wait;
        closing = m_testerExport(entry == 1 ? 1 : 0, path, texts(objectIds), texts(customerIds));
    }
    if (!closing.isEmpty())
        Prompt::current().information(closing);
}

} // namespace vorlix
