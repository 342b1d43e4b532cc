// The program's date field: a click anywhere but on its drop-down arrow
// selects it and changes no date; the keys, the wheel over the focused field
// and the calendar change it.

#include "base/ui/dateedit.h"
#include "formcheck.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

// Every point of the field one pixel apart, the arrow left out.
std::vector<QPoint> pointsOffTheArrow(QDateEdit& edit)
{
    QStyleOptionComboBox option;
    option.initFrom(&edit);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow
        = edit.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &edit);
    std::vector<QPoint> points;
    for (int y = 0; y < edit.height(); ++y)
        for (int x = 0; x < edit.width(); x += 3)
            if (!arrow.contains(QPoint(x, y)))
                points.emplace_back(x, y);
    return points;
}

void wheel(QWidget& w, int steps)
{
    const QPointF at(w.width() / 2.0, w.height() / 2.0);
    QWheelEvent event(at, w.mapToGlobal(at), {}, QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
}

// A click on the field's drop-down arrow, where the style draws it.
void ClickArrow(QWidget* edit)
{
    QStyleOptionComboBox option;
    option.initFrom(edit);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow
        = edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit);
    QTest::mouseClick(edit, Qt::LeftButton, {}, arrow.center());
}

} // namespace

TEST(DateEdit, AClickSelectsTheFieldAndOnlyKeysWheelAndCalendarChangeTheDate)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* edit = new TDateEdit(QDate(2024, 3, 19), &window);
    edit->setGeometry(10, 40, 140, 26);
    window.resize(200, 100);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(edit->calendarPopup());
    EXPECT_EQ(edit->calendarWidget()->firstDayOfWeek(), Qt::Monday);

    // A plain date field with a calendar would step on these clicks.
    for (const QPoint& p : pointsOffTheArrow(*edit)) {
        QTest::mouseClick(edit, Qt::LeftButton, {}, p);
        if (edit->date() != QDate(2024, 3, 19)) {
            ADD_FAILURE() << "a click at " << p.x() << "," << p.y() << " gave "
                          << edit->date().toString().toStdString();
            edit->setDate(QDate(2024, 3, 19));
        }
    }
    EXPECT_TRUE(edit->hasFocus());

    // The wheel: over the focused field it steps, over another field it passes on.
    edit->setCurrentSection(QDateTimeEdit::DaySection);
    wheel(*edit, 1);
    EXPECT_EQ(edit->date(), QDate(2024, 3, 20));
    other->setFocus();
    wheel(*edit, 1);
    EXPECT_EQ(edit->date(), QDate(2024, 3, 20));
    // The keys.
    edit->setFocus();
    edit->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->date(), QDate(2024, 3, 19));

    // The arrow opens the calendar, whose click chooses the day.
    ClickArrow(edit);
    QCalendarWidget* calendar = edit->calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    // The drop-down as it opens: the month's weeks whole, nothing cut or over each other.
    EXPECT_TRUE(vorlix::test::FormIsClean(*calendar->window(), calendar->window()->size()));
    vorlix::test::SaveFormPicture(*calendar->window(), QStringLiteral("date calendar"));
    emit calendar->clicked(QDate(2024, 3, 25));
    EXPECT_EQ(edit->date(), QDate(2024, 3, 25));
}

// The calendar is made when it first drops down, its weeks from Monday
// whatever the field's language would start them on.
TEST(DateEdit, TheCalendarIsMadeOnItsFirstDropDownWithWeeksFromMonday)
{
    struct SundayFirst {
        QLocale before;
        SundayFirst() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
        ~SundayFirst() { QLocale::setDefault(before); }
    } sundayFirst;
    QWidget window;
    auto* edit = new TDateEdit(QDate(2024, 3, 19), &window);
    edit->setGeometry(10, 10, 140, 26);
    window.resize(200, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(edit->findChild<QCalendarWidget*>(), nullptr);

    ClickArrow(edit);
    auto* calendar = edit->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 19));
}
