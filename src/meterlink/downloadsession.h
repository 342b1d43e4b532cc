#pragma once
// One search of the download wizard, on the UI thread: starts the download
// thread, passes its reports on to the wizard, remembers the found port in
// the settings and writes the collected download as one transfer. Closing
// the wizard stops the thread and waits for it; what it read is stored.

#include "meterlink/commthread.h"

#include <QObject>

#include <memory>

class QThread;

namespace vorlix
{

class DownloadObserver;
class QueuedPrompt;
class TDataTransfers;
class TSettings;

class DownloadSession : public QObject
{
    Q_OBJECT
public:
    DownloadSession(TDataTransfers& transfers, TSettings& settings, MakerTable makers, QObject* parent = nullptr);
    ~DownloadSession() override;

    void SetObserver(DownloadObserver* observer) { m_observer = observer; }
    void SetPortOpener(TCommThread::PortOpener opener) { m_opener = std::move(opener); }
    int OpenFailPauseMs = 2000;

    // portItem: the wizard's port item; 0 scans every port of the list.
    void Start(int maker, int modelIndex, int portItem, const QStringList& portList);
    // "Przerwij".
    void UserBreak();
    // The wizard closes: no more reports or questions reach it; the run is
    // broken off and awaited, and what it read is stored.
    void Stop();
    bool Running() const { return m_thread != nullptr; }

    // The search's outcome, once meterFound came: maker 0 when none.
    int FoundMaker() const { return m_maker; }
    int FoundModelIndex() const { return m_modelIndex; }
    int FoundPortIndex() const { return m_portIndex; }
    // The transfer the last download was stored as; -1 when none.
    int StoredTransferId() const { return m_storedId; }

signals:
    void finished();

private:
    void StorePending();
    void EndRun();

    TDataTransfers& m_transfers;
    TSettings& m_settings;
    MakerTable m_makers;
    TCommThread::PortOpener m_opener;
    DownloadObserver* m_observer = nullptr;
    std::unique_ptr<QueuedPrompt> m_prompt;
    std::unique_ptr<TCommThread> m_worker;
    QThread* m_thread = nullptr;
    int m_maker = 0;
    int m_modelIndex = 0;
    int m_portIndex = 0;
    int m_storedId = -1;
};

} // namespace vorlix
