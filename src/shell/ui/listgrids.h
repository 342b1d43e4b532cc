#pragma once
// List grids (meters, performers, next-test dates): check-box
// columns that store their own values for checked and unchecked, read-only
// columns, a pick list column, and the dataset's current row kept in step
// with the grid's, so that the list actions work on the row the user sees.

#include <QEvent>
#include <QIdentityProxyModel>
#include <QStyledItemDelegate>

#include <functional>
#include <map>
#include <set>

class QAbstractItemView;
class QKeyEvent;
class QTableView;

namespace vorlix
{

class DataSetModel;

class ListGridModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    void setCheckColumn(int column, const QVariant& checked, const QVariant& unchecked);
    void setReadOnlyColumn(int column);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    std::map<int, std::pair<QVariant, QVariant>> m_checks;
    std::set<int> m_readOnly;
};

// Text cells stop typing at their column's length.
class TextCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Gives a grid's text cells the limit of their columns, unless it has a delegate of its own.
void LimitTextCells(QAbstractItemView* grid);

// A drop-down of fixed texts (the performer's function).
class PickListDelegate : public TextCellDelegate
{
    Q_OBJECT
public:
    PickListDelegate(const QStringList& items, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QStringList m_items;
};

// Keeps the dataset's current row and the grid's current row together.
void LinkGridCursor(QTableView* grid, DataSetModel* rows);

// Moves the focus on from widget, as Tab does.
void FocusNext(QWidget* widget);

// Runs handler on each key press of widget before the widget sees it; the
// key is used up when handler returns true.
void OnKeyPress(QWidget* widget, std::function<bool(QKeyEvent*)> handler);

// Runs handler on each event of the type that watched gets, before watched
// sees it; the event is used up when handler returns true.
void OnEvent(QObject* watched, QEvent::Type type, std::function<bool()> handler);

} // namespace vorlix
