#include "base/ui/screenfit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>

namespace vorlix
{

namespace
{

class ScreenFit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && (qobject_cast<QDialog*>(window) || qobject_cast<QMainWindow*>(window)))
                Fit(window);
        }
        return false;
    }

private:
    static void Fit(QWidget* window)
    {
        const QScreen* screen = window->screen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        // The window manager's frame comes on top of the window's own size.
        const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
            window->geometry().top() - window->frameGeometry().top(),
            window->frameGeometry().right() - window->geometry().right(),
            window->frameGeometry().bottom() - window->geometry().bottom());
        const QSize room = area.size().shrunkBy(frame);
        const QSize size = window->size();
        if (size.width() <= room.width() && size.height() <= room.height() && area.contains(window->frameGeometry()))
            return;
        window->resize(size.boundedTo(room).expandedTo(window->minimumSizeHint().boundedTo(room)));
        QRect placed = window->frameGeometry();
        placed.moveLeft(qBound(area.left(), placed.left(), qMax(area.left(), area.right() - placed.width() + 1)));
        placed.moveTop(qBound(area.top(), placed.top(), qMax(area.top(), area.bottom() - placed.height() + 1)));
        window->move(placed.topLeft());
    }
};

} // namespace

void KeepWindowsOnScreen(QApplication& app)
{
    app.installEventFilter(new ScreenFit(&app));
}

} // namespace vorlix
