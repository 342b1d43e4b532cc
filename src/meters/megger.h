#pragma once
// Megger MFT1835 and MFT1845 testers: one-letter commands ("i" identify,
// "d" first report, "n" next report, "x" end) and plain-text replies; each
// stored result comes as a short report of "label: value" lines.

#include "meters/meter.h"

#include <array>
#include <functional>

namespace vorlix
{

// Readings are -1 when the report does not carry them.
struct RecordMegger {
    int Job = -1, TestNumber = -1, Board = -1, Circuit = -1;
    int Kind = -1; // 1 loop, 3 RCD trip time or ramp, 6 insulation, 7 RCD auto, 8 earth
    double Zs = -1, Ik = -1, Riso = -1, Uiso = -1;
    double Idn = -1; // mA: the report's amperes times 1000
    double Ud = -1, Td = -1;
    double Id = -1; // mA
    std::array<double, 7> RcdTimes { -1, -1, -1, -1, -1, -1, -1 }; // RCDt1-RCDt7 of an auto test
    int RcdType = -1; // 0 AC, 1 AC selective, 2 DC, 3 DC selective, 4 type B
    double PhaseAngle = -1;
    double R = -1; // no report carries it
    double Re = -1;
};

class TMegger : public TMeter
{
public:
    // More reports than this are a line that keeps answering, not a
    // memory: far above what the testers store.
    static constexpr int MemoryCapacity = 10000;
    // The report's insulation resistance is taken as ohms and given in megaohms;
    // the tester's own unit is not confirmed.
    static constexpr double RisoReportPerMegaohm = 1000000.0;

    // meterTimeouts: the program's eight; showText receives the
    // identification reply for the user to read (the driver shows nothing).
    explicit TMegger(
        const std::array<int, 8>& meterTimeouts, std::function<void(const QString&)> showText = {});

    bool Identify(SerialLink& port) override;
    int SendCommand(SerialLink& port, const QByteArray& command, int timeoutMs);
    // next 0: the first report ("d"), else the following one ("n"). The reply
    // length, or 0 when nothing (more) came: AllResultsDownloaded tells the
    // meter's end from its silence. A report is read to its end, however late
    // it comes and however the line pauses inside it.
    int ReadResult(SerialLink& port, int next);
    bool AllResultsDownloaded = false;
    // Whether a reply holds a whole report (the lines its test type needs, the last one ended) or the end
    // text.
    static bool ReportComplete(const QByteArray& reply);
    // Pauses twice the third wait, then sends "x"; needs no recognition.
    int EndSession(SerialLink& port);

    bool DecodeRecord();
    double ParseValueLine(const QString& line, const QString& name);
    // The first four report lines joined by "/", at most 245 characters.
    QString GetDescription() const;
    QString GetNotes(int note) const;
    double GetValue(MeterQuantityCode code) const;
    int GetTableKind() const { return 0; }
    QString GetLevelName(int type, int number) const;

    // After "i", after "d", after "n" (twice it the pause before "x"), after "x".
    std::array<int, 4> Timeouts;
    RecordMegger Decoded;
    std::array<QString, 7> Notes;
    std::function<void(const QString&)> ShowText;

private:
    static constexpr int ReportQuietMs = 50;
    static constexpr int ReportLimitMs = 3000;
    // How long a report that stopped short is waited for.
    static constexpr int IncompleteReportWaitMs = 1000;
    bool DecodeLines(const QStringList& lines);
};

} // namespace vorlix
