#pragma once
// The program's date field: a date with a drop-down calendar (weeks from
// Monday). A click selects the field and places the cursor; only the keys,
// the wheel over the focused field and the calendar change the date. (A
// date edit with a calendar draws no step arrows, yet its frame and text
// area still answer a click as the arrows would: a click near its lower
// edge would add a day.) The calendar is made when it first drops down or
// is asked for: making it costs a form with several dates a visible delay.

#include <QDateEdit>

namespace vorlix
{

class TDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit TDateEdit(QWidget* parent = nullptr);
    explicit TDateEdit(const QDate& date, QWidget* parent = nullptr);

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void setUp();
    bool onArrow(const QPoint& pos) const;
    void weeksFromMonday(QObject* popup);
};

} // namespace vorlix
