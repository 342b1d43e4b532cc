/*
 * Presents the rows of a source model under the columns of the grid's layout: row numbers are the
 * same on both sides, and a column finds its source column by field name. Attaching a source
 * forwards its reset, row, layout and data signals, and the field names are looked up again
 * whenever the source is set or reset. Reading a cell takes one of two paths: over a live dataset
 * the row's own fields decide text, colours, font and tips, otherwise the column's settings and
 * the source's data do. Edits go straight to the source, whose change signal then comes back
 * through this model.
 */
#include "editor/ui/resultgridmodel.h"

#include "base/dataset/dataset.h"
#include "base/dataset/datasetmodel.h"
#include "base/datetext.h"
#include "base/decimaltext.h"
#include "protocol/gridtext.h"
#include "shell/messages.h"
#include "shell/ui/gridheaderview.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>

#include <QColor>
#include <QFont>

namespace vorlix
{

const QColor ResultGridModel::ReadOnlyColor(0xFF, 0xFF, 0xE1);

ResultGridModel::ResultGridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void ResultGridModel::setSourceModel(QAbstractItemModel* source)
{
    beginResetModel();
    // The old source may live on; still connected, its signals would start insertions and resets
    // here that do not belong to the new rows.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        connect(m_source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        // A reset may change the source's fields, so the columns are resolved before
        // endResetModel, when the views start to read again.
        connect(m_source, &QAbstractItemModel::modelReset, this, [this] {
            resolveSources();
            endResetModel();
        });
        connect(m_source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertRows({}, first, last); });
        connect(m_source, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
        connect(m_source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { beginRemoveRows({}, first, last); });
        connect(m_source, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
        connect(m_source, &QAbstractItemModel::layoutAboutToBeChanged, this,
            [this] { emit layoutAboutToBeChanged(); });
        connect(m_source, &QAbstractItemModel::layoutChanged, this, [this] { emit layoutChanged(); });
        connect(m_source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                // One changed field can alter the whole row, since "isgroup", "result" and
                // "description" steer the colours, fonts and tips of other cells. With 6 grid
                // columns, a change in source row 4 is announced as (4,0) to (4,5). Without
                // columns there is no valid index to name.
                if (!m_columns.empty())
                    emit dataChanged(index(from.row(), 0), index(to.row(), columnCount() - 1));
            });
    }
    resolveSources();
    endResetModel();
}

int ResultGridModel::findSourceColumn(const QString& field) const
{
    if (!m_source)
        return -1;
    if (const auto* dataset = qobject_cast<const DataSetModel*>(m_source.data()))
        return dataset->columnOf(field);
    // The header text must match exactly, case included; with duplicate headers the first one
    // wins.
    for (int c = 0; c < m_source->columnCount(); ++c)
        if (m_source->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == field)
            return c;
    return -1;
}

void ResultGridModel::resolveSources()
{
    for (Column& c : m_columns)
        c.source = findSourceColumn(c.col.field);
}

void ResultGridModel::clearColumns()
{
    // Qt needs a first column no greater than the last; an empty list would give the range 0 to
    // -1.
    if (m_columns.empty())
        return;
    beginRemoveColumns({}, 0, columnCount() - 1);
    m_columns.clear();
    endRemoveColumns();
}

void ResultGridModel::addColumns(const std::vector<GridColumn>& columns)
{
    if (columns.empty())
        return;
    // One insertion: the views lay out their header once, not once a column.
    const int at = columnCount();
    // The range is inclusive: adding 2 columns to 3 announces 3 to 4. Columns may come before the
    // source; they then hold -1 until setSourceModel resolves them.
    beginInsertColumns({}, at, at + int(columns.size()) - 1);
    for (const GridColumn& column : columns)
        m_columns.push_back({ column, findSourceColumn(column.field) });
    endInsertColumns();
}

QModelIndex ResultGridModel::mapToSource(const QModelIndex& index) const
{
    if (!m_source || !index.isValid())
        return {};
    const int source = sourceColumn(index.column());
    return source < 0 ? QModelIndex() : m_source->index(index.row(), source);
}

int ResultGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_source ? 0 : m_source->rowCount();
}

int ResultGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

const DataSet* ResultGridModel::liveDataSet(int row) const
{
    // The cast gives null for no source and for any other kind of model, so data() then falls back
    // to the plain path. The same happens while the dataset's controls are disabled or when the
    // row lies outside its records.
    const auto* rows = qobject_cast<const DataSetModel*>(m_source.data());
    const DataSet* ds = rows ? rows->dataSet() : nullptr;
    if (!ds || !ds->Active() || ds->ControlsDisabled() || row < 0 || row >= ds->RecordCount())
        return nullptr;
    return ds;
}

QVariant ResultGridModel::rowValue(const DataSet& ds, int row, const QString& field) const
{
    const Field* f = ds.FindField(field);
    return f ? ds.ValueAt(row, f->Index()) : QVariant();
}

QString ResultGridModel::rowText(const DataSet& ds, int row, const QString& field) const
{
    const Field* f = ds.FindField(field);
    const QVariant v = f ? ds.ValueAt(row, f->Index()) : QVariant();
    // A missing field leaves v invalid and ends here, so f is not null below.
    if (v.isNull() || !v.isValid())
        return {};
    if (f->DataType() == FieldType::Float)
        return DisplayNumberText(v.toDouble());
    return v.toString();
}

QVariant ResultGridModel::rowData(const DataSet& ds, const QModelIndex& index, int role) const
{
    const int row = index.row();
    const GridColumn& col = column(index.column());
    const bool group = rowValue(ds, row, QStringLiteral("isgroup")).toInt() == 1;
    // The empty check matters because rowText gives an empty string for a null result: an empty
    // setting would otherwise mark each row without a verdict as negative.
    const bool negative = ResultNoText && !ResultNoText().isEmpty()
        && rowText(ds, row, QStringLiteral("result")) == ResultNoText();
    switch (role) {
    case Qt::DisplayRole: {
        // A column whose field the source lacks stays blank, whatever text could be made from the
        // row's other fields.
        if (sourceColumn(index.column()) < 0)
            return {};
        GridRowView view;
        // The callbacks hold ds and row by reference, so the view must not outlive this call.
        view.value = [&](const QString& field) { return rowValue(ds, row, field); };
        view.text = [&](const QString& field) { return rowText(ds, row, field); };
        return GridCellText(col.field, view);
    }
    case Qt::FontRole: {
        QFont font;
        font.setPointSize(col.fontSize);
        font.setBold(group || negative);
        return font;
    }
    case Qt::ForegroundRole:
        return negative ? QVariant(QColor(Qt::red)) : QVariant();
    case Qt::BackgroundRole:
        // The group colour is tested first and so wins over the read-only colour.
        if (group)
            return QApplication::palette().color(QPalette::Button);
        return col.readOnly ? QVariant(ReadOnlyColor) : QVariant();
    case Qt::ToolTipRole: {
        QStringList tips;
        if (negative && col.field.compare(QLatin1String("result"), Qt::CaseInsensitive) == 0) {
            GridRowView view;
            view.value = [&](const QString& field) { return rowValue(ds, row, field); };
            view.text = [&](const QString& field) { return rowText(ds, row, field); };
            tips << VerdictHint(view);
        }
        const QString note = rowText(ds, row, QStringLiteral("description"));
        if (!note.isEmpty())
            tips << LoadStr(20780) + QLatin1Char(' ') + note;
        // An empty verdict hint would put a blank line above the note; with no text left, an
        // invalid value means no tip at all.
        tips.removeAll(QString());
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(QLatin1Char('\n')));
    }
    case NoteMarkRole:
        return !group && col.field.compare(QLatin1String("result"), Qt::CaseInsensitive) == 0
            && !rowText(ds, row, QStringLiteral("description")).isEmpty();
    case GroupRowRole:
        return group;
    default:
        return {};
    }
}

QVariant ResultGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::FontRole || role == Qt::ForegroundRole
        || role == Qt::BackgroundRole || role == Qt::ToolTipRole || role == NoteMarkRole
        || role == GroupRowRole) {
        // For these roles the answer of rowData is final, even when it is invalid; Qt::EditRole
        // and the rest carry on to the source below.
        if (const DataSet* ds = liveDataSet(index.row()))
            return rowData(*ds, index, role);
    }
    const GridColumn& col = column(index.column());
    switch (role) {
    case Qt::TextAlignmentRole:
        return int((col.align == ColumnAlign::Left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return col.readOnly ? QVariant(ReadOnlyColor) : QVariant();
    case Qt::FontRole: {
        QFont font;
        font.setPointSize(col.fontSize);
        return font;
    }
    default:
        break;
    }
    const QModelIndex source = mapToSource(index);
    return source.isValid() ? source.data(role) : QVariant();
}

bool ResultGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || column(index.column()).readOnly)
        return false;
    // No dataChanged is emitted here: the views hear of the edit through the source's own signal,
    // forwarded in setSourceModel.
    const QModelIndex source = mapToSource(index);
    return source.isValid() && m_source->setData(source, value, role);
}

Qt::ItemFlags ResultGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const QModelIndex source = mapToSource(index);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Editing needs both sides to agree: the column must not be read-only and the source must
    // offer the editable flag. A cell without a source column can still be selected.
    if (source.isValid() && !column(index.column()).readOnly)
        flags |= source.flags() & Qt::ItemIsEditable;
    return flags;
}

QVariant ResultGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& col = column(section);
    switch (role) {
    case Qt::DisplayRole:
        return col.caption;
    case GridHeaderView::HeaderRole:
        return col.header;
    case GridHeaderView::HeaderHintRole:
        return col.headerHint;
    case Qt::ToolTipRole:
        return col.hint.isEmpty() ? QVariant() : QVariant(col.hint);
    case Qt::FontRole:
        return QFont(col.titleFont);
    case Qt::TextAlignmentRole:
        return int((col.align == ColumnAlign::Left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    default:
        return {};
    }
}

} // namespace vorlix
