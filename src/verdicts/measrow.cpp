/*
 * Names the row and header fields, tells which kinds depend on a header field, and gives the
 * verdict calculation its value conversions and its in-memory row. That row splits its fields
 * between plain doubles and a short list of variants, with bit masks telling where a field lives.
 * Writes go through put() or through shortcuts that leave the same bits behind, and reads test the
 * bits before touching either store. A field must not have its bit in m_numbers and m_others at
 * once, and a bit in m_others needs a valid slot.
 */
#include "verdicts/measrow.h"

#include <QStringList>

namespace vorlix::verdicts
{

namespace
{

    const QStringList& measNames()
    {
        // Looked up by the enum's number, so the order must follow MeasField: type_id is 0, value1
        // is 3, string1 is 19, ref1 is 23 and vinteger2 is 25.
        static const QStringList names = [] {
            QStringList n { QStringLiteral("type_id"), QStringLiteral("isgroup"), QStringLiteral("result") };
            for (int i = 1; i <= 16; ++i)
                n << QStringLiteral("value%1").arg(i);
            for (int i = 1; i <= 4; ++i)
                n << QStringLiteral("string%1").arg(i);
            n << QStringLiteral("ref1") << QStringLiteral("vinteger1") << QStringLiteral("vinteger2");
            return n;
        }();
        return names;
    }

    bool hasCalculationHandler(MeasField f)
    {
        return (f >= MeasField::value1 && f <= MeasField::value16) || f == MeasField::ref1
            || f == MeasField::string2;
    }

} // namespace

QString measFieldName(MeasField f)
{
    // value() gives an empty name for an index past the list, such as Count (26).
    return measNames().value(static_cast<int>(f));
}

QString headerFieldName(HeaderField f)
{
    static const char* const names[] = { "net_id", "voltage_uo", "wspwk", "itneutral", "earth_kr",
        "kableFELV", "kableTcalc", "kableLcalc", "meas_temp", "earth_type_id", "earth_state_id" };
    // f must be below Count, which would index past the 11 names; their order is that of
    // HeaderField.
    return QString::fromLatin1(names[static_cast<int>(f)]);
}

bool KindReadsHeader(int kind, HeaderField f)
{
    switch (f) {
    case HeaderField::wspwk:
    case HeaderField::net_id: // value5 of both kinds copies the voltage of the network
        return kind == 4 || kind == 31;
    case HeaderField::voltage_uo:
    case HeaderField::itneutral:
    case HeaderField::earth_kr:
    case HeaderField::earth_type_id:
    case HeaderField::earth_state_id:
        return kind == 4;
    case HeaderField::kableFELV:
    case HeaderField::kableTcalc:
    case HeaderField::kableLcalc:
    case HeaderField::meas_temp:
        return kind == 7;
    case HeaderField::Count:
        break;
    }
    return false;
}

QString RowVoltageField(int kind, int netId)
{
    // In net 2, kind 31 gives voltage_uff and kind 4 voltage_uo; net 0 or 4 gives voltage_ul for
    // both.
    if (netId >= 1 && netId <= 3)
        return kind == 31 ? QStringLiteral("voltage_uff") : QStringLiteral("voltage_uo");
    return QStringLiteral("voltage_ul");
}

bool RowVoltageShown(int kind, int netId)
{
    return kind == 4 && netId > 3;
}

std::optional<double> MeasRowAccess::otherNumberOf(const QVariant& v)
{
    // numberOf() has already turned away null and typeless variants, so the value can be read here
    // before the null check.
    if (v.data_ptr().typeInterface() == QMetaType::fromType<qlonglong>().iface())
        return double(*static_cast<const qlonglong*>(v.constData()));
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    // A text that reads as a number counts as one: "12.5" gives 12.5, "abc" nullopt.
    const double number = v.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

QString MeasRowAccess::textOf(const QVariant& v)
{
    if (v.data_ptr().typeInterface() == QMetaType::fromType<QString>().iface())
        return *static_cast<const QString*>(v.constData());
    return v.toString();
}

bool MeasRowAccess::otherTextIs(const QVariant& v, QStringView s)
{
    // An empty field matches no text, not even an empty one, though toString() would make the two
    // equal.
    if (v.data_ptr().is_null)
        return false;
    return !v.isNull() && v.toString() == s;
}

bool MeasRowAccess::sameValue(const QVariant& current, const QVariant& v)
{
    // Whole numbers and texts of the same type compared in place.
    const QVariant::Private& a = current.data_ptr();
    const QVariant::Private& b = v.data_ptr();
    if (!a.is_null && !b.is_null && a.typeInterface() == b.typeInterface()) {
        if (a.typeInterface() == QMetaType::fromType<int>().iface())
            return *static_cast<const int*>(current.constData()) == *static_cast<const int*>(v.constData());
        if (a.typeInterface() == QMetaType::fromType<QString>().iface())
            return *static_cast<const QString*>(current.constData())
                == *static_cast<const QString*>(v.constData());
    }
    // Two nulls are the same whatever their types, and a null never equals a set value; only two
    // set values reach the variants' own comparison.
    return current.isNull() == v.isNull() && (v.isNull() || current == v);
}

namespace
{

    bool isPlainDouble(const QVariant::Private& d)
    {
        return !d.is_null && d.typeInterface() == QMetaType::fromType<double>().iface();
    }

    bool isPlainInt(const QVariant::Private& d)
    {
        return !d.is_null && d.typeInterface() == QMetaType::fromType<int>().iface();
    }

    bool isPlainText(const QVariant::Private& d)
    {
        return !d.is_null && d.typeInterface() == QMetaType::fromType<QString>().iface();
    }

} // namespace

QVariant MemoryMeasRow::get(MeasField f) const
{
    const quint32 bit = bitOf(f);
    // The int bit restores the type that was written: 5 put as an int comes back as an int, not as
    // 5.0. A double holds any int exactly.
    if (m_numbers & bit)
        return (m_ints & bit) ? QVariant(int(m_values[size_t(f)])) : QVariant(m_values[size_t(f)]);
    return (m_others & bit) ? other(f) : QVariant();
}

QString MemoryMeasRow::text(MeasField f) const
{
    const quint32 bit = bitOf(f);
    if (m_others & bit)
        return textOf(other(f));
    return (m_numbers & bit) ? textOf(get(f)) : QString();
}

const QString* MemoryMeasRow::heldText(MeasField f) const
{
    if (!(m_others & bitOf(f)))
        return nullptr;
    const QVariant::Private& d = other(f).data_ptr();
    // The pointer leads into m_otherValues, which may move its variants when a field gets its
    // first slot.
    return isPlainText(d) ? &d.get<QString>() : nullptr;
}

bool MemoryMeasRow::holds(MeasField f, const QVariant& v) const
{
    const quint32 bit = bitOf(f);
    const QVariant::Private& d = v.data_ptr();
    if (m_others & bit)
        return sameValue(other(f), v);
    if (!(m_numbers & bit))
        return v.isNull();
    // A number against a number compares as the variants do: by value.
    if (isPlainDouble(d))
        return m_values[size_t(f)] == d.get<double>();
    if (isPlainInt(d))
        return m_values[size_t(f)] == double(d.get<int>());
    return sameValue(get(f), v);
}

void MemoryMeasRow::put(MeasField f, const QVariant& v)
{
    const quint32 bit = bitOf(f);
    const QVariant::Private& d = v.data_ptr();
    if (isPlainDouble(d) || isPlainInt(d)) {
        const bool whole = isPlainInt(d);
        m_values[size_t(f)] = whole ? double(d.get<int>()) : d.get<double>();
        m_numbers |= bit;
        // A double must clear the int bit left by an earlier int, or 2.5 would read back as 2.
        m_ints = whole ? m_ints | bit : m_ints & ~bit;
        dropOther(f);
        return;
    }
    m_numbers &= ~bit;
    // Only a variant without a type empties the field here. A null that has a type is kept as an
    // other value and still reads as no number.
    if (!d.typeInterface()) {
        dropOther(f);
        return;
    }
    qint8& slot = m_slots[size_t(f)];
    // A text over a text (a verdict over the one before) is copied in place.
    if ((m_others & bit) && isPlainText(d)) {
        QVariant::Private& held = m_otherValues[slot].data_ptr();
        if (isPlainText(held)) {
            held.set<QString>(d.get<QString>());
            return;
        }
    }
    m_others |= bit;
    // A field keeps its slot once it has one, so the list grows to at most 26 entries and the
    // index fits a qint8. If string1 took slot 0 and result slot 1, emptying string1 and setting
    // it again uses slot 0.
    if (slot < 0) {
        slot = qint8(m_otherValues.size());
        m_otherValues.append(v);
    } else {
        m_otherValues[slot] = v;
    }
}

void MemoryMeasRow::setTextQuietly(MeasField f, const QVariant& text)
{
    // A text over a text, as a verdict over the one before, looked up once.
    if ((m_others & bitOf(f)) && replaceHeldText(m_otherValues[m_slots[size_t(f)]], text))
        return;
    // Reached for the first text in a field or one over a number. The base version reads the
    // variant as a QString unchecked, so text must hold one.
    MeasRowAccess::setTextQuietly(f, text);
}

void MemoryMeasRow::dropOther(MeasField f)
{
    const quint32 bit = bitOf(f);
    if (!(m_others & bit))
        return;
    m_others &= ~bit;
    // The entry is blanked, not removed: removal would shift the entries that other fields' slots
    // point to.
    m_otherValues[m_slots[size_t(f)]] = QVariant();
}

void MemoryMeasRow::setWithHandler(MeasField f, const QVariant& v)
{
    // The value must be in place before onChange runs, since the handler may read this row. It
    // runs even when the value is unchanged.
    put(f, v);
    if (onChange && hasCalculationHandler(f))
        onChange();
}

void MemoryMeasRow::setNumberQuietly(MeasField f, std::optional<double> v)
{
    if (!v) {
        put(f, QVariant());
        return;
    }
    const quint32 bit = bitOf(f);
    m_values[size_t(f)] = *v;
    m_numbers |= bit;
    // The number becomes a double even where an int stood before, as put() does for a double.
    m_ints &= ~bit;
    dropOther(f);
}

bool MemoryMeasRow::beginEdit()
{
    if (!editable)
        return false;
    // Counts each granted call, not just the first: two calls give 2, a refused one adds nothing.
    ++editCount;
    return true;
}

bool MemoryProtHeader::setEarthKr(std::optional<double> v)
{
    // A refused write leaves the old coefficient; set() does not ask editable, so a test can still
    // fill a locked header.
    if (!editable)
        return false;
    m_fields[static_cast<int>(HeaderField::earth_kr)] = v;
    return true;
}

} // namespace vorlix::verdicts
