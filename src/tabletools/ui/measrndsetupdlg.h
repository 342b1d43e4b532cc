#pragma once
// "Ustaw parametry dla wartości losowych": the base value, the spread in
// percent and the decimal places of the insulation value generators.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vorlix
{

class TSettings;

class TMeasRndSetupDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TMeasRndSetupDlg(QWidget* owner = nullptr);

    QLineEdit* RndValueLMDEdit = nullptr;
    QCheckBox* UseFirstColValueCheckBox = nullptr;
    QLineEdit* RndPercentLMDEdit = nullptr;
    QSpinBox* DecPlaceLMDSpinEdit = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Shows the settings' parameters; on OK they take the edited ones
    // (a base that is no number: 100, a percent that is none: 0).
    bool Edit(TSettings& settings);
    void Load(const TSettings& settings);
    void Store(TSettings& settings) const;
};

} // namespace vorlix
