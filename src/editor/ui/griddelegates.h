#pragma once
// Cell editors of the result grid: pick lists, drop-down menus, check boxes
// that store a value for each state, and an ellipsis button that any of
// them can carry to open the column's picker.

#include <QPointer>
#include <QStyledItemDelegate>

#include <QMenu>

namespace vorlix
{

// Plain text cells, with the ellipsis button when asked for. The button is
// drawn in the current cell; a click on it is reported, also in read-only
// cells, whose picker is their only way of change.
class GridCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Roles the grid's model answers (ResultGridModel).
    static constexpr int NoteMarkRole = Qt::UserRole + 40;
    static constexpr int GroupRowRole = Qt::UserRole + 41;

    explicit GridCellDelegate(QObject* parent = nullptr);

    void setEllipsis(bool on) { m_ellipsis = on; }
    bool ellipsis() const { return m_ellipsis; }
    // Where the button sits in a cell.
    static QRect ellipsisRect(const QRect& cell);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Stops typing at the column's length.
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    void ellipsisClicked(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;
    // Ctrl+V of rows in an open editor pastes the rows, as with the editor closed.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool m_ellipsis = false;
};

// A list of items to choose from; with listOnly nothing else can be typed,
// with autoDropDown the list opens as soon as the editor does.
class GridPickListDelegate : public GridCellDelegate
{
    Q_OBJECT
public:
    GridPickListDelegate(
        const QStringList& items, bool listOnly, bool autoDropDown, QObject* parent = nullptr);

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QStringList m_items;
    bool m_listOnly;
    bool m_autoDropDown;
};

// A text cell whose drop-down is a menu the owner fills and acts on.
class GridMenuDelegate : public GridCellDelegate
{
    Q_OBJECT
public:
    GridMenuDelegate(QMenu* menu, bool autoDropDown, QObject* parent = nullptr);

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPointer<QMenu> m_menu;
    bool m_autoDropDown;
};

// A check box over a text or number field: ticked stores checkedValue,
// cleared uncheckedValue; any other content shows as cleared.
class GridCheckBoxDelegate : public GridCellDelegate
{
    Q_OBJECT
public:
    GridCheckBoxDelegate(
        const QString& checkedValue, const QString& uncheckedValue, QObject* parent = nullptr);

    bool isChecked(const QModelIndex& index) const;
    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return nullptr;
    }

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    QString m_checked;
    QString m_unchecked;
};

} // namespace vorlix
