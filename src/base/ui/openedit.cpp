#include "base/ui/openedit.h"

#include "base/editrefusal.h"
#include "base/ui/numberedit.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace vorlix
{

namespace
{

void TakeCellEditor(QAbstractItemView* view)
{
    const QModelIndex index = view->currentIndex();
    if (!index.isValid())
        return;
    // The view keeps its open editor among its index widgets (closing leaves a
    // persistent editor open).
    QWidget* editor = view->indexWidget(index);
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(index);
    if (!editor || !delegate)
        return;
    // The view's own slots, as its delegate's signals reach them on Enter, without moving on
    // to the next cell (the delegate's signals would reach every view it serves).
    QPointer<QWidget> open(editor);
    QPointer<QAbstractItemView> guarded(view);
    const QPersistentModelIndex at(index);
    QMetaObject::invokeMethod(view, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    // A commit that made the view reload has taken the editor away with it already.
    if (!guarded)
        return;
    if (open && at.isValid() && view->indexWidget(at) == open) {
        // Qt lets a column's delegate watch its closed editor until the editor is deleted:
        // the focus leaving it then would commit it once more.
        open->removeEventFilter(delegate);
        QMetaObject::invokeMethod(view, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, open.data()),
            Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
    if (QAbstractItemModel* model = view->model())
        model->submit();
}

// The item views under scope, scope itself included; guarded, as taking one
// editor may remove another view.
QList<QPointer<QAbstractItemView>> ViewsUnder(QWidget* scope)
{
    QList<QPointer<QAbstractItemView>> views;
    if (auto* view = qobject_cast<QAbstractItemView*>(scope))
        views.append(view);
    for (QAbstractItemView* view : scope->findChildren<QAbstractItemView*>())
        views.append(view);
    return views;
}

} // namespace

bool TakeOpenEdits(QWidget* scope)
{
    if (!scope)
        return true;
    const std::uint64_t refusedBefore = RefusedEdits();
    for (const QPointer<QAbstractItemView>& view : ViewsUnder(scope)) {
        if (view)
            TakeCellEditor(view);
    }
    // A spin box (a date field among them) and a line edit that checks its text
    // take what was typed on Enter or when they lose focus.
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (scope != w && !scope->isAncestorOf(w))
            break;
        if (auto* number = qobject_cast<TNumberSpinBox*>(w)) {
            number->TakeTyped();
            break;
        }
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            spin->interpretText();
            break;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (edit->isModified())
                emit edit->editingFinished();
            break;
        }
    }
    return RefusedEdits() == refusedBefore;
}

void DropOpenEdits(QWidget* scope)
{
    if (!scope)
        return;
    for (const QPointer<QAbstractItemView>& view : ViewsUnder(scope)) {
        const QModelIndex index = view ? view->currentIndex() : QModelIndex();
        QWidget* editor = index.isValid() ? view->indexWidget(index) : nullptr;
        // Closed before its window hides: an editor losing the focus would commit its text.
        if (QAbstractItemDelegate* delegate = editor ? view->itemDelegateForIndex(index) : nullptr)
            editor->removeEventFilter(delegate);
        if (editor)
            QMetaObject::invokeMethod(view, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::RevertModelCache));
    }
}

} // namespace vorlix
