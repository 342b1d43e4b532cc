// The protocol list's export and import entries ("Import eksport"): one
// file per selected protocol, and the imports that end with exactly the new
// protocols selected.

#include "base/appservices.h"
#include "base/prompt.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "protocol/waitcursor.h"
#include "shell/protexport.h"
#include "registers/ui/protlistform.h"
#include "registers/ui/protlistmodel.h"
#include "shell/messages.h"
#include "shell/selerecords.h"
#include "shell/settings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTableView>

namespace vorlix
{

namespace
{

    // Not passed through tr(), so the category reads the same in every language, unlike the
    // captions below.
    const QString ExchangeCategory = QStringLiteral("Import eksport");

} // namespace

// The handlers run long after this method returns, so they capture only the form. Each one checks
// its own database and service when triggered, so the actions can be created before either is
// there.
void TProtListForm::BuildExchangeActions()
{
    auto entry = [this](const char* name, const QString& caption, const QString& hint,
                     const std::function<void()>& handler) {
        return NewAction(name, ExchangeCategory, caption, hint, handler);
    };
    ProtImportXMLAct
        = entry("ProtImportXMLAct", tr("Import z pliku XML"), {}, [this] { ProtImportXMLActExecute(); });
    ImportFromVorlixAct = entry("ImportFromVorlixAct", tr("Import z archiwum VORLIX+"),
        tr("Dodaj na podstawie archiwum"), [this] { ImportFromVorlixActExecute(); });
    // The testers' and the other program's entries come with their services.
    const QString testerHint = tr("Nowe protokoły na podstawie danych z miernika Benning ST");
    // The service is read inside the lambda, when the entry is triggered, not while the action is
    // built. One assigned later is therefore still picked up, and an empty one makes
    // ImportFromTester return at once.
    AddProtFromBenningAct = entry("AddProtFromBenningAct", tr("Import wyników z miernika Benning PAT ST"),
        testerHint, [this] { ImportFromTester(ImportFromBenning); });
    AddProtFromAmprobeAct = entry("AddProtFromAmprobeAct", tr("Import wyników z miernika Amprobe GT-900"),
        testerHint, [this] { ImportFromTester(ImportFromAmprobe); });
    AddProtFromMeggerAct = entry("AddProtFromMeggerAct", tr("Import wyników z miernika Megger PAT 400"),
        testerHint, [this] { ImportFromTester(ImportFromMegger); });
    ProtAddTarveloAct = entry("ProtAddTarveloAct", tr("Import danych z programu Ploxen Tarvelo 2003"),
        tr("Import danych z programu Ploxen Tarvelo 2003"), [this] { ProtAddTarveloActExecute(); });
    // The export entries differ only in the extension. It must include the dot: it is compared
    // with ".xml", put after "*" in the dialog's pattern and handed to the file name helpers.
    ProtExportPdfAct = entry("ProtExportPdfAct", tr("Eksport do pliku PDF"), tr("Eksport do pliku PDF"),
        [this] { ExportProtocols(QStringLiteral(".pdf")); });
    ProtExportXlsAct = entry("ProtExportXlsAct", tr("Eksport do pliku Microsoft Excel"),
        tr("Eksport do pliku Microsoft Excel"), [this] { ExportProtocols(QStringLiteral(".xls")); });
    ProtExportRtfAct = entry("ProtExportRtfAct", tr("Eksport do pliku Microsoft Word"),
        tr("Eksport do pliku Microsoft Word"), [this] { ExportProtocols(QStringLiteral(".rtf")); });
    ProtExportXMLAct = entry("ProtExportXMLAct", tr("Eksport do pliku XML"), {},
        [this] { ExportProtocols(QStringLiteral(".xml")); });
    DBTransfersAct = entry("DBTransfersAct", tr("Transfer danych"), tr("Import danych pomiarowych"),
        [this] { m_app.OpenPage(3, -1); });
    // Starts disabled. Enabling it without a service does no harm, as its handler returns while
    // ImportFromOutsideProgram is empty.
    ProtAddTarveloAct->setEnabled(false);
}

// --- export ---

void TProtListForm::ExportProtocols(const QString& extension)
{
    // The printed numbers that name the files are looked up in the open list, so a closed or empty
    // list ends the export before any dialog.
    if (!m_database || !m_database->protlist_sql->Active() || m_database->protlist_sql->IsEmpty())
        return;
    const bool xml = extension == QLatin1String(".xml");
    // XML is written by TPData below; the other formats depend on the builder service and end here
    // without it.
    if (!xml && !ExportWithBuilder)
        return;
    // The run goes by protocol ids, not by row positions or the current row.
    TSeleRecords chosen(ProtGrid->selectionModel(), QStringLiteral("id"));
    if (chosen.Keys.isEmpty())
        return;
    TDataProt& database = *m_database;
    SqlDataSet& list = *database.protlist_sql;
    Prompt& prompt = Prompt::current();
    const QString lastDir = Settings.ExportFolder();

    // Exactly one of these two gets filled: singleTarget for one protocol, folder for several. The
    // loop later tests singleTarget to tell the cases apart.
    QString singleTarget;
    QString folder;
    if (chosen.Keys.size() == 1) {
        // Named after the protocol exported, which need not be the current row.
        const QString proposed = lastDir + QLatin1Char('/')
            + ProtExport::FileNameOf(ListedNumbers({ chosen.Keys.first().toInt() }).value(0), extension);
        // For ".pdf" the pattern reads " (*.pdf)" after the catalogue text. An empty name means
        // the user cancelled, and nothing has been changed yet.
        const QString name = prompt.saveFileName(QString(), proposed,
            LoadStr(21080) + QStringLiteral(" (*") + extension + QLatin1Char(')'));
        if (name.isEmpty())
            return;
        singleTarget = ProtExport::WithExtension(name, extension);
        // The XML import opens its dialog in this same setting, so exporting one file also moves
        // the place where the next import starts.
        Settings.ImportFilesDir = QFileInfo(singleTarget).absolutePath();
    } else {
        // With several protocols only the folder is asked for; the file names are made one by one
        // in the loop.
        folder = prompt.folderName(QString(), lastDir);
        if (folder.isEmpty())
            return;
    }

    // Created after the dialogs, so they are shown without the wait cursor.
    WaitCursor wait;
    QStringList failures;
    QStringList writtenFiles;
    // Handed to each UniqueInRun call of this run, which is how a later file learns of names taken
    // earlier.
    QSet<QString> written;
    bool stopped = false;
    // The first argument picks the phase: 1 starts the progress with a text and a total, 0 reports
    // a step, 2 ends it. A false result from a step means that Esc was pressed.
    m_app.ShowStatusProgress(1, 0, LoadStr(21090), int(chosen.Keys.size()));
    // Field positions are looked up once, because the search below reads the list's rows again for
    // each selected protocol.
    const int idField = list.FieldByName(QStringLiteral("id")).Index();
    const int numberField = list.FieldByName(QStringLiteral("number_calc")).Index();
    for (int i = 0; i < chosen.Keys.size(); ++i) {
        // Esc: every file written stays, no other is written.
        if (!m_app.ShowStatusProgress(0, i, {}, 0)) {
            stopped = true;
            break;
        }
        // The number is found by scanning the list for the id. If no row has it, number stays
        // empty and the export still goes on by id.
        const int id = chosen.Keys[i].toInt();
        QString number;
        for (int row = 0; row < list.RecordCount(); ++row)
            if (list.ValueAt(row, idField).toInt() == id)
                number = list.ValueAt(row, numberField).toString();
        // Equal printed numbers in one folder get their own files, never one over the other.
        const QString target = singleTarget.isEmpty()
            ? ProtExport::UniqueInRun(QDir(folder).filePath(ProtExport::FileNameOf(number, extension)), written)
            : singleTarget;
        QString error;
        bool ok = false;
        if (xml) {
            // A new TPData for each protocol, so no state carries over to the next. ProtId has to
            // be set before OpenProtocol, which is not given an id itself.
            TPData data(database, Settings);
            data.ProtId = id;
            // ok becomes true only through the assignment in the second condition. If opening
            // fails, the export is not tried and ok stays false, with a general text standing in
            // when LastError is empty.
            if (!data.OpenProtocol(true))
                error = data.LastError().isEmpty() ? tr("Nie można otworzyć protokołu.") : data.LastError();
            else if (!(ok = data.ExportToXml(target)))
                error = data.LastError();
        } else {
            // A false result can mean a real failure or Esc, so the progress is asked again with
            // step -1. On Esc the loop ends before the failure is recorded, and the protocol
            // counts as not exported.
            ok = ExportWithBuilder(id, target, &error);
            // Esc while the printout prepared it (its own steps of this
            // progress) or converted its documents: the run ends here.
            if (!ok && !m_app.ShowStatusProgress(0, -1, {}, 0)) {
                stopped = true;
                break;
            }
        }
        // Each file is written beside its target and renamed over it only when
        // complete, so a failure leaves an earlier file as it was.
        if (!ok)
            failures << QFileInfo(target).fileName() + QStringLiteral(": ") + error;
        else
            writtenFiles << target;
        // Only a lone printout is opened afterwards; XML files and runs over several protocols are
        // not.
        if (ok && !xml && !singleTarget.isEmpty() && OpenExportedFile)
            OpenExportedFile(target);
    }
    // Both ways out of the loop, running to the end and Esc, pass here, so the progress is closed
    // in either case.
    m_app.ShowStatusProgress(2, 0, {}, 0);
    QStringList told;
    // One written file is named in full, even if more were selected. More than one can only come
    // from the folder branch, so folder is filled when it is shown.
    if (writtenFiles.size() == 1)
        told << tr("Zapisano plik: %1").arg(QDir::toNativeSeparators(writtenFiles.first()));
    else if (!writtenFiles.isEmpty())
        told << tr("Zapisano pliki (%1) w folderze: %2")
                    .arg(writtenFiles.size())
                    .arg(QDir::toNativeSeparators(folder));
    // With 5 selected, 2 written, 1 failed and Esc during the fourth, this reports 5 - 2 - 1 = 2:
    // the interrupted protocol and the one never started.
    if (stopped)
        told << tr("Eksport przerwano klawiszem Esc; nie wyeksportowano protokołów: %1.")
                    .arg(chosen.Keys.size() - writtenFiles.size() - failures.size());
    // If every file failed and Esc was not pressed, there is nothing to tell here and only the
    // error box below appears.
    if (!told.isEmpty())
        m_app.ShowNotice(told.join(QLatin1Char('\n')), NoticeMs, nullptr);
    if (!failures.isEmpty())
        prompt.error(tr("Nie wszystkie protokoły zostały wyeksportowane."), failures.join(QLatin1Char('\n')));
}

// --- imports ---

void TProtListForm::ProtImportXMLActExecute()
{
    if (!m_database || !m_database->Connected())
        return;
    TDataProt& database = *m_database;
    TSeleRecords keep(ProtGrid->selectionModel(), QStringLiteral("id"));
    // The same new ids are kept twice: as text for SetKeyList and as numbers for ListedNumbers.
    QStringList newIds;
    QList<int> imported;
    const QStringList names = Prompt::current().openFileNames(
        LoadStr(21150), Settings.ImportFilesDir, LoadStr(21140) + QStringLiteral(" (*.xml *.mxml)"));
    if (!names.isEmpty()) {
        WaitCursor wait;
        m_app.ShowStatusProgress(1, 0, LoadStr(21160), int(names.size()));
        for (int i = 0; i < names.size(); ++i) {
            // Esc stops before the next file is read; protocols already imported stay and are
            // selected below.
            if (!m_app.ShowStatusProgress(0, i, {}, 0))
                break;
            // 0: a protocol the database holds already, which the user kept out.
            const int id = database.ImportProtocolXmlFile(names[i]);
            // If the files give 12, 0 and 15, the new ids are 12 and 15. A negative result ends
            // the loop further down, so the files after it are not tried.
            if (id > 0) {
                newIds << QString::number(id);
                imported << id;
            }
            // Stored before the failure check, so the folder is remembered even when the file in
            // it could not be imported.
            Settings.ImportFilesDir = QFileInfo(names[i]).absolutePath();
            if (id < 0)
                break; // shown already; the protocols imported before stay
        }
        m_app.ShowStatusProgress(2, 0, {}, 0);
        // The list must be reopened before the selection and the notice, since both look for the
        // new protocols among its rows.
        ReopenAtCurrent();
    }
    keep.ClearSelection(true);
    keep.SetKeyList(newIds);
    keep.Reselect();
    if (!names.isEmpty())
        m_app.ShowNotice(tr("Zaimportowane protokoły: %1").arg(newIds.isEmpty()
                                 ? tr("brak")
                                 : ListedNumbers(imported).join(QStringLiteral(", "))),
            NoticeMs, nullptr);
}

// The meter imports share this path and differ only in the service passed in. The ids go on to
// ShowImported even when there are none, so the tables are reloaded in that case too.
void TProtListForm::ImportFromTester(const std::function<QStringList(QWidget*)>& import)
{
    if (!import || !m_database || !m_database->Connected())
        return;
    const QStringList ids = import(this);
    // The import may have added customers, objects, performers and meters.
    ShowImported(ids, { m_database->customers_sql, m_database->objects_sql, m_database->users_sql, m_database->meters_sql });
}

// Reloads the data sets an import may have changed, then the list, and selects the given ids last,
// once their rows can be found. The caller names the data sets, as each import touches different
// tables.
void TProtListForm::ShowImported(const QStringList& ids, std::initializer_list<SqlDataSet*> changed)
{
    // Data sets that are not open are left closed.
    for (SqlDataSet* shared : changed)
        if (shared->Active())
            m_database->ReopenAndLocate(*shared, QStringLiteral("id"));
    ReopenAtCurrent();
    TSeleRecords select(ProtGrid->selectionModel(), QStringLiteral("id"));
    select.ClearSelection(true);
    select.SetKeyList(ids);
    select.Reselect();
}

void TProtListForm::ImportFromVorlixActExecute()
{
    if (!ImportFromOtherDatabase || !m_database || !m_database->Connected())
        return;
    const QStringList ids = ImportFromOtherDatabase();
    // No ids means nothing to show: neither the tables nor the list are reloaded, and the
    // selection stays.
    if (ids.isEmpty())
        return;
    // The import may have added statuses, types, performers and meters.
    ShowImported(ids, { m_database->p_status_sql, m_database->p_type_sql, m_database->users_sql, m_database->meters_sql });
    // Trimming and adding one space keeps the spacing the same whatever blanks the catalogue text
    // ends with; three protocols give the text, a space and 3.
    Prompt::current().information(LoadStr(21130).trimmed() + QLatin1Char(' ') + QString::number(ids.size()));
}

void TProtListForm::ProtAddTarveloActExecute()
{
    if (!ImportFromOutsideProgram || !m_database || !m_database->Connected())
        return;
    const QStringList ids = ImportFromOutsideProgram();
    // The list is reopened even when no id came back; only the selection below depends on having
    // ids.
    ReopenAtCurrent();
    if (ids.isEmpty())
        return;
    TSeleRecords select(ProtGrid->selectionModel(), QStringLiteral("id"));
    select.ClearSelection(true);
    select.SetKeyList(ids);
    select.Reselect();
}

} // namespace vorlix
