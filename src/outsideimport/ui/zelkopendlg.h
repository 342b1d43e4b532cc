#pragma once
// The import from the other program's protocol folders: a folder list with
// the title data of the chosen folder, and a log page where the build of
// each selected folder reports, with a progress bar and a way to stop.
// States: Idle (folders, "Zamknij"), Running (log, "Przerwij"), Finished (log, "Wróć").

#include "outsideimport/titlerecord.h"
#include "outsideimport/zelkbuild.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QListView;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace vorlix
{

class TDataProt;
class TSettings;

class TZelkOpenDlg : public QDialog
{
    Q_OBJECT
public:
    TZelkOpenDlg(TDataProt& dataProt, TSettings& settings, QWidget* parent = nullptr);
    ~TZelkOpenDlg() override;

    // The folder whose protocol is shown or built.
    QString DataFolder;
    bool TitleFound = false;
    TitleRecord Title;
    bool StopRequested = false;
    int ProgressBase = 0;
    int ProgressStep = 0;
    // The table importers the builds use.
    zelk::ImporterTable Importers;
    // The ids of the protocols the last run made, in build order.
    QStringList NewIds;

    // The folder the list shows; changing it examines that folder.
    QString CurrentFolder() const { return m_folder; }
    void ChangeFolder(const QString& path);
    void FindProtocol(const QString& folder);
    void ShowProtocolDetails();
    void ImportSelectedFoldersBtnClick();
    void CancelBtnClick();
    void ZelkLogBtnClick();
    void ShowImportStarted();
    void StopImport();
    void ShowImportFinished();
    void ShowFolderPage();

    QWidget* ButtonsPanel = nullptr;
    QPushButton* ZelkLogBtn = nullptr;
    QPushButton* ImportSelectedFoldersBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QStackedWidget* PageControl = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TopPanel = nullptr;
    QComboBox* ShellComboBox = nullptr;
    QListView* LMDShellList = nullptr;
    QFileSystemModel* LMDShellFolder = nullptr;
    QGroupBox* InfoPanelGroupBox = nullptr;
    QLabel* ProtPanelLabel = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* WaitPanel = nullptr;
    QLabel* LMDLabelAll = nullptr;
    QProgressBar* AllProgressBar = nullptr;
    QPlainTextEdit* LogMemo = nullptr;
    QTimer* ProgresTimer = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetPage(int index);
    void LMDShellListChange();
    void ProgresTimerTimer();
    // The selected folders' paths in the list's order.
    QStringList SelectedFolders() const;
    void BuildFolder();
    void FillFolderChoice();
    QString DetailsText() const;

    TDataProt& m_dataProt;
    TSettings& m_settings;
    QString m_folder;
    QString m_refusal;
    bool m_running = false;
};

} // namespace vorlix
