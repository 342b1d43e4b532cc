#pragma once
// The prompt of a worker thread: each question or notice is queued to the
// UI thread, answered there by the prompt in force, and the worker waits
// for the answer. Abandon() (the dialog closing) answers every waiting and
// later call at once with the default, so a worker never waits for a UI
// thread that waits for it, and nothing is shown after the cancel.

#include "base/prompt.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace vorlix
{

class QueuedPrompt : public Prompt
{
public:
    // uiContext: an object of the UI thread; the calls run in its thread.
    explicit QueuedPrompt(QObject* uiContext);
    ~QueuedPrompt() override;

    // Thread-safe; the prompt stays cancelled.
    void Abandon();

    int ask(Icon icon, const QString& text, int buttons, int defaultButton) override;
    int choose(Icon icon, const QString& text, const QStringList& captions, int defaultIndex) override;
    void notify(Icon icon, const QString& text, const QString& detail) override;
    QString openFileName(const QString& caption, const QString& dir, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& path, const QString& filter) override;
    QString folderName(const QString& caption, const QString& dir) override;
    std::optional<QString> inputText(const QString& caption, const QString& label, const QString& value) override;

private:
    struct Shared;
    // The answer of call, run with the UI thread's prompt; fallback when cancelled.
    // call owns copies of its arguments: it may run after the worker gave up on it.
    template <class T>
    T Run(std::function<T(Prompt&)> call, T fallback);

    QPointer<QObject> m_context;
    std::shared_ptr<Shared> m_shared;
};

} // namespace vorlix
