/*
 * Hands the prompt calls of a worker thread to the UI thread and blocks the worker until they are
 * answered. The overrides go through Run, which queues the call on the context object's thread and
 * waits on a condition variable. Shared holds the mutex, the variable and the cancel flag, and the
 * queued call keeps it alive past this object. Abandon sets the flag and wakes the waiters, who
 * then return their fallback.
 */
#include "meterlink/queuedprompt.h"

#include <QMetaObject>
#include <QThread>

#include <condition_variable>
#include <mutex>

namespace vorlix
{

struct QueuedPrompt::Shared {
    std::mutex mutex;
    std::condition_variable answered;
    bool cancelled = false;
};

QueuedPrompt::QueuedPrompt(QObject* uiContext)
    : m_context(uiContext)
    , m_shared(std::make_shared<Shared>())
{
}

QueuedPrompt::~QueuedPrompt()
{
    Abandon();
}

void QueuedPrompt::Abandon()
{
    {
        // The flag changes under the mutex, so a waiter that has just tested it cannot miss the
        // wake-up that follows.
        std::lock_guard lock(m_shared->mutex);
        m_shared->cancelled = true;
    }
    m_shared->answered.notify_all();
}

template <class T>
T QueuedPrompt::Run(std::function<T(Prompt&)> call, T fallback)
{
    QObject* context = m_context.data();
    if (!context)
        return fallback;
    // On the UI thread itself the call runs directly: waiting there for a queued call would block
    // the loop that has to run it.
    if (context->thread() == QThread::currentThread())
        return call(Prompt::current());
    struct Call {
        std::optional<T> answer;
        bool over = false;
    };
    // Shared with the queued call, which may finish after the worker has returned on a cancel.
    auto pending = std::make_shared<Call>();
    std::shared_ptr<Shared> shared = m_shared;
    {
        std::lock_guard lock(shared->mutex);
        if (shared->cancelled)
            return fallback;
    }
    QMetaObject::invokeMethod(
        context,
        [shared, pending, call] {
            {
                std::lock_guard guard(shared->mutex);
                if (shared->cancelled)
                    return;
            }
            // Run without the mutex, so Abandon() can get through while the question is open.
            T answer = call(Prompt::current());
            {
                std::lock_guard guard(shared->mutex);
                pending->answer = std::move(answer);
                pending->over = true;
            }
            shared->answered.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(shared->mutex);
    shared->answered.wait(lock, [&] { return shared->cancelled || pending->over; });
    // An answer stored before the cancel still wins over the fallback.
    return pending->answer ? *pending->answer : fallback;
}

int QueuedPrompt::ask(Icon icon, const QString& text, int buttons, int defaultButton)
{
    // A cancelled question counts as Cancel where that button is offered, otherwise as No.
    return Run<int>([=](Prompt& p) { return p.ask(icon, text, buttons, defaultButton); },
        (buttons & Cancel) ? int(Cancel) : int(No));
}

int QueuedPrompt::choose(Icon icon, const QString& text, const QStringList& captions, int defaultIndex)
{
    return Run<int>([=](Prompt& p) { return p.choose(icon, text, captions, defaultIndex); }, -1);
}

void QueuedPrompt::notify(Icon icon, const QString& text, const QString& detail)
{
    Run<bool>(
        [=](Prompt& p) {
            p.notify(icon, text, detail);
            return true;
        },
        false);
}

QString QueuedPrompt::openFileName(const QString& caption, const QString& dir, const QString& filter)
{
    return Run<QString>([=](Prompt& p) { return p.openFileName(caption, dir, filter); }, {});
}

QString QueuedPrompt::saveFileName(const QString& caption, const QString& path, const QString& filter)
{
    return Run<QString>([=](Prompt& p) { return p.saveFileName(caption, path, filter); }, {});
}

QString QueuedPrompt::folderName(const QString& caption, const QString& dir)
{
    return Run<QString>([=](Prompt& p) { return p.folderName(caption, dir); }, {});
}

std::optional<QString> QueuedPrompt::inputText(const QString& caption, const QString& label, const QString& value)
{
    return Run<std::optional<QString>>(
        [=](Prompt& p) { return p.inputText(caption, label, value); }, std::nullopt);
}

} // namespace vorlix
