#pragma once
// Answers a modal dialog in a test: runs f on the first dialog of type D
// that becomes the active modal widget (within about two seconds), then
// stops looking.

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace vorlix::test
{

template <class D> void OnModal(std::function<void(D&)> f)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto tries = std::make_shared<int>(400);
    QObject::connect(timer, &QTimer::timeout, [timer, f, tries] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            f(*dialog);
        } else if (--*tries <= 0) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace vorlix::test
