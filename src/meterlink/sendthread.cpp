/*
 * Runs one upload: tries the ports in turn until a meter answers, asks before the overwrite,
 * clears the memory and sends the commands one by one. Execute does the search and the reporting,
 * Upload the writing. Both work through m_port, which RequestStop tells to stop from another
 * thread and which the loops ask between steps. m_broken carries the result from Upload back to
 * the last log line of Execute.
 */
#include "meterlink/sendthread.h"

#include "base/prompt.h"
#include "base/seriallink.h"
#include "meters/metrel.h"
#include "shell/messages.h"

#include <exception>

namespace vorlix
{

TSendThread::TSendThread(TCommThread::PortOpener opener, Prompt& prompt)
    : m_opener(std::move(opener))
    , m_prompt(prompt)
{
}

TSendThread::~TSendThread() = default;

void TSendThread::RequestStop()
{
    m_port.RequestStop();
}

void TSendThread::Execute()
{
    m_sent = 0;
    m_broken = false;
    emit controlsEnabled(false);
    bool searching = true;
    try {
        TMetrel metrel;
        for (int i = FirstPort; i <= LastPort && searching && !StopRequested(); ++i) {
            const QString name = PortList.value(i);
            AddLogLine(LoadStr(22601) + name);
            QString error;
            std::unique_ptr<SerialLink> link = m_opener(name, &error);
            if (!link) {
                AddLogLine(error);
                AddLogLine(LoadStr(22610));
                m_port.Pause(OpenFailPauseMs);
                continue;
            }
            m_port.Attach(std::move(link));
            AddLogLine(LoadStr(22602) + name);
            metrel.Identify(m_port.Link());
            if (!metrel.Found) {
                AddLogLine(LoadStr(22603));
                m_port.Close();
                continue;
            }
            AddLogLine(LoadStr(22604) + metrel.ModelName + QLatin1Char(' ') + metrel.SerialNumber);
            // The first meter found ends the search, even when its model is refused or the user
            // says no.
            searching = false;
            if (!KeepsStructure(metrel.ModelCode))
                AddLogLine(LoadStr(22609));
            else if (m_prompt.ask(Prompt::Icon::Question, LoadStr(22605), Prompt::Yes | Prompt::No, Prompt::Yes)
                    != Prompt::Yes
                || StopRequested())
                AddLogLine(LoadStr(22608));
            else
                Upload(metrel);
        }
    } catch (const std::exception& e) {
        AddLogLine(QString::fromUtf8(e.what()));
    } catch (...) {
    }
    // Reached after a failure too, as both handlers fall through to here, so the port is closed
    // and the controls come back.
    m_port.Close();
    emit controlsEnabled(true);
    // A broken upload ends on its reason: the meter never got "MEX".
    if (!m_broken)
        AddLogLine(LoadStr(LastPort < FirstPort ? 22612 : 22611));
}

void TSendThread::Upload(TMetrel& metrel)
{
    AddLogLine(LoadStr(22606));
    // Set before the first write: an exception or an early return from here on leaves the upload
    // marked as broken.
    m_broken = true;
    SerialLink& link = m_port.Link();
    metrel.ClearMemory(link);
    if (!link.writeError().isEmpty()) {
        AddLogLine(LoadStr(22613) + QStringLiteral(" MCM: ") + link.writeError());
        return;
    }
    AddLogLine(LoadStr(22607));
    const int count = int(Commands.size());
    for (int i = 0; i < count; ++i) {
        if (StopRequested()) {
            AddLogLine(LoadStr(22608));
            break;
        }
        emit progressChanged(i, count);
        const QString& command = Commands.at(i);
        metrel.SendCommand(link, TMeter::MeterBytes(command), CommandWait);
        if (!link.writeError().isEmpty()) {
            AddLogLine(LoadStr(22613) + QLatin1Char(' ') + command + QStringLiteral(": ") + link.writeError());
            break;
        }
        ++m_sent;
        AddLogLine(command);
    }
    // A stop or a write error leaves fewer sent than listed: 3 of 10 keeps the upload broken, 10
    // of 10 clears it.
    m_broken = m_sent < count;
    emit progressChanged(-1, count);
}

} // namespace vorlix
