#pragma once
// Kyoritsu installation testers (KEW6010B, MODEL6050, KEW6016/KT65,
// KEW4106, KEW3552BT, KEW6024, KEW6516BT). Every command and reply is a
// frame: STX, the text, the 8-bit sum of the text as two upper-case hex
// digits, ETX. "QD" names the model, "QN" counts the stored results, "QM"
// and an index fetches one; each model lays its result out its own way.

#include "meters/meter.h"

#include <array>

namespace vorlix
{

// One decoded result. Readings are -1 when absent and keep the meter's units.
struct RecordKEW {
    int Type = 0; // measurement type; the coding differs by model
    int SubType = 0; // KEW6516BT only
    bool OverRange = false;
    int SubNumber = 0;
    int Position1 = -1, Position2 = -1, Position3 = -1;
    int AttMode = -1; // 0 ATT on, 1 off
    int LoopMode = -1; // 0 L-PE, 1 L-N or L-L
    double Uiso = -1, Riso = -1, Zs = -1, Ik = -1, Idn = -1, Ud = -1, Id = -1, td = -1;
    double Ul = -1; // the touch-voltage limit (25 or 50 V) an RCD test names; not a measured Ud
    double TdOne0 = -1, TdOne180 = -1, TdHalf0 = -1, TdHalf180 = -1, TdFive0 = -1, TdFive180 = -1;
    int RcdType = 0;
    double R = -1, Re = -1, U = -1;
    double Frequency = -1; // second reading of a voltage record; KEW4106: the test-frequency setting
    int VoltageKind = 0; // 0 AC, 1 DC+, 2 DC-
    QString FuseType;
    double DisconnectTime = 0; // s; 0 absent
    double FuseRating = 0; // A; 0 absent
    QStringList Notes;
};

class TKyoritsu : public TMeter
{
public:
    static constexpr int ModelNone = 100;
    static constexpr int KEW6010B = 101, MODEL6050 = 102, KEW6016 = 103, KEW4106 = 104, KEW3552BT = 105,
                         KEW6024 = 106, KEW6516BT = 107;

    // The program's eight meter time-outs; this driver takes the last four.
    explicit TKyoritsu(const std::array<int, 8>& meterTimeouts);

    bool Identify(SerialLink& port) override;
    // Stored results; 0 before a recognition or on a reply without a count.
    int CountRecords(SerialLink& port);
    // Fetches result index (from 0); the reply length when it is a sound frame, else 0.
    int ReadRecord(SerialLink& port, int index);
    // Frames the command, writes it, waits timeoutMs and keeps what came.
    int SendCommand(SerialLink& port, const QByteArray& command, int timeoutMs);

    // Decodes the last reply into Decoded and StructLevel; false when it is
    // too short for its model's layout or a position it reads is no number.
    bool DecodeRecord();
    // One coded reading: 0-1999 scaled by the decimals digit, the range
    // codes (9000...) set overRange; *ok false when a text is no number.
    static double DecodeRangeValue(
        const QByteArray& value, const QByteArray& decimals, bool& overRange, bool* ok = nullptr);

    double GetValue(MeterQuantityCode code) const;
    QString GetSymbol() const;
    QString GetNotes(int code) const;
    int GetTableKind() const;
    QString GetLevelName(int type, int number) const;
    // The result's description; code -1 or 1030-1035 (a KEW6516BT multiple
    // RCD test row). Empty, with a problem line, when the body lacks a digit it shows.
    QString GetDescription(int code);

    static QByteArray BuildFrame(const QByteArray& command);
    static quint8 ByteSum(const QByteArray& bytes, int count);
    // The value of a frame's two checksum digits; 0 when it is no frame.
    static quint8 FrameChecksum(const QByteArray& frame);
    static bool CheckFrame(const QByteArray& frame);
    // "QM" and the index with at least three digits.
    static QByteArray RecordCommand(int index);

    // After "QD", "QN" and "QM"; the fourth is not used.
    std::array<int, 4> Timeouts;
    RecordKEW Decoded;

private:
    // The reply text without STX, the two leading content bytes, checksum and ETX.
    QByteArray Body() const;
    bool DecodeFixed(const QByteArray& body);
    bool Decode6516(const QByteArray& body);
};

} // namespace vorlix
