#include "shell/ui/listgrids.h"

#include "base/dataset/dataset.h"
#include "base/dataset/datasetmodel.h"
#include "base/ui/textlimit.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QTableView>

namespace vorlix
{

void ListGridModel::setCheckColumn(int column, const QVariant& checked, const QVariant& unchecked)
{
    m_checks[column] = { checked, unchecked };
}

void ListGridModel::setReadOnlyColumn(int column)
{
    m_readOnly.insert(column);
}

QVariant ListGridModel::data(const QModelIndex& index, int role) const
{
    const auto check = m_checks.find(index.column());
    if (check == m_checks.end())
        return QIdentityProxyModel::data(index, role);
    if (role == Qt::CheckStateRole) {
        const QVariant value = QIdentityProxyModel::data(index, Qt::EditRole);
        return value.isValid() && value.toInt() == check->second.first.toInt() ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return {};
    return QIdentityProxyModel::data(index, role);
}

Qt::ItemFlags ListGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QIdentityProxyModel::flags(index);
    if (m_checks.count(index.column()))
        return (f & ~Qt::ItemIsEditable) | Qt::ItemIsUserCheckable;
    if (m_readOnly.count(index.column()))
        return f & ~Qt::ItemIsEditable;
    return f;
}

bool ListGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const auto check = m_checks.find(index.column());
    if (check != m_checks.end()) {
        if (role != Qt::CheckStateRole)
            return false;
        const bool on = value.toInt() == Qt::Checked;
        return sourceModel()->setData(
            mapToSource(index), on ? check->second.first : check->second.second, Qt::EditRole);
    }
    if (m_readOnly.count(index.column()))
        return false;
    return QIdentityProxyModel::setData(index, value, role);
}

QWidget* TextCellDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    LimitCellEditor(editor, index);
    return editor;
}

void LimitTextCells(QAbstractItemView* grid)
{
    if (grid->itemDelegate() && grid->itemDelegate()->metaObject() == &QStyledItemDelegate::staticMetaObject)
        grid->setItemDelegate(new TextCellDelegate(grid));
}

PickListDelegate::PickListDelegate(const QStringList& items, QObject* parent)
    : TextCellDelegate(parent)
    , m_items(items)
{
}

QWidget* PickListDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->addItems(m_items);
    LimitCellEditor(combo, index);
    return combo;
}

void PickListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    static_cast<QComboBox*>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
}

void PickListDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}

void LinkGridCursor(QTableView* grid, DataSetModel* rows)
{
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
        [rows](const QModelIndex& current) {
            DataSet* ds = rows->dataSet();
            if (ds && current.isValid() && ds->Active() && ds->RecNo() != current.row() + 1
                && ds->State() == DataSetState::Browse)
                ds->SetRecNo(current.row() + 1);
        });
    QObject::connect(rows, &DataSetModel::currentRowChanged, grid, [grid](int row) {
        if (row < 0 || !grid->model() || row >= grid->model()->rowCount())
            return;
        const QModelIndex current = grid->currentIndex();
        if (current.row() != row)
            grid->setCurrentIndex(grid->model()->index(row, current.isValid() ? current.column() : 0));
    });
}

namespace
{

    class KeyHook : public QObject
    {
    public:
        KeyHook(QWidget* widget, std::function<bool(QKeyEvent*)> handler)
            : QObject(widget)
            , m_handler(std::move(handler))
        {
            widget->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress && m_handler(static_cast<QKeyEvent*>(event)))
                return true;
            // Tab in an edit that takes tabs arrives as a shortcut override first.
            if (event->type() == QEvent::ShortcutOverride) {
                auto* key = static_cast<QKeyEvent*>(event);
                if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                    return false;
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        std::function<bool(QKeyEvent*)> m_handler;
    };

    class EventHook : public QObject
    {
    public:
        EventHook(QObject* watched, QEvent::Type type, std::function<bool()> handler)
            : QObject(watched)
            , m_type(type)
            , m_handler(std::move(handler))
        {
            watched->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == m_type && m_handler())
                return true;
            return QObject::eventFilter(watched, event);
        }

    private:
        QEvent::Type m_type;
        std::function<bool()> m_handler;
    };

} // namespace

void FocusNext(QWidget* widget)
{
    QWidget* next = widget->nextInFocusChain();
    while (next && next != widget
        && !(next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    if (next && next != widget)
        next->setFocus(Qt::TabFocusReason);
}

void OnKeyPress(QWidget* widget, std::function<bool(QKeyEvent*)> handler)
{
    new KeyHook(widget, std::move(handler));
}

void OnEvent(QObject* watched, QEvent::Type type, std::function<bool()> handler)
{
    new EventHook(watched, type, std::move(handler));
}

} // namespace vorlix
