#pragma once
// Fluke 1654B and 1664FC installation testers, and the Amprobe Telaris
// ProInstall-200 that answers like the 1654B. Short text commands ending in
// CR; replies of comma-separated fields, mostly hexadecimal. The whole
// memory comes in one reply to "~QD 2", split into one ResultItem per
// stored result; DecodeRecord turns an item into readings and texts. A full
// memory takes minutes on the wire: the reply is read for as long as it
// keeps coming.

#include "meters/meter.h"

#include <array>
#include <vector>

namespace vorlix
{

// Ten words of one stored result: 0-2 position, 3/4 first reading and its
// flag word, 5/6 second reading and its flag word, 7 function and settings.
struct ResultItem {
    std::array<qint32, 10> Words {};
};

// Readings are -1 when the result does not carry them.
struct RecordFluke {
    // 1 loop, 3 RCD, 5 continuity, 6 insulation, 8 earth, 9 voltage, 10 phase
    // sequence, 0 a function outside the table, -1 before a decode.
    int Kind = -1;
    double Zs = -1, Ik = -1;
    double Riso = -1; // ohms
    double Uiso = -1, U = -1, F = -1;
    double Idn = -1, Ud = -1; // never filled by this meter
    double td = -1, Id = -1, R = -1, Re = -1;
    std::array<int, 3> Position { -1, -1, -1 };
};

class TFluke : public TMeter
{
public:
    TFluke();

    bool Identify(SerialLink& port) override;
    // Downloads the memory into Results (only after a recognition). The
    // reply length when the reply's status is "0", else 0.
    int ReadMemory(SerialLink& port);
    // Pauses twice the third time-out, then sends "x"; always 0.
    int EndSession(SerialLink& port);
    // Writes the command and takes the reply once it has stopped growing.
    int SendCommand(SerialLink& port, const QByteArray& command, int timeoutMs);

    bool DecodeRecord(int index);
    double DecodeRawValue(qint32 raw, qint32 flags, const QString& name);
    double GetValue(MeterQuantityCode code) const;
    int GetTableKind() const;
    QString GetDescription(int index) const;
    QString GetSymbol(int index) const;
    QString GetNotes(int note) const;
    QString GetLevelName(int type, int number) const;
    // The Fluke kind of a test-function name of an export file ("PL" for
    // the Polish names, anything else for the English ones); 0 when unknown.
    static int KindFromTestName(const QString& name, const QString& language);

    // The reply's fields: blanks and commas separate, "..." quotes ("" is a
    // quote inside), a comma at the very end adds an empty field.
    static QList<QByteArray> SplitFields(const QByteArray& text);
    // A field as a 32-bit two's-complement hex number of up to eight digits;
    // 0 (and *ok false) for anything else.
    static qint32 HexField(const QByteArray& field, bool* ok = nullptr);

    // With "~ID", with "~QD 2", twice it the pause before "x", with "x".
    std::array<int, 4> Timeouts { 500, 500, 300, 500 };
    // A reply is complete once nothing more came for PollQuietMs; a meter
    // that sends nothing at all is given up after PollLimitMs.
    int PollQuietMs = 200;
    int PollLimitMs = 4000;
    // Room for the largest memory; a reply that fills it ends there.
    static constexpr int ReplyBufferSize = 1 << 20;

    // The number of results the last memory reply announced; -1 before one.
    int AnnouncedCount = -1;
    // The memory reply broke off inside a result: Results holds the whole ones before it.
    bool ReplyCut = false;

    RecordFluke Decoded;
    std::array<QString, 7> Notes;
    std::vector<ResultItem> Results;

private:
    bool hasItem(int index) const { return index >= 0 && size_t(index) < Results.size(); }
};

} // namespace vorlix
