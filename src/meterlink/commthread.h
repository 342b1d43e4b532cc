#pragma once
// The download thread: scans the wizard's ports for a meter of the chosen
// maker (or any), probing the makers' drivers in a fixed order, reports what
// it finds, runs the maker's download and collects what it reads as plain
// values. It never touches the database or the wizard: its reports are
// signals, queued to the UI thread; its questions go through the prompt it
// is given; the collected download is handed over at the end, also after a
// break or an error, for the UI thread to store.
//
// A stop request is a flag the scan and the downloads poll between ports,
// makers and records; it also ends the serial link's current wait.

#include "base/seriallink.h"
#include "meterlink/downloadedtransfer.h"
#include "meterlink/makertable.h"
#include "meterlink/workerport.h"

#include <QMutex>
#include <QSet>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

namespace vorlix
{

class Prompt;

class TCommThread : public QObject
{
    Q_OBJECT
public:
    // Opens a port by name on the calling (download) thread; null with
    // *error set when it cannot. Dropping the link closes the port.
    using PortOpener = std::function<std::unique_ptr<SerialLink>(const QString& portName, QString* error)>;
    // QSerialPort links: system names ("ttyUSB0") or paths.
    static PortOpener SystemPorts();

    TCommThread(MakerTable makers, PortOpener opener, Prompt& prompt);
    ~TCommThread() override;

    // Inputs, complete before Execute. Maker, ModelIndex and PortIndex are
    // also the results: the maker found (0 none), its model index, its port.
    int Maker = 0;
    int ModelIndex = 0;
    int PortIndex = 0;
    int FirstPort = 1;
    int LastPort = 0;
    QStringList PortList; // item 0 is "(Auto) - wyszukanie portu"
    int OpenFailPauseMs = 2000;

    // One run, on the download thread.
    void Execute();

    // From any thread: stop at the next check, end the link's wait at once.
    void RequestBreak();
    bool UserBreak() const { return m_port.StopRequested(); }

    // From any thread, once transferCollected came (or the run ended): the download.
    DownloadedTransfer TakeTransfer();

    // --- for the makers' downloads, on the download thread ---
    SerialLink& Port() { return m_port.Link(); }
    TMeter& Meter() { return *m_meters[size_t(Maker)]; }
    const QString& PortName() const { return m_portName; }
    Prompt& prompt() { return m_prompt; }
    void ShowInfoText(const QString& text);
    void AddLogLine(const QString& text);
    void ShowProgress(int position, int maximum);
    int ProgressMax() const { return m_progressMax; }
    void CreateTransfer(int modelCode, const QDateTime& time, const QString& description);
    bool TransferCreated() const { return m_collect.created; }
    // A reading at a memory position; each level it reaches gets the driver's node name.
    void StoreReading(const ValueData& value, const MeterStructLevel& position);
    // A node of the meter's own structure (Metrel), linked when stored.
    void ApplyMetrelStructNode(const MeterStructLevel& position, const QString& name);
    // The transfer's description names the protocol the structure came from.
    void AppendStructSourceNote();
    // Every reading's kind deduced from its quantities before the closing kinds.
    void AssignTableTypes(int kind, const QString& symbol);
    // Metrel without results: the structure's nodes make a transfer of their own.
    void KeepStructureNodes() { m_collect.structureNodes = true; }
    // A record the driver would not read or decode: its number and the
    // driver's reason go to the log; the download skips it, and its end
    // counts every result skipped.
    void LogRejectedRecord(int number);
    // The meter was found but hands nothing over (a maker whose memory is
    // not read here): the reason is logged and the wizard is told it.
    void NothingToHandOver(const QString& why);
    // The driver's problem lines of this download not logged yet, each once.
    void LogMeterProblems();
    // Readings collected so far.
    int StoredReadings() const { return int(m_collect.readings.size()); }

    // --- how far a download got: a download that ends early is cut ---
    // The number of results the meter says it holds; -1 while unknown.
    void ExpectResults(int count) { m_expected = count; }
    // A result came from the meter, whether or not it decodes.
    void ResultRead();
    int ResultsRead() const { return m_read; }
    // A result got no usable reply: nothing at all (silent) or bytes that
    // cannot be read. True once so many came in a row that the meter is taken
    // to have stopped answering, or the line to be damaged: the download is
    // then cut and must end.
    bool ResultFailed(bool silent);
    // The download ends early for a reason the user is told at the end;
    // what was read is kept and the transfer marked cut. The first reason counts.
    void CutDownload(const QString& reason);
    // The meter went silent before or between results.
    void MeterSilent();
    bool DownloadCut() const { return m_cut; }
    // Results in a row without a usable reply that end a download.
    static constexpr int FailedInARowLimit = 5;

signals:
    void infoTextChanged(const QString& text);
    void logLineAdded(const QString& text);
    void searchPageLocked(bool locked);
    void progressChanged(int position, int maximum);
    // In place of the finished state: the download was cut after read of
    // expected results (-1 unknown).
    void progressCut(int read, int expected);
    void meterFound(int maker, int modelIndex, int portIndex, const QString& portName);
    void breakButtonShown();
    void closeButtonsShown();
    void transferCollected();
    // A meter was found and the run collected no transfer, for this reason.
    void nothingStored(const QString& why);

private:
    void Scan();
    void Probe(int portIndex);
    void RunDownload();
    // Settles whether the download was cut and marks its transfer.
    void FinishDownload();
    // The user broke off before the meter's last result.
    bool BrokenOff() const;
    // "... wyników: N z M" when the meter's count is known, else "... N".
    QString ReadSoFar(int textOf, int text) const;
    // "Pominięto wyników: N z M (nr ...)"; empty when none was skipped.
    QString SkippedResults() const;
    // Why a run with a meter found handed nothing over.
    QString NothingReason(const QString& failure) const;
    void HtItaliaBranch();
    void ClosePort();
    void HandOver();

    MakerTable m_makers;
    PortOpener m_opener;
    Prompt& m_prompt;
    std::array<std::unique_ptr<TMeter>, MakerIndex::Count> m_meters;
    bool m_searching = false;
    int m_progressMax = 0;
    int m_expected = -1;
    int m_read = 0;
    int m_failedInARow = 0;
    bool m_cut = false;
    int m_skippedAtRead = 0; // results skipped before the last one read
    bool m_cutKept = false; // a cut transfer was collected
    QString m_cutReason;
    QString m_nothingReason;
    bool m_handedOver = false; // this run collected a transfer
    bool m_brokeOff = false; // the user broke the download off
    QList<int> m_skipped; // results logged as skipped
    QString m_portName;
    qsizetype m_problemsSeen = 0; // the found driver's Problems before these were probes'
    QSet<QString> m_problemsLogged;

    WorkerPort m_port;
    QMutex m_mutex; // guards m_handed

    DownloadedTransfer m_collect; // the download thread's own
    DownloadedTransfer m_handed;
};

} // namespace vorlix
