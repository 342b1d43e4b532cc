#include "reportengine/reportdataset.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vorlix::report
{

std::optional<QVariant> ReportDataset::value(const QString& field) const
{
    QString key = field.toLower();
    if (auto c = m_calculated.constFind(key); c != m_calculated.constEnd())
        return (*c)(*this);
    if (auto a = m_aliases.constFind(key); a != m_aliases.constEnd())
        key = *a;
    const int index = fieldIndex(key);
    if (index < 0) {
        if (auto c = m_calculated.constFind(key); c != m_calculated.constEnd())
            return (*c)(*this);
        return std::nullopt;
    }
    return rawValue(index);
}

bool ReportDataset::hasField(const QString& field) const
{
    const QString key = field.toLower();
    return m_calculated.contains(key) || fieldIndex(m_aliases.value(key, key)) >= 0;
}

void ReportDataset::setAlias(const QString& field, const QString& alias)
{
    m_aliases.insert(alias.toLower(), field.toLower());
}

void ReportDataset::addCalculated(const QString& name, Calculated calc)
{
    m_calculated.insert(name.toLower(), std::move(calc));
}

MemoryDataset::MemoryDataset(QString name, QStringList fields)
    : ReportDataset(std::move(name))
{
    setFields(std::move(fields));
}

void MemoryDataset::setFields(QStringList fields)
{
    m_fields = std::move(fields);
    m_index.clear();
    for (int i = 0; i < m_fields.size(); ++i)
        m_index.insert(m_fields[i].toLower(), i);
}

void MemoryDataset::appendRow(QVariantList values)
{
    values.resize(m_fields.size());
    m_rows.push_back(std::move(values));
}

void MemoryDataset::setValue(const QString& field, const QVariant& value)
{
    const int i = fieldIndex(field.toLower());
    if (i >= 0 && m_pos >= 0 && m_pos < recordCount())
        m_rows[m_pos][i] = value;
}

QVariant MemoryDataset::rawValue(int index) const
{
    if (m_pos < 0 || m_pos >= recordCount())
        return {};
    return m_rows[m_pos][index];
}

bool SqlDataset::open(const QSqlDatabase& db, const QString& sql, const QVariantMap& params)
{
    clear();
    m_error.clear();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        m_error = q.lastError().text();
        return false;
    }
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        q.bindValue(
            it.key().startsWith(QLatin1Char(':')) ? it.key() : QLatin1Char(':') + it.key(), it.value());
    if (!q.exec()) {
        m_error = q.lastError().text();
        return false;
    }
    const QSqlRecord rec = q.record();
    QStringList fields;
    for (int i = 0; i < rec.count(); ++i)
        fields << rec.fieldName(i);
    setFields(fields);
    while (q.next()) {
        QVariantList row;
        row.reserve(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            row << q.value(i);
        appendRow(std::move(row));
    }
    first();
    return true;
}

} // namespace vorlix::report
