#pragma once
// What the verdict calculation sees of a result row (m_values) and of the
// protocol header (prot). The protocol data module binds these to its
// datasets with a thin adapter; tests use the in-memory rows below.

#include <QString>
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
    static bool textIsOf(const QVariant& v, QStringView s);
    static bool sameValue(const QVariant& current, const QVariant& v);

private:
    static std::optional<double> otherNumberOf(const QVariant& v);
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

class ProtHeaderAccess
{
public:
    virtual ~ProtHeaderAccess() = default;

    virtual std::optional<double> get(HeaderField f) const = 0;
    // The only header field the rules write. False when the header cannot
    // be edited.
    virtual bool setEarthKr(std::optional<double> v) = 0;
    // Brings the header into edit state; false when the protocol refuses.
    virtual bool beginProtocolEdit() { return true; }
};

// A row held in memory: for tests, benchmarks and program steps that judge
// a row before it exists in a dataset.
class MemoryMeasRow : public MeasRowAccess
{
public:
    QVariant get(MeasField f) const override { return m_fields[static_cast<int>(f)]; }
    std::optional<double> number(MeasField f) const override { return numberOf(m_fields[static_cast<int>(f)]); }
    QString text(MeasField f) const override { return textOf(m_fields[static_cast<int>(f)]); }
    bool textIs(MeasField f, QStringView s) const override
    {
        return textIsOf(m_fields[static_cast<int>(f)], s);
    }
    bool holds(MeasField f, const QVariant& v) const override
    {
        return sameValue(m_fields[static_cast<int>(f)], v);
    }
    void setQuietly(MeasField f, const QVariant& v) override { m_fields[static_cast<int>(f)] = v; }
    void setNumberQuietly(MeasField f, std::optional<double> v) override;
    void setWithHandler(MeasField f, const QVariant& v) override;
    bool beginEdit() override;

    // Convenience for building rows.
    MemoryMeasRow& set(MeasField f, const QVariant& v)
    {
        m_fields[static_cast<int>(f)] = v;
        return *this;
    }
    MemoryMeasRow& clear(MeasField f) { return set(f, QVariant()); }

    // Run by setWithHandler on fields that carry the calculation handler.
    std::function<void()> onChange;
    // false: beginEdit refuses, as a protocol that cannot be edited.
    bool editable = true;
    int editCount = 0;

private:
    std::array<QVariant, static_cast<int>(MeasField::Count)> m_fields;
};

class MemoryProtHeader : public ProtHeaderAccess
{
public:
    std::optional<double> get(HeaderField f) const override { return m_fields[static_cast<int>(f)]; }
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
