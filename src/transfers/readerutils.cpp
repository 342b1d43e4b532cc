#include "transfers/readerutils.h"

#include "base/dataset/dataset.h"
#include "base/datetext.h"
#include "base/zipentry.h"
#include "shell/messages.h"
#include "transfers/meterfileformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace vorlix
{

namespace
{

    void removeFirst(QString& text, QLatin1String part)
    {
        const qsizetype at = text.indexOf(part);
        if (at >= 0)
            text.remove(at, part.size());
    }

    bool isOhmQuantity(const QString& quantity)
    {
        return quantity == QLatin1String("Zs") || quantity == QLatin1String("Re")
            || quantity == QLatin1String("R") || quantity == QLatin1String("Rs");
    }

    // A metric prefix written just before a removed unit (blanks between
    // allowed) is taken away and returned as its factor.
    double takePrefix(QString& text, qsizetype unitAt)
    {
        qsizetype i = qMin(unitAt, text.size()) - 1;
        while (i >= 0 && text.at(i) == QLatin1Char(' '))
            --i;
        if (i < 0)
            return 1;
        const QChar c = text.at(i);
        const double factor = c == QLatin1Char('k') ? 1e3
            : c == QLatin1Char('M')                 ? 1e6
            : c == QLatin1Char('G')                 ? 1e9
                                                    : 1;
        if (factor != 1)
            text.remove(i, 1);
        return factor;
    }

    QString decimalText(double value)
    {
        return QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    }

} // namespace

std::optional<int> ReadWholeNumber(const QString& text)
{
    // A sign and digits; digits of other scripts are no number to toInt either.
    const QStringView t = QStringView(text).trimmed();
    const qsizetype first = !t.isEmpty() && (t[0] == u'+' || t[0] == u'-') ? 1 : 0;
    if (first == t.size())
        return std::nullopt;
    for (qsizetype i = first; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9')
            return std::nullopt;
    bool ok = false;
    const int value = t.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

namespace
{

    // The ASCII characters a text holds. A value carries one short unit and is
    // searched for many marks: a search for a part with a character the text
    // lacks is skipped. Characters only go: the set stays a superset.
    class CharSet
    {
    public:
        explicit CharSet(const QString& text)
        {
            for (const QChar c : text)
                Add(c.unicode());
        }
        void Add(char16_t c)
        {
            if (c < 128)
                m_bits[c >> 6] |= quint64(1) << (c & 63);
            else
                m_other = true;
        }
        bool MayHold(QLatin1String part) const
        {
            for (const char c : part)
                if (!(m_bits[uchar(c) >> 6] >> (uchar(c) & 63) & 1))
                    return false;
            return true;
        }
        bool Other() const { return m_other; }

    private:
        quint64 m_bits[2] {};
        bool m_other = false;
    };

} // namespace

double ParseReadingValue(const QString& text, const QString& quantity)
{
    QString t = text;
    CharSet chars(text);
    const auto remove = [&](QLatin1String part) {
        if (chars.MayHold(part))
            removeFirst(t, part);
    };
    const auto holds = [&](QLatin1String part) { return chars.MayHold(part) && t.contains(part); };
    remove(QLatin1String("AC"));
    remove(QLatin1String("DC"));
    const qsizetype omega = chars.Other() ? t.indexOf(QChar(0x03A9)) : -1;
    if (omega >= 0) {
        t.replace(omega, 1, QStringLiteral("ohm"));
        for (const char c : { 'o', 'h', 'm' })
            chars.Add(char16_t(c));
    }

    const bool ohms = isOhmQuantity(quantity);
    const bool riso = quantity == QLatin1String("Riso");
    double factor = 1;
    if (holds(QLatin1String("Mohm"))) {
        removeFirst(t, QLatin1String("Mohm"));
        factor = ohms ? 1e6 : 1;
    } else if (holds(QLatin1String("Ohm")) || holds(QLatin1String("ohm"))) {
        qsizetype at = t.indexOf(QLatin1String("Ohm"));
        removeFirst(t, QLatin1String("Ohm"));
        const qsizetype lower = t.indexOf(QLatin1String("ohm"));
        if (at < 0)
            at = lower;
        else if (lower >= 0 && lower < at)
            at -= 3; // "ohm" went from before "Ohm" ("ΩOhm": the unit written twice)
        removeFirst(t, QLatin1String("ohm"));
        // "k", "M" or "G" before the unit scales the value (1.2 kΩ is 1200 Ω).
        factor = takePrefix(t, at) * (riso ? 1e-6 : 1);
    } else if (holds(QLatin1String("ms"))) {
        remove(QLatin1String("msec"));
        removeFirst(t, QLatin1String("ms"));
    } else if (holds(QLatin1String("mA"))) {
        removeFirst(t, QLatin1String("mA"));
        if (quantity != QLatin1String("Id") && quantity != QLatin1String("Idn"))
            factor = 0.001;
    } else if (holds(QLatin1String("kA"))) {
        removeFirst(t, QLatin1String("kA"));
        factor = 1000;
    } else if (holds(QLatin1String("A"))) {
        removeFirst(t, QLatin1String("A"));
    } else if (ohms && chars.MayHold(QLatin1String("k")) && t.trimmed().endsWith(QLatin1Char('k'))) {
        // A resistance written without its unit, as the earth testers do: 1.2k is 1200 Ω.
        t = t.trimmed();
        t.chop(1);
        factor = 1000;
    }

    if (chars.MayHold(QLatin1String("#S272")))
        t.remove(QStringLiteral("#S272"));
    for (const char* mark : { "#S258", "A", "s", "V", "%", ">", "<", "_", "!", "?" })
        remove(QLatin1String(mark));
    const std::optional<double> value = ReadDecimal(t);
    return value ? *value * factor : -1;
}

QString NormalizeValueText(ValueData& reading, const QString& text, const QString& symbol)
{
    QString t = text;
    if (t.contains(QLatin1Char('>'))) {
        if (!reading.Notes.isEmpty())
            reading.Notes += QStringLiteral(", ");
        reading.Notes += symbol + QLatin1Char('>');
        t.remove(QLatin1Char('>'));
    }
    const bool kilo = t.contains(QLatin1String("kV"));
    t.remove(QStringLiteral("kV"));
    t.remove(QLatin1Char('V'));
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    // 1.2kV is 1200 V, not 1.2 V.
    if (kilo)
        if (const std::optional<double> value = ReadDecimal(t))
            t = decimalText(*value * 1000);
    return t;
}

QString JoinKewDescription(const QString& function, const QString& autotest, const QString& f1,
    const QString& f2, const QString& f3, const QString& f4, const QString& swapFlag,
    const QString& faultVoltageLimit)
{
    QString result;
    auto add = [&](const QString& part) {
        if (!result.isEmpty())
            result += QStringLiteral(", ");
        result += part;
    };
    for (const QString* part : { &function, &autotest, &f1, &f2, &f3, &f4 })
        if (!part->isEmpty())
            add(*part);
    if (swapFlag != QLatin1String("No"))
        add(QStringLiteral("Odwrócone przewody L-N")); // untranslated: stored description
    if (!faultVoltageLimit.isEmpty())
        add(QStringLiteral("Ud=") + faultVoltageLimit);
    return result;
}

bool ParseDateTimeOrToday(QDateTime& result, const QString& text)
{
    // Date and time apart: a QDateTime is made once, as asking the local
    // time zone for every form tried costs more than the whole parse.
    static const char* const dateForms[] = { "d.M.yyyy", "yyyy-MM-dd" };
    static const char* const timeForms[] = { "H:mm:ss", "H:mm" };
    static const QRegularExpression separator(QStringLiteral("[ T]"));
    const QString t = text.trimmed();
    const qsizetype split = t.indexOf(separator);
    const QString datePart = split < 0 ? t : t.left(split);
    const QString timePart = split < 0 ? QString() : t.mid(split + 1);
    // "T" joins only an ISO date to its time; a blank only one time form.
    const bool iso = split >= 0 && t.at(split) == QLatin1Char('T');
    for (const char* dateForm : dateForms) {
        if (iso && dateForm[0] != 'y')
            continue;
        const QDate date = QDate::fromString(datePart, QLatin1String(dateForm));
        if (!date.isValid())
            continue;
        if (split < 0) {
            result = WallClock(date);
            return true;
        }
        for (const char* timeForm : timeForms) {
            // As the meter's clock showed it, also in an hour the zone skips.
            const QTime time = QTime::fromString(timePart, QLatin1String(timeForm));
            if (time.isValid()) {
                result = WallClock(date, time);
                return true;
            }
        }
    }
    result = WallClock(QDate::currentDate());
    return false;
}

int ReadStructLevelFromRow(const DataSet& row, MeterStructLevel& position)
{
    return ReadStructLevelFromRow(row.FieldByName(QStringLiteral("B")).AsString(),
        row.FieldByName(QStringLiteral("A")).AsString(), position);
}

int ReadStructLevelFromRow(const QString& levelText, const QString& name, MeterStructLevel& position)
{
    const std::optional<int> level = ReadWholeNumber(levelText);
    if (!level || *level < 0 || *level >= position.GetCount())
        return -1;
    position.ResetFrom(*level);
    position.SetNumber(*level, position.GetNumber(*level) + 1);
    position.SetName(*level, name);
    return *level;
}

QString UnzipDataEntry(const QString& archivePath, const QString& targetDir, const QString& entryName,
    QString* error, qint64 maxBytes)
{
    QString why;
    QString& text = error ? *error : why;
    QByteArray bytes;
    if (!ReadArchiveEntry(archivePath, entryName, &bytes, &text, maxBytes))
        return {};
    // Only the last path part of the name: an entry "../x" stays in the folder.
    const QString target = QDir(targetDir).filePath(QFileInfo(entryName).fileName());
    // A file of this read alone, removed with its folder: it is not synced to disk.
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()
        || !out.flush()) {
        text = LoadStrOfText("Nie można zapisać pliku %1: %2").arg(target, out.errorString());
        return {};
    }
    return target;
}

void NumberImportedRows(const Field& field, QVariant& value, int& rowCounter)
{
    if (field.FieldName() == QLatin1String("ID"))
        value = rowCounter--;
}

bool ReadFormatCsv(const QByteArray& bytes, const CsvOptions& options, const QStringList& titles, int format,
    TextTable* table, ReadProblem* problem, int firstColumn)
{
    const bool read = ReadCsv(bytes, options, table, problem);
    bool same = table->header.size() >= firstColumn + titles.size();
    for (int i = 0; same && i < titles.size(); ++i)
        same = table->header.at(firstColumn + i).compare(titles.at(i), Qt::CaseInsensitive) == 0;
    if (same)
        return read;
    const int line = qMax(1, options.titleLine);
    *problem = { line,
        LoadStrOfText("To nie jest plik w formacie \"%1\": wiersz %2 powinien zawierać tytuły kolumn %3.")
            .arg(MeterFileFormatName(format))
            .arg(line)
            .arg(titles.join(QStringLiteral(", "))) };
    return false;
}

} // namespace vorlix
