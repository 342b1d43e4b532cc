#pragma once
// What the verdict calculation sees of a result row (m_values) and of the
// protocol header (prot). The protocol data module binds these to its
// datasets with a thin adapter; tests use the in-memory rows below.

#include <QString>
#include <QVarLengthArray>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

namespace vorlix::verdicts
{

// Row fields the rules read or write; names are the m_values columns.
enum class MeasField : int {
    type_id,
    isgroup,
    result,
    value1,
    value2,
    value3,
    value4,
    value5,
    value6,
    value7,
    value8,
    value9,
    value10,
    value11,
    value12,
    value13,
    value14,
    value15,
    value16,
    string1,
    string2,
    string3,
    string4,
    ref1,
    vinteger1,
    vinteger2,
    Count
};

QString measFieldName(MeasField f);
// value1..value16 by number.
inline MeasField valueField(int n)
{
    Q_ASSERT(n >= 1 && n <= 16);
    return static_cast<MeasField>(static_cast<int>(MeasField::value1) + n - 1);
}

class MeasRowAccess
{
public:
    virtual ~MeasRowAccess() = default;

    // The stored value; a null QVariant is an empty field.
    virtual QVariant get(MeasField f) const = 0;
    // Writes with the field's change handler detached: starts nothing.
    virtual void setQuietly(MeasField f, const QVariant& v) = 0;
    // Writes with the change handler attached: a value field, ref1 or string2
    // runs the whole calculation of the row once more, nested, before returning.
    virtual void setWithHandler(MeasField f, const QVariant& v) = 0;
    // Puts the row into edit state unless it already is; false when the
    // protocol refuses the edit (the calculation then ends quietly).
    virtual bool beginEdit() { return true; }

    // Writes a number (or empty) with the change handler detached.
    virtual void setNumberQuietly(MeasField f, std::optional<double> v)
    {
        setQuietly(f, v ? QVariant(*v) : QVariant());
    }
    // Writes a text (a variant holding a QString) with the change handler
    // detached, unless the field reads as that text already.
    virtual void setTextQuietly(MeasField f, const QVariant& text)
    {
        if (!textIs(f, *static_cast<const QString*>(text.constData())))
            setQuietly(f, text);
    }

    // A row that keeps its numbers as plain doubles shows them in place, so
    // that a calculation reads and writes a number without a call:
    // values[f] is the number of f while bit f of *numbers is set (an int
    // while bit f of *ints is set too); a field with bit f of *others set
    // holds something else and goes through the calls. Any other field is
    // empty. A number written in place is a double, or an int where its bit
    // of *ints is set with it. The other value of a field with its bit of
    // *others set is (*otherValues)[slotOf[f]]; a text there may be read and
    // replaced by another text in place. The pointers stay valid while the
    // row lives and does not move.
    struct PlainNumbers {
        double* values = nullptr;
        quint32* numbers = nullptr;
        quint32* ints = nullptr;
        const quint32* others = nullptr;
        QVarLengthArray<QVariant, 3>* otherValues = nullptr;
        const qint8* slotOf = nullptr;
    };
    // Fills plain where the row shows its numbers, and leaves it empty
    // where it does not. (Filled in place: a copy of the four pointers
    // would be one wide load of what was stored narrow, which waits.)
    virtual void plainNumbers(PlainNumbers& plain) { plain = {}; }

    // The text a field holds as a text, in place; null where the row keeps
    // none in place. Valid until the row is written.
    virtual const QString* heldText(MeasField f) const { return nullptr; }

    // Rows that hold their values override these to read them in place.
    virtual std::optional<double> number(MeasField f) const { return numberOf(get(f)); }
    virtual QString text(MeasField f) const { return textOf(get(f)); }
    // Whether the field is set and reads as that text.
    virtual bool textIs(MeasField f, QStringView s) const { return textIsOf(get(f), s); }
    // Whether the field holds v already: both empty, or equal.
    virtual bool holds(MeasField f, const QVariant& v) const { return sameValue(get(f), v); }

    // A stored value as a number; empty or not a number is nullopt.
    static std::optional<double> numberOf(const QVariant& v)
    {
        // The types rows hold, read in place: the null flag and the type are
        // taken from the variant itself, which spares two calls per read.
        const QVariant::Private& d = v.data_ptr();
        const QtPrivate::QMetaTypeInterface* type = d.typeInterface();
        if (d.is_null || !type)
            return std::nullopt;
        if (type == QMetaType::fromType<double>().iface())
            return d.get<double>();
        if (type == QMetaType::fromType<int>().iface())
            return d.get<int>();
        return otherNumberOf(v);
    }
    static QString textOf(const QVariant& v);
    static bool textIsOf(const QVariant& v, QStringView s)
    {
        // A text, as most are, compared in place; a text of another length
        // without a call.
        const QVariant::Private& d = v.data_ptr();
        if (!d.is_null && d.typeInterface() == QMetaType::fromType<QString>().iface()) {
            const QString& text = d.get<QString>();
            return text.size() == s.size() && text == s;
        }
        return otherTextIs(v, s);
    }
    static bool sameValue(const QVariant& current, const QVariant& v);
    // The text a variant holds as a text, in place; null for any other value.
    static const QString* heldTextOf(const QVariant& v)
    {
        const QVariant::Private& d = v.data_ptr();
        return !d.is_null && d.typeInterface() == QMetaType::fromType<QString>().iface() ? &d.get<QString>()
                                                                                         : nullptr;
    }
    // Replaces a text held in place by the text of a variant holding one,
    // unless they read alike; false (nothing done) for any other values.
    static bool replaceHeldText(QVariant& held, const QVariant& text)
    {
        const QString* s = heldTextOf(text);
        return s && replaceHeldText(held, *s);
    }
    // The same with the text itself.
    static bool replaceHeldText(QVariant& held, const QString& text)
    {
        const QString* now = heldTextOf(held);
        if (!now)
            return false;
        if (now->size() != text.size() || *now != text) {
            // A copy made in line and swapped in (held is ours to write): a
            // verdict is written so into every row, and the assignment is a call.
            QString copy = text;
            const_cast<QString*>(now)->swap(copy);
        }
        return true;
    }

private:
    static std::optional<double> otherNumberOf(const QVariant& v);
    static bool otherTextIs(const QVariant& v, QStringView s);
};

// Header fields the rules read; names are the prot columns.
enum class HeaderField : int {
    net_id,
    voltage_uo,
    wspwk,
    itneutral,
    earth_kr,
    kableFELV,
    kableTcalc,
    kableLcalc,
    meas_temp,
    earth_type_id,
    earth_state_id,
    Count
};

QString headerFieldName(HeaderField f);

// Whether the rows of a kind may judge anew when a header field changes: the
// fields its rules read, with the earth coefficient's inputs where the rules
// read earth_kr.
bool KindReadsHeader(int kind, HeaderField f);

// The header voltage that value5 of a kind 4 (SWZ) or 31 (SWZL) row holds for
// an overcurrent device: the voltage to earth (kind 4) or between phases
// (kind 31) in a TN network (net 1-3), else the touch voltage limit. The
// device picker copies it; value5 of a kind 31 row, and of a kind 4 row in a
// TN network, is not shown and follows the header.
QString RowVoltageField(int kind, int netId);
bool RowVoltageShown(int kind, int netId);

class ProtHeaderAccess
{
public:
    virtual ~ProtHeaderAccess() = default;

    virtual std::optional<double> get(HeaderField f) const = 0;
    // A header that keeps its fields as numbers shows them in place, by
    // HeaderField, for as long as it lives; null where it does not.
    virtual const std::optional<double>* plainFields() const { return nullptr; }
    // The only header field the rules write. False when the header cannot
    // be edited.
    virtual bool setEarthKr(std::optional<double> v) = 0;
    // Brings the header into edit state; false when the protocol refuses.
    virtual bool beginProtocolEdit() { return true; }
};

// A row held in memory: for tests, benchmarks and program steps that judge
// a row before it exists in a dataset. Whole numbers and reals are kept as
// plain doubles, so the calculation reads and writes them without a
// variant; any other value (mostly a text) is kept as it was given.
class MemoryMeasRow : public MeasRowAccess
{
public:
    QVariant get(MeasField f) const override;
    void plainNumbers(PlainNumbers& plain) override
    {
        plain.values = m_values.data();
        plain.numbers = &m_numbers;
        plain.ints = &m_ints;
        plain.others = &m_others;
        plain.otherValues = &m_otherValues;
        plain.slotOf = m_slots.data();
    }
    std::optional<double> number(MeasField f) const override
    {
        const quint32 bit = bitOf(f);
        if (m_numbers & bit)
            return m_values[size_t(f)];
        if (!(m_others & bit))
            return std::nullopt;
        return numberOf(other(f));
    }
    QString text(MeasField f) const override;
    const QString* heldText(MeasField f) const override;
    bool textIs(MeasField f, QStringView s) const override
    {
        const quint32 bit = bitOf(f);
        if (m_others & bit)
            return textIsOf(other(f), s);
        return (m_numbers & bit) && textIsOf(get(f), s);
    }
    bool holds(MeasField f, const QVariant& v) const override;
    void setQuietly(MeasField f, const QVariant& v) override { put(f, v); }
    void setNumberQuietly(MeasField f, std::optional<double> v) override;
    void setTextQuietly(MeasField f, const QVariant& text) override;
    void setWithHandler(MeasField f, const QVariant& v) override;
    bool beginEdit() override;

    // Convenience for building rows.
    MemoryMeasRow& set(MeasField f, const QVariant& v)
    {
        put(f, v);
        return *this;
    }
    MemoryMeasRow& clear(MeasField f) { return set(f, QVariant()); }

private:
    static_assert(int(MeasField::Count) <= 32);
    static quint32 bitOf(MeasField f) { return 1u << int(f); }
    const QVariant& other(MeasField f) const { return m_otherValues[m_slots[size_t(f)]]; }
    void put(MeasField f, const QVariant& v);
    void dropOther(MeasField f);

    // What a calculation reads of every row first (the fields' kinds, where
    // the other values are, the row's kind and whether it is a group) in
    // the first 64 bytes of the row, the line of memory read at once.
    // A field is empty, a number (an int where m_ints has its bit) or another value.
    quint32 m_numbers = 0;
    quint32 m_ints = 0;
    quint32 m_others = 0;
    // Where a field's other value is in m_otherValues; -1 before it first has one.
    std::array<qint8, size_t(MeasField::Count)> m_slots = noSlots();
    std::array<double, size_t(MeasField::Count)> m_values {};

public:
    int editCount = 0;
    // false: beginEdit refuses, as a protocol that cannot be edited.
    bool editable = true;

private:
    QVarLengthArray<QVariant, 3> m_otherValues;

public:
    // Run by setWithHandler on fields that carry the calculation handler.
    std::function<void()> onChange;

private:
    static constexpr std::array<qint8, size_t(MeasField::Count)> noSlots()
    {
        std::array<qint8, size_t(MeasField::Count)> none {};
        for (qint8& s : none)
            s = -1;
        return none;
    }
};

class MemoryProtHeader : public ProtHeaderAccess
{
public:
    std::optional<double> get(HeaderField f) const override { return m_fields[static_cast<int>(f)]; }
    const std::optional<double>* plainFields() const override { return m_fields.data(); }
    bool setEarthKr(std::optional<double> v) override;
    bool beginProtocolEdit() override { return editable; }

    MemoryProtHeader& set(HeaderField f, std::optional<double> v)
    {
        m_fields[static_cast<int>(f)] = v;
        return *this;
    }

    bool editable = true;

private:
    std::array<std::optional<double>, static_cast<int>(HeaderField::Count)> m_fields;
};

} // namespace vorlix::verdicts
