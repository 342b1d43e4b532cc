/*
 * Keeps a message on screen while the caller blocks the event loop, so painting is forced rather
 * than left to queued events. An application-wide filter, installed for the object's lifetime,
 * records shown dialogs in m_over; the form returns through ShowNow once that list empties.
 */
#include "shell/ui/waitform.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace vorlix
{

TConnectWaitForm::TConnectWaitForm(const QString& text)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ConnectWaitForm"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(400, 40);
    WaitLabel = new QLabel(text, this);
    WaitLabel->setObjectName(QStringLiteral("WaitLabel"));
    WaitLabel->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(WaitLabel);
    // Needs the fixed size set above: rect().center() is (199, 19), so a screen centre of (959,
    // 519) puts the corner at (760, 500).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    qApp->installEventFilter(this);
    ShowNow();
}

TConnectWaitForm::~TConnectWaitForm()
{
    qApp->removeEventFilter(this);
    // Override cursors stack, so this pops the one pushed in the constructor.
    QGuiApplication::restoreOverrideCursor();
}

void TConnectWaitForm::ShowNow()
{
    show();
    raise();
    repaint();
    // The connection blocks next: let the window reach the screen first.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TConnectWaitForm::SetText(const QString& text)
{
    if (WaitLabel->text() == text)
        return;
    WaitLabel->setText(text);
    // While a dialog keeps the form hidden, the label just holds the text until ShowNow paints it.
    if (isVisible())
        repaint();
}

bool TConnectWaitForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<QDialog*>(watched);
    if (window && window->isWindow()) {
        if (event->type() == QEvent::Show && !m_over.contains(window)) {
            m_over << window;
            hide();
        } else if (event->type() == QEvent::Hide && m_over.removeAll(window) > 0) {
            // Entries of windows destroyed meanwhile have turned null; left in, they would keep
            // the list from emptying.
            m_over.removeAll(nullptr);
            if (m_over.isEmpty())
                ShowNow();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vorlix
