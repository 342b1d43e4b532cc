#pragma once
// The structure upload thread: scans the dialog's ports for a Metrel meter,
// and on a model that keeps a memory structure (MI 3102BT, MI 3100SE) asks
// before the meter's memory is overwritten, clears it and sends the command
// list it was given, each command followed by its fixed wait. It never
// touches the database or the dialog: its reports are signals, queued to
// the UI thread; its question goes through the prompt it is given.

#include "meterlink/commthread.h"
#include "meterlink/workerport.h"

#include <QObject>
#include <QStringList>

namespace vorlix
{

class Prompt;

class TSendThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int CommandWaitMs = 100;

    TSendThread(TCommThread::PortOpener opener, Prompt& prompt);
    ~TSendThread() override;

    // Inputs, complete before Execute.
    QStringList PortList; // item 0 is "(Auto) - wyszukanie portu"
    int FirstPort = 1;
    int LastPort = 0;
    QStringList Commands;
    int OpenFailPauseMs = 2000;
    int CommandWait = CommandWaitMs;

    // One run, on the upload thread.
    void Execute();
    // From any thread: ends the current wait and the run.
    void RequestStop();
    bool StopRequested() const { return m_port.StopRequested(); }
    // Commands written to the meter in the last run.
    int SentCount() const { return m_sent; }

    // The upload may overwrite the structure of these models only.
    static bool KeepsStructure(int modelCode) { return modelCode == 1002 || modelCode == 1005; }

signals:
    void logLineAdded(const QString& text);
    // position 0 or below: bar full and hidden; above: shown at position mod maximum.
    void progressChanged(int position, int maximum);
    void controlsEnabled(bool enabled);

private:
    void AddLogLine(const QString& text) { emit logLineAdded(text); }
    void Upload(class TMetrel& metrel);

    TCommThread::PortOpener m_opener;
    Prompt& m_prompt;
    int m_sent = 0;
    bool m_broken = false; // the upload began and did not end with "MEX"
    WorkerPort m_port;
};

} // namespace vorlix
