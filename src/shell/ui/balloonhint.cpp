#include "shell/ui/balloonhint.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace vorlix
{

TBalloonHint::TBalloonHint(QWidget* parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_title(new QLabel(this))
    , m_text(new QLabel(this))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("BalloonHint"));
    setFrameShape(QFrame::Box);
    setStyleSheet(QStringLiteral("vorlix--TBalloonHint { background: #ffffe1; border: 1px solid #767676; }"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_text->setWordWrap(true);
    m_text->setMaximumWidth(420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
}

QString TBalloonHint::Title() const
{
    return m_title->text();
}

QString TBalloonHint::Text() const
{
    return m_text->text();
}

void TBalloonHint::ShowHint(const QString& title, const QString& text, const QRect& target, int timeMs)
{
    m_title->setText(title);
    m_text->setText(text);
    m_target = target;
    adjustSize();
    QPoint at(target.center().x() - width() / 2, target.top() - height() - 4);
    if (const QScreen* screen = QGuiApplication::screenAt(target.center())) {
        const QRect area = screen->availableGeometry();
        if (at.y() < area.top())
            at.setY(target.bottom() + 4);
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() - width())));
    }
    move(at);
    show();
    raise();
    m_timer->start(qMax(0, timeMs));
}

} // namespace vorlix
