#pragma once
// Sonel testers: MIC insulation meters, MRP and MIE RCD meters, MPI and MRU
// multi-function meters (recognised only), the OR-1 (refused), the LXP
// luxmeters and the PAT-10. Each family listens at its own line settings,
// so recognition walks them in a fixed order. Memory commands and cell
// replies carry a CRC-16/XMODEM, low byte first; the luxmeter block has none.

#include "meters/meter.h"

#include <QDateTime>
#include <QList>

#include <memory>

namespace vorlix
{

// Insulation (or continuity) result of a MIC-1000 or MIC-2500 cell.
struct RecordMIC {
    bool LastCore = false; // marker of the last core in the cable
    bool Continuity = false;
    double TestVoltage = -1; // V
    double Word1 = -1, Word2 = -1, Word3 = -1;
    double Value1 = -1;
    double ContinuityResistance = -1;
    double Value2 = -1, Value3 = -1, Value4 = -1;
};

// RCD test of an MRP-200 or MRP-120 cell.
struct RecordMRP {
    int RatedCurrent = -1; // mA
    bool TypeS = false, TypeN = false;
    double VoltageLimit = -1; // V
    double Voltage = -1; // V
    double Resistance = -1; // kOhm
    double TripCurrent1 = -1, TripCurrent2 = -1; // mA
    double TripTime1 = -1, TripTime2 = -1; // ms
};

// RCD test of an MIE-500 cell; the short form carries Value1 and Value2 only.
struct RecordMIE {
    double Value1 = -1, Value2 = -1;
    int RatedCurrent = -1; // mA
    bool TypeS = false, TypeN = false;
    int Mode = -1; // 1 automatic sine sequence, 2 automatic pulse sequence
    double VoltageLimit = -1;
    double Value3 = -1, Value4 = -1;
    double TripCurrentSinPos = -1, TripCurrentSinNeg = -1;
    double TripCurrentPulsePos = -1, TripCurrentPulseNeg = -1;
    double TripTimeSin1Pos = -1, TripTimeSin1Neg = -1;
    double TripTimeSinHalfPos = -1, TripTimeSinHalfNeg = -1;
    double TripTimeSin2Pos = -1, TripTimeSin2Neg = -1;
    double TripTimeSin5Pos = -1, TripTimeSin5Neg = -1;
    double TripTimePulseHalfPos = -1, TripTimePulseHalfNeg = -1;
    double TripTimePulse1Pos = -1, TripTimePulse1Neg = -1;
    double TripTimePulse2Pos = -1, TripTimePulse2Neg = -1;
    double TripTimePulse5Pos = -1, TripTimePulse5Neg = -1;
};

// One stored reading of the LXP-1 luxmeter, built from its 13 bytes.
class TRecordLXP1
{
public:
    static constexpr int Size = 13;
    static constexpr double LuxPerFootCandle = 10.763909999607376;

    explicit TRecordLXP1(const char* bytes);

    // The two hex digits read as decimal; a digit above 9 makes the byte read 1.
    static int BcdToInt(quint8 byte);

    QDateTime MeasuredAt; // invalid when the meter stored no valid date or time
    int Number = 0; // 1 to 255
    double Illuminance = 0; // lx, whatever the meter showed
    int Unit = 1; // 1 lx, 2 foot-candles
    double Range = 0; // in the unit of Unit
};

// One PAT-10 test as far as the driver reads it.
struct RecordPAT10 {
    int Bank = 0;
    int Cell = 0;
    int RecordNumber = -1; // -1 when the last cell reply was too short
    QDateTime TestedAt; // invalid until the first valid date is read
};

class TSonel : public TMeter
{
public:
    static constexpr int ReplyMax = 4096;
    static constexpr double NotTripped = -49714; // the word 0xC232: the RCD did not trip
    static constexpr int Pat10CellMin = 264; // bank 260, cell 261, then the CRC

    TSonel();

    bool Identify(SerialLink& port) override;
    // Writes the bytes (zero bytes included), waits, keeps at most 4096 reply bytes.
    int SendCommand(SerialLink& port, const QByteArray& command, int waitMs);

    static quint16 Crc16(const char* bytes, qsizetype length);
    static quint16 Crc16(const QByteArray& bytes) { return Crc16(bytes.constData(), bytes.size()); }
    static QByteArray AppendCrc(const QByteArray& command);
    // At least 2 bytes, the last two (low byte first) the CRC of the rest, and not 0.
    static bool CheckCrc(const char* bytes, qsizetype length);
    static bool CheckCrc(const QByteArray& bytes) { return CheckCrc(bytes.constData(), bytes.size()); }
    // The luxmeter query of the LXP-2, its CRC included.
    static QByteArray Lxp2Query();

    int GetModel() const { return ModelCode; }
    static QString GetLevelName(int type, int number);

    // bank 1 to 10; 0 when not recognised, no command, or a bad reply.
    int CountInBank(SerialLink& port, int bank);
    // address: bank * 256 + cell. The reply length of an accepted cell, else 0.
    // Only silence is asked again.
    int ReadCell(SerialLink& port, int address);
    static QByteArray CellCommand(int address);
    static QByteArray CountCommand(int bank) { return AppendCrc(QByteArray("O") + char(bank)); }

    bool DecodeRecord();
    QString GetDescription() const;
    // A reading's date and time as the program shows them.
    static QString DateTimeText(const QDateTime& at);

    static double DecodeWord(quint8 low, quint8 high);
    static double ReadSingle(const char* bytes);
    static double RoundToResolution(double x, double percent);
    static int RatedCurrentOf(quint8 settings);

    RecordMIC MicRecord;
    RecordMRP MrpRecord;
    RecordMIE MieRecord;
    QList<std::shared_ptr<TRecordLXP1>> Results;
    RecordPAT10 Pat10Record;

private:
    bool DecodeMIC();
    bool DecodeMRP();
    bool DecodeMIE();
    bool DecodeLXP1();
    bool DecodePAT10();
    quint8 At(int i) const { return quint8(ReplyBuffer.at(i)); }
    double WordAt(int i) const { return DecodeWord(At(i), At(i + 1)); }
    int CellWait() const;

    void ClearState();
    bool StepLuxmeters(SerialLink& port);
    void StepTesters(SerialLink& port);
    void StepMultiFunction(SerialLink& port);
    void StepUnknownType(SerialLink& port);
    void StepPat10(SerialLink& port);
};

} // namespace vorlix
