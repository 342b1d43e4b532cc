/*
 * Holds the fixed column tables for the sections of the exchange file and converts single values
 * between QVariant and the file's text. The type stored beside each column name selects the branch
 * taken in ValueText when writing and in ParseValue when reading. The two are counterparts: a
 * change to the number, date or NULL form in one needs the matching change in the other. Reading
 * numbers tries a quick path first and falls back to Qt's own conversion. The tables are constant
 * and no function keeps state, so calls may come in any order.
 */
#include "protocol/xmlformat.h"

#include "base/dataset/field.h"
#include "base/decimaltext.h"
#include "shell/utils.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <limits>

namespace vorlix::xmlformat
{

namespace
{

    using T = ColumnType;
    constexpr auto I = T::Integer;
    constexpr auto F = T::Float;
    constexpr auto D = T::DateTime;
    constexpr auto S = T::Text;

    // Names are matched with their case, so mixed-case ones such as "kableLcalc" must stay spelled
    // exactly so. The type beside a name governs both directions: changing it alters what is
    // written and which texts are accepted back.
    constexpr Column HeaderList[] = { { "notes", S }, { "id", I }, { "print_date", D }, { "kind_id", I },
        { "kind_filter", I }, { "type_id", I }, { "net_id", I }, { "customer_id", I }, { "customer_firm", S },
        { "customer_address", S }, { "object_id", I }, { "object_description", S }, { "object_address", S },
        { "object_voltage", S }, { "object_type", I }, { "voltage_uo", F }, { "voltage_ul", F },
        { "voltage_uff", F }, { "voltage_ufn", F }, { "meas_date", D }, { "meas_temp", I },
        { "meas_weather_id", I }, { "earth_kind_id", I }, { "earth_type_id", I }, { "earth_state_id", I },
        { "picture_view", I }, { "picture", S }, { "decision", S }, { "next_date", D }, { "earth_kr", F },
        { "add_conditions", S }, { "voltage_prob", F }, { "printed", I }, { "protect_kind", S },
        { "itneutral", I }, { "noalarm", I }, { "next_date_noprint", I }, { "nonoparse", I },
        { "pagebreaks", I }, { "wspwk", F }, { "kableLcalc", I }, { "kableTcalc", I },
        { "voltage_probkable", F }, { "number_sort", I }, { "deleted", I }, { "nofrontpage", I },
        { "nolastpage", I }, { "printformat", I }, { "number_text", S }, { "kableFELV", I },
        { "node_filter", I }, { "user_createdby_id", I }, { "user_modifyby_id", I }, { "status_id", I },
        { "number_calc", S } };

    // Codes such as zip, nip and phone are Text so that leading zeros and dashes survive; read as
    // an Integer, "007" would come back as 7.
    constexpr Column CustomerList[] = { { "id", I }, { "firm", S }, { "address", S }, { "street", S },
        { "zip", S }, { "post", S }, { "nip", S }, { "firstname", S }, { "lastname", S }, { "phone", S },
        { "fax", S }, { "email", S }, { "id_txt", S } };

    // "voltage" is Text and passes through unchanged, while "output_voltage" is Float and is
    // written with a decimal comma.
    constexpr Column ObjectList[] = { { "id", I }, { "customer_id", I }, { "description", S },
        { "address", S }, { "voltage", S }, { "id_txt", S }, { "type", I }, { "serial_number", S },
        { "appliance_class", S }, { "nominal_power", F }, { "line_length", F }, { "line_cross", F },
        { "conductors_number", I }, { "output_voltage", F }, { "test_stadard", S }, { "test_interval", I },
        { "test_date", D }, { "test_nextdate", D }, { "benning_sequence", S }, { "nominal_current", F },
        { "impedance_voltage", F }, { "trafo_couplage", S } };

    // "type" is Text here but Integer in the object, node and device lists, so a name has to be
    // looked up in the list of its own section.
    constexpr Column MeterList[] = { { "id", I }, { "description", S }, { "type", S }, { "serial", S },
        { "leg_datecheck", I }, { "leg_date", D }, { "add2newprot", I }, { "leg_doc", S }, { "leg_print", I },
        { "notactive", I } };

    constexpr Column NodeList[] = { { "id", I }, { "prot_id", I }, { "type", I }, { "description", S },
        { "parent_node_id", I }, { "node_id", I }, { "parent_node_type", I }, { "expanded", I },
        { "sort", I }, { "selected", I }, { "location", S }, { "doc", S }, { "pagebreaks", I },
        { "printintoc", I }, { "printtitle", I } };

    // Never a password.
    constexpr Column UserList[] = { { "id", I }, { "firstname", S }, { "lastname", S }, { "firm", S },
        { "street", S }, { "zip", S }, { "post", S }, { "nip", S }, { "leg_name", S }, { "leg_no", S },
        { "leg_datecheck", I }, { "leg_date", D }, { "add2newprot", I }, { "func", S }, { "leg_doc", S },
        { "leg_print", I }, { "leg_name2", S }, { "leg_no2", S }, { "leg_date2", D }, { "isadmin", I },
        { "leg_stamp", S }, { "notactive", I } };

    constexpr Column NextDateList[] = { { "id", I }, { "p_id", I }, { "sort", I }, { "kind_id", I },
        { "description", S }, { "next_date", D }, { "noprint", I }, { "noalarm", I } };

    constexpr Column DocumentList[] = { { "id", I }, { "prot_id", I }, { "type_id", I }, { "sort", I },
        { "description", S }, { "link", S }, { "noprint", I }, { "details", S } };

    constexpr Column ResultList[] = { { "id", I }, { "lp", I }, { "lp_idx", I }, { "p_id", I },
        { "struct_id", I }, { "lp_txt", S }, { "type_id", I }, { "description", S }, { "circuit", S },
        { "symbol", S }, { "result", S }, { "notes", S }, { "value1", F }, { "value2", F }, { "value3", F },
        { "value4", F }, { "value5", F }, { "value6", F }, { "value7", F }, { "value8", F }, { "value9", F },
        { "value10", F }, { "value11", F }, { "value12", F }, { "value13", F }, { "value14", F },
        { "value15", F }, { "value16", F }, { "ref1", I }, { "string1", S }, { "string2", S },
        { "string3", S }, { "string4", S }, { "isgroup", I }, { "vinteger1", I }, { "vinteger2", I } };

    constexpr Column DeviceList[] = { { "id", I }, { "description", S }, { "type", I }, { "in", F },
        { "manufacturer_id", I }, { "manufacturer", S } };

    constexpr Column DevicePointList[] = { { "id", I }, { "protection_id", I }, { "in", F }, { "t_01", F },
        { "t_02", F }, { "t_04", F }, { "t_1", F }, { "t_4", F }, { "t_5", F } };

    // The fewest digits that read back as the same double (17 at most), so
    // that the largest double is no number past it; -0 keeps its sign.
    QString FloatText(double value)
    {
        // Infinity and NaN become an empty text, which ParseValue reads back as NULL.
        if (!std::isfinite(value))
            return {};
        // -0 compares equal to 0, so only the sign bit can tell them apart.
        if (value == 0)
            return std::signbit(value) ? QStringLiteral("-0") : QStringLiteral("0");
        QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
        QString exponent;
        // The exponent is cut off and rebuilt through an int, which drops the plus sign and
        // leading zeros. For 1.5e-07 the power is -7, the text left is "1.5", and the result is
        // "1,5E-7".
        if (const qsizetype e = text.indexOf(QLatin1Char('e')); e >= 0) {
            // "1e+101" -> "1E101", "1e-06" -> "1E-6"
            const int power = text.mid(e + 1).toInt();
            exponent = QStringLiteral("E") + QString::number(power);
            text.truncate(e);
        }
        text.replace(QLatin1Char('.'), QLatin1Char(','));
        return text + exponent;
    }

} // namespace

// This span and those of the functions below view arrays that live as long as the program, so
// callers may keep them, and pointers to their entries, without owning anything.
std::span<const Column> HeaderColumns()
{
    return HeaderList;
}
std::span<const Column> CustomerColumns()
{
    return CustomerList;
}
std::span<const Column> ObjectColumns()
{
    return ObjectList;
}
std::span<const Column> MeterColumns()
{
    return MeterList;
}
std::span<const Column> NodeColumns()
{
    return NodeList;
}
std::span<const Column> UserColumns()
{
    return UserList;
}
std::span<const Column> NextDateColumns()
{
    return NextDateList;
}
std::span<const Column> DocumentColumns()
{
    return DocumentList;
}
std::span<const Column> ResultColumns()
{
    return ResultList;
}
std::span<const Column> DeviceColumns()
{
    return DeviceList;
}
std::span<const Column> DevicePointColumns()
{
    return DevicePointList;
}

// A linear search that returns the first match, comparing case. The pointer leads into the array
// behind the span, so it is valid only as long as that array.
const Column* FindColumn(std::span<const Column> columns, const QString& name)
{
    for (const Column& c : columns)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

QDateTime StoredDateTime(const QVariant& value)
{
    return DateTimeOfValue(value);
}

QString ValueText(const QVariant& value, ColumnType type)
{
    // NULL and an empty string both end up as an empty text, so the difference between them is
    // lost once the value is read back.
    if (!value.isValid() || value.isNull())
        return {};
    switch (type) {
    case ColumnType::Integer: {
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        // A value that does not convert is written as its own text instead of being dropped; the
        // Float branch does the same.
        return ok ? QString::number(n) : value.toString();
    }
    case ColumnType::Float: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        return ok ? FloatText(d) : value.toString();
    }
    case ColumnType::DateTime: {
        const QDateTime when = StoredDateTime(value);
        // Unlike the number branches, a date that cannot be read is written as empty, hence as
        // NULL.
        if (!when.isValid())
            return {};
        const QString date = when.date().toString(QStringLiteral("dd.MM.yyyy"));
        return when.time() == QTime(0, 0) ? date : date + when.time().toString(QStringLiteral(" HH:mm:ss"));
    }
    case ColumnType::Text:
        break;
    }
    return value.toString();
}

namespace
{

    // The integers the writer gives (-?digits, 18 at most), read without the
    // locale machinery; other texts go the long way and are judged there.
    std::optional<qlonglong> PlainInteger(QStringView t)
    {
        const bool negative = t.startsWith(u'-');
        const QStringView digits = t.sliced(negative ? 1 : 0);
        // A lone "-" leaves no digits and is rejected. With 18 digits the largest value is
        // 999999999999999999, below the qlonglong limit of about 9.22E18, so the loop needs no
        // overflow check.
        if (digits.isEmpty() || digits.size() > 18)
            return std::nullopt;
        qlonglong n = 0;
        for (const QChar c : digits) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            n = n * 10 + (c.unicode() - u'0');
        }
        return negative ? -n : n;
    }

} // namespace

std::optional<QVariant> ParseValue(QStringView text, ColumnType type)
{
    // Blanks around numbers and dates are ignored, and blanks alone count as NULL there; a Text
    // value keeps its blanks, even when it has nothing else.
    const QStringView t = type == ColumnType::Text ? text : text.trimmed();
    if (t.isEmpty())
        return QVariant();
    bool ok = false;
    switch (type) {
    case ColumnType::Integer: {
        const auto plain = PlainInteger(t);
        const qlonglong n = plain ? *plain : t.toLongLong(&ok);
        // ok is set only on the long way, so it counts only when plain is empty. The range check
        // covers both ways: "2147483648" passes PlainInteger but is refused, because the result is
        // stored as an int.
        if ((!plain && !ok) || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            return std::nullopt;
        return QVariant(int(n));
    }
    case ColumnType::Float: {
        // A plain decimal reads the same as the long way would read it, only faster.
        if (const auto plain = ReadDecimal(t))
            return QVariant(*plain);
        QString c = t.toString();
        c.replace(QLatin1Char(','), QLatin1Char('.'));
        const double d = c.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        return QVariant(d);
    }
    case ColumnType::DateTime: {
        const auto when = ParseDottedDateTime(t.toString());
        if (!when)
            return std::nullopt;
        return QVariant(*when);
    }
    case ColumnType::Text:
        break;
    }
    return QVariant(text.toString());
}

// The mapping cannot be reversed: "16A" and "26A" both give "_6A", since a leading digit is
// replaced, not prefixed. An empty description gives an empty tag.
QString DeviceTag(const QString& description)
{
    QString tag;
    bool first = true;
    bool inRunOfC = false;
    // By code points, so a letter outside the basic plane is one "_" too.
    for (const char32_t c : description.toUcs4()) {
        const bool digit = c >= U'0' && c <= U'9';
        const bool letter = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
        // Tested before the letter rule, which would otherwise keep the "c". Only the lower-case
        // letter is affected: "accb" gives "a_b", while "aCCb" stays as it is.
        if (c == U'c') {
            if (!inRunOfC)
                tag += QLatin1Char('_');
            inRunOfC = true;
        } else {
            // Any other character ends the run, so "cac" gives "_a_".
            inRunOfC = false;
            if ((first && digit) || !(digit || letter))
                tag += QLatin1Char('_');
            else
                tag += QChar(char16_t(c));
        }
        first = false;
    }
    return tag;
}

} // namespace vorlix::xmlformat
