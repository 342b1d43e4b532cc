#pragma once
// Reading a tester's export file into a new transfer. Each format has its
// reader in a registry: a transfer reader turns the file's bytes into
// readings at memory positions (or one problem naming the line), and only a
// file read whole is written, as one transaction. Formats that do not end in
// a transfer (appliance tests into protocols, archives of other programs)
// register a handler of their own.

#include "base/csvreader.h"
#include "base/xlsreader.h"
#include "meters/meterstructlevel.h"
#include "transfers/valuedata.h"

#include <functional>
#include <map>
#include <vector>

namespace vorlix
{

class TDataTransfers;

struct TransferReading {
    // Written in file order: the reading and then its node, the reading
    // alone, or only the node at the position.
    enum class Step { ReadingAndNode, Reading, Node };
    ValueData value;
    MeterStructLevel position;
    Step step = Step::ReadingAndNode;
    bool numberInName = true; // of the node's name
};

// What a transfer reader makes of one file.
struct TransferFile {
    int transferType = 0; // transfers.type_id
    std::vector<TransferReading> readings;
    int records = 0; // data lines read
    bool countMessage = false; // ends with "Licza zaimportowanych pomiarów: " and records
    // When set, a reader that builds its readings while it still reads the
    // file hands each one here instead of keeping it; false: stop reading.
    std::function<bool(const TransferReading&)> sink;

    bool Add(TransferReading&& reading)
    {
        if (sink)
            return sink(reading);
        readings.push_back(std::move(reading));
        return true;
    }
    // Empty again, the sink kept.
    void Clear()
    {
        auto kept = std::move(sink);
        *this = TransferFile();
        sink = std::move(kept);
    }
};

// Parses the whole file; false with *problem (its line) when it cannot be used.
using TransferFileParser = std::function<bool(
    const QByteArray& bytes, const QString& language, TransferFile* file, ReadProblem* problem)>;
// The same for a format read from its file (an archive, a workbook).
using TransferPathParser = std::function<bool(
    const QString& path, const QString& language, TransferFile* file, ReadProblem* problem)>;
// A format handled outside the transfer readers; true when it stored anything.
using MeterFileHandler = std::function<bool(const QString& path, const QString& language)>;
// Told of each stored reading (done, total; total 0 while the file is still
// read); false stops the import, which then stores nothing.
using ImportProgress = std::function<bool(int done, int total)>;

class MeterFileReaders
{
public:
    void AddTransferReader(int format, TransferFileParser parser) { m_parsers[format] = std::move(parser); }
    void AddTransferPathReader(int format, TransferPathParser parser) { m_pathParsers[format] = std::move(parser); }
    void AddHandler(int format, MeterFileHandler handler) { m_handlers[format] = std::move(handler); }
    const TransferFileParser* TransferReader(int format) const;
    const TransferPathParser* TransferPathReader(int format) const;
    const MeterFileHandler* Handler(int format) const;

    // The readers of the Kyoritsu app, Fluke DMS, Fluke Connect, Fluke 1623-2
    // and Macrotest G3 files. The PAT-10 handler needs the database and is
    // added by MeterFileImport.
    static MeterFileReaders Standard();

private:
    std::map<int, TransferFileParser> m_parsers;
    std::map<int, TransferPathParser> m_pathParsers;
    std::map<int, MeterFileHandler> m_handlers;
};

// The readers of this folder.
bool ReadKewAppCsv(
    const QByteArray& bytes, const QString& language, TransferFile* file, ReadProblem* problem);
bool ReadFlukeDmsCsv(
    const QByteArray& bytes, const QString& language, TransferFile* file, ReadProblem* problem);
bool ReadFluke1623Csv(
    const QByteArray& bytes, const QString& language, TransferFile* file, ReadProblem* problem);
bool ReadFlukeConnectText(
    const QByteArray& bytes, const QString& language, TransferFile* file, ReadProblem* problem);

bool ReadMacrotestZst(const QString& path, const QString& language, TransferFile* file, ReadProblem* problem);
// The readings of the two sheets of a Macrotest workbook (row 1 left out);
// false with *problem naming a Sheet2 row whose level is not 0, 1 or 2.
bool ReadMacrotestRows(const std::vector<SheetRow>& measurements, const std::vector<SheetRow>& structure,
    TransferFile* file, ReadProblem* problem);

// Reads the file of format 2-7 and tells the user the outcome; another
// format does nothing. The number of readings stored (0 for a handler that
// stored its file), -1 when nothing was stored (the reason shown).
int ReadMeterFile(TDataTransfers& store, const MeterFileReaders& readers, const QString& path, int format,
    const QString& language, const ImportProgress& progress = {});

// The cell at a 0-based column, empty past the end of the line.
inline QString CellAt(const QStringList& row, int column)
{
    return column < row.size() ? row.at(column) : QString();
}

} // namespace vorlix
