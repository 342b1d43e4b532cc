#include "base/ui/dateedit.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

namespace vorlix
{

TDateEdit::TDateEdit(QWidget* parent)
    : QDateEdit(parent)
{
    setUp();
}

TDateEdit::TDateEdit(const QDate& date, QWidget* parent)
    : QDateEdit(date, parent)
{
    setUp();
}

void TDateEdit::setUp()
{
    setCalendarPopup(true);
    calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    // The wheel over a field it passes on its way does not take it.
    setFocusPolicy(Qt::StrongFocus);
}

bool TDateEdit::onArrow(const QPoint& pos) const
{
    // Where the field draws its drop-down arrow, as the field itself lays it out.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.frame = hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    return arrow.contains(pos);
}

void TDateEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || onArrow(event->position().toPoint())) {
        QDateEdit::mousePressEvent(event);
        return;
    }
    // Anywhere else the click is the text's: the field takes the focus, the date stays.
    event->accept();
    setFocus(Qt::MouseFocusReason);
}

void TDateEdit::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QDateEdit::wheelEvent(event);
}

} // namespace vorlix
