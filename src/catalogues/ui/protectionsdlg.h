#pragma once
// "Wybór zabezpieczenia": the protective-device picker of the result grid.
// It chooses an overcurrent device with its rated current and required
// disconnection time, or an RCD with its parameters, and writes the choice
// into the chosen rows. It reads the catalogue through queries of its own.

#include "base/dataset/dataset.h"
#include "base/dataset/sqldataset.h"
#include "catalogues/protectionchoice.h"
#include "shell/ui/protectionpicker.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableView;
class QTimer;
class QToolButton;

namespace vorlix
{

class DataSetModel;
class HeaderedDataSetModel;
class TDataProt;

class TProtectionsDlg : public QDialog, public ProtectionPicker
{
    Q_OBJECT
public:
    TProtectionsDlg(TDataProt& dataProt, QWidget* owner = nullptr);
    ~TProtectionsDlg() override;

    void LoadFromMeasRow(TPData& data, DataSet& rows) override;
    // Modal; QDialog::Accepted only for "&Ok".
    int Show() override;
    bool SaveToMeasRow(DataSet& rows) override;
    // Takes the controls into the choice.
    void ReadChoice();
    // True when no disconnection-time warning stands.
    bool UpdateTimeHint();

    // Run by "Pobierz zabezpieczenia..." while the picker stays open.
    std::function<void()> OnDownload;

    ProtectionChoice Choice;
    TPData* ProtData = nullptr;

    QTabBar* ProtTabControl = nullptr;
    QGroupBox* ProtectionsPanel = nullptr;
    QLineEdit* ProtectionsEdit = nullptr;
    QTableView* ProtectionsDBGrid = nullptr;
    QComboBox* FilterComboBox = nullptr;
    QGroupBox* InLMDHeaderPanel = nullptr;
    QTableView* InGrid = nullptr;
    QWidget* ParameterPanel = nullptr;
    QComboBox* RCDTypeComboBox = nullptr;
    QComboBox* RCDUlComboBox = nullptr;
    QCheckBox* RCDSelektywnyComboBox = nullptr;
    QCheckBox* RCDIaCheckBox = nullptr;
    QDoubleSpinBox* RCDIaEdit = nullptr;
    QGroupBox* TimeHeaderPanel = nullptr;
    QTableView* TaGrid = nullptr;
    QGroupBox* ManualCaptionPanel = nullptr;
    QToolButton* ManualCaptionButton = nullptr;
    QWidget* ManualContent = nullptr;
    QCheckBox* ManualZsCheckBox = nullptr;
    QLineEdit* ManualZsEdit = nullptr;
    QCheckBox* RCDTzHaveValueCheckBox = nullptr;
    QLineEdit* RCDTzEdit = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* DownloadBtn = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    // The warning beside the pointer, while one stands.
    QLabel* MouseHint = nullptr;
    bool MouseHintActive = false;
    // Shows the active hint right-below a pointer inside the dialog, hides it elsewhere.
    void PlaceMouseHint(const QPoint& globalPos);

    // The in-memory lists of the rated residual currents and the times.
    DataSet InList;
    DataSet TaList;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void ProtTabControlChange(int index);
    void LoadDevices(int type);
    void LoadPoints();
    void FilterComboBoxChange();
    void ProtectionsEditChange(const QString& text);
    void PositionRatedCurrent(double value);
    void ManualPanelRule();
    void Evaluate();
    double CurrentValue(const DataSet& ds, const char* field) const;
    bool GridKey(QTableView* grid, QKeyEvent* event);
    void HeaderPanelFocus(QWidget* now);

    TDataProt& m_dataProt;
    SqlDataSet m_devices;
    SqlDataSet m_points;
    DataSetModel* m_deviceModel = nullptr;
    HeaderedDataSetModel* m_inModel = nullptr;
    DataSetModel* m_taModel = nullptr;
    QPointer<DataSet> m_rows;
    QTimer* m_hintTimer = nullptr;
    QMetaObject::Connection m_focusWatch;
    bool m_showing = false;
};

} // namespace vorlix
