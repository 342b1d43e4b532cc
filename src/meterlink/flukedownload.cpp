// The Fluke download: the whole memory in one reply, stored item by item.

#include "meterlink/makerdownloads.h"
#include "meters/fluke.h"
#include "shell/messages.h"

namespace vorlix
{

namespace
{

    void StoreFlukeReading(TCommThread& thread, const TFluke& fluke, int itemIndex)
    {
        ValueData value;
        value.Kind = fluke.GetTableKind();
        value.Symbol = fluke.GetSymbol(itemIndex);
        value.Description = fluke.GetDescription(itemIndex);
        value.Notes = fluke.GetNotes(0);
        DownloadSteps::TakeQuantities(value, [&fluke](int code) { return fluke.GetValue(code); });
        thread.StoreReading(value, fluke.StructLevel);
    }

} // namespace

void FlukeDownload(TCommThread& thread)
{
    auto& fluke = static_cast<TFluke&>(thread.Meter());
    SerialLink& port = thread.Port();
    DownloadSteps::Attempt(thread, 22030);
    fluke.Identify(port);
    if (!fluke.Found)
        return;
    DownloadSteps::ClosingLine closing(thread);
    DownloadSteps::Connected(thread);
    thread.AddLogLine(LoadStrOfText("Transmisja danych..."));
    fluke.ReadMemory(port);
    if (fluke.ReplyLength <= 0) {
        thread.MeterSilent();
        return;
    }
    const int count = int(fluke.Results.size());
    thread.AddLogLine(count < 1 ? LoadStr(22050) : LoadStr(22040) + QStringLiteral(": ") + QString::number(count));
    thread.ExpectResults(std::max(count, fluke.AnnouncedCount));
    for (int i = 0; i < count; ++i) {
        if (thread.UserBreak())
            break;
        if (i == 0)
            DownloadSteps::CreateTransfer(thread);
        thread.ShowProgress(i + 1, count + 1);
        thread.ResultRead();
        if (fluke.DecodeRecord(i))
            StoreFlukeReading(thread, fluke, i);
        else
            thread.LogRejectedRecord(i + 1);
    }
    // The memory's whole results are stored; the user is told where the reply broke off.
    if (fluke.ReplyCut)
        thread.CutDownload(LoadStr(92609).arg(count + 1).arg(fluke.AnnouncedCount));
    thread.ShowProgress(-1, count + 1);
    thread.ShowProgress(-1, 10);
    fluke.EndSession(port);
}

} // namespace vorlix
