#pragma once
// "Luminancja dróg": one measured area of a road luminance table (kind 25):
// its name, road lighting class and requirements, with points to add under
// a new area; CalculateLuminance recomputes every area of the table.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace vorlix
{

class TPData;
class TResultGrid;

class TOSWLDlg : public QDialog
{
    Q_OBJECT
public:
    TOSWLDlg(QWidget* owner, TPData& data);

    TPData& ProtData;
    TResultGrid* ResultGrid = nullptr;
    double UserRequiredL = 1.0;
    double UserRequiredU = 0.7;
    double MeasuredL = -1.0;
    double MeasuredU = -1.0;
    double RequiredL = 0;
    double RequiredU = 0;
    int UniformityKind = 0;

    QLineEdit* CircuitEdit = nullptr;
    QComboBox* TypeCombo = nullptr;
    QComboBox* OSW_Norma_UComboBox = nullptr;
    QLineEdit* OSW_VmEdit = nullptr;
    QLineEdit* OSW_UEdit = nullptr;
    QLineEdit* OSW_Norma_VmEdit = nullptr;
    QLineEdit* OSW_Norma_UEdit = nullptr;
    QGroupBox* ValuesGroupBox = nullptr;
    QGroupBox* PointsGroupBox = nullptr;
    QCheckBox* AddPointsCheckBox = nullptr;
    QSpinBox* PointsLabeledEdit = nullptr;

    void FormShow();
    void TypeComboChange();
    void ReadRequiredValues();
    void AddPointsCheckBoxClick();
    void OKBtnClick();
    bool CalculateLuminance();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vorlix
