// The keys of the structure tree.

#include "editor/ui/protstructform.h"

#include <QKeyEvent>

namespace vorlix
{

// Returning true swallows the key press, so the tree view never sees a key that the handler below
// has claimed. A key it declines goes on to the tree's own handling.
bool TProtStructForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ProtStructTreeView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (ProtStructTreeViewKeyDown(key->key(), key->modifiers()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TProtStructForm::ProtStructTreeViewKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // The mask drops the keypad flag, so Enter on the numeric pad still counts as pressed alone.
    // The comparisons are exact: Ctrl+Shift+C is neither ctrl nor shift, and is left to the tree.
    const Qt::KeyboardModifiers mods
        = modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool alone = mods == Qt::NoModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    const bool shift = mods == Qt::ShiftModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!alone)
            return false;
        FocusResultGrid();
        return true;
    case Qt::Key_F2:
        if (!alone)
            return false;
        RenameSelectedNode();
        return true;
    case Qt::Key_Up:
        if (!ctrl)
            return false;
        MoveNodeUp();
        return true;
    case Qt::Key_Down:
        if (!ctrl)
            return false;
        MoveNodeDown();
        return true;
    case Qt::Key_Insert:
        if (alone) {
            PopupStructMenu(ProtStructTreeView->mapToGlobal(QPoint(0, 0)));
            return true;
        }
        if (ctrl) {
            RunEditorAction("StructDataCopyAction");
            return true;
        }
        if (shift) {
            RunEditorAction("StructDataPasteAction");
            return true;
        }
        return false;
    case Qt::Key_C:
        if (!ctrl)
            return false;
        // The result is ignored here, as for cut and paste: the key counts as handled whether or
        // not an action ran.
        RunEditorAction("StructDataCopyAction");
        return true;
    case Qt::Key_V:
        if (!ctrl)
            return false;
        RunEditorAction("StructDataPasteAction");
        return true;
    case Qt::Key_X:
        if (!ctrl)
            return false;
        RunEditorAction("StructDataCutAction");
        return true;
    case Qt::Key_Delete:
    case Qt::Key_F8:
        // Has to come before the test for no modifier, which would turn Shift+Delete away.
        // Shift+F8 is no cut and falls to that test.
        if (key == Qt::Key_Delete && shift) {
            RunEditorAction("StructDataCutAction");
            return true;
        }
        if (!alone)
            return false;
        // Without the editor's action the node is deleted after the question.
        if (!RunEditorAction("StructDeleteAction"))
            DeleteSelectedNode(false);
        return true;
    case Qt::Key_Space:
        // Space alone is claimed without doing anything, which keeps the tree view's own reaction
        // to it from running.
        return alone;
    default:
        return false;
    }
}

} // namespace vorlix
