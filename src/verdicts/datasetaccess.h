#pragma once
// Binds the verdict calculation to datasets: the current row of the result
// rows (m_values) and of the protocol header (prot). The protocol data module
// makes one of each over its own datasets and attaches CalculateMeasLine to
// the OnChange of value1..value16, ref1 and string2.

#include "verdicts/measrow.h"

#include <array>
#include <functional>

namespace vorlix
{
class DataSet;
class Field;
} // namespace vorlix

namespace vorlix::verdicts
{

class DataSetMeasRow : public MeasRowAccess
{
public:
    // Fields are looked up once, so make it after the dataset's fields;
    // a field the dataset lacks reads empty and refuses writes.
    explicit DataSetMeasRow(DataSet& values);

    QVariant get(MeasField f) const override;
    std::optional<double> number(MeasField f) const override { return numberOf(ref(f)); }
    QString text(MeasField f) const override { return textOf(ref(f)); }
    bool textIs(MeasField f, QStringView s) const override { return textIsOf(ref(f), s); }
    // The text where the row holds it, valid until the row is written.
    const QString* heldText(MeasField f) const override { return heldTextOf(ref(f)); }
    bool holds(MeasField f, const QVariant& v) const override { return sameValue(ref(f), v); }
    // Field::SetQuietly: no OnChange, and only when the value differs.
    void setQuietly(MeasField f, const QVariant& v) override;
    // Field::SetValue: fires OnChange.
    void setWithHandler(MeasField f, const QVariant& v) override;
    // Edit state unless already editing or inserting; false when BeforeEdit refused.
    bool beginEdit() override;

private:
    Field& field(MeasField f) const;
    // The field's value in place; null for a field the dataset lacks.
    const QVariant& ref(MeasField f) const;

    DataSet& m_values;
    std::array<Field*, static_cast<int>(MeasField::Count)> m_fields {};
};

class DataSetProtHeader : public ProtHeaderAccess
{
public:
    // beginProtocolEdit: the module's own protocol edit (stamps, locks); by
    // default the header dataset is put into edit state.
    // Made after the dataset's fields, like DataSetMeasRow.
    explicit DataSetProtHeader(DataSet& prot, std::function<bool()> beginProtocolEdit = {});

    std::optional<double> get(HeaderField f) const override;
    bool setEarthKr(std::optional<double> v) override;
    bool beginProtocolEdit() override;

private:
    DataSet& m_prot;
    std::function<bool()> m_beginProtocolEdit;
    std::array<Field*, static_cast<int>(HeaderField::Count)> m_fields {};
};

} // namespace vorlix::verdicts
