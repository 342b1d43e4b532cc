#pragma once
// Metrel installation testers. The older models (Eurotest 61557, Smartec
// MI 2120-2124) answer with byte frames and take their commands bare; the
// newer ones (Eurotest, SmarTec MI 31xx) answer with numbered text lines and
// take every command with a carriage return. Nobody tells us which one sits
// on the port or at what speed, so identification probes three speeds and
// both families.

#include "meters/meter.h"

#include <array>
#include <deque>
#include <optional>

namespace vorlix
{

// One decoded result. Readings are in base units (ohm, volt, ampere, second,
// hertz, lx); -1 is absent. DecodeRecord resets every field except those
// marked "kept", which only the record types carrying them write.
struct RecordMetrel {
    int Type = -1;
    int SubType = -1;
    double Zs = -1, Rs = -1, Ik = -1;
    double Riso = -1;
    double Umiso = -1; // kept
    double Uiso = -1;
    double U = -1, U12 = -1, U23 = -1, U31 = -1;
    int VoltageMode = -1; // 0 one voltage (U); other values the three line voltages
    double Freq = -1;
    double I = -1;
    double ActivePower = -1, ReactivePower = -1, ApparentPower = -1; // kept
    double THD = -1;
    double Idn = -1, Ud = -1, td = -1, Id = -1;
    // Trip times of the automatic RCD test by row: x1 0°, x1 180°, x2 0°,
    // x2 180°, x5 0°, x5 180°, x1/2 0°, x1/2 180°.
    std::array<double, 8> AutoTimes { -1, -1, -1, -1, -1, -1, -1, -1 };
    int RcdType = -1; // kept
    double Phase = 0; // kept; degrees, 0 or 180
    double R = -1, RPlus = -1, RMinus = -1;
    double Re = -1, Rall = -1, Rc = -1, Rp = -1;
    double Rho = -1, ProbeSpacing = -1;
    double E = -1; // kept
    QString PhaseSequence;

    // Everything but the kept fields back to absent.
    void Reset();
};

class TMetrel : public TMeter
{
public:
    static constexpr int ModelNone = 200;
    static constexpr int BufferSize = 256;
    static constexpr int OlderFrameWaitMs = 500; // the second "MWH" and "MSS"
    static constexpr int OlderCountWaitMs = 2500;
    static constexpr int OlderReadWaitMs = 300;
    static constexpr int ClearWaitMs = 500;

    TMetrel();

    // Probes 57600, 115200 and 9600 baud; the port keeps the last speed tried.
    bool Identify(SerialLink& port) override;
    // Clears the buffer, writes the framed command, waits, keeps what came.
    // Replies a newer model still owes for earlier requests are read off first.
    int SendCommand(SerialLink& port, const QByteArray& command, int waitMs);
    // The command as it goes on the line: bare for the older models, with a
    // carriage return for the newer ones and while nothing is recognised.
    QByteArray FrameCommand(const QByteArray& command) const;
    // One node of an uploaded structure, as "MAS;" text: position is the
    // level numbers each followed by ";", code the node kind (1 level one,
    // 3 deeper, 6 a circuit), measKind the table's kind (0 a container).
    // The name loses ";", quotes and control characters, so it can neither
    // end the record nor start a command, and is cut to 20 characters, the
    // "[id]" back-reference in front when id is given.
    static QString FrameStructRecord(
        const QString& position, int code, std::optional<qint64> id, const QString& text, int measKind);
    static constexpr int StructNameLength = 20;
    // The first count - 1 bytes as text, each zero byte a line feed.
    static QString FrameText(const QByteArray& bytes, int count);

    // Stored results: 0 without a meter, -1 when a newer model's count is no number.
    int CountRecords(SerialLink& port);
    // Result index (from 1; the older models just give the next one): the
    // reply length, 0 when nothing usable came, -1 for a model without a read.
    int ReadRecord(SerialLink& port, int index);
    int EndSession(SerialLink& port);
    void ClearMemory(SerialLink& port);

    // Memory structure of the newer models.
    int CountStructNodes(SerialLink& port);
    // The node's reply text, or "0" when none came or the model has no structure.
    QString ReadStructNode(SerialLink& port, int index);
    // Fills StructLevel from a node line and gives the node's name; nothing
    // (and a problem line) when the line is malformed or the model keeps no
    // structure, so the caller skips the node.
    std::optional<QString> ParseStructNode(const QString& line);
    static QString GetLevelName(int type, int number);

    // Decodes the last ReadRecord reply into Decoded, Notes and StructLevel.
    bool DecodeRecord();
    // One reading of a newer model in base units; -1 when it does not read.
    // The label picks the note row that receives its qualifiers.
    double ParseReading(const QString& text, const QString& label);

    // The older models' result frame (models 107-116 and 201).
    bool DecodeOlderRecord();
    // One value field of an older frame; -1 when it is no value field.
    // *ok false when its number does not convert.
    double ReadCodedValue(const QByteArray& field, const QString& label, bool* ok = nullptr);
    // The digits ending a position text; nullopt beyond int32.
    static std::optional<int> TrailingNumber(const QString& text);

    int GetTableKind() const;
    QString GetDescription(int row) const;
    QString GetNotes(int row) const;
    double GetValue(MeterQuantityCode code) const;
    // A reading in seconds or amperes as milliseconds or milliamperes,
    // without the tail of the binary fraction (0.009 s is 9 ms, not 9.000000000000002).
    static double Thousandths(double value);

    // ";"-separated fields; a field starting with a quote runs to its closing
    // quote (a doubled quote reads as one); a ";" at the end adds an empty field.
    static QStringList SplitFields(const QString& line);
    // A decimal number with "." or "," as its point; nullopt when it is none.
    static std::optional<double> ToNumber(const QString& text);
    static std::optional<int> ToInteger(const QString& text);
    static bool IsNewerModel(int model);
    static bool IsOlderModel(int model);

    int IdentifyTimeout = 200; // after "MRD" and the first "MWH"
    int CountTimeout = 500; // after "MNU" (newer models) and "MNN"
    int ReadTimeout = 200; // after "MR1;" and "MN1;"
    // A reply not whole when that wait is over is read on: its start may come
    // this much later, and its rest while bytes keep coming. A result or node
    // not answered by then is asked for again, RetryCount times.
    int LateReplyMs = 1000;
    static constexpr int ReplyQuietMs = 100;
    int EndTimeout = 200; // after "MEX"
    RecordMetrel Decoded;
    QString BareSerial;
    std::array<QString, 8> Notes;
    std::array<QString, 3> PositionTexts;

private:
    bool ProbeAt(SerialLink& port, int baud);
    void TakeNewerIdentity(const QStringList& lines);
    void TakeOlderIdentity(SerialLink& port);
    int DefaultDepth() const;
    // Converts a reply's first line; -1 with a problem line when it is no number.
    int FirstLineNumber();

    // The framed command out and its reply in, as SendCommand without the owed replies.
    int Exchange(SerialLink& port, const QByteArray& command, int waitMs);
    // A result ("MR1;n", record) or a node ("MN1;n") of a newer model: asked,
    // waited and read on for, and asked again when nothing came. The reply
    // kept is the first whole one; every further reply in the same bytes, and
    // every one still to come for the requests made, is the answer to one
    // request more of the same, never to the next.
    int AskNewer(SerialLink& port, const QByteArray& command, bool record);
    // What came after ReadTimeout of a reply that was not whole then: a
    // record, its position and result lines; a node, its one line; each ended.
    void ReadOnToReplyEnd(SerialLink& port, bool record);
    // The length of the first whole reply in bytes; 0 when none is whole.
    static qsizetype WholeReplyLength(const QByteArray& bytes, bool record);
    // Reads off and drops the replies still owed, each waited for as long as
    // its request's own wait, or as late as the last reply came after its
    // request; what has not come by then is not waited for.
    void DrainOwedReplies(SerialLink& port);
    // The asked reply taken from what came: the first whole reply.
    int TakeAskedReply(SerialLink& port, bool record);
    // A reply came: it answers the oldest request still owed.
    void OwedReplyCame(SerialLink& port);
    // When each request still owed a reply went out (of the kind
    // m_owedRecord says), oldest first; the meter answers in order.
    std::deque<qint64> m_owedSentAt;
    bool m_owedRecord = true;
    qint64 m_lastReplyDelay = 0; // from the request to its reply's end
    bool DecodeNewerRecord();
    void DecodeNewerPosition(const QStringList& p);
    void DecodeNewerResult(const QStringList& f);
    void DecodeRcd(const QStringList& f);
    void AppendNote(int row, const QString& text);
};

} // namespace vorlix
