// The Sonel download: the LXP luxmeters' block of readings and the PAT-10's
// banks of tests. The other Sonel meters are recognised and not read.

#include "meterlink/makerdownloads.h"
#include "meters/sonel.h"
#include "shell/messages.h"

namespace vorlix
{

namespace
{

    QString NumberText(double x)
    {
        // Up to 15 significant digits without trailing zeros, so 20.0 reads "20".
        return QString::number(x, 'g', 15);
    }

    void StoreLxpReading(TCommThread& thread, const TRecordLXP1& reading)
    {
        ValueData value;
        value.Kind = thread.Meter().ModelCode;
        if (reading.MeasuredAt.isValid())
            value.Description = TSonel::DateTimeText(reading.MeasuredAt);
        QString note = LoadStr(22270) + QLatin1Char(' ');
        // A range above 1000 is written in thousands: 20000 gives "20 kLux", while 1000 itself
        // stays "1000 Lux".
        note += reading.Range > 1000 ? NumberText(reading.Range / 1000) + QStringLiteral(" k")
                                     : NumberText(reading.Range) + QLatin1Char(' ');
        note += reading.Unit == 1 ? QStringLiteral("Lux") : QStringLiteral("Fc");
        // The value is in lx whatever the unit; the range is in the reading's unit.
        const double inRangeUnit
            = reading.Unit == 1 ? reading.Illuminance : reading.Illuminance / TRecordLXP1::LuxPerFootCandle;
        // An asterisk marks a value above the range of its reading; a value equal to the range
        // gets none.
        if (inRangeUnit > reading.Range)
            note += QLatin1Char('*');
        value.Notes = note;
        value.Symbol = QString::number(reading.Number);
        value.E = reading.Illuminance;
        thread.StoreReading(value, MeterStructLevel(2));
    }

    void StorePat10Reading(TCommThread& thread, const TSonel& sonel)
    {
        ValueData value;
        value.Description = sonel.GetDescription();
        value.Notes = QStringLiteral("Brak");
        value.Symbol = QStringLiteral("%1/%2").arg(sonel.Pat10Record.Bank).arg(sonel.Pat10Record.Cell);
        thread.StoreReading(value, sonel.StructLevel);
    }

    void ReadLuxmeter(TCommThread& thread, TSonel& sonel)
    {
        // A result of 0 or less counts as no reply: the meter is reported silent before any
        // transfer is created.
        if (sonel.SendCommand(thread.Port(), QByteArray(1, '\x12'), 2000) <= 0) {
            thread.MeterSilent();
            return;
        }
        DownloadSteps::CreateTransfer(thread);
        if (!sonel.DecodeRecord())
            return;
        const int count = int(sonel.Results.size());
        thread.AddLogLine(LoadStr(22170) + QStringLiteral(": ") + QString::number(count));
        thread.ExpectResults(count);
        for (int i = 0; i < count && !thread.UserBreak(); ++i) {
            thread.ShowProgress(i, count);
            thread.ResultRead();
            StoreLxpReading(thread, *sonel.Results.at(i));
        }
    }

    void ReadPat10(TCommThread& thread, TSonel& sonel)
    {
        thread.AddLogLine(
            LoadStrOfText("Zalecamy pobrać dane do formatu csv i następnie wczytać je do programu VORLIX+"));
        DownloadSteps::CreateTransfer(thread);
        for (int bank = 1; bank <= 10 && !thread.UserBreak() && !thread.DownloadCut(); ++bank) {
            thread.ShowProgress(bank, 10);
            const int n = sonel.CountInBank(thread.Port(), bank);
            // A live meter answers every bank, an empty one with 0.
            if (n <= 0 && sonel.ReplyLength == 0 && !thread.UserBreak()) {
                // Silence differs from an empty bank by ReplyLength: no bytes at all means the
                // meter is gone, and the other banks are not tried.
                thread.MeterSilent();
                break;
            }
            if (n > 0)
                thread.AddLogLine(LoadStrOfText("Liczba pomiarów w banku nr %1: %2").arg(bank).arg(n));
            for (int j = 0; j < n && !thread.UserBreak(); ++j) {
                // Cells are addressed from 1 within a block of 256 per bank: the third cell (j =
                // 2) of bank 2 is 256 * 2 + 1 + 2 = 515.
                const int address = 256 * bank + 1 + j;
                if (sonel.ReadCell(thread.Port(), address) > 0) {
                    thread.ResultRead();
                    // A cell that was read but cannot be decoded is logged by its address, and the
                    // next one is tried.
                    if (sonel.DecodeRecord())
                        StorePat10Reading(thread, sonel);
                    else
                        thread.LogRejectedRecord(address);
                    continue;
                }
                // When the user has stopped the download, the failed cell is not logged as
                // rejected.
                if (thread.UserBreak())
                    break;
                thread.LogRejectedRecord(address);
                // ResultFailed is told whether the meter stayed silent; when it returns true the
                // rest of this bank is skipped, and DownloadCut() is tested before the next one.
                if (thread.ResultFailed(sonel.ReplyLength == 0))
                    break;
            }
        }
        // Runs after a break or a silent meter as well, for the readings already stored.
        thread.AssignTableTypes(-1, QStringLiteral("0"));
    }

} // namespace

void SonelDownload(TCommThread& thread)
{
    // The cast is unchecked: the caller must pass a thread whose meter is a TSonel.
    auto& sonel = static_cast<TSonel&>(thread.Meter());
    DownloadSteps::Attempt(thread, 22150);
    if (!sonel.Found)
        return;
    DownloadSteps::ClosingLine closing(thread);
    // Locals are destroyed in reverse order of declaration, so fullBar must stay below closing for
    // the bar to be filled first.
    struct FullBar {
        TCommThread& thread;
        ~FullBar() { thread.ShowProgress(-1, 10); }
    } fullBar { thread }; // before the closing line
    DownloadSteps::Connected(thread);
    switch (sonel.ModelCode) {
    case 16:
    case 17:
        ReadLuxmeter(thread, sonel);
        break;
    case 20:
        ReadPat10(thread, sonel);
        break;
    case 19:
        thread.NothingToHandOver(LoadStr(22180));
        break;
    default:
        // Recognised, but its memory is not read over the cable.
        thread.NothingToHandOver(LoadStr(92617));
        break;
    }
}

} // namespace vorlix
