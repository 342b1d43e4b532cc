#pragma once
// The wait cursor for the length of a scope, restored on every way out.
// Does nothing without a graphical application (batch runs, logic tests).

#include <QCursor>
#include <QGuiApplication>

namespace vorlix
{

class WaitCursor
{
public:
    WaitCursor()
        : m_set(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_set)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_set)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_set;
};

} // namespace vorlix
