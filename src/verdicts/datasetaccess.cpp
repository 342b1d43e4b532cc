#include "verdicts/datasetaccess.h"

#include "base/dataset/dataset.h"

namespace vorlix::verdicts
{

namespace
{

    bool startEdit(DataSet& ds)
    {
        if (ds.Editing())
            return true;
        if (!ds.Active() || ds.IsEmpty())
            return false;
        return ds.Edit();
    }

} // namespace

DataSetMeasRow::DataSetMeasRow(DataSet& values)
    : m_values(values)
{
    for (int i = 0; i < static_cast<int>(MeasField::Count); ++i)
        m_fields[size_t(i)] = values.FindField(measFieldName(static_cast<MeasField>(i)));
}

Field& DataSetMeasRow::field(MeasField f) const
{
    Field* field = m_fields[size_t(f)];
    if (!field)
        throw DataSetError(QStringLiteral("Result rows have no field %1").arg(measFieldName(f)));
    return *field;
}

QVariant DataSetMeasRow::get(MeasField f) const
{
    const Field* field = m_fields[size_t(f)];
    return field ? field->Value() : QVariant();
}

const QVariant& DataSetMeasRow::ref(MeasField f) const
{
    static const QVariant null;
    const Field* field = m_fields[size_t(f)];
    return field ? field->ValueRef() : null;
}

void DataSetMeasRow::setQuietly(MeasField f, const QVariant& v)
{
    field(f).SetQuietly(v);
}

void DataSetMeasRow::setWithHandler(MeasField f, const QVariant& v)
{
    field(f).SetValue(v);
}

bool DataSetMeasRow::beginEdit()
{
    return startEdit(m_values);
}

DataSetProtHeader::DataSetProtHeader(DataSet& prot, std::function<bool()> beginProtocolEdit)
    : m_prot(prot)
    , m_beginProtocolEdit(std::move(beginProtocolEdit))
{
    for (int i = 0; i < static_cast<int>(HeaderField::Count); ++i)
        m_fields[size_t(i)] = prot.FindField(headerFieldName(static_cast<HeaderField>(i)));
}

std::optional<double> DataSetProtHeader::get(HeaderField f) const
{
    const Field* field = m_fields[size_t(f)];
    if (!field)
        return std::nullopt;
    // Read in place: a header field is read for every row judged.
    const QVariant& value = field->ValueRef();
    if (!value.isValid())
        return std::nullopt;
    if (const auto number = MeasRowAccess::numberOf(value))
        return number;
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

bool DataSetProtHeader::setEarthKr(std::optional<double> v)
{
    Field* field = m_fields[size_t(HeaderField::earth_kr)];
    if (!field || !startEdit(m_prot))
        return false;
    field->SetValue(v ? QVariant(*v) : QVariant());
    return true;
}

bool DataSetProtHeader::beginProtocolEdit()
{
    return m_beginProtocolEdit ? m_beginProtocolEdit() : startEdit(m_prot);
}

} // namespace vorlix::verdicts
