#pragma once
// The import of protocols from another database of the program: its
// protocols in a searchable, sortable list, a status for the copies,
// new numbers on request, and the import with progress that Esc stops.

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QStackedWidget;
class QStandardItemModel;
class QTableView;

namespace vorlix
{

class TDataProt;
class TbckDataProt;
class TSettings;

class TImportFromVorlixDlg : public QDialog
{
    Q_OBJECT
public:
    TImportFromVorlixDlg(TDataProt& target, TbckDataProt& source, QWidget* parent = nullptr);
    ~TImportFromVorlixDlg() override;

    // The ids of the protocols created since the dialog was last refreshed.
    QStringList ImportedIds;
    bool StopRequested = false;
    bool ProtectionsAdded = false;
    bool CustomersAdded = false;
    // The statuses dictionary, run by the status choice's last entry.
    std::function<void()> EditStatuses;

    // Fills the status choice and the list anew.
    void FormShow();
    void OpenVorlixBck();
    void ImportProtList();

    QStackedWidget* DlgPageControl = nullptr;
    QLineEdit* ProtSearchEdit = nullptr;
    QTableView* bckProtGrid = nullptr;
    QComboBox* ComboBoxNewStatus = nullptr;
    QCheckBox* CheckBoxNewNumber = nullptr;
    QPushButton* LMDButton3 = nullptr;
    QPushButton* OKBtn = nullptr;
    QProgressBar* ProtProgress = nullptr;
    QProgressBar* ValuesProgress = nullptr;
    QWidget* StopPanel = nullptr;
    QPushButton* StopBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QStandardItemModel* Model = nullptr;
    QSortFilterProxyModel* Proxy = nullptr;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Minimising the dialog minimises the main window; resizing it while the
    // main window is minimised brings that back maximised.
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ProtSearchEditChange(const QString& text);
    void ComboBoxNewStatusClick(int index);
    void FillList();

    TDataProt& m_target;
    TbckDataProt& m_source;
    bool m_importing = false;
    bool m_closeAsked = false; // Close pressed during an import
};

// The protocol list's import entry: asks for the source (a file or a server
// database), shows the dialog and returns the ids of the protocols created
// (empty when none).
QStringList ImportProtocolsFromOtherDatabase(
    TDataProt& target, TSettings& settings, QWidget* parent, const std::function<void()>& editStatuses = {});

} // namespace vorlix
