/*
 * Counts nested preparation scopes and keeps the stop flag, the work that can be stopped and the
 * callbacks waiting for the end in one shared State without a lock. Stop raises the flag and calls
 * the registered functions; the end of the outermost scope clears the flag and posts the
 * callbacks.
 */
#include "reportengine/preparation.h"

#include "base/appservices.h"

#include <QCoreApplication>
#include <QTimer>

#include <vector>

namespace vorlix::report
{

namespace
{

    // The UI thread's alone: reports are prepared there.
    struct State {
        int depth = 0;
        bool stopAsked = false;
        std::vector<std::function<void()>*> stoppable;
        std::vector<std::function<void()>> whenDone;
    };

    State& state()
    {
        static State s;
        return s;
    }

    void post(std::function<void()> fn)
    {
        // From the loop, never from inside the preparation's last step.
        if (QCoreApplication* app = QCoreApplication::instance())
            QTimer::singleShot(0, app, std::move(fn));
        else
            fn();
    }

} // namespace

Preparation::Scope::Scope()
{
    ++state().depth;
}

Preparation::Scope::~Scope()
{
    State& s = state();
    if (--s.depth > 0)
        return;
    s.stopAsked = false;
    // The list is emptied before the walk: without an application post runs fn at once, and a
    // callback that opens its own scope must not change a list being walked.
    for (auto& fn : std::exchange(s.whenDone, {}))
        post(std::move(fn));
}

Preparation::Stoppable::Stoppable(std::function<void()> stop)
    : m_stop(std::move(stop))
{
    // The list holds the address of m_stop, so the object must stay where it is until its
    // destructor takes the entry out.
    state().stoppable.push_back(&m_stop);
    // Stop has already gone through its list by now, so work that starts after it is stopped here.
    if (state().stopAsked)
        m_stop();
}

Preparation::Stoppable::~Stoppable()
{
    std::erase(state().stoppable, &m_stop);
}

bool Preparation::Running()
{
    return state().depth > 0;
}

void Preparation::Stop()
{
    State& s = state();
    if (s.depth == 0)
        return;
    s.stopAsked = true;
    // A copy is walked, so the loop's iterators stay valid when a stop function changes the list.
    for (std::function<void()>* stop : std::vector(s.stoppable))
        (*stop)();
}

bool Preparation::StopAsked()
{
    return state().stopAsked;
}

void Preparation::WhenDone(std::function<void()> fn)
{
    if (Running())
        state().whenDone.push_back(std::move(fn));
    else
        post(std::move(fn));
}

QString Preparation::BusyText()
{
    return QCoreApplication::translate("vorlix::report::Preparation",
        "Przygotowywany jest właśnie inny wydruk. Poczekaj, aż się skończy, albo przerwij go klawiszem Esc.");
}

bool Preparation::TellBusy()
{
    if (!Running())
        return false;
    // A balloon, not a box: a box would hold the running preparation up until it is closed.
    AppServices::current().ShowNotice(BusyText(), 4000);
    return true;
}

} // namespace vorlix::report
