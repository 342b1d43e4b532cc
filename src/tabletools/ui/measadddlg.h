#pragma once
// "Wstaw rekord": the question asked before a result row is inserted. One
// instance lives for the run, so the choice made last is offered next time.

#include "protocol/pdata.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace vorlix
{

class TSettings;

class TMeasAddDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TMeasAddDlg(QWidget* owner = nullptr);

    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QCheckBox* AppenMeasCheckBox = nullptr;
    QPushButton* LMDButton1 = nullptr;
    QPushButton* LMDButton2 = nullptr;

    // Shows the question modally: the mode of the checked choice and the
    // check box on "Tak"; mode -1 on "Nie", Esc or the close box.
    TPData::InsertModeAnswer Ask(const TSettings& settings);

    // The run's instance, made on first use with owner as its parent.
    static TMeasAddDlg& Instance(QWidget* owner);
};

} // namespace vorlix
