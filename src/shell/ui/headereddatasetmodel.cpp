#include "shell/ui/headereddatasetmodel.h"

#include "base/dataset/dataset.h"
#include "shell/ui/gridheaderview.h"

#include <QFont>

namespace vorlix
{

void HeaderedDataSetModel::SetColumnHeader(const QString& field, const QString& title, const QString& groups)
{
    m_headers.insert(field.toLower(), { title, groups });
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

const HeaderedDataSetModel::Header* HeaderedDataSetModel::HeaderOf(int section) const
{
    const int field = fieldIndex(section);
    if (!dataSet() || field < 0)
        return nullptr;
    const auto it = m_headers.constFind(dataSet()->FieldAt(field).FieldName().toLower());
    return it == m_headers.constEnd() ? nullptr : &*it;
}

QVariant HeaderedDataSetModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole && m_alignment && index.isValid())
        return QVariant::fromValue(m_alignment);
    if (role != Qt::FontRole || m_strikeOutField.isEmpty() || !dataSet() || !index.isValid())
        return DataSetModel::data(index, role);
    const Field* flag = dataSet()->FindField(m_strikeOutField);
    if (!flag || dataSet()->ValueAt(index.row(), flag->Index()).toInt() != 1)
        return DataSetModel::data(index, role);
    QFont font;
    font.setStrikeOut(true);
    return font;
}

QVariant HeaderedDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        const Header* header = HeaderOf(section);
        if (role == GridHeaderView::HeaderRole)
            return header ? header->groups : QString();
        if (role == Qt::DisplayRole && header && !header->title.isEmpty())
            return header->title;
    }
    return DataSetModel::headerData(section, orientation, role);
}

} // namespace vorlix
