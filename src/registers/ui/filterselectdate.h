#pragma once
// The free period of the protocol list's date filter: two dates, the first
// not later than the last.

#include <QDialog>

class QDateEdit;

namespace vorlix
{

class TFilterSelectDate : public QDialog
{
    Q_OBJECT
public:
    explicit TFilterSelectDate(QWidget* parent = nullptr);

    QDateEdit* DateTimeFromPicker = nullptr;
    QDateEdit* DateTimeToPicker = nullptr;

    void accept() override;
};

} // namespace vorlix
