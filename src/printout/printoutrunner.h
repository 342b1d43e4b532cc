#pragma once
// The one call order of every printout of a protocol: a form, its data
// opened, the completeness notice, then a preview (shown by the caller),
// a print or an export. A batch keeps one form for all its protocols,
// stops on Esc between them and tells its failures once at the end.

#include "printout/fastform.h"
#include "reportengine/printoptions.h"

#include <QList>

#include <functional>
#include <memory>

class QPrinter;

namespace vorlix
{
class AppServices;
}

namespace vorlix::printout
{

struct BatchResult {
    QStringList printed; // job names, in order
    QStringList failures; // one line per protocol skipped or failed
    QStringList notices; // the completeness notice of each incomplete protocol
    QStringList files; // the PDF files written, in order
    bool stopped = false; // Esc
    // Every protocol went out: the selection that asked for them is done with.
    bool Complete() const { return !printed.isEmpty() && failures.isEmpty() && !stopped; }
};

// Why a batch could not start on the printer chosen, and what to do.
QString NoPrinterText(const QPrinter& printer);

// One engine's side of a batch print: it opens a protocol and prepares its report.
class BatchSource
{
public:
    virtual ~BatchSource() = default;
    enum class Opened { Ready, Skip, Failed };
    // Ready with the job name; Skip says nothing; Failed with the reason.
    virtual Opened Open(int id, QString& job, QString& error) = 0;
    virtual std::unique_ptr<report::Engine> Prepare() = 0;
    // What went wrong in the last opening and preparation without stopping the print.
    virtual QStringList Errors() const = 0;
    // The last opened protocol's number (names its PDF file) and what it lacks (empty: nothing).
    virtual QString Number() const = 0;
    virtual QString Notice() const = 0;
};

// Prints the protocols, each its own job, without a dialog: the status-bar
// progress "Drukowanie..." with Esc between protocols, the printed marks
// through the after-print event (only after a complete job), and one summary
// at the end: failures, files written and the protocols' notices. A batch to
// a PDF file writes one file per protocol in that file's folder, named by
// number as the export names them. beforeJob (may be empty) sees each
// protocol just before its job.
BatchResult RunPrintBatch(const QList<int>& ids, QPrinter& printer, const report::PrintOptions& options,
    AppServices& app, BatchSource& source, const std::function<void(int id, const QString& jobName)>& beforeJob = {});

class PrintoutRunner
{
public:
    PrintoutRunner(TDataProt& dataProt, TSettings& settings);

    // A form with the protocol's data open and checked; none when the data
    // did not open or the protocol is not there. The reason goes to error
    // when given, else the user is told.
    std::unique_ptr<TFastForm> Open(int protocolId, QString* error = nullptr);

    // The job name of a print: "VORLIX+ Protokół nr " and the number.
    static QString JobName(const TFastForm& form);

    // The measurement conditions of the stored protocol, as its printout
    // prints them; empty when its data could not be opened (told).
    QString ConditionsText(int protocolId);

    // One protocol to ".pdf", ".xls"/".xlsx" or ".rtf" by the extension;
    // an existing file is replaced only once the new one is complete.
    bool Export(int protocolId, const QString& path, QString* error);

    using BatchResult = printout::BatchResult;
    BatchResult PrintBatch(const QList<int>& ids, QPrinter& printer, const report::PrintOptions& options,
        AppServices& app, const std::function<void(int id, const QString& jobName)>& beforeJob = {});

private:
    TDataProt& m_dataProt;
    TSettings& m_settings;
};

} // namespace vorlix::printout
