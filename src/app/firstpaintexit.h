#pragma once
// For timing a start from outside: with VORLIX_EXIT_ON_LIST_PAINT set, the
// process ends as soon as the protocol list's grid has first been painted,
// printing the rows its model holds ("rows 20000"). Header-only and plain
// Qt, so that the bare program a start is measured against ends the same way.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <unistd.h>

namespace vorlix
{

class FirstPaintExit : public QObject
{
public:
    static constexpr const char* Variable = "VORLIX_EXIT_ON_LIST_PAINT";

    // Watches every paint of the application for that of gridName's viewport.
    explicit FirstPaintExit(const QString& gridName, QObject* parent = nullptr)
        : QObject(parent)
        , m_gridName(gridName)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_seen)
            return false;
        auto* grid = qobject_cast<QAbstractItemView*>(watched->parent());
        if (!grid || grid->viewport() != watched || grid->objectName() != m_gridName)
            return false;
        m_seen = true;
        const int rows = grid->model() ? grid->model()->rowCount() : 0;
        // After this paint has reached the window; the rest of the program is not waited for.
        QMetaObject::invokeMethod(
            this,
            [rows] {
                std::printf("rows %d\n", rows);
                std::fflush(stdout);
                ::_exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QString m_gridName;
    bool m_seen = false;
};

} // namespace vorlix
