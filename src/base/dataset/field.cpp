/*
 * Reads, converts, compares and writes single cells of a dataset's current row. Reads go through
 * ValueRef to the row the owner points at, and the As... methods convert on the way out without
 * changing the cell. Writes go through Convert, which yields the field's own type or throws, and
 * then assign, which checks the dataset's state before it touches the row. Date texts take a quick
 * path when they have the exact stored form and a slower parser otherwise; DateTimeTexts adds a
 * memory of texts already read.
 */
#include "base/dataset/field.h"

#include "base/dataset/dataset.h"
#include "base/datetext.h"
#include "base/textlength.h"

#include <QLocale>

#include <cmath>
#include <optional>
#include <type_traits>

namespace vorlix
{

namespace
{

    // The stored form, 19 characters long. storedDigits checks that length and the separator
    // positions by itself, so a change here must be made there too.
    const QString DateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

    // Counts a variant that has a type but no value as NULL as well, not just an invalid one.
    bool isNull(const QVariant& v)
    {
        return !v.isValid() || v.isNull();
    }

    // Accepts a decimal comma: "1,5" and "1.5" both give 1.5. Grouped digits fail, as "1,234.5"
    // becomes "1.234.5". The caller must look at ok to tell a failure from a real 0.
    double parseFloat(QString text, bool* ok)
    {
        text = text.trimmed();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        return text.toDouble(ok);
    }

    // A number as a cell holds it, read without Qt's generic conversion
    // (a hundred instructions a cell, and a table reads several a row): the
    // type is told from the variant itself. nullopt for any other type (and
    // for no value), which takes the generic way.
    std::optional<qint64> heldInteger(const QVariant& v)
    {
        const QVariant::Private& d = v.data_ptr();
        if (d.typeInterface() == QMetaType::fromType<int>().iface())
            return d.get<int>();
        if (d.typeInterface() == QMetaType::fromType<qlonglong>().iface())
            return d.get<qlonglong>();
        return std::nullopt;
    }

    // Widens held integers too, so a whole number in a Float field needs no generic conversion.
    // Beyond 2^53 a qint64 may be rounded to the nearest double.
    std::optional<double> heldReal(const QVariant& v)
    {
        const QVariant::Private& d = v.data_ptr();
        if (d.typeInterface() == QMetaType::fromType<double>().iface())
            return d.get<double>();
        if (const auto whole = heldInteger(v))
            return double(*whole);
        return std::nullopt;
    }

    // The word for a type in Convert's error message. Only types whose conversion can fail there
    // need a name of their own.
    QString typeName(FieldType type)
    {
        switch (type) {
        case FieldType::Integer:
            return QStringLiteral("integer");
        case FieldType::Float:
            return QStringLiteral("float");
        case FieldType::DateTime:
            return QStringLiteral("date");
        case FieldType::Boolean:
            return QStringLiteral("boolean");
        default:
            return QStringLiteral("value");
        }
    }

} // namespace

QString DateTimeText(const QDateTime& value)
{
    return value.isValid() ? value.toString(DateFormat) : QString();
}

namespace
{

    // The digits of a text of the stored form "yyyy-MM-dd HH:mm:ss" as one
    // number, yyyyMMddHHmmss, which names that text alone; nullopt for a text
    // of any other form.
    template <class Char> std::optional<quint64> storedDigits(const Char* text, qsizetype size)
    {
        // The length is settled first, so the loop can index the text without further bounds
        // checks.
        if (size != 19)
            return std::nullopt;
        quint64 digits = 0;
        for (int i = 0; i < 19; ++i) {
            // Unsigned, so a UTF-8 byte above 0x7F compares as a large value and is refused as
            // neither digit nor separator.
            const auto c = std::make_unsigned_t<Char>(text[i]);
            const char expected = i == 4 || i == 7 ? '-' : i == 10 ? ' ' : i == 13 || i == 16 ? ':' : 0;
            if (expected != 0) {
                if (c != std::make_unsigned_t<Char>(expected))
                    return std::nullopt;
            } else if (c < '0' || c > '9') {
                return std::nullopt;
            } else {
                // "2024-03-05 07:08:09" ends as 20240305070809; fourteen digits fit a quint64 with
                // room to spare.
                digits = digits * 10 + (c - '0');
            }
        }
        return digits;
    }

    // The wall-clock value of a stored text's digits; nullopt for an
    // impossible date or time.
    std::optional<QDateTime> fromStoredDigits(quint64 digits)
    {
        // Takes the lowest decimal digits off the number, so the parts come out from right to
        // left.
        const auto next = [&digits](int base) {
            const int part = int(digits % quint64(base));
            digits /= quint64(base);
            return part;
        };
        // The order of the declarations matters: 20240305070809 gives 9, 8, 7, 5, 3 and then 2024
        // for the year.
        const int second = next(100), minute = next(100), hour = next(100), day = next(100),
                  month = next(100), year = next(10000);
        const QDate date(year, month, day);
        const QTime time(hour, minute, second);
        // storedDigits checks only the shape, so February 30 or hour 24 gets this far and is
        // turned down here.
        if (!date.isValid() || !time.isValid())
            return std::nullopt;
        return WallClock(date, time);
    }

    // A text of another form: ISO 8601 (a "T" or a blank between date and
    // time, seconds and their fraction optional) or a date alone. A zone the
    // text names is not applied: its time is kept as written.
    QDateTime parsed(const QString& text)
    {
        const QString plain = text.size() > 10 ? text.left(10) : text;
        const QDate date = QDate::fromString(plain, QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            return QDateTime();
        if (text.size() == 10)
            return WallClock(date);
        // The shortest accepted date with a time is "yyyy-MM-dd HH:mm", 16 characters.
        if (text.size() < 16 || (text[10] != QLatin1Char('T') && text[10] != QLatin1Char(' ')))
            return QDateTime();
        QStringView time = QStringView(text).sliced(11);
        if (time.endsWith(QLatin1Char('Z'))) {
            time.chop(1);
        } else if (time.size() >= 8) {
            // "+hh", "+hhmm" or "+hh:mm" after a time of at least "HH:mm"
            for (const qsizetype zone : { 3, 5, 6 }) {
                // Tries each zone length from the end. For "07:08:09+02:00" the lengths 3 and 5
                // land on ":" and "0", and 6 finds the "+" at position 8, which leaves "07:08:09".
                // Keeping at least 5 characters protects "HH:mm".
                const qsizetype at = time.size() - zone;
                if (at >= 5 && (time[at] == QLatin1Char('+') || time[at] == QLatin1Char('-'))) {
                    time.truncate(at);
                    break;
                }
            }
        }
        const QTime clock = QTime::fromString(time.toString(), Qt::ISODateWithMs);
        if (!clock.isValid())
            return QDateTime();
        // "24:00" ends the day: the next one's midnight.
        return time.startsWith(u"24") ? WallClock(date.addDays(1)) : WallClock(date, clock);
    }

} // namespace

// Digits that name no possible time still go on to parsed: "2024-03-05 24:00:00" fails as hour 24
// in the quick path but is read there as the next day's midnight.
QDateTime DateTimeFromText(const QString& text)
{
    if (const auto digits = storedDigits(text.utf16(), text.size()))
        if (std::optional<QDateTime> stored = fromStoredDigits(*digits))
            return *std::move(stored);
    return parsed(text);
}

// Only texts of the stored form are remembered; other forms have no digit key and are parsed on
// each call.
QDateTime DateTimeTexts::Read(const QString& text)
{
    const auto digits = storedDigits(text.utf16(), text.size());
    return digits ? ofDigits(*digits, text) : parsed(text);
}

// The key is looked up before a QString is built, so a repeated text costs no allocation. An
// impossible date in the stored form is not nullopt here: it gives whatever parsed makes of it,
// possibly an invalid QDateTime.
std::optional<QDateTime> DateTimeTexts::Read(QByteArrayView utf8)
{
    const auto digits = storedDigits(utf8.data(), utf8.size());
    if (!digits)
        return std::nullopt;
    if (const auto known = m_read.constFind(*digits); known != m_read.cend())
        return *known;
    // Latin-1 is enough, since storedDigits let through nothing but ASCII digits and separators.
    return ofDigits(*digits, QString::fromLatin1(utf8));
}

// Keeps its own table because its answers differ from Read's: for "2024-03-05 24:00:00" Read gives
// the next midnight, this gives nullopt. The nullopt is remembered too, so a repeated impossible
// text is not checked again.
std::optional<QDateTime> DateTimeTexts::ReadPlain(QByteArrayView utf8)
{
    const auto digits = storedDigits(utf8.data(), utf8.size());
    if (!digits)
        return std::nullopt;
    if (const auto known = m_plain.constFind(*digits); known != m_plain.cend())
        return *known;
    if (m_plain.size() >= MaxKept)
        m_plain.clear();
    return *m_plain.insert(*digits, fromStoredDigits(*digits));
}

// The digits must come from this same text, as the result is kept under them. The text itself is
// needed only when the digits name no possible time and parsed has to decide.
QDateTime DateTimeTexts::ofDigits(quint64 digits, const QString& text)
{
    if (const auto known = m_read.constFind(digits); known != m_read.cend())
        return *known;
    // Bounded: a load of all different times gains nothing from keeping them.
    if (m_read.size() >= MaxKept)
        m_read.clear();
    std::optional<QDateTime> stored = fromStoredDigits(digits);
    return *m_read.insert(digits, stored ? *std::move(stored) : parsed(text));
}

// Gives -1, 0 or 1. Both values should suit the given type, since the fallback conversions report
// no failure here.
int CompareFieldValues(FieldType type, const QVariant& a, const QVariant& b)
{
    const bool na = isNull(a), nb = isNull(b);
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    switch (type) {
    case FieldType::Integer:
    case FieldType::Boolean: {
        const auto heldX = heldInteger(a), heldY = heldInteger(b);
        const qint64 x = heldX ? *heldX : a.toLongLong(), y = heldY ? *heldY : b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::Float: {
        const auto heldX = heldReal(a), heldY = heldReal(b);
        const double x = heldX ? *heldX : a.toDouble(), y = heldY ? *heldY : b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::DateTime: {
        // As wall clocks, whatever spec a value was given in.
        const QDateTime x = WallClockOf(a.toDateTime()), y = WallClockOf(b.toDateTime());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::Blob: {
        // Blobs are ordered byte by byte, without regard to locale.
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default: {
        // Locale order may give 0 for texts that differ in their characters; SameFieldValue
        // compares them exactly, so the two functions need not agree on equality.
        const int c = QString::localeAwareCompare(a.toString(), b.toString());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}

bool SameFieldValue(FieldType type, const QVariant& a, const QVariant& b)
{
    const bool na = isNull(a), nb = isNull(b);
    if (na || nb)
        return na == nb;
    // Keys are ints as read: a search of a long list compares them without a conversion.
    if ((type == FieldType::Integer || type == FieldType::Boolean) && a.typeId() == QMetaType::Int
        && b.typeId() == QMetaType::Int)
        return *static_cast<const int*>(a.constData()) == *static_cast<const int*>(b.constData());
    switch (type) {
    case FieldType::Integer:
    case FieldType::Boolean:
        return a.toLongLong() == b.toLongLong();
    case FieldType::Float:
        // Exact comparison without a tolerance: values that differ in the last bit count as
        // changed.
        return a.toDouble() == b.toDouble();
    case FieldType::DateTime:
        return WallClockOf(a.toDateTime()) == WallClockOf(b.toDateTime());
    case FieldType::Blob:
        return a.toByteArray() == b.toByteArray();
    default:
        return a.toString() == b.toString();
    }
}

// m_index stays -1 here. It is the field's position in the row's values, so the dataset must set
// it before a value is read or assigned.
Field::Field(DataSet* owner, const QString& name, FieldType type, int size, bool calculated)
    : m_owner(owner)
    , m_name(name)
    , m_type(type)
    , m_size(size)
    , m_calculated(calculated)
{
}

QVariant Field::Value() const
{
    return ValueRef();
}

const QVariant& Field::ValueRef() const
{
    // Static, so the returned reference stays valid when there is no current row.
    static const QVariant null;
    // While probing, the dataset collects which fields are read, one bit a field. Indexes wrap at
    // 64, so field 70 sets the same bit as field 6 and a set bit can stand for several fields.
    if (m_owner->m_probe)
        m_owner->m_probedFields |= quint64(1) << (m_index & 63);
    const auto* row = m_owner->ReadRow();
    return row ? row->values.at(m_index) : null;
}

QVariant Field::OldValue() const
{
    const auto* row = m_owner->ReadRow();
    return row ? DataSet::OriginalValues(*row).at(m_index) : QVariant();
}

// Narrows the 64-bit result; keys that may exceed int's range need AsLargeInt.
int Field::AsInteger() const
{
    return int(AsLargeInt());
}

qint64 Field::AsLargeInt() const
{
    const QVariant& v = ValueRef();
    // A Float field skips this shortcut and takes the rounding branch below, whatever number type
    // the cell holds.
    if (m_type != FieldType::Float)
        if (const auto held = heldInteger(v))
            return *held;
    if (!v.isValid())
        return 0;
    if (m_type == FieldType::Float) {
        const auto held = heldReal(v);
        // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
        return qint64(std::llround(held ? *held : v.toDouble()));
    }
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok)
        return n;
    // Reached by texts that are no whole number: "2,6" is read as 2.6 and gives 3, "abc" gives 0.
    const double d = parseFloat(v.toString(), &ok);
    return ok ? qint64(std::llround(d)) : 0;
}

double Field::AsFloat() const
{
    const QVariant& v = ValueRef();
    if (const auto held = heldReal(v))
        return *held;
    if (!v.isValid())
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok)
        return d;
    // Second try for texts with a decimal comma, which the generic conversion refuses.
    return parseFloat(v.toString(), &ok);
}

QString Field::AsString() const
{
    const QVariant& v = ValueRef();
    if (!v.isValid())
        return QString();
    switch (m_type) {
    case FieldType::Float:
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 reads "0.3". Convert writes
        // doubles into text fields the same way.
        return QString::number(v.toDouble(), 'g', 15);
    case FieldType::DateTime:
        return DateTimeText(v.toDateTime());
    case FieldType::Boolean:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return v.toString();
    }
}

QDateTime DateTimeOfValue(const QVariant& value)
{
    if (isNull(value))
        return QDateTime();
    // Texts are sent through this unit's own parser rather than QVariant's conversion, so stored
    // texts keep their wall-clock reading.
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return DateTimeFromText(value.toString());
    case QMetaType::QDate:
        return WallClock(value.toDate());
    default:
        return WallClockOf(value.toDateTime());
    }
}

QDateTime Field::AsDateTime() const
{
    return DateTimeOfValue(ValueRef());
}

// More lenient than Convert: here any text but a blank one, "0" or "false" is true, so "no" reads
// as true, while Convert throws for it on a Boolean field.
bool Field::AsBoolean() const
{
    const QVariant& v = ValueRef();
    if (!v.isValid())
        return false;
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        return !(s.isEmpty() || s == QLatin1String("0") || s == QLatin1String("false"));
    }
    return v.toBool();
}

// Returns NULL, a value of the field's type, or throws; it does not touch the row. Cases that fail
// leave the switch with break and reach the throw at the end.
QVariant Field::Convert(const QVariant& value) const
{
    if (isNull(value))
        return QVariant();
    const int id = value.metaType().id();
    const bool isText = id == QMetaType::QString;
    // Only a truly empty text clears the field: " " on an Integer field is no number and throws.
    if (isText && static_cast<const QString*>(value.constData())->isEmpty() && m_type != FieldType::Text
        && m_type != FieldType::Memo && m_type != FieldType::Unknown)
        return QVariant();
    bool ok = true;
    switch (m_type) {
    case FieldType::Integer: {
        if (id == QMetaType::Int)
            return value;
        if (id == QMetaType::Double || id == QMetaType::Float) {
            const double d = value.toDouble();
            // A double is rounded, but a text must be whole: "2,0" gives 2 and "2,5" throws.
            return QVariant(int(std::llround(d)));
        }
        qint64 n = value.toLongLong(&ok);
        if (!ok && isText) {
            const double d = parseFloat(value.toString(), &ok);
            ok = ok && d == std::floor(d);
            n = qint64(d);
        }
        if (!ok)
            break;
        // Values that fit are kept as int, which lets SameFieldValue use its int shortcut; the
        // text "3000000000" stays a qint64.
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return QVariant(int(n));
        return QVariant(n);
    }
    case FieldType::Float: {
        if (id == QMetaType::Double)
            return value;
        const double d = isText ? parseFloat(value.toString(), &ok) : value.toDouble(&ok);
        if (!ok)
            break;
        return QVariant(d);
    }
    case FieldType::Text:
    case FieldType::Memo: {
        // A text that fits is kept as it came.
        if (isText
            && (m_type == FieldType::Memo || m_size <= 0
                || FitsChars(*static_cast<const QString*>(value.constData()), m_size)))
            return value;
        QString s;
        if (id == QMetaType::QDateTime)
            s = DateTimeText(value.toDateTime());
        else if (id == QMetaType::Double)
            s = QString::number(value.toDouble(), 'g', 15);
        else
            s = value.toString();
        // Too long a text is shortened without an error; a Memo is left whole.
        if (m_type == FieldType::Text && m_size > 0 && !FitsChars(s, m_size))
            s = LeftChars(s, m_size);
        return QVariant(s);
    }
    case FieldType::DateTime: {
        QDateTime dt;
        if (isText)
            dt = DateTimeFromText(value.toString());
        else if (id == QMetaType::QDate)
            dt = WallClock(value.toDate());
        else
            dt = WallClockOf(value.toDateTime());
        // A value that gives no valid time is an error, not NULL, so a mistyped date cannot
        // silently clear the field.
        if (!dt.isValid()) {
            ok = false;
            break;
        }
        return QVariant(dt);
    }
    case FieldType::Boolean: {
        if (isText) {
            const QString s = value.toString().trimmed().toLower();
            if (s == QLatin1String("1") || s == QLatin1String("true"))
                return QVariant(true);
            if (s == QLatin1String("0") || s == QLatin1String("false"))
                return QVariant(false);
            ok = false;
            break;
        }
        return QVariant(value.toBool());
    }
    case FieldType::Blob:
        return QVariant(value.toByteArray());
    case FieldType::Unknown:
        return value;
    }
    throw DataSetError(QStringLiteral("'%1' is not a valid %2 for field %3")
                           .arg(value.toString(), typeName(m_type), m_name));
}

// Conversion comes first, so a value that does not convert throws before the row or the dataset's
// state is looked at.
void Field::SetValue(const QVariant& value)
{
    assign(Convert(value), true);
}

// The comparison uses the converted value, so "5" assigned over 5 in an Integer field is no
// change. In that case assign is not reached, and the call succeeds even outside Edit or Insert.
bool Field::SetQuietly(const QVariant& value)
{
    QVariant converted = Convert(value);
    if (SameFieldValue(m_type, Value(), converted))
        return false;
    assign(std::move(converted), false);
    return true;
}

// By value: the converted value moves into the row, a column of 10,000 cells without a copy each.
void Field::assign(QVariant converted, bool fire)
{
    auto* row = m_owner->ReadRow();
    const bool inCalc = m_owner->m_calculating;
    const DataSetState state = m_owner->m_state;
    // A calculation may write without Edit or Insert state, but it still needs a current row.
    if (!row || (!inCalc && state != DataSetState::Edit && state != DataSetState::Insert))
        throw DataSetError(QStringLiteral("Dataset not in edit or insert mode (field %1)").arg(m_name));
    // During a calculation only calculated fields may be written, so it cannot alter loaded data.
    // ReadOnly is ignored for it, as it guards against edits alone.
    if (inCalc && !m_calculated)
        throw DataSetError(QStringLiteral("Field %1 cannot be set while calculating").arg(m_name));
    if (ReadOnly && !inCalc)
        throw DataSetError(QStringLiteral("Field %1 cannot be modified").arg(m_name));
    // The const index avoids the detach that a non-const one can cause in an implicitly shared Qt
    // container, so the value lands in the loaded cells themselves.
    if (inCalc && m_owner->m_calcInLoadedCells)
        const_cast<QVariant&>(std::as_const(row->values)[m_index]) = std::move(converted);
    else
        row->values[m_index] = std::move(converted);
    // Also done for SetQuietly, which leaves out only OnChange. The dataset is told before the
    // handler runs.
    if (!inCalc)
        m_owner->FieldAssigned(*this);
    if (fire && OnChange)
        OnChange(*this);
}

} // namespace vorlix
