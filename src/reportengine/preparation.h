#pragma once
// The one report preparation that runs at a time. A preparation lets the
// event loop turn (its progress steps, the wait for an office program), so
// the window stays live: the printouts' own actions ask here first and wait
// for it or say so, and quitting stops it before the window goes.

#include <QString>

#include <functional>

namespace vorlix::report
{

class Preparation
{
public:
    // Marks a preparation for its scope; the outermost end clears a stop
    // asked for and runs what waits for the end.
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
    // Work that can be stopped at once while the preparation waits on it
    // (the office program's process), for its scope.
    class Stoppable
    {
    public:
        explicit Stoppable(std::function<void()> stop);
        ~Stoppable();
        Stoppable(const Stoppable&) = delete;
        Stoppable& operator=(const Stoppable&) = delete;

    private:
        std::function<void()> m_stop;
    };

    static bool Running();
    // Ends the running preparation as Esc does, at its next step, and
    // stops what it waits on now. Nothing when none runs.
    static void Stop();
    static bool StopAsked();
    // Runs fn from the event loop once no preparation runs (soon when none does).
    static void WhenDone(std::function<void()> fn);
    // What a printout's action asked for meanwhile says, in the language in force.
    static QString BusyText();
    // When a preparation runs, says so in a notice and gives true: the
    // printouts' actions do nothing then.
    static bool TellBusy();
};

} // namespace vorlix::report
