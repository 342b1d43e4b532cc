/*
 * Turns the fixed-layout binary title and remark records into a TitleRecord and lines of text,
 * with small helpers for cleaning up the values. ReadTitleFile finds the file whatever the case of
 * its name, reads a limited amount and hands the bytes to ConvertTitleRecord, which picks the
 * fields out through a FieldReader. The reader remembers whether a field was cut, so the converter
 * asks once at the end and then refuses the whole record. Failures come back as an empty optional,
 * with the reason in why if the caller passed one.
 */
#include "outsideimport/titlerecord.h"
#include "base/datetext.h"
#include "shell/messages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace vorlix::zelk
{

namespace
{

    // Reads fields at fixed offsets of one record. Fields that begin past the
    // data read as zero; a field cut by the data's end marks the record broken.
    class FieldReader
    {
    public:
        // Keeps a reference to data, not a copy, so the array has to outlive the reader.
        FieldReader(const QByteArray& data, int base = 0)
            : m_data(data)
            , m_base(base)
        {
        }
        bool Broken() const { return m_broken; }

        // A text is a length byte followed by up to room characters. The length is capped at room,
        // so 9 in a field of 6 reads 6, and the text also ends at the first zero byte.
        QByteArray Text(int offset, int room)
        {
            const qsizetype at = m_base + offset;
            if (at >= m_data.size())
                return {};
            const int count = std::min<int>(quint8(m_data[at]), room);
            // The length byte is there but its characters are not all there: this is a cut field,
            // unlike one that starts past the end.
            if (at + 1 + count > m_data.size()) {
                m_broken = true;
                return {};
            }
            QByteArray text = m_data.mid(at + 1, count);
            if (const qsizetype zero = text.indexOf('\0'); zero >= 0)
                text.truncate(zero);
            return text;
        }
        template <typename T> T Number(int offset)
        {
            const qsizetype at = m_base + offset;
            if (at >= m_data.size())
                return T {};
            if (at + qsizetype(sizeof(T)) > m_data.size()) {
                m_broken = true;
                return T {};
            }
            return qFromLittleEndian<T>(m_data.constData() + at);
        }
        double Real(int offset)
        {
            const auto bits = Number<quint64>(offset);
            double value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        // Offsets are relative to the block, so one layout serves both the owner and the site. A
        // text with room 57 takes 58 bytes with its length byte, which is why the next begins at
        // 58.
        PartyBlock Party(int offset)
        {
            FieldReader r(m_data, m_base + offset);
            PartyBlock p;
            p.Name = r.Text(0, 57);
            p.Line1 = r.Text(58, 40);
            p.Line2 = r.Text(99, 60);
            p.Line3 = r.Text(160, 60);
            p.Line4 = r.Text(221, 60);
            p.PostCode = r.Text(282, 6);
            p.Street = r.Text(289, 30);
            p.City = r.Text(320, 30);
            p.House = r.Text(356, 4);
            p.Flat = r.Text(361, 4);
            p.Nip = r.Text(366, 13);
            p.Phone1 = r.Text(394, 20);
            p.Phone2 = r.Text(415, 20);
            p.Fax = r.Text(436, 20);
            p.Email = r.Text(518, 60);
            // The inner reader has its own flag; without this line a cut inside the block would go
            // unnoticed.
            m_broken = m_broken || r.Broken();
            return p;
        }
        // Four texts of 1 + 50 bytes each, 204 bytes in all.
        PersonBlock Person(int offset)
        {
            FieldReader r(m_data, m_base + offset);
            PersonBlock p { r.Text(0, 50), r.Text(51, 50), r.Text(102, 50), r.Text(153, 50) };
            m_broken = m_broken || r.Broken();
            return p;
        }

    private:
        const QByteArray& m_data;
        qsizetype m_base;
        bool m_broken = false;
    };

    // Counts days from 30 December 1899, with the time of day as the fraction: 2.25 is 1 January
    // 1900, 06:00. A field past the data reads 0 and gives the start day itself, which
    // PlausibleDate rejects.
    QDateTime FromDays(double days)
    {
        // Beyond the years a date can hold, or no number at all.
        if (!std::isfinite(days) || std::fabs(days) > 3.0e6)
            return {};
        // Rounding down keeps the fraction at 0 or above for negative days too: -1.25 splits into
        // -2 and 0.75.
        const double whole = std::floor(days);
        const QDate date = QDate(1899, 12, 30).addDays(qint64(whole));
        const int ms = int(std::llround((days - whole) * 86400000.0));
        // A fraction just under 1 can round up to 86400000 ms; the cap keeps it on the same day.
        return WallClock(date).addMSecs(std::min(ms, 86399999));
    }

    // The title's first record ends with the number's length byte.
    constexpr int MinimumTitleSize = 68;

} // namespace

std::optional<TitleRecord> ConvertTitleRecord(const QByteArray& input, QString* why)
{
    // Bytes beyond the record are ignored.
    const QByteArray raw = input.left(TitleSize);
    auto refuse = [why](const QString& text) -> std::optional<TitleRecord> {
        if (why)
            *why = text;
        return std::nullopt;
    };
    // The number's length byte is at offset 67, so 68 bytes are the least that contain it. A
    // longer record may still stop early between fields; the fields after that stay empty or zero.
    if (raw.size() < MinimumTitleSize)
        return refuse(LoadStrOfText("Plik \"%1\" jest za krótki (%2 B).").arg(TitleFileName).arg(raw.size()));
    FieldReader r(raw);
    TitleRecord t;
    t.ShortName = r.Text(0, 50);
    t.Year = r.Number<quint16>(64);
    t.Group = r.Number<quint8>(66);
    t.Number = r.Text(67, 255);
    t.Owner = r.Party(1908);
    t.Site = r.Party(2701);
    t.MeasMonth = r.Number<quint8>(3494);
    t.MeasYear = r.Number<quint16>(3496);
    t.ExecDate = FromDays(r.Real(3536));
    t.TestType = r.Text(3544, 25);
    t.Weather = r.Text(3570, 25);
    t.Performer1 = r.Person(3596);
    t.Performer2 = r.Person(3800);
    t.NetType = r.Text(4004, 6);
    t.ObjVoltage2 = r.Text(4011, 6);
    t.ObjVoltage1 = r.Text(4018, 6);
    t.Ul = r.Text(4025, 6);
    t.Uo = r.Text(4032, 6);
    // Six texts of 31 bytes run from 4046 up to the decision block at 4232; the seventh is stored
    // apart from them.
    for (int i = 0; i < 6; ++i)
        t.Meters[i] = r.Text(4046 + 31 * i, 30);
    t.Decision = r.Person(4232);
    t.Meters[6] = r.Text(4514, 30);
    // One question is enough for the fields above, because the flag is never reset.
    if (r.Broken())
        return refuse(
            LoadStrOfText("Plik \"%1\" jest uszkodzony: dane kończą się w środku pola.").arg(TitleFileName));
    return t;
}

std::optional<TitleRecord> ReadTitleFile(const QString& folder, QString* why)
{
    const QString path = FindFileNoCase(folder, TitleFileName);
    if (path.isEmpty()) {
        if (why)
            *why = LoadStrOfText("Brak pliku \"%1\".").arg(TitleFileName);
        return std::nullopt;
    }
    const auto raw = ReadCapped(path, TitleSize);
    if (!raw) {
        if (why)
            *why = LoadStrOfText("Nie można odczytać pliku \"%1\".").arg(TitleFileName);
        return std::nullopt;
    }
    return ConvertTitleRecord(*raw, why);
}

// Gives one line for each record, blank ones included, so a line's index is also the record's
// index.
QStringList ConvertRemarkRecords(const QByteArray& raw)
{
    QStringList lines;
    for (qsizetype at = 0; at < raw.size(); at += RemarkSize) {
        QByteArray record = raw.mid(at, RemarkSize);
        // Fills up a short last record with zeros. A text cut by the end of the data then stops at
        // the first added zero and keeps the characters that were there.
        record.resize(RemarkSize, '\0');
        FieldReader r(record);
        QStringList texts;
        for (const auto& [offset, room] : { std::pair { 2, 40 }, { 43, 40 }, { 84, 41 } }) {
            QString text = AnsiText(r.Text(offset, room));
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            texts << text;
        }
        // Empty parts are joined as well: "a", "" and "b" give "a", two spaces and "b".
        lines << texts.join(QLatin1Char(' '));
    }
    return lines;
}

bool PlausibleDate(const QDate& date)
{
    return date.isValid() && date.year() >= 1900 && date.year() <= 2099;
}

// Converts after the fields are cut, since their lengths count bytes: byte 0xB9 becomes "ą".
QString AnsiText(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1250");
    return decoder(bytes);
}

// Adds up each byte times the square of its index, so the first byte has no weight: "ABC" gives 0
// + 66 + 4 * 67 = 334 and the code "Zelk_334". Bytes from 0x80 up count as negative, 0xB9 as -71,
// so the name has to come in as raw bytes, not decoded.
QString RecordCode(const QByteArray& name)
{
    quint32 sum = 0; // unsigned: the wrap is defined
    for (qsizetype i = 0; i < name.size(); ++i)
        sum += quint32(i) * quint32(i) * quint32(qint32(qint8(name[i])));
    return QStringLiteral("Zelk_") + QString::number(qint32(sum));
}

QString DigitsOnly(const QString& text)
{
    QString out;
    // Compared with the ASCII range, so digits of other scripts are dropped; dots are all kept, as
    // in "1.2.3".
    for (const QChar c : text)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'))
            out += c;
    return out;
}

QString StripPathChars(const QString& text)
{
    QString out = text;
    for (const QChar c : { QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char('"'), QLatin1Char(':') })
        out.remove(c);
    return out;
}

// "3x230/400" gives 230 and "0,4 kV" gives 0.4. Text that starts with a letter or a sign gives
// nothing.
std::optional<double> LeadingNumber(const QString& text)
{
    // A count of phases before the voltage ("3x230") is not part of it.
    static const QRegularExpression number(QStringLiteral("^\\s*(?:\\d+\\s*[xX×]\\s*)?(\\d+(?:[.,]\\d+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString FindFileNoCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    // An exact name wins over one that differs in case. The search below also lists folders, so
    // the result need not be a file; ReadCapped checks that.
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

// An empty file gives an empty array, not a failure, and a file longer than limit is cut without
// notice to the caller.
std::optional<QByteArray> ReadCapped(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(limit);
}

} // namespace vorlix::zelk
