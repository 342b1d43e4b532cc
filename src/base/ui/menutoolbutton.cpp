#include "base/ui/menutoolbutton.h"

#include <QStyle>

namespace vorlix
{

TMenuToolButton::TMenuToolButton(QWidget* parent)
    : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
}

int TMenuToolButton::MarkWidth() const
{
    return text().isEmpty() ? 0 : style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this);
}

QSize TMenuToolButton::sizeHint() const
{
    return QToolButton::sizeHint() + QSize(MarkWidth(), 0);
}

QSize TMenuToolButton::minimumSizeHint() const
{
    return QToolButton::minimumSizeHint() + QSize(MarkWidth(), 0);
}

} // namespace vorlix
