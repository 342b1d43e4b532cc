#include "base/ui/dateedit.h"

#include <QCalendarWidget>
#include <QChildEvent>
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
    // The wheel over a field it passes on its way does not take it.
    setFocusPolicy(Qt::StrongFocus);
}

void TDateEdit::childEvent(QChildEvent* event)
{
    // The calendar's popup is the one window among the field's children; it
    // makes its calendar at once and lays it out after, which is when the
    // calendar is whole.
    if (event->added() && event->child()->isWidgetType()
        && static_cast<QWidget*>(event->child())->windowType() == Qt::Popup)
        event->child()->installEventFilter(this);
    QDateEdit::childEvent(event);
}

bool TDateEdit::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::ChildAdded && !static_cast<QChildEvent*>(event)->child()->isWidgetType())
        || event->type() == QEvent::Show)
        weeksFromMonday(watched);
    return QDateEdit::eventFilter(watched, event);
}

void TDateEdit::weeksFromMonday(QObject* popup)
{
    auto* calendar = popup->findChild<QCalendarWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (!calendar)
        return;
    calendar->setFirstDayOfWeek(Qt::Monday);
    popup->removeEventFilter(this);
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
