#pragma once
// Answers a modal dialog in a test: runs f on the first dialog of type D
// that becomes the active modal widget, then stops looking.

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace vorlix::test
{

template <class D> void OnModal(std::function<void(D&)> f)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    // A guard against a dialog that never comes, long enough for a loaded machine.
    auto tries = std::make_shared<QDeadlineTimer>(60000);
    QObject::connect(timer, &QTimer::timeout, [timer, f, tries] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            f(*dialog);
        } else if (tries->hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace vorlix::test
