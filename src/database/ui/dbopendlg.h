#pragma once
// The database dialog: a database file (with the recent files) or a server
// database, and the additional functions: restore an archive copy, save a
// copy of the open file, create an empty database, close the connection.
// It only collects the choice; the connection loop acts on its result.

#include "database/dbopendialog.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace vorlix
{

class TDataProt;
class TSettings;

class TDBOpenDlg : public QDialog, public DBOpenDialog
{
    Q_OBJECT
public:
    // module: the database module whose connection the dialog shows and closes (may be null).
    TDBOpenDlg(TSettings& settings, TDataProt* module, QWidget* parent = nullptr);

    DBOpenChoice Execute(const DBOpenChoice& shown) override;

    // Chooses the source of an import instead of the working database: only
    // the file or the server and "Połącz z bazą"; the additional functions
    // are hidden and a file is looked for in the backup folder.
    void SetSourceMode(bool on);
    bool SourceMode() const { return m_sourceMode; }

    // Whether the logged-in user may choose another database (access entry 2);
    // unset: everybody may. Asked only while a database is open.
    std::function<bool()> MayChooseDatabase;

    // The name chosen for a copy (result 1001).
    QString CopyFileName;

    QTabWidget* TypePageControl = nullptr;
    QWidget* AcessTabSheet = nullptr;
    QWidget* MSSQLTabSheet = nullptr;
    QGroupBox* DataBaseGroupBox = nullptr;
    QLineEdit* DataFileEdit = nullptr;
    QToolButton* DataFileBrowseButton = nullptr;
    QLabel* LastDataFilesLabel = nullptr;
    QListWidget* LastDataFilesListBox = nullptr;
    QGroupBox* ServerGroupBox = nullptr;
    QComboBox* ServerNameComboBox = nullptr;
    QLabel* ServerNameLabel = nullptr;
    QLabel* ServerMoreUserLabel = nullptr;
    QLineEdit* ServerMoreUserEdit = nullptr;
    QLabel* ServerMorePasswordLabel = nullptr;
    QLineEdit* ServerMorePasswordEdit = nullptr;
    QLabel* ServerMoreDatabaseLabel = nullptr;
    QLineEdit* ServerMoreDatabaseEdit = nullptr;
    QGroupBox* ActionGroupBox = nullptr;
    QPushButton* ReconectBtn = nullptr;
    QPushButton* CloseAppBtn = nullptr;
    QGroupBox* LogGroupBox = nullptr;
    QPushButton* GetDataBaseButton = nullptr;
    QPushButton* CopyDataBaseButton = nullptr;
    QPushButton* CreateBtn = nullptr;
    QPushButton* DisconnectBtn = nullptr;

    void FormShow();
    void TypePageControlChange();
    void GetDataBaseButtonClick();
    void CopyDataBaseButtonClick();
    void DisconnectBtnClick();
    void LastDataFilesListBoxDblClick();
    void DataFileBrowseButtonClick();
    void ReconectBtnClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    bool FileDatabaseOpen() const;
    // Highlights the recent entry of the file shown, or none.
    void MarkRecentFile();

    TSettings& m_settings;
    TDataProt* m_module;
    bool m_sourceMode = false;
};

} // namespace vorlix

namespace vorlix
{

// Gives the module this dialog for its connection loop, and the copy the
// dialog's "save a copy" makes.
TDBOpenDlg* InstallDBOpenDlg(TDataProt& module, TSettings& settings);
// The same with the dialog made when first shown; prepare sees it then.
void InstallDBOpenDlgOnFirstUse(
    TDataProt& module, TSettings& settings, std::function<void(TDBOpenDlg&)> prepare);

} // namespace vorlix
