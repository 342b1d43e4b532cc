/*
 * Adapts a DataSet to Qt's table model without keeping copies of the cells: reads go through
 * m_columns, which maps each model column to a field index and is rebuilt when the dataset resets
 * or the columns are chosen anew. The dataset's signals are translated into model notifications,
 * so an edit made through setData reaches the views by the same path as one made elsewhere.
 * setData brings the dataset's cursor to the row, then runs Edit, SetValue and Post, and cancels
 * if one of the last two fails. The locale and the shown-text functions serve both display and
 * reading back.
 */
#include "base/dataset/datasetmodel.h"

#include "base/datetext.h"
#include "base/decimaltext.h"
#include "base/editrefusal.h"
#include "base/prompt.h"
#include "base/textlength.h"

#include "base/dataset/dataset.h"

namespace vorlix
{

DataSetModel::DataSetModel(DataSet* dataSet, QObject* parent)
    : QAbstractTableModel(parent)
{
    setDataSet(dataSet);
}

void DataSetModel::setDataSet(DataSet* dataSet)
{
    beginResetModel();
    // Cuts every connection from the old dataset to this model, lambdas included, since they were
    // made with this as their context. Otherwise its signals would go on announcing rows of a
    // dataset no longer shown.
    if (m_dataSet)
        disconnect(m_dataSet, nullptr, this, nullptr);
    m_dataSet = dataSet;
    if (m_dataSet) {
        connect(m_dataSet, &DataSet::reset, this, [this] {
            beginResetModel();
            rebuildColumns();
            endResetModel();
        });
        connect(m_dataSet, &DataSet::rowsChanged, this, [this](int first, int last) {
            // With no columns the lower right corner would be column -1, which is no valid index.
            if (!m_columns.empty())
                emit dataChanged(index(first, 0), index(last, int(m_columns.size()) - 1));
        });
        connect(m_dataSet, &DataSet::rowInserted, this, [this](int row) {
            beginInsertRows({}, row, row);
            endInsertRows();
        });
        connect(m_dataSet, &DataSet::rowRemoved, this, [this](int row) {
            beginRemoveRows({}, row, row);
            endRemoveRows();
        });
        connect(m_dataSet, &DataSet::currentChanged, this, &DataSetModel::currentRowChanged);
    }
    rebuildColumns();
    endResetModel();
}

void DataSetModel::setColumns(const QStringList& fieldNames)
{
    beginResetModel();
    m_columnNames = fieldNames;
    rebuildColumns();
    endResetModel();
}

void DataSetModel::rebuildColumns()
{
    m_columns.clear();
    if (!m_dataSet)
        return;
    if (!m_columnNames.isEmpty()) {
        // A field the dataset lacks (before its first open) shows as an empty column.
        for (const QString& name : m_columnNames) {
            const Field* f = m_dataSet->FindField(name);
            m_columns.push_back(f ? f->Index() : -1);
        }
        // Columns chosen by name ignore Visible; only the default choice below tests it.
        return;
    }
    for (int i = 0; i < m_dataSet->FieldCount(); ++i)
        if (m_dataSet->FieldAt(i).Visible)
            m_columns.push_back(i);
}

int DataSetModel::fieldIndex(int column) const
{
    // The range check also covers the column -1 of an invalid index, which flags passes on
    // unchecked.
    return column >= 0 && column < int(m_columns.size()) ? m_columns[size_t(column)] : -1;
}

// The reverse of fieldIndex: the first column showing the field, or -1 if the field is unknown or
// not among the columns.
int DataSetModel::columnOf(const QString& fieldName) const
{
    if (!m_dataSet)
        return -1;
    const Field* f = m_dataSet->FindField(fieldName);
    if (!f)
        return -1;
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c] == f->Index())
            return int(c);
    return -1;
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_dataSet ? 0 : m_dataSet->RecordCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

void DataSetModel::setShownText(const QString& fieldName, std::function<QString(const QString&)> shown)
{
    // Lower-cased here and in ShownText, so the spelling of the field name need not match in case.
    m_shown.insert(fieldName.toLower(), std::move(shown));
}

// The pointer leads into m_shown and holds only until that hash is changed. Callers rule out a
// field index of -1 first.
const std::function<QString(const QString&)>* DataSetModel::ShownText(int fieldIndex) const
{
    if (m_shown.isEmpty() || !m_dataSet)
        return nullptr;
    const auto it = m_shown.constFind(m_dataSet->FieldAt(fieldIndex).FieldName().toLower());
    return it == m_shown.cend() ? nullptr : &*it;
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!m_dataSet || !index.isValid())
        return {};
    const int fi = fieldIndex(index.column());
    if (fi < 0)
        return {};
    if (role == TextLimitRole) {
        const Field& field = m_dataSet->FieldAt(fi);
        return field.DataType() == FieldType::Text ? QVariant(field.Size()) : QVariant();
    }
    const QVariant v = m_dataSet->ValueAt(index.row(), fi);
    // A shown text takes precedence over the formatting by type, and the editor starts from the
    // same words as the cell. A null value is passed on without calling the function.
    if (const auto* shown = ShownText(fi); shown && (role == Qt::DisplayRole || role == Qt::EditRole))
        return v.isValid() && !v.isNull() ? QVariant((*shown)(v.toString())) : v;
    const FieldType type = m_dataSet->FieldAt(fi).DataType();
    if (role == Qt::EditRole) {
        // A number is edited as the text the cell shows, not in a spin box
        // of the system's locale (which read "0,7" as 7 and kept 2 decimals).
        if (type == FieldType::Float && v.isValid() && !v.isNull())
            return EditText(v.toDouble());
        return v;
    }
    if (role != Qt::DisplayRole)
        return {};
    if (!v.isValid())
        return QString();
    const QLocale locale = m_locale.value_or(DisplayLocale());
    switch (type) {
    case FieldType::Float:
        // Fifteen significant digits hide binary rounding: 0.30000000000000004 shows as 0.3.
        return locale.toString(v.toDouble(), 'g', 15);
    case FieldType::DateTime: {
        const QDateTime dt = v.toDateTime();
        const QString date = ShortDateFormat(locale);
        // A time of exactly 00:00 is taken as a plain date and left out; 08:30 is shown after the
        // date.
        return dt.time() == QTime(0, 0) ? locale.toString(dt.date(), date)
                                        : locale.toString(dt, date + QStringLiteral(" HH:mm"));
    }
    default:
        return v;
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !m_dataSet)
        return QAbstractTableModel::headerData(section, orientation, role);
    const int fi = fieldIndex(section);
    if (fi < 0)
        return {};
    const Field& f = m_dataSet->FieldAt(fi);
    return f.DisplayLabel.isEmpty() ? f.FieldName() : f.DisplayLabel;
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const int fi = fieldIndex(index.column());
    // A column whose field the dataset lacks stays read-only, as there is nothing to write to.
    if (m_dataSet && fi >= 0 && !m_dataSet->FieldAt(fi).ReadOnly)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QString DataSetModel::EditText(double value) const
{
    return TypedNumberText(value, m_locale.value_or(DisplayLocale()));
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_dataSet || !index.isValid() || role != Qt::EditRole)
        return false;
    const int fi = fieldIndex(index.column());
    if (fi < 0)
        return false;
    if (const auto* shown = ShownText(fi)) {
        const QVariant old = m_dataSet->ValueAt(index.row(), fi);
        // Returning before Edit keeps the shown words from overwriting the stored text and leaves
        // no entry in the change log.
        if (old.isValid() && !old.isNull() && value.toString() == (*shown)(old.toString()))
            return true;
    }
    QVariant stored = value;
    if (m_dataSet->FieldAt(fi).DataType() == FieldType::Float
        && value.metaType().id() == QMetaType::QString) {
        // Typed text: read as the cell shows numbers, refused with a word when it is none.
        const QString text = value.toString();
        if (text.trimmed().isEmpty()) {
            // Blank text clears the number to null rather than being refused.
            stored = QVariant();
        } else if (const auto number = ReadTypedNumber(text, m_locale.value_or(DisplayLocale()))) {
            // The text the cell showed, taken back unchanged, changes nothing.
            const QVariant old = m_dataSet->ValueAt(index.row(), fi);
            // Compared as texts, not as doubles: a stored value may have more digits than its
            // text, and posting the text would round it.
            if (old.isValid() && !old.isNull() && EditText(old.toDouble()) == EditText(*number))
                return true;
            stored = *number;
        } else {
            CountRefusedEdit();
            // After the cell editor has closed: a box over an open editor takes its focus and
            // makes it commit once more.
            QMetaObject::invokeMethod(
                this, [refusal = NotANumberText(text)] { Prompt::current().warning(refusal); },
                Qt::QueuedConnection);
            return false;
        }
    }
    // Skipped when the cursor is already there, because SetRecNo would post an edit pending on
    // this row instead of letting the new value join it.
    if (m_dataSet->RecNo() != index.row() + 1)
        m_dataSet->SetRecNo(index.row() + 1);
    // Checked again because SetRecNo stays put when the pending post is refused and clamps to the
    // last row when the view has shrunk; the edit would then hit another record.
    if (m_dataSet->RecNo() != index.row() + 1 || !m_dataSet->Edit())
        return false;
    try {
        m_dataSet->FieldAt(fi).SetValue(stored);
    } catch (const DataSetError&) {
        // Puts the row's old values back and ends the edit; without it the dataset would stay in
        // Edit state after the failure.
        m_dataSet->Cancel();
        return false;
    }
    if (!m_dataSet->Post()) {
        m_dataSet->Cancel();
        return false;
    }
    return true;
}

} // namespace vorlix
