#pragma once
// The program's date field: a date with a drop-down calendar (weeks from
// Monday). A click selects the field and places the cursor; only the keys,
// the wheel over the focused field and the calendar change the date. (A
// date edit with a calendar draws no step arrows, yet its frame and text
// area still answer a click as the arrows would: a click near its lower
// edge would add a day.)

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
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void setUp();
    bool onArrow(const QPoint& pos) const;
};

} // namespace vorlix
