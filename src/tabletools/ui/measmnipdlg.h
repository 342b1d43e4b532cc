#pragma once
// "Przetwarzanie pomiarów": the one dialog of the result grid's bulk
// operations. The editor picks a page, the page is prepared from the grid's
// current column and selection, and "Wykonaj" runs that page's operation
// (MeasMnip) on the editor's rows. The clipboard handlers of the copy page
// also run without the dialog being shown.

#include "tabletools/measmnip.h"

#include <QDialog>
#include <QVariant>

#include <utility>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableView;
class QToolButton;
class QTreeWidget;

namespace vorlix
{

class DataSetModel;
class TPData;
class TSettings;

class TMeasMnipDlg : public QDialog
{
    Q_OBJECT
public:
    TMeasMnipDlg(TSettings& settings, QWidget* owner = nullptr);

    // Set by the editor before every use.
    TPData* ProtData = nullptr;
    MeasGridView* MeasGrid = nullptr;

    QStackedWidget* PageControl = nullptr;
    QWidget* CopyMeasTabSheet = nullptr;
    QWidget* FilllTabSheet = nullptr;
    QWidget* TabSheetKable = nullptr;
    QWidget* GroupsTabSheet = nullptr;
    QWidget* MergeValuesTabSheet = nullptr;

    // --- "Kopiuj" ---
    QSpinBox* NoOfCopiesLMDSpinEdit = nullptr;
    QButtonGroup* CopyWhereToAddRadioGroup = nullptr;
    QPushButton* CopyToClipboardBtn = nullptr;
    QPushButton* PasteFromClipboardBtn = nullptr;
    QPushButton* CopyColumnToClipboardBtn = nullptr;

    // --- "Wypełnij" ---
    QLabel* FieldLabel = nullptr;
    QLineEdit* ValueEdit = nullptr;
    QComboBox* ValueComboBox = nullptr;
    QWidget* RandomPanel = nullptr;
    QSpinBox* RandomLMDSpinEdit = nullptr;
    QSpinBox* DecPlaceLMDSpinEdit = nullptr;
    QWidget* AutoNumPanel = nullptr;
    QCheckBox* AutoNumCheckBox = nullptr;
    QLineEdit* AutoNumEdit = nullptr;
    QButtonGroup* RecordsRadioGroup = nullptr; // 0 all, 1 selected, 2 new
    QSpinBox* NewLMDSpinEdit = nullptr;
    QButtonGroup* FillWhereToAddRadioGroup = nullptr;
    QWidget* FillWhereToAddBox = nullptr;

    // --- "Dodaj kabel" ---
    QButtonGroup* LMDRadioGroupMeasType = nullptr;
    QComboBox* LMDLabeledListComboBoxCableType = nullptr;
    QComboBox* LMDLabeledListComboBoxIsoType = nullptr;
    QSpinBox* LMDLabeledExtSpinEditWireCount = nullptr;
    QComboBox* LMDLabeledListComboBoxProfile = nullptr;
    QDoubleSpinBox* LMDLabeledExtSpinEditLength = nullptr;
    QComboBox* LMDLabeledListComboBoxContinuity = nullptr;
    QLineEdit* LMDLabeledEditResistance = nullptr;
    QButtonGroup* KableWhereToAddRadioGroup = nullptr;

    // --- "Wstaw grupę" ---
    QTableView* GroupDBGrid = nullptr;
    QTableView* CircuitsDBGrid = nullptr;
    QToolButton* GroupsAllButton = nullptr; // "Wszystkie"
    QSpinBox* NoOfGroupCopiesLMDSpinEdit = nullptr;
    QButtonGroup* GroupsWhatToInsertRadioGroup = nullptr;
    QButtonGroup* GroupsWhatToDoRadioGroup = nullptr;
    QButtonGroup* GroupsWhereToAddRadioGroup = nullptr;
    QWidget* GroupsWhereToAddBox = nullptr;

    // --- "Konsoliduj" ---
    QTreeWidget* MergeSpecListBox = nullptr;

    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Makes a page the visible one; FormShow prepares it.
    void SetPage(QWidget* page);
    void FormShow();
    void FilllTabSheetShow();
    void TabSheetKableShow();

    // "Wykonaj": the operation of the active page.
    void OKBtnClick();
    void FillValues();
    void CopyRows();
    void AddCable();
    void InsertCircuitGroup();
    void ConsolidateValues();
    QString CreateCircuitGroup();

    void CopytoClipboardBtnClick();
    void CopyColumntoClipboardBtnClick();
    void PasteFromClipboardBtnClick();

    void ValueEditChange();
    void LMDRadioGroupMeasTypeChange();
    void GroupsAllButtonClick();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildCopyPage();
    void BuildFillPage();
    void BuildCablePage();
    void BuildGroupsPage();
    void BuildMergePage();
    void UpdateEnabled();

public:
    // The group navigators: 0 add, 1 delete, 2 save a group; 3 delete,
    // 4 add, 5 edit a circuit of the group.
    void GroupNavigator(int button);

private:
    // Stores the circuit chosen in the circuit list's drop-down.
    void CircuitChosen(const QVariant& id, const QString& description);
    bool Ready() const { return ProtData && MeasGrid; }
    MeasMnip Tools() const;
    // Runs an operation with "Wykonaj" and "Anuluj" off meanwhile.
    void Run(const std::function<void()>& operation);

    TSettings& m_settings;
    DataSetModel* m_groupsModel = nullptr;
    DataSetModel* m_membersModel = nullptr;
    bool m_running = false;
    std::pair<QVariant, QString> m_chosen; // the circuit picked in the open cell editor
};

} // namespace vorlix
