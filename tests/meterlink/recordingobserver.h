/*
 * Appends one string to a shared list for each report it receives, a short tag followed by the
 * arguments, so a test can compare a whole search, order included, with a single list.
 */
#pragma once
// A download observer that writes down every report of a search, in order.

#include "meterlink/downloadobserver.h"

#include <QStringList>

namespace vorlix::test
{

class Observer : public DownloadObserver
{
public:
    void ShowInfoText(const QString& text) override { calls << "info " + text; }
    void AddLogLine(const QString& text) override { calls << "log " + text; }
    void LockSearchPage() override { calls << "lock"; }
    void UnlockSearchPage() override { calls << "unlock"; }
    void UpdateProgress(const ProgressView& p) override
    {
        calls << QStringLiteral("progress %1/%2 %3").arg(p.value).arg(p.maximum).arg(p.text);
    }
    void ShowFoundMeter(int maker, int modelIndex, int portIndex) override
    {
        calls << QStringLiteral("found %1 %2 %3").arg(maker).arg(modelIndex).arg(portIndex);
    }
    void ShowBreakButton() override { calls << "break button"; }
    void ShowCloseButtons() override { calls << "close buttons"; }
    void TransferStored(int id) override { calls << QStringLiteral("stored %1").arg(id); }
    QStringList logLines() const
    {
        QStringList lines;
        // The tag "log " is four characters long, so mid(4) gives back the text as it was
        // reported: "log abc" becomes "abc". The tag here and in AddLogLine must stay the same.
        for (const QString& c : calls)
            if (c.startsWith("log "))
                lines << c.mid(4);
        return lines;
    }
    QStringList calls;
};

} // namespace vorlix::test
