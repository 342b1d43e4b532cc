#pragma once
// A dataset model whose columns carry, per field, their own caption and the
// group rows above it that GridHeaderView draws as one cell across the
// columns that share them. Views of one shared dataset each keep their own
// captions this way.

#include "base/dataset/dataset.h"
#include "base/dataset/datasetmodel.h"

#include <QHash>

namespace vorlix
{

class HeaderedDataSetModel : public DataSetModel
{
    Q_OBJECT
public:
    using DataSetModel::DataSetModel;

    // title: the caption (empty: the field's own label); groups: the header
    // rows above it from the top, joined by "|" (empty: none).
    void SetColumnHeader(const QString& field, const QString& title, const QString& groups = {});

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Rows whose field holds 1 (an inactive record) are drawn struck out.
    void SetStrikeOutField(const QString& field) { m_strikeOutField = field; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Where values are drawn in their cells; by default as the view draws them.
    void SetAlignment(Qt::Alignment alignment) { m_alignment = alignment; }

private:
    struct Header {
        QString title;
        QString groups;
    };
    const Header* HeaderOf(int section) const;

    QHash<QString, Header> m_headers; // by lower-case field name
    QString m_strikeOutField;
    Qt::Alignment m_alignment {};
};

} // namespace vorlix
