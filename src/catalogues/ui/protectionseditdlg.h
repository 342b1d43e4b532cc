#pragma once
// "Kartoteka zabezpieczeń": the catalogue of protective devices. Overcurrent
// devices with the trip points of their characteristic, and RCDs; devices
// are added, renamed, copied, deleted and imported from definition files.
// Closes with 1 ("Za&mknij"); "Pobierz" runs OnDownload over it, or without
// one closes with 4 (the caller starts the update).

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QGroupBox;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;

namespace vorlix
{

class DataSetModel;
class ProtectionsEditor;
class TDataProt;

class TProtectionsEditDlg : public QDialog
{
    Q_OBJECT
public:
    TProtectionsEditDlg(TDataProt& dataProt, QWidget* owner = nullptr);
    ~TProtectionsEditDlg() override;

    ProtectionsEditor& Editor() const { return *m_editor; }

    // The online update, run while the catalogue stays open; it shows the new devices after it.
    std::function<void()> OnDownload;

    QTabWidget* ProtectionsPageControl = nullptr;
    QWidget* OverTabSheet = nullptr;
    QWidget* RCDTabSheet = nullptr;
    QTabWidget* OverPageControl = nullptr;
    QWidget* SelectOverTabSheet = nullptr;
    QWidget* CurveTabSheet = nullptr;
    QTableView* ProtOverDBGrid = nullptr;
    QGroupBox* ProtNameGroupBox = nullptr;
    QLineEdit* NameDBEdit = nullptr;
    QComboBox* ManufacturerDBComboBox = nullptr;
    QPushButton* CharSaveBtn = nullptr;
    QWidget* ProtectionsCharNavigator = nullptr;
    QTableView* CharDBGrid = nullptr;
    QTableView* ProtRCDDBGrid = nullptr;
    QWidget* ToolsPanel = nullptr;
    QPushButton* ImportProtectionBtn = nullptr;
    QPushButton* DownloadProtectionBtn = nullptr;
    QPushButton* CopyProtectionBtn = nullptr;
    QWidget* ProtectionsNavigator = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

    // The navigators' buttons by role name ("Insert", "Delete", ...).
    QToolButton* DeviceButton(const QString& role) const;
    QToolButton* PointButton(const QString& role) const;

    void CopyProtectionBtnClick();
    void ImportProtectionBtnClick();
    void DownloadProtectionBtnClick();
    void CharSaveBtnClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void ProtectionsPageControlChange();
    void OverPageControlChange();
    void FillNameGroup();
    void SetDeviceField(const QString& name, const QVariant& value);
    // Stores what the pages show, a cell or box being typed in too; false when that failed.
    bool StoreEdits();
    void ProtDBGridTitleClick(int section);
    QWidget* Navigator(QWidget* parent, const char* name, bool devices);

    TDataProt& m_dataProt;
    ProtectionsEditor* m_editor;
    DataSetModel* m_overModel = nullptr;
    DataSetModel* m_rcdModel = nullptr;
    DataSetModel* m_pointModel = nullptr;
    bool m_filling = false;
    bool m_allowed = true;
};

} // namespace vorlix
