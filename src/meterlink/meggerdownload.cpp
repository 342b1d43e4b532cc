// The Megger download: one report per request until the meter says all
// results are downloaded; an RCD Auto report gives a row per trip time.

#include "meterlink/makerdownloads.h"
#include "meters/megger.h"
#include "shell/messages.h"

namespace vorlix
{

namespace
{

    constexpr int RcdAuto = 7;

    void StoreMeggerReading(TCommThread& thread, const TMegger& megger, int reportIndex)
    {
        const auto driverValue = [&megger](int code) { return megger.GetValue(code); };
        const bool rcdAuto = megger.Decoded.Kind == RcdAuto;
        ValueData main;
        main.Kind = megger.GetTableKind();
        main.Description = megger.GetDescription();
        main.Notes = megger.GetNotes(0);
        main.Symbol = QString::number(reportIndex + 1);
        DownloadSteps::TakeQuantities(main, driverValue);
        // The first trip time of an automatic test is at half IΔn unless the report gives its own Id.
        if (rcdAuto && main.Idn >= 0 && megger.GetValue(MeterQuantity::Id) < 0)
            main.Id = main.Idn / 2;
        const MeterStructLevel position = megger.StructLevel;
        thread.StoreReading(main, position);
        if (!rcdAuto)
            return;
        // RCDt2 to RCDt7, at the main row's position.
        static constexpr double multiples[7] = { 0.5, 1, 1, 2, 2, 5, 5 };
        for (int k = 1; k < 7; ++k) {
            const double t = megger.Decoded.RcdTimes[size_t(k)];
            if (t <= 0)
                continue;
            // Each trip time with its own label.
            const ValueData extra = DownloadSteps::TripTimeRow(main, main.Description, megger.GetNotes(k), t,
                megger.GetValue(MeterQuantity::Idn), multiples[k], megger.GetValue(MeterQuantity::Ud));
            thread.StoreReading(extra, position);
        }
    }

} // namespace

void MeggerDownload(TCommThread& thread)
{
    auto& megger = static_cast<TMegger&>(thread.Meter());
    SerialLink& port = thread.Port();
    DownloadSteps::Attempt(thread, 21990);
    megger.Identify(port);
    if (!megger.Found)
        return;
    DownloadSteps::ClosingLine closing(thread);
    DownloadSteps::Connected(thread);
    for (int i = 0; megger.ReadResult(port, i) > 0 && !thread.UserBreak(); ++i) {
        thread.ShowProgress(i + 1, 10);
        if (i == 0)
            DownloadSteps::CreateTransfer(thread);
        if (megger.DecodeRecord())
            StoreMeggerReading(thread, megger, i);
        else
            thread.LogRejectedRecord(i + 1);
    }
    thread.ShowProgress(-1, 10);
    megger.EndSession(port);
}

} // namespace vorlix
