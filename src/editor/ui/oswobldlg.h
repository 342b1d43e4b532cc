#pragma once
// "Oświetlenie - obliczenia": the requirements of one lighting group (a room
// or area of an illuminance table) and the measuring points to add under
// it. The editor fills the members from a group row before showing it and
// writes them back after OK. The norm catalogue that proposes required
// values is not part of this dialog yet: the values are typed.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace vorlix
{

class TOSWOblDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TOSWOblDlg(QWidget* owner);

    QLineEdit* CircuitEdit = nullptr;
    QComboBox* TypeCombo = nullptr;
    QComboBox* OSW_UGRLCombo = nullptr;
    QComboBox* OSW_RaCombo = nullptr;
    QComboBox* OSW_LumCombo = nullptr;
    QComboBox* OSW_TimeCombo = nullptr;
    QDoubleSpinBox* OSW_Norma_KuEdit = nullptr;
    QCheckBox* AddPointsCheckBox = nullptr;
    QCheckBox* AllMeasResultCheckBox = nullptr;
    QCheckBox* CalcProtCheckBox = nullptr;
    QGroupBox* PointsGroupBox = nullptr;
    QSpinBox* PointCountEdit = nullptr;
    QComboBox* PointSymbolCombo = nullptr;
    QComboBox* PointNameCombo = nullptr;

    // -1: unset.
    double MeasuredEm = -1, RequiredEm = -1, RequiredUgrl = -1, RequiredRa = -1, MeasuredUo = -1,
           RequiredUo = -1, MeasuredRatio = -1, RequiredRatio = -1, Ku = -1;
    double RoomLength = 0, RoomWidth = 0, RoomHeight = 0;
    int NormId = -1;
    int NormEntryId = -1;
    QString NormDescription;

    // Shows the members in the edits; ReadValues takes the typed ones back.
    void ShowValues();
    void ReadValues();
    void TypeComboChange();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_requiredEm = nullptr;
    QLineEdit* m_requiredUgrl = nullptr;
    QLineEdit* m_requiredRa = nullptr;
    QLineEdit* m_requiredUo = nullptr;
    QLineEdit* m_requiredRatio = nullptr;
    QLineEdit* m_measured = nullptr;
};

} // namespace vorlix
