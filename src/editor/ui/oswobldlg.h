#pragma once
// "Oświetlenie - obliczenia": the requirements of one lighting group (a room
// or area of an illuminance table) and the measuring points to add under
// it. The required values come from the lighting norms catalogue, derived
// by the lighting type, or from the emergency lighting rules; the editor
// fills the members from a group row before showing it and writes them back
// after OK.

#include "catalogues/lightnorms.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace vorlix
{

class TDataProt;
class TSettings;

class TOSWOblDlg : public QDialog
{
    Q_OBJECT
public:
    // dataProt gives the norms catalogue; without it no requirement is read.
    explicit TOSWOblDlg(QWidget* owner, TDataProt* dataProt = nullptr);

    QLineEdit* CircuitEdit = nullptr;
    QComboBox* TypeCombo = nullptr;
    QComboBox* OSW_UGRLCombo = nullptr;
    QComboBox* OSW_RaCombo = nullptr;
    QComboBox* OSW_LumCombo = nullptr;
    QComboBox* OSW_TimeCombo = nullptr;
    QDoubleSpinBox* OSW_Norma_KuEdit = nullptr;
    QLineEdit* OSW_Norma_EmEdit = nullptr;
    QLineEdit* OSW_Norma_UGRLEdit = nullptr;
    QLineEdit* OSW_Norma_RaEdit = nullptr;
    QLineEdit* OSW_Norma_UyEdit = nullptr;
    QLineEdit* OSW_Norma_EmaxEdit = nullptr;
    QLineEdit* OSW_EmEdit = nullptr;
    QLineEdit* OSW_UyEdit = nullptr;
    QLineEdit* OSW_EmaxEdit = nullptr;
    QLineEdit* OSW_KuEdit = nullptr;
    QPlainTextEdit* OswNormMemo = nullptr;
    QPushButton* OswNormButton = nullptr;
    QCheckBox* AddPointsCheckBox = nullptr;
    QCheckBox* AllMeasResultCheckBox = nullptr;
    QCheckBox* CalcProtCheckBox = nullptr;
    QGroupBox* PointsGroupBox = nullptr;
    QSpinBox* PointsLabeledEdit = nullptr;
    QComboBox* PointsSymbolEdit = nullptr;
    QComboBox* PointsCircuitEdit = nullptr;
    QGroupBox* CalculatorPointsPanel = nullptr;
    QTabWidget* PageControlGrid = nullptr;
    QDoubleSpinBox* MinP = nullptr;
    QDoubleSpinBox* MinQ = nullptr;
    QDoubleSpinBox* MinHm = nullptr;
    QLabel* MinResultLabel = nullptr;
    QDoubleSpinBox* RecP = nullptr;
    QDoubleSpinBox* RecQ = nullptr;
    QLabel* RecGridLabel = nullptr;
    QLabel* RecResultLabel = nullptr;
    // Shown while a stored requirement's catalogue record cannot be found.
    QLabel* NormMissingLabel = nullptr;

    // -1: unset.
    double RequiredE = -1, NormE = -1, RequiredUGRL = -1, RequiredRa = -1, RequiredUo = -1,
           RequiredEmaxEmin = -1;
    double MeasuredE = -1, MeasuredUo = -1, MeasuredEmaxEmin = -1, MaintenanceRatio = -1;
    double RoomLength = 0, RoomWidth = 0, RoomHeight = 0, RoomIndex = 0;
    int NormId = -1;
    int GroupId = -1;
    int ValuesId = -1;
    int NormEdition = -1;
    QString NormText;
    // The assessment lists' defaults; none: the first item.
    const TSettings* Settings = nullptr;

    void FormShow();
    void TypeComboChange();
    void OswNormButtonClick();
    void FindValuesClick();
    // True when the value dataset stands on ValuesId afterwards.
    bool LocateNormRecords();
    void ReadNormValues();
    void DetectNormEdition(int groupId);
    void CalcButtonClick();
    void CalcPNButtonClick();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildCalculator();
    void CalculatorPointsPanelDblClick();
    void ShowRequired();
    void UpdateMinimum();
    void UpdateRecommended();
    void ApplyPointCount(int count);
    bool KeepsStoredNorm() const;
    void SetRequirements(const OswRequirements& r);

    struct Stored {
        OswRequirements requirements;
        int groupId, valuesId;
        QString normText;
    };

    TDataProt* m_dataProt;
    // While set, the catalogue types show the stored requirement unchanged.
    std::optional<Stored> m_missingNorm;
    // Put into the required-illuminance edit by the next type change instead of emptying it.
    QString m_keptE;
    QList<QWidget*> m_uoRow, m_ugrlRow, m_raRow, m_lumRow, m_timeRow, m_ratioRow, m_kuRow, m_emRow;
};

} // namespace vorlix
