/*
 * Runs an import from choosing the file to showing its result. The format is taken from the given
 * path if it is recognised, else from a file dialog. Metrel files then go to a callback, the
 * others through ReadMeterFile with the registered readers. PAT-10 ends on the protocol list, the
 * rest on the transfers register, which returns to its former row when nothing was imported.
 */
#include "transfers/meterfileimport.h"

#include "base/prompt.h"
#include "database/database.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "transfers/datatransfers.h"
#include "transfers/meterfileformat.h"
#include "transfers/pat10import.h"

#include <QFileInfo>

namespace vorlix
{

// A PAT-10 handler already in the given readers is kept. The one added here captures this object,
// so a copy of the object would still work on the first one. Progress is read when the handler
// runs and may be set after construction.
MeterFileImport::MeterFileImport(
    TDataProt& dataProt, TSettings& settings, TDataTransfers& transfers, MeterFileReaders readers)
    : m_dataProt(dataProt)
    , m_settings(settings)
    , m_transfers(transfers)
    , m_readers(std::move(readers))
{
    // PAT-10 results make protocols, not a transfer.
    if (!m_readers.Handler(Pat10File))
        m_readers.AddHandler(Pat10File, [this](const QString& path, const QString&) {
            m_newProtocols = ImportPat10File(m_dataProt, m_settings, path, Progress);
            return !m_newProtocols.isEmpty();
        });
}

int MeterFileImport::ImportFileActExecute(const QString& givenPath)
{
    Prompt& prompt = Prompt::current();
    int format = NoMeterFileFormat;
    QString language = QStringLiteral("PL");
    QString path = givenPath;
    if (!path.isEmpty()) {
        QString error;
        if (!DetectMeterFileFormat(path, &format, &language, &error)) {
            prompt.error(error);
            return NoMeterFileFormat;
        }
    }
    if (format == NoMeterFileFormat) {
        // Not recognised: the user names the file and, by the filter, its format.
        const QString start = path.isEmpty() ? m_settings.ImportFilesDir : path;
        int entry = -1;
        const QString chosen = prompt.openFileNameAndFilter(
            LoadStrOfText("Import danych pomiarowych"), start, MeterFileFilter(), &entry);
        if (chosen.isEmpty())
            return NoMeterFileFormat;
        path = chosen;
        language = QStringLiteral("PL");
        // The chosen entry decides the format without a look into the file; detection runs only
        // when the entry gives none.
        format = FormatOfFilterEntry(entry);
        m_settings.ImportFilesDir = QFileInfo(chosen).absolutePath();
        if (format == NoMeterFileFormat) {
            QString error;
            if (!DetectMeterFileFormat(path, &format, &language, &error)) {
                prompt.error(error);
                return NoMeterFileFormat;
            }
            if (format == NoMeterFileFormat) {
                prompt.warning(LoadStrOfText("Nie rozpoznano formatu pliku %1.").arg(path));
                return NoMeterFileFormat;
            }
        }
    }

    // A refused file leaves the register where it stood, not on another row.
    const QVariant before = m_transfers.transfers->Active() && !m_transfers.transfers->IsEmpty()
        ? m_transfers.transfers->FieldByName(QStringLiteral("id")).Value()
        : QVariant();
    bool imported = false;
    // Cleared first, so that ids of an earlier import are not shown again when this one makes
    // none.
    m_newProtocols.clear();
    // Handled apart because ReadMeterFile does nothing for this format.
    if (format == MetrelEsManagerFile) {
        if (MetrelImport)
            imported = MetrelImport(path);
        else
            prompt.warning(
                LoadStrOfText("Import plików w formacie \"%1\" nie jest dostępny w tej wersji programu.")
                    .arg(MeterFileFormatName(format)));
    } else {
        // Zero counts as imported: a handler returns it on success, and so does a file that held
        // no readings.
        imported = ReadMeterFile(m_transfers, m_readers, path, format, language, Progress) >= 0;
        if (ProgressEnd)
            ProgressEnd();
    }
    if (format == Pat10File) {
        if (ShowProtocolList)
            ShowProtocolList(m_newProtocols);
    } else if (m_transfers.transfers->Active()) {
        if (imported)
            m_dataProt.ReopenAndLocate(*m_transfers.transfers, QStringLiteral("id"));
        else if (before.isValid())
            m_transfers.transfers->Locate(QStringLiteral("id"), before);
    }
    return imported ? format : NoMeterFileFormat;
}

} // namespace vorlix
