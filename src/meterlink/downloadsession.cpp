#include "meterlink/downloadsession.h"

#include "base/prompt.h"
#include "meterlink/downloadobserver.h"
#include "meterlink/downloadstore.h"
#include "meterlink/queuedprompt.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QThread>

namespace vorlix
{

DownloadSession::DownloadSession(
    TDataTransfers& transfers, TSettings& settings, MakerTable makers, QObject* parent)
    : QObject(parent)
    , m_transfers(transfers)
    , m_settings(settings)
    , m_makers(std::move(makers))
    , m_opener(TCommThread::SystemPorts())
{
}

DownloadSession::~DownloadSession()
{
    Stop();
}

void DownloadSession::Start(int maker, int modelIndex, int portItem, const QStringList& portList)
{
    Stop();
    m_prompt = std::make_unique<QueuedPrompt>(this);
    m_worker = std::make_unique<TCommThread>(m_makers, m_opener, *m_prompt);
    TCommThread& w = *m_worker;
    w.Maker = maker;
    w.ModelIndex = modelIndex;
    w.PortList = portList;
    w.FirstPort = portItem != 0 ? portItem : 1;
    w.LastPort = portItem != 0 ? portItem : int(portList.size()) - 1;
    w.OpenFailPauseMs = OpenFailPauseMs;
    m_maker = 0;
    m_modelIndex = modelIndex;
    m_portIndex = portItem;
    m_storedId = -1;

    // The worker lives on in the UI thread's books; its signals come from the
    // download thread and so arrive queued, in order, while this session lives.
    connect(&w, &TCommThread::infoTextChanged, this, [this](const QString& text) {
        if (m_observer)
            m_observer->ShowInfoText(text);
    });
    connect(&w, &TCommThread::logLineAdded, this, [this](const QString& text) {
        if (m_observer)
            m_observer->AddLogLine(text);
    });
    connect(&w, &TCommThread::searchPageLocked, this, [this](bool locked) {
        if (!m_observer)
            return;
        if (locked)
            m_observer->LockSearchPage();
        else
            m_observer->UnlockSearchPage();
    });
    connect(&w, &TCommThread::progressChanged, this, [this](int position, int maximum) {
        if (m_observer)
            m_observer->UpdateProgress(ProgressViewOf(position, maximum));
    });
    connect(&w, &TCommThread::progressCut, this, [this](int read, int expected) {
        if (m_observer)
            m_observer->UpdateProgress(CutProgressViewOf(read, expected));
    });
    connect(&w, &TCommThread::meterFound, this,
        [this](int maker, int modelIndex, int portIndex, const QString& portName) {
            m_maker = maker;
            m_modelIndex = modelIndex;
            m_portIndex = portIndex;
            m_settings.LastComPortUsed = portName;
            if (m_observer)
                m_observer->ShowFoundMeter(maker, modelIndex, portIndex);
        });
    connect(&w, &TCommThread::breakButtonShown, this, [this] {
        if (m_observer)
            m_observer->ShowBreakButton();
    });
    connect(&w, &TCommThread::closeButtonsShown, this, [this] {
        if (m_observer)
            m_observer->ShowCloseButtons();
    });
    connect(&w, &TCommThread::transferCollected, this, [this] { StorePending(); });
    connect(&w, &TCommThread::nothingStored, this, [this](const QString& why) {
        if (m_observer)
            m_observer->NothingStored(why);
    });

    QThread* thread = QThread::create([&w] { w.Execute(); });
    m_thread = thread;
    connect(thread, &QThread::finished, this, [this, thread] {
        if (thread == m_thread)
            EndRun();
    });
    thread->start();
}

void DownloadSession::UserBreak()
{
    if (m_worker)
        m_worker->RequestBreak();
}

void DownloadSession::Stop()
{
    if (!m_thread)
        return;
    m_observer = nullptr;
    m_prompt->Abandon();
    m_worker->RequestBreak();
    m_thread->wait();
    EndRun();
}

void DownloadSession::EndRun()
{
    m_thread->wait();
    StorePending();
    delete m_thread;
    m_thread = nullptr;
    // Reports still queued find the session without a worker: they only reach the observer.
    m_worker.reset();
    m_prompt.reset();
    emit finished();
}

void DownloadSession::StorePending()
{
    if (!m_worker)
        return;
    const DownloadedTransfer download = m_worker->TakeTransfer();
    if (!download.created)
        return;
    TDownloadStore store(m_transfers);
    QStringList log;
    QString error;
    const bool stored = store.Store(download, &log, &error);
    if (m_observer)
        for (const QString& line : log)
            m_observer->AddLogLine(line);
    if (!stored) {
        const QString text
            = LoadStrOfText("Nie zapisano danych pobranych z miernika. Baza danych pozostała bez zmian.");
        if (m_observer)
            m_observer->AddLogLine(text + QLatin1Char(' ') + error);
        Prompt::current().error(text, error);
        return;
    }
    m_storedId = store.StoredTransferId();
    if (m_observer)
        m_observer->TransferStored(m_storedId);
}

} // namespace vorlix
