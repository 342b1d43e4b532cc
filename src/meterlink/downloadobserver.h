#pragma once
// What the download wizard shows of a run. The download thread's updates
// reach it as queued calls on the UI thread, in the order the thread made
// them; a closed wizard is detached first and gets none.

#include <QString>
#include <QStringList>

namespace vorlix
{

// The progress bar and its text for a position and maximum of the thread:
// -1 finished (bar full), 0 or below cleared, n from 1 "Czytam daną nr n"
// with the bar at n, wrapped when n runs past the maximum.
struct ProgressView {
    int maximum = 0;
    int value = 0;
    QString text;
};
ProgressView ProgressViewOf(int position, int maximum);
// A download cut after read of expected results (-1 unknown): the bar at
// read of expected (empty when unknown), never full, and "Odczyt przerwany:
// read z expected".
ProgressView CutProgressViewOf(int read, int expected);

// The two lines the wizard shows for a found meter.
QStringList FoundMeterLines(const QString& producer, const QString& model, const QString& port);

// The wizard's port list: the computer's serial ports and those named in
// the settings, sorted, after "(Auto) - wyszukanie portu" in the language in
// force (AutoPortItemText; AutoPortItem is its Polish text).
QStringList CommPortItems(const QString& extraPorts);
extern const QString AutoPortItem;
QString AutoPortItemText();
// The item of ports that the port box's text names. A device path the list
// does not hold (a pseudo-terminal, /dev/rfcomm0, COM12) joins the list and
// is remembered in extraPorts; -1 when the text is neither.
int TypedPortItem(const QString& text, QStringList& ports, QString& extraPorts);

class DownloadObserver
{
public:
    virtual ~DownloadObserver() = default;

    virtual void ShowInfoText(const QString& text) = 0;
    virtual void AddLogLine(const QString& text) = 0;
    virtual void LockSearchPage() = 0;
    virtual void UnlockSearchPage() = 0;
    virtual void UpdateProgress(const ProgressView& progress) = 0;
    // Indexes into the wizard's producer, model and port lists.
    virtual void ShowFoundMeter(int maker, int modelIndex, int portIndex) = 0;
    virtual void ShowBreakButton() = 0;
    virtual void ShowCloseButtons() = 0;
    // The download was written as transfer id (before the close buttons come back).
    virtual void TransferStored(int transferId) { Q_UNUSED(transferId) }
    // The meter was found and the run stored nothing, for this reason.
    virtual void NothingStored(const QString& why) { Q_UNUSED(why) }
};

} // namespace vorlix
