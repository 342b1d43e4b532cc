#include "base/ui/viewplace.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>

namespace vorlix
{

ViewPlaces::ViewPlaces(QWidget* scope)
{
    if (!scope)
        return;
    QList<QTableView*> views = scope->findChildren<QTableView*>();
    if (auto* view = qobject_cast<QTableView*>(scope))
        views.prepend(view);
    const QWidget* focus = QApplication::focusWidget();
    for (QTableView* view : views) {
        if (!view->model() || !view->selectionModel())
            continue;
        Place place;
        place.view = view;
        const QModelIndex current = view->currentIndex();
        place.row = current.row();
        place.column = current.column();
        for (const QItemSelectionRange& range : view->selectionModel()->selection())
            place.selection << QRect(
                QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
        place.vertical = view->verticalScrollBar()->value();
        place.horizontal = view->horizontalScrollBar()->value();
        place.focused = focus && (focus == view || view->isAncestorOf(focus));
        m_places << place;
    }
}

void ViewPlaces::Restore() const
{
    for (const Place& place : m_places) {
        QTableView* view = place.view;
        if (!view || !view->model() || !view->selectionModel())
            continue;
        QAbstractItemModel* model = view->model();
        const int rows = model->rowCount(view->rootIndex());
        const int columns = model->columnCount(view->rootIndex());
        const QModelIndex current = view->currentIndex();
        if (place.row >= 0 && place.row < rows && place.column >= 0 && place.column < columns
            && (current.row() != place.row || current.column() != place.column))
            view->selectionModel()->setCurrentIndex(
                model->index(place.row, place.column, view->rootIndex()), QItemSelectionModel::NoUpdate);
        QItemSelection selection;
        for (const QRect& r : place.selection) {
            const int bottom = qMin(r.bottom(), rows - 1);
            const int right = qMin(r.right(), columns - 1);
            if (r.top() <= bottom && r.left() <= right)
                selection.select(model->index(r.top(), r.left(), view->rootIndex()),
                    model->index(bottom, right, view->rootIndex()));
        }
        view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        view->verticalScrollBar()->setValue(place.vertical);
        view->horizontalScrollBar()->setValue(place.horizontal);
        // The keys typed next go to the grid the user was in.
        if (place.focused && view->isVisible()) {
            const QWidget* focus = QApplication::focusWidget();
            if (!focus || !(focus == view || view->isAncestorOf(focus)))
                view->setFocus(Qt::OtherFocusReason);
        }
    }
}

} // namespace vorlix
