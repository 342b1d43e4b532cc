#pragma once
// The fixed-layout files of the other program's protocol folders: the title
// record "StrTytKo.001" and the remark records "daneston.031". Both are read
// from a size-capped byte array with every offset checked; texts stay 8-bit
// (Windows-1250) until they are written somewhere.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vorlix
{

struct PartyBlock {
    QByteArray Name, Line1, Line2, Line3, Line4, PostCode, Street, City, House, Flat, Nip, Phone1, Phone2,
        Fax, Email;
};

struct PersonBlock {
    QByteArray Text1, Text2, Text3, Text4;
};

struct TitleRecord {
    QByteArray ShortName;
    quint16 Year = 0;
    quint8 Group = 0;
    QByteArray Number;
    PartyBlock Owner;
    PartyBlock Site;
    quint8 MeasMonth = 0;
    quint16 MeasYear = 0;
    // Days since 1899-12-30, the fraction the time of day; invalid when the
    // stored number is no date.
    QDateTime ExecDate;
    QByteArray TestType;
    QByteArray Weather;
    PersonBlock Performer1;
    PersonBlock Performer2;
    QByteArray NetType, ObjVoltage2, ObjVoltage1, Ul, Uo;
    std::array<QByteArray, 7> Meters; // Meter1 ... Meter7
    PersonBlock Decision;
};

namespace zelk
{

    inline constexpr int TitleSize = 4616;
    inline constexpr int RemarkSize = 126;
    inline const QString TitleFileName = QStringLiteral("StrTytKo.001");
    inline const QString NotesFileName = QStringLiteral("daneston.001");
    inline const QString RemarkFileName = QStringLiteral("daneston.031");
    inline const QString ServiceFolderName = QStringLiteral("SERWIS01");

    // The record of a title file's bytes (only the first TitleSize are read;
    // bytes past a shorter file's end count as zero). Nothing when the file
    // is too short for its first record or a text runs past its end; *why says so.
    std::optional<TitleRecord> ConvertTitleRecord(const QByteArray& raw, QString* why = nullptr);
    // Reads the folder's title file (its name found case-insensitively).
    std::optional<TitleRecord> ReadTitleFile(const QString& folder, QString* why = nullptr);
    // One line per remark record: its three texts without trailing blanks,
    // joined by blanks. A shorter last record counts with zeros.
    QStringList ConvertRemarkRecords(const QByteArray& raw);

    // A date a protocol can carry: from 1900 to 2099. A zero in the title
    // (30 December 1899) or a year such as 0 or 65535 is no date.
    bool PlausibleDate(const QDate& date);

    // 8-bit text of the other program as text.
    QString AnsiText(const QByteArray& bytes);
    // "Zelk_" and the sum of i*i*byte(i) over the name's signed bytes, wrapping at 32 bits.
    QString RecordCode(const QByteArray& name);
    // Only the digits and points, in their order.
    QString DigitsOnly(const QString& text);
    // Without "\", "/", '"' and ":".
    QString StripPathChars(const QString& text);
    // The leading number of a voltage text ("230 V", "0,4kV", "3x230 V" -> 230),
    // with "." or "," as the decimal sign; nothing when there is none.
    std::optional<double> LeadingNumber(const QString& text);

    // The path of the entry named so in the folder, the case of the name
    // ignored; empty when there is none.
    QString FindFileNoCase(const QString& folder, const QString& name);
    // The file's bytes, at most limit of them; nothing when it cannot be read.
    std::optional<QByteArray> ReadCapped(const QString& path, qint64 limit);

} // namespace zelk

} // namespace vorlix
