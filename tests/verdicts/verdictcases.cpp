/*
 * Runs each case twice through one engine, once on a row held in memory and once on a row of plain
 * variants, and compares the two field by field. The case's own expectations are checked on the
 * first run, and the comparison carries them over to the second. Rows and headers start from
 * common defaults that a case can override, and protection devices come from a small catalogue in
 * memory.
 */
#include "verdictcases.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vorlix::verdicts::test
{

std::optional<ProtectionDevice> MemoryCatalogue::findByDescription(const QString& description)
{
    for (const Device& d : devices)
        if (d.description == description)
            return ProtectionDevice { d.id, d.type };
    return std::nullopt;
}

std::optional<ProtectionDevice> MemoryCatalogue::device(int id)
{
    for (const Device& d : devices)
        if (d.id == id)
            return ProtectionDevice { d.id, d.type };
    return std::nullopt;
}

QList<CharacteristicRow> MemoryCatalogue::characteristics(int deviceId)
{
    for (const Device& d : devices)
        if (d.id == deviceId)
            return d.points;
    return {};
}

CharacteristicRow point(int id, double in, std::array<std::optional<double>, 6> t)
{
    CharacteristicRow r;
    r.id = id;
    r.in = in;
    r.t = t;
    return r;
}

// In device 7 the first five currents are 5 times in and the last is 10 times: 80 and 160 for in
// 16. Device 8 has 5 times its in of 6 in all six places.
MemoryCatalogue standardCatalogue()
{
    MemoryCatalogue c;
    c.devices.append({ 7, QStringLiteral("S301 B16"), 0,
        { point(70, 10, { 50, 50, 50, 50, 50, 100 }), point(71, 16, { 80, 80, 80, 80, 80, 160 }) } });
    c.devices.append({ 8, QStringLiteral("S301 B6"), 0, { point(80, 6, { 30, 30, 30, 30, 30, 30 }) } });
    c.devices.append({ 9, QStringLiteral("P304 30mA"), 1, {} });
    return c;
}

void VariantRow::setWithHandler(MeasField f, const QVariant& v)
{
    // The value must be in place before the handler runs, because the calculation it starts reads
    // the row again. The range check relies on value1 to value16 being consecutive in the enum;
    // result is not a handled field, so writing a verdict starts nothing.
    fields[size_t(f)] = v;
    const bool handled
        = (f >= MeasField::value1 && f <= MeasField::value16) || f == MeasField::ref1 || f == MeasField::string2;
    if (onChange && handled)
        onChange();
}

bool sameStored(const QVariant& a, const QVariant& b)
{
    // A typed null and an untyped one are told apart, so both runs must leave the same sort of
    // empty.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() && a.metaType() == b.metaType();
    // QVariant's == converts between number types, so int 1 and double 1.0 would pass without this
    // check.
    if (a.metaType() != b.metaType())
        return false;
    // NaN is unequal to itself, yet two runs that both store it agree.
    if (a.typeId() == QMetaType::Double && std::isnan(a.toDouble()))
        return std::isnan(b.toDouble());
    return a == b;
}

MemoryMeasRow makeRow(const Case& c)
{
    MemoryMeasRow row;
    row.set(F::type_id, c.kind).set(F::isgroup, 0).set(F::result, QStringLiteral("Brak"));
    for (const auto& [f, v] : c.row)
        row.set(f, v);
    return row;
}

MemoryProtHeader makeHeader(const Case& c)
{
    MemoryProtHeader header;
    header.set(H::net_id, 2).set(H::wspwk, 1).set(H::voltage_uo, 230);
    // NaN also clears a default: a voltage_uo of NaN removes the 230.
    for (const auto& [f, v] : c.header)
        header.set(f, std::isnan(v) ? std::nullopt : std::optional<double>(v));
    return header;
}

void expectFields(const MeasRowAccess& row, const std::vector<FieldValue>& expect)
{
    for (const auto& [f, want] : expect) {
        SCOPED_TRACE(measFieldName(f).toStdString());
        const QVariant got = row.get(f);
        if (want.isNull())
            EXPECT_TRUE(got.isNull()) << got.toString().toStdString();
        else if (want.typeId() == QMetaType::QString)
            EXPECT_EQ(got.toString().toStdString(), want.toString().toStdString());
        else
            EXPECT_EQ(row.number(f), std::optional<double>(want.toDouble()));
    }
}

void runCases(const std::vector<Case>& cases, const VerdictSettings& settings)
{
    MemoryCatalogue catalogue = standardCatalogue();
    const VerdictEngine engine(settings, &catalogue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryMeasRow row = makeRow(c);
        MemoryProtHeader header = makeHeader(c);
        // Set only once the row is filled, so that building it starts no calculation.
        row.onChange = [&] { engine.CalculateMeasLine(row, header); };
        engine.CalculateMeasLine(row, header);
        expectFields(row, c.expect);

        // A row read through the calls ends the same, field for field.
        VariantRow called;
        // These defaults must match those of makeRow, or the two rows would start out different.
        called.fields[size_t(F::type_id)] = c.kind;
        called.fields[size_t(F::isgroup)] = 0;
        called.fields[size_t(F::result)] = QStringLiteral("Brak");
        for (const auto& [f, v] : c.row)
            called.fields[size_t(f)] = v;
        MemoryProtHeader calledHeader = makeHeader(c);
        called.onChange = [&] { engine.CalculateMeasLine(called, calledHeader); };
        engine.CalculateMeasLine(called, calledHeader);
        // Fields the case does not name are compared too.
        for (int f = 0; f < int(MeasField::Count); ++f)
            EXPECT_TRUE(sameStored(row.get(MeasField(f)), called.get(MeasField(f))))
                << measFieldName(MeasField(f)).toStdString() << ": in place "
                << row.get(MeasField(f)).toString().toStdString() << ", through calls "
                << called.get(MeasField(f)).toString().toStdString();
        for (int h = 0; h < int(HeaderField::Count); ++h)
            EXPECT_EQ(header.get(HeaderField(h)), calledHeader.get(HeaderField(h)));
    }
}

} // namespace vorlix::verdicts::test
