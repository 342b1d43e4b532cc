/*
 * Replaces the view's own delayed edit on a click with a timer that a key press can cancel. One
 * event filter watches both the view, for keys, and its viewport, for the mouse. A press notes
 * whether the cell was already selected, the release is handed to the view with that edit trigger
 * masked and starts the timer, and the timer opens the editor if the cell is still current.
 */
#include "base/ui/clickedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBasicTimer>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QTimerEvent>

namespace vorlix
{

namespace
{

    const char* const KeepsKeysProperty = "vorlixKeepsKeysAfterClick";

    // The view's open editor sits in its current cell.
    bool EditorOpen(const QAbstractItemView* view)
    {
        return view->indexWidget(view->currentIndex()) != nullptr;
    }

    class ClickEdit : public QObject
    {
    public:
        explicit ClickEdit(QAbstractItemView* view)
            : QObject(view)
            , m_view(view)
            , m_viewport(view->viewport())
        {
            view->installEventFilter(this);
            m_viewport->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The filter never consumes keys, it only stops the timer. ShortcutOverride is watched
            // too because Qt sends it ahead of the key press.
            if (watched == m_view) {
                // Keys take over from a pending click: Qt's own wait would swallow them.
                if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
                    m_timer.stop();
                return false;
            }
            // Compared with the pointer kept: the view may be half destroyed when its last events come.
            if (watched != m_viewport || m_passing)
                return false;
            switch (event->type()) {
            case QEvent::MouseButtonPress: {
                m_timer.stop();
                const auto* mouse = static_cast<QMouseEvent*>(event);
                const QModelIndex at = m_view->indexAt(mouse->position().toPoint());
                // As Qt decides it: a click on a cell already selected (a whole row selected included).
                m_pressedSelected = mouse->button() == Qt::LeftButton && at.isValid()
                    && m_view->selectionModel() && m_view->selectionModel()->isSelected(at)
                    && !EditorOpen(m_view);
                return false;
            }
            case QEvent::MouseButtonDblClick:
                // The second press of a double click arrives as this event, so the pending
                // single-click edit is dropped here and its release starts no new one.
                m_timer.stop();
                m_pressedSelected = false;
                return false;
            case QEvent::MouseButtonRelease: {
                const QAbstractItemView::EditTriggers triggers = m_view->editTriggers();
                if (!m_pressedSelected || !(triggers & QAbstractItemView::SelectedClicked))
                    return false;
                m_pressedSelected = false;
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // Looked up before the view handles the release, which could scroll or change the
                // cells under the pointer.
                const QModelIndex at = m_view->indexAt(mouse->position().toPoint());
                // The view handles the release as ever, only without starting its own wait.
                m_passing = true;
                m_view->setEditTriggers(triggers & ~QAbstractItemView::SelectedClicked);
                // The resent event passes through this same filter; m_passing lets it reach the
                // viewport instead of recursing.
                QCoreApplication::sendEvent(m_viewport, event);
                m_view->setEditTriggers(triggers);
                m_passing = false;
                if (at.isValid() && at == m_view->currentIndex() && !EditorOpen(m_view)) {
                    m_clicked = at;
                    m_timer.start(QApplication::doubleClickInterval(), this);
                }
                // The viewport has already had this release, so the outer delivery ends here.
                return true;
            }
            default:
                return false;
            }
        }

        void timerEvent(QTimerEvent* event) override
        {
            if (event->timerId() != m_timer.timerId())
                return QObject::timerEvent(event);
            m_timer.stop();
            // Things may have changed during the wait: the cell removed, another made current, an
            // editor opened or the trigger switched off. Each of these cancels the edit.
            if (m_clicked.isValid() && m_clicked == m_view->currentIndex() && !EditorOpen(m_view)
                && (m_view->editTriggers() & QAbstractItemView::SelectedClicked))
                m_view->edit(m_clicked);
        }

    private:
        QAbstractItemView* m_view;
        QWidget* m_viewport;
        QBasicTimer m_timer;
        // Persistent, so it follows its cell when rows move and turns invalid when the cell is
        // removed.
        QPersistentModelIndex m_clicked;
        bool m_pressedSelected = false;
        bool m_passing = false;
    };

} // namespace

void KeepKeysAfterClick(QAbstractItemView* view)
{
    if (!view || view->property(KeepsKeysProperty).toBool())
        return;
    view->setProperty(KeepsKeysProperty, true);
    // The view is the parent and deletes the filter with itself.
    new ClickEdit(view);
}

} // namespace vorlix
