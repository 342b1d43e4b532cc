/*
 * Looks up the reader of a format and stores what it makes of a file as one transfer. A handler
 * takes over the whole job; otherwise a parser fills a TransferFile, or passes readings through
 * its sink, and both ways end in the same storing step. Header, nodes and readings form one batch,
 * which is rolled back or committed at the end, so an import is kept whole or not at all.
 */
#include "transfers/meterfilereader.h"

#include "base/dataset/sqlsupport.h"
#include "base/prompt.h"
#include "shell/messages.h"
#include "transfers/datatransfers.h"
#include "transfers/meterfileformat.h"

#include <QFile>

namespace vorlix
{

// The pointer leads into the registry's map and is valid only as long as the registry; null means
// that the format has no such reader. The two lookups below work alike.
const TransferFileParser* MeterFileReaders::TransferReader(int format) const
{
    const auto it = m_parsers.find(format);
    return it == m_parsers.end() ? nullptr : &it->second;
}

const TransferPathParser* MeterFileReaders::TransferPathReader(int format) const
{
    const auto it = m_pathParsers.find(format);
    return it == m_pathParsers.end() ? nullptr : &it->second;
}

const MeterFileHandler* MeterFileReaders::Handler(int format) const
{
    const auto it = m_handlers.find(format);
    return it == m_handlers.end() ? nullptr : &it->second;
}

MeterFileReaders MeterFileReaders::Standard()
{
    MeterFileReaders readers;
    readers.AddTransferReader(KewAppCsvFile, ReadKewAppCsv);
    readers.AddTransferReader(FlukeDmsCsvFile, ReadFlukeDmsCsv);
    readers.AddTransferReader(FlukeConnectFile, ReadFlukeConnectText);
    readers.AddTransferReader(Fluke1623CsvFile, ReadFluke1623Csv);
    readers.AddTransferPathReader(MacrotestZstFile, ReadMacrotestZst);
    return readers;
}

int ReadMeterFile(TDataTransfers& store, const MeterFileReaders& readers, const QString& path, int format,
    const QString& language, const ImportProgress& progress)
{
    // Relies on the format numbers being contiguous from KewAppCsvFile to MacrotestZstFile; a new
    // format outside this range is silently ignored.
    if (format < KewAppCsvFile || format > MacrotestZstFile)
        return -1;
    Prompt& prompt = Prompt::current();
    // A handler comes before any reader of the same format and stores on its own, outside the
    // batch below.
    if (const MeterFileHandler* handler = readers.Handler(format))
        return (*handler)(path, language) ? 0 : -1;
    const TransferFileParser* parser = readers.TransferReader(format);
    const TransferPathParser* pathParser = readers.TransferPathReader(format);
    if (!parser && !pathParser) {
        prompt.warning(
            LoadStrOfText("Import plików w formacie \"%1\" nie jest dostępny w tej wersji programu.")
                .arg(MeterFileFormatName(format)));
        return -1;
    }
    const QString notImported = LoadStrOfText("Nie zaimportowano pliku %1.").arg(path);

    // Header, nodes and readings: one transaction, begun with the first
    // reading and kept only when the whole file was read.
    TransferFile file;
    ReadProblem problem;
    QString error;
    bool began = false;
    bool stopped = false;
    int stored = 0;
    int handled = 0;
    // The header takes its type from the file at this moment, so a reader using the sink must set
    // transferType before it adds its first reading.
    auto begin = [&] {
        began = store.BeginBatch(&error);
        if (began)
            store.AppendTransfer(file.transferType, path, QDateTime::currentDateTime());
        return began;
    };
    // Used both as the sink and by the loop over kept readings. False tells either to stop, after
    // a failed begin, a stop by the user or a failed batch.
    auto storeReading = [&](const TransferReading& r, int total) {
        if (!began && !begin())
            return false;
        if (stopped || store.BatchFailed())
            return false;
        if (r.step != TransferReading::Step::Node) {
            store.AddBatchReading(r.value, r.position);
            ++stored;
        }
        if (r.step != TransferReading::Step::Reading)
            store.FindOrAddStructNode(r.position, r.numberInName);
        // Counts steps, node-only ones included, while stored counts readings. The two readings
        // and the node between them that a Macrotest row of code 30 gives add 3 here and 2 there.
        if (progress && !progress(++handled, total))
            stopped = true;
        return !stopped && !store.BatchFailed();
    };
    if (pathParser) {
        // On the file database a reader that builds readings while it reads
        // has them stored as they come. Not on the server: a node is a round
        // trip there, and a slow link would outlast the reader's time limit.
        if (DialectOf(store.transfers->Connection()) == Dialect::File)
            file.sink = [&](const TransferReading& r) { return storeReading(r, 0); };
        const bool read = (*pathParser)(path, language, &file, &problem);
        file.sink = nullptr;
        // A begin that failed inside the sink shows only in the error text, since the reader
        // itself may still report success. A batch that failed later is left to CommitBatch.
        if (!read || stopped || (!began && !error.isEmpty())) {
            if (began)
                store.RollbackBatch();
            if (!read)
                prompt.error(notImported, problem.text);
            else if (!stopped)
                prompt.error(notImported, error);
            return -1;
        }
    } else {
        QFile input(path);
        if (!input.open(QIODevice::ReadOnly)) {
            prompt.error(notImported, input.errorString());
            return -1;
        }
        // Checked before reading, so that an oversized file is not loaded into memory.
        if (input.size() > MaxCsvBytes) {
            prompt.error(notImported,
                LoadStrOfText("Plik jest za duży do zaimportowania (ponad %1 MB)")
                    .arg(MaxCsvBytes / (1024 * 1024)));
            return -1;
        }
        if (!(*parser)(input.readAll(), language, &file, &problem)) {
            prompt.error(notImported, problem.text);
            return -1;
        }
    }

    // Steps already passed through the sink are included, so the progress count goes on from them.
    const int total = handled + int(file.readings.size());
    for (const TransferReading& r : file.readings)
        if (!storeReading(r, total))
            break;
    // A file without readings still gets its transfer header, begun here. A non-empty error means
    // that begin was already tried and failed, so it is not tried again.
    if (!began && (!error.isEmpty() || !begin())) {
        prompt.error(notImported, error);
        return -1;
    }
    // No message, as the user asked for the stop.
    if (stopped) {
        store.RollbackBatch();
        return -1;
    }
    if (!store.CommitBatch(&error)) {
        prompt.error(
            LoadStrOfText("Nie zaimportowano pliku %1. Baza danych pozostała bez zmian.").arg(path), error);
        return -1;
    }
    // Shows the reader's count of data lines, which can differ from the number of stored readings
    // returned below.
    if (file.countMessage)
        prompt.information(LoadStrOfText("Licza zaimportowanych pomiarów: %1").arg(file.records));
    return stored;
}

} // namespace vorlix
