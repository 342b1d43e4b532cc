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
    // driver's reason go to the log; the download skips it.
    void LogRejectedRecord(int number);
    // The driver's problem lines of this download not logged yet, each once.
    void LogMeterProblems();
    // Readings collected so far.
    int StoredReadings() const { return int(m_collect.readings.size()); }

signals:
    void infoTextChanged(const QString& text);
    void logLineAdded(const QString& text);
    void searchPageLocked(bool locked);
    void progressChanged(int position, int maximum);
    void meterFound(int maker, int modelIndex, int portIndex, const QString& portName);
    void breakButtonShown();
    void closeButtonsShown();
    void transferCollected();

private:
    void Scan();
    void Probe(int portIndex);
    void RunDownload();
    void HtItaliaBranch();
    void ClosePort();
    void HandOver();

    MakerTable m_makers;
    PortOpener m_opener;
    Prompt& m_prompt;
    std::array<std::unique_ptr<TMeter>, MakerIndex::Count> m_meters;
    bool m_searching = false;
    int m_progressMax = 0;
    QString m_portName;
    qsizetype m_problemsSeen = 0; // the found driver's Problems before these were probes'
    QSet<QString> m_problemsLogged;

    WorkerPort m_port;
    QMutex m_mutex; // guards m_handed

    DownloadedTransfer m_collect; // the download thread's own
    DownloadedTransfer m_handed;
};

} // namespace vorlix
