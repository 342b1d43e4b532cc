#pragma once
// What every meter driver shares: the members the download thread reads
// directly, the one virtual operation (Identify), and the handling of a
// reply (kept whole up to the buffer's size, zero-terminated, never read
// past). A driver works on the link its caller opened and passes in; it
// shows nothing and keeps no database state. A reply it cannot use gives
// the operation's failure result and a line in Problems naming the command.

#include "base/seriallink.h"
#include "meters/meterstructlevel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace vorlix
{

// The code by which a caller asks a driver's GetValue for one reading.
using MeterQuantityCode = int;

namespace MeterQuantity
{
    inline constexpr MeterQuantityCode Riso = 1001; // megaohms
    inline constexpr MeterQuantityCode Uiso = 1002; // volts
    inline constexpr MeterQuantityCode Zs = 1003; // ohms
    inline constexpr MeterQuantityCode Rs = 1004; // ohms
    inline constexpr MeterQuantityCode Ik = 1005; // amperes
    inline constexpr MeterQuantityCode Unused = 1006; // no driver answers it
    inline constexpr MeterQuantityCode Idn = 1007;
    inline constexpr MeterQuantityCode Id = 1008;
    inline constexpr MeterQuantityCode td = 1009;
    inline constexpr MeterQuantityCode Ud = 1010; // volts
    inline constexpr MeterQuantityCode Re = 1011; // ohms
    inline constexpr MeterQuantityCode R = 1012; // ohms
    // 0 to 6: extra readings of one driver; 1030 to 1035: sub-readings of the
    // Kyoritsu multi-test RCD record.
} // namespace MeterQuantity

// The kinds of the protocol's result tables that the meters' readings go to.
namespace MeterTableKind
{
    inline constexpr int Insulation = 3;
    inline constexpr int Loop = 4;
    inline constexpr int Rcd = 5;
    inline constexpr int Continuity = 11;
    inline constexpr int Earth = 14;
    inline constexpr int Phase = 15;
    inline constexpr int InsulationShorted = 20;
    inline constexpr int Voltage = 22;
} // namespace MeterTableKind

class TMeter
{
public:
    virtual ~TMeter();
    TMeter(const TMeter&) = delete;
    TMeter& operator=(const TMeter&) = delete;

    // Sets the line, clears ModelName and SerialNumber, sets ModelCode (the
    // "none" value when nothing answers as this maker's meters do) and Found.
    virtual bool Identify(SerialLink& port) = 0;

    QByteArray ReplyBuffer; // the last reply, zero-terminated; its size is fixed per driver
    int ReplyLength = 0; // bytes of the last reply kept
    bool Found = false;
    int ModelCode;
    int RetryCount = 3;
    MeterStructLevel StructLevel; // position of the last decoded result
    QString ModelName;
    QString SerialNumber;
    QStringList Problems;
    // The last reply's bytes.
    QByteArray Reply() const { return ReplyBuffer.left(ReplyLength); }

protected:
    TMeter(int replyBufferSize, int noneModelCode, int structLevels);

    // Keeps a reply: cut to the buffer's size less one, a zero byte after it.
    int KeepReply(const QByteArray& reply);
    // The reply up to its first zero byte, as the meter's text commands see it.
    QByteArray ReplyText() const;
    QStringList ReplyLines() const { return SplitLines(MeterText(ReplyText())); }
    int ReplyCap() const { return int(ReplyBuffer.size()) - 1; }
    void AddProblem(const QByteArray& command, const QString& what);

    QByteArray LastCommand; // the command whose reply is in ReplyBuffer, for problem lines

public:
    // Meter texts are written in the Central European code page.
    static QString MeterText(const QByteArray& bytes);
    // Text for the meter in the same code page; a letter it lacks becomes "?".
    static QByteArray MeterBytes(const QString& text);
    // Lines split at CR, LF or CR LF; a last line without an end counts.
    static QStringList SplitLines(const QString& text);
    static QString ReplaceFirst(const QString& text, const QString& from, const QString& to);
    // Without blanks and control characters at either end.
    static QString TrimControls(const QString& text);
    // The command as a problem line names it: its text, or its bytes in hex.
    static QString CommandName(const QByteArray& command);
    // A memory level's name: the driver's name for its type ("Typ nr N" for
    // a type it does not know), then the position number when there is one.
    static QString LevelName(int type, int number, std::initializer_list<std::pair<int, QString>> names,
        QStringView separator = u" ");
    // The text at index of a code's list of texts; empty outside it.
    static QString PickText(std::initializer_list<const char*> texts, int index);
};

} // namespace vorlix
