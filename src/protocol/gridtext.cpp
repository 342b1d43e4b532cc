/*
 * Turns the stored values of one result row into the texts the grid shows. GridCellText is the
 * entry: it tries the verdict's word, then the word of a marker, then the composed text of the
 * row's kind, and falls back to the plain text of the field. TakesNegativeValues tells it where a
 * number from -4 to -1 is a reading and not a marker. VerdictHint reads the same GridRowView to
 * say why a row could not be judged. NextMarker and ToggleMeets compute the value a marker key
 * leaves in a cell; nothing here writes to a row.
 */
#include "protocol/gridtext.h"

#include "shell/messages.h"
#include "verdicts/reading.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace vorlix
{

namespace
{
    // Takes value1 to value16 in any letter case. The parsed number goes to *number even when it
    // is out of range (0 when the rest is no number), so a caller needs the returned bool as well;
    // a field with another prefix leaves *number untouched.
    bool isValueField(const QString& field, int* number = nullptr)
    {
        if (!field.startsWith(QLatin1String("value"), Qt::CaseInsensitive))
            return false;
        bool ok = false;
        const int n = field.mid(5).toInt(&ok);
        if (number)
            *number = n;
        return ok && n >= 1 && n <= 16;
    }

    int intOf(const QVariant& v, int empty = 0)
    {
        return v.isNull() || !v.isValid() ? empty : v.toInt();
    }
} // namespace

bool TakesNegativeValues(int kind, const QString& field)
{
    int number = 0;
    // PV strings: voltages and currents of the strings and their modules.
    return kind == 35 && isValueField(field, &number) && number >= 6 && number <= 9;
}

// The comparison is exact, so a reading that is merely close to a marker gets no word.
QString MarkerWord(double value)
{
    using namespace verdicts;
    if (value == MarkFault)
        return QStringLiteral("<!>");
    if (value == MarkWarning)
        return QStringLiteral("!");
    if (value == MarkMissing)
        return LoadStr(20750);
    if (value == MarkInfinite)
        return QStringLiteral("∞");
    if (value == MarkMeets)
        return LoadStr(20760);
    if (value == MarkCorrect)
        return LoadStr(20770);
    return {};
}

QString VerdictHint(const GridRowView& row)
{
    if (intOf(row.value(QStringLiteral("type_id")), -1) != 4 || intOf(row.value(QStringLiteral("isgroup"))) == 1)
        return {};
    // The verdict needs both as positive numbers; markers and empty cells are missing.
    auto missing = [&](const char* field) {
        const QVariant v = row.value(QString::fromLatin1(field));
        return v.isNull() || !v.isValid() || v.toDouble() <= 0;
    };
    // A device the catalogue does not hold (a meter's type, a text typed in) is marked "?".
    const QString device = row.text(QStringLiteral("string1"));
    // "B16?" gives the message about "B16". This test comes before the two numbers, so a row with
    // several gaps names only the first one found.
    if (device.endsWith(QLatin1Char('?')))
        return LoadStr(20783).arg(device.chopped(1));
    if (missing("value1"))
        return LoadStr(20781);
    if (missing("value2"))
        return LoadStr(20782);
    return {};
}

QString GridCellText(const QString& field, const GridRowView& row)
{
    const QString text = row.text(field);
    const int kind = intOf(row.value(QStringLiteral("type_id")), -1);
    if (field.compare(QLatin1String("result"), Qt::CaseInsensitive) == 0 && VerdictWord(text) != text)
        return VerdictWord(text);
    int number = 0;
    if (isValueField(field, &number)) {
        const QVariant stored = row.value(field);
        if (!stored.isNull() && stored.isValid()) {
            const double v = stored.toDouble();
            // In value6 to value9 of kind 35 a stored -2 stays a reading; in another value column
            // the same number goes to MarkerWord.
            const bool plainNegative = TakesNegativeValues(kind, field) && v >= -4 && v <= -1;
            if (!plainNegative) {
                const QString word = MarkerWord(v);
                if (!word.isEmpty())
                    return word;
            }
        }
    }
    const bool group = intOf(row.value(QStringLiteral("isgroup"))) == 1;
    const int ref1 = intOf(row.value(QStringLiteral("ref1")));
    auto part = [&](const char* name) { return row.text(QString::fromLatin1(name)); };
    const QString f = field.toLower();
    switch (kind) {
    case 4:
    case 31:
        // For these kinds the unit and the paired times belong to single rows whose vinteger1 is
        // 1; a group row or an empty vinteger1 keeps the plain text.
        if (group || row.value(QStringLiteral("vinteger1")).isNull() || intOf(row.value(QStringLiteral("vinteger1"))) != 1)
            break;
        if (f == QLatin1String("value1") && !text.isEmpty())
            return text + QStringLiteral(" mA");
        if (kind == 4 && f == QLatin1String("value6") && !text.isEmpty() && !part("value13").isEmpty())
            return QStringLiteral("Ta=") + text + QStringLiteral(", Tz=") + part("value13");
        break;
    case 8:
        if (!group || ref1 <= 0 || text.isEmpty())
            break;
        if (f == QLatin1String("value1")) {
            // The mean's symbol as the language writes it ("Eavg" in English).
            QString out
                = QCoreApplication::translate("vorlix::GridText", "Eśr") + QStringLiteral(" = ") + text;
            if (!part("value7").isEmpty())
                out += QStringLiteral(", Uo = ") + part("value7");
            const QVariant mf = row.value(QStringLiteral("value16"));
            bool ok = false;
            double factor = mf.isNull() ? 0 : mf.toDouble(&ok);
            if (!ok)
                factor = 0;
            if (!mf.isNull() && factor > 0 && factor < 1)
                out += QStringLiteral(", MF = ") + part("value15");
            return out;
        }
        if (f == QLatin1String("string1") && !part("description").isEmpty())
            return text + QStringLiteral("\r\n") + part("description");
        break;
    case 25:
        if (!group || ref1 <= 0)
            break;
        if (f == QLatin1String("value1")) {
            const QString mean = QCoreApplication::translate("vorlix::GridText", "Lśr");
            // With value1 "85" and value2 "100" the cell reads "Lśr = 85 (Lw = 100)"; the voltage
            // pair, when present, goes on a second line.
            QString out = part("value1").isEmpty() ? text : mean + QStringLiteral(" = ") + part("value1");
            if (!part("value2").isEmpty())
                out += QStringLiteral(" (Lw = ") + part("value2") + QLatin1Char(')');
            if (!part("value7").isEmpty())
                out += QStringLiteral("\nU = ") + part("value7");
            if (!part("value8").isEmpty())
                out += QStringLiteral(" (Uw = ") + part("value8") + QLatin1Char(')');
            return out;
        }
        if (f == QLatin1String("string1") && !text.isEmpty() && !part("description").isEmpty())
            return text + QStringLiteral("\r\n") + part("description");
        break;
    case 27:
        if ((ref1 == 1 || ref1 == 2) && number >= 3 && number <= 5) {
            // value3 to value5 show the first three lines of string4: value5 needs at least 3
            // lines and takes index 2. The pattern tries CR LF first, so such a break does not
            // split twice.
            const QStringList lines = part("string4").split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
            if (!part("string4").isEmpty() && lines.size() >= number - 2)
                return lines.at(number - 3);
        }
        break;
    default:
        break;
    }
    return text;
}

std::optional<double> NextMarker(const std::optional<double>& value)
{
    // An empty cell counts as 0 here and so starts the cycle at -1.
    const double v = value.value_or(0);
    if (v == -1)
        return -2.0;
    if (v == -2)
        return -3.0;
    if (v == -3)
        return -4.0;
    if (v == -4)
        return std::nullopt;
    return -1.0;
}

std::optional<double> ToggleMeets(const std::optional<double>& value)
{
    if (value && *value == verdicts::MarkMeets)
        return std::nullopt;
    return verdicts::MarkMeets;
}

} // namespace vorlix
