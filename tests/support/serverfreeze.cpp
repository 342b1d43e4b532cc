#include "serverfreeze.h"

#include "base/dataset/serverwait.h"
#include "base/dataset/sqlsupport.h"

#include <QFile>
#include <QStringList>

#include <csignal>

namespace vorlix::test
{

FrozenProcess::FrozenProcess(pid_t pid)
    : m_pid(pid)
{
    m_frozen = pid > 0 && ::kill(pid, SIGSTOP) == 0;
}

FrozenProcess::~FrozenProcess()
{
    Thaw();
}

void FrozenProcess::Thaw()
{
    if (m_frozen)
        ::kill(m_pid, SIGCONT);
    m_frozen = false;
}

pid_t ServerMainProcess(pid_t backend)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(backend));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // pid (name) state ppid ...: the name may hold spaces, the last ')' ends it.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? pid_t(fields.at(1).toInt()) : 0;
}

bool BackendRuns(const QSqlDatabase& db, int backend)
{
    const auto count = SelectValue(db, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = :P"),
        { { QStringLiteral("P"), QString::number(backend) } });
    return !count || count->toInt() > 0;
}

ServerWaitWatcher::ServerWaitWatcher(int stepMs)
    : stepMs(stepMs)
    , m_previous(AppServices::install(this))
{
    m_ticker.callOnTimeout([this] { Turn(); });
    m_ticker.start(5);
}

ServerWaitWatcher::~ServerWaitWatcher()
{
    AppServices::install(m_previous);
}

void ServerWaitWatcher::Turn()
{
    if (!ServerWait::Active())
        return;
    ++turnsWhileWaiting;
    clock.Advance(stepMs);
    if (whileWaiting)
        whileWaiting();
    if (stopWhenShown && !m_stops.empty())
        m_stops.back()();
}

void ServerWaitWatcher::BeginServerWait(const std::function<void()>& stop)
{
    m_stops.push_back(stop);
    ++boxesShown;
    shownAtMs = clock.NowMs();
}

void ServerWaitWatcher::EndServerWait()
{
    if (!m_stops.empty())
        m_stops.pop_back();
}

} // namespace vorlix::test
