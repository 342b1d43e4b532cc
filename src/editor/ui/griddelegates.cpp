/*
 * Draws and edits the cells of the result grid. GridCellDelegate is the base: it paints the note
 * mark and the ellipsis button, turns clicks on that button into a signal, and hands a paste of
 * several cells from an open editor to the grid. The pick list and menu delegates replace the
 * editor it creates or add to it. The check box delegate opens no editor; it paints its own box
 * and writes to the model straight from the click or key. The model steers the painting through
 * GroupRowRole and NoteMarkRole.
 */
#include "editor/ui/griddelegates.h"
#include "base/ui/textlimit.h"
#include "base/ui/openedit.h"
#include "shell/ui/pageparts.h"
#include "tabletools/measmnip.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace vorlix
{

GridCellDelegate::GridCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

namespace
{

    // More than one cell on the clipboard: the grid pastes them as rows.
    bool ClipboardHoldsRows()
    {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        if (!data)
            return false;
        // The program's own table format counts as rows whatever its size, even for a single cell.
        if (data->hasFormat(MeasMnip::TableFormat()))
            return true;
        QString text = data->text();
        // Line ends after the last cell do not make it a row set: "12\r\n" is cut to "12" and
        // pastes into the editor as text, while "12\t13" and "1\n2" go to the grid.
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        return text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n'));
    }

} // namespace

// Sees the keys of an open cell editor before the editor does. A paste of a single value is left
// to the editor, and other events go to the base class, which handles the keys that commit or
// close it.
bool GridCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) && ClipboardHoldsRows()) {
        QAbstractItemView* view = nullptr;
        // The editor is normally a child of the view's viewport, not of the view, so the parents
        // are climbed until a view is found.
        for (QWidget* w = editor->parentWidget(); w && !view; w = w->parentWidget())
            view = qobject_cast<QAbstractItemView*>(w);
        if (view) {
            if (event->type() == QEvent::ShortcutOverride) {
                // The editor keeps the key from the window's shortcuts; it comes here as a key press.
                event->accept();
                // Nothing is pasted at this stage; doing so would paste twice, as the key press
                // follows.
                return true;
            }
            // The cell's half-typed text gives way to the rows, which go where the cell is.
            const auto* key = static_cast<QKeyEvent*>(event);
            // A fresh event is built from the key and modifiers before the editor is dropped, so
            // that the view gets the paste as if no editor had been open.
            QKeyEvent paste(QEvent::KeyPress, key->key(), key->modifiers());
            // Closing the editor can run other code, so the view is watched and the event is sent
            // only if it still exists.
            QPointer<QAbstractItemView> guarded(view);
            DropOpenEdits(view);
            if (guarded)
                QCoreApplication::sendEvent(guarded, &paste);
            // Stops the event here, or the editor would paste the same clipboard as text too.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// Shared by paint and editorEvent, so the drawn button and the clickable area agree. The width is
// the cell's height but at most 20. In a cell 100 wide starting at x 0, a height of 24 gives x 80
// to 99 and a height of 16 gives 84 to 99; the + 1 is there because QRect::right() is the last
// pixel inside.
QRect GridCellDelegate::ellipsisRect(const QRect& cell)
{
    const int w = std::min(cell.height(), 20);
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}

void GridCellDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& cell, const QModelIndex& index) const
{
    // A group row reads as one bar: its cells reach one pixel into their neighbours.
    QStyleOptionViewItem option = cell;
    if (index.data(GroupRowRole).toBool())
        option.rect.adjust(-1, 0, 1, 0);
    QStyledItemDelegate::paint(painter, option, index);
    // A row with a note: a red "!" at the right end of its result cell.
    if (index.data(NoteMarkRole).toBool()) {
        painter->save();
        QFont font = option.font;
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(Qt::red);
        const QFontMetrics metrics(font);
        const QString mark = QStringLiteral("!");
        const int x = option.rect.right() - metrics.horizontalAdvance(mark);
        // drawText takes the baseline, hence the ascent: in a cell 24 high with a font of height
        // 16 and ascent 13, the baseline is 4 + 13 = 17 below the top.
        const int y = option.rect.top() + (option.rect.height() - metrics.height()) / 2 + metrics.ascent();
        painter->drawText(x, y, mark);
        painter->restore();
    }
    // The button is only painted, in the cell that has the focus; no widget stands behind it, and
    // editorEvent does the hit test. It is drawn last and so covers a note mark in the same cell.
    if (!m_ellipsis || !(option.state & QStyle::State_HasFocus))
        return;
    QStyleOptionButton button;
    button.rect = ellipsisRect(option.rect);
    button.text = QStringLiteral("…");
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.palette = option.palette;
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
}

QWidget* GridCellDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    LimitCellEditor(editor, index);
    return editor;
}

bool GridCellDelegate::editorEvent(
    QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (m_ellipsis && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton
            && ellipsisRect(option.rect).contains(mouse->position().toPoint())) {
            // Comes before the base class and without asking for the editable flag, which is how
            // read-only cells reach their picker. Returning true keeps the click from being
            // handled further.
            emit ellipsisClicked(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

GridPickListDelegate::GridPickListDelegate(
    const QStringList& items, bool listOnly, bool autoDropDown, QObject* parent)
    : GridCellDelegate(parent)
    , m_items(items)
    , m_listOnly(listOnly)
    , m_autoDropDown(autoDropDown)
{
}

// Builds the combo box itself instead of asking the base class, so the length limit has to be
// applied again here.
QWidget* GridPickListDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* box = new QComboBox(parent);
    box->setEditable(!m_listOnly);
    box->addItems(m_items);
    LimitCellEditor(box, index);
    if (m_autoDropDown)
        QTimer::singleShot(0, box, [box] {
            if (box->isVisible())
                box->showPopup();
        });
    return box;
}

// A text missing from the list is kept as typed text in an editable box. A list-only box cannot
// show it and selects nothing, which setModelData takes as no choice made.
void GridPickListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = static_cast<QComboBox*>(editor);
    const QString text = index.data(Qt::DisplayRole).toString();
    const int at = box->findText(text);
    if (at >= 0)
        box->setCurrentIndex(at);
    else if (box->isEditable())
        box->setEditText(text);
    else
        box->setCurrentIndex(-1);
}

void GridPickListDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* box = static_cast<QComboBox*>(editor);
    // Opening and leaving a list-only editor without choosing must not wipe a stored value that is
    // not in the list.
    if (box->currentIndex() < 0 && !box->isEditable())
        return;
    const QString text = box->currentText();
    // An empty choice clears the cell.
    model->setData(index, text.isEmpty() ? QVariant() : QVariant(text), Qt::EditRole);
}

GridMenuDelegate::GridMenuDelegate(QMenu* menu, bool autoDropDown, QObject* parent)
    : GridCellDelegate(parent)
    , m_menu(menu)
    , m_autoDropDown(autoDropDown)
{
}

// Extends the base editor with an arrow button that opens the menu. Only a line edit can carry the
// button; another kind of editor, or a menu already destroyed, leaves the editor as it came.
QWidget* GridMenuDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* editor = GridCellDelegate::createEditor(parent, option, index);
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit || !m_menu)
        return editor;
    // The menu belongs to someone else and may go while the editor is open, so it is checked again
    // at each drop. The plain edit pointer is enough, as both uses below have the edit as context
    // and end with it.
    QPointer<QMenu> menu = m_menu;
    const auto drop = [edit, menu] {
        if (menu && edit->isVisible())
            menu->popup(edit->mapToGlobal(edit->rect().bottomLeft()));
    };
    QAction* button = edit->addAction(PageIcon(edit, QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    QObject::connect(button, &QAction::triggered, edit, drop);
    if (m_autoDropDown)
        QTimer::singleShot(0, edit, drop);
    return edit;
}

GridCheckBoxDelegate::GridCheckBoxDelegate(
    const QString& checkedValue, const QString& uncheckedValue, QObject* parent)
    : GridCellDelegate(parent)
    , m_checked(checkedValue)
    , m_unchecked(uncheckedValue)
{
}

// Reads the stored value, not the displayed text, and compares it as text, so a numeric 1 matches
// "1".
bool GridCheckBoxDelegate::isChecked(const QModelIndex& index) const
{
    const QVariant v = index.data(Qt::EditRole);
    return v.isValid() && v.toString() == m_checked;
}

void GridCheckBoxDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The item is drawn without its text, leaving background, selection and focus; otherwise the
    // stored value would show beneath the box.
    opt.text.clear();
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, option.widget);
    // Group rows carry no check boxes.
    if (index.data(GroupRowRole).toBool())
        return;

    QStyleOptionButton box;
    const QSize size(
        style->pixelMetric(QStyle::PM_IndicatorWidth), style->pixelMetric(QStyle::PM_IndicatorHeight));
    box.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, size, option.rect);
    box.state = QStyle::State_Enabled | (isChecked(index) ? QStyle::State_On : QStyle::State_Off);
    box.palette = option.palette;
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
}

// The one place where this delegate changes a value. A click anywhere in the cell counts, not just
// on the box, and so does the space bar.
bool GridCheckBoxDelegate::editorEvent(
    QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const bool click = event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
        && option.rect.contains(static_cast<QMouseEvent*>(event)->position().toPoint());
    const bool key
        = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    if (!click && !key)
        return GridCellDelegate::editorEvent(event, model, option, index);
    // Group rows have no box, so the click or key is swallowed without any change.
    if (index.data(GroupRowRole).toBool())
        return true;
    // A read-only cell reports the event as not handled, which leaves it to the view.
    if (!(index.flags() & Qt::ItemIsEditable))
        return false;
    // Unknown content counts as cleared: with "1" and "0" as the two values, a cell holding "5"
    // becomes "1" on the first click and "0" on the second. The model may refuse, and its answer
    // is passed on.
    return model->setData(index, isChecked(index) ? m_unchecked : m_checked, Qt::EditRole);
}

} // namespace vorlix
