#pragma once
// The imports register ("Importy", page 3 without a record): every transfer,
// newest first, with the ways to make one (from a meter, from a file), to
// open one in the transfer viewer, to turn one into a protocol and to
// delete one. The page also takes the files the main window hands over.

#include <QWidget>

#include <functional>

class QAction;
class QPushButton;
class QTableView;
class QToolBar;

namespace vorlix
{

class AppServices;
class HeaderedDataSetModel;
class MeterFileImport;
class TDataProt;
class TDataTransfers;
class TSettings;

class TTransfersListForm : public QWidget
{
    Q_OBJECT
public:
    TTransfersListForm(TDataProt& database, TSettings& settings, AppServices& app, TDataTransfers& store,
        MeterFileImport& import, QWidget* parent = nullptr);
    ~TTransfersListForm() override;

    // The download wizard on its first page and on its target-protocol page;
    // their entries are disabled while unset.
    std::function<void()> OpenDownloadWizard;
    std::function<void()> OpenProtocolTarget;
    // Enables the wizard's entries by the openers set.
    void UpdateActions();

    int LastTransferId = -1;
    TDataTransfers& Store() const { return m_store; }

    QPushButton* TransersHeaderButton = nullptr;
    QWidget* TransfersListDBNavigator = nullptr;
    QToolBar* TransfersListActionToolBar = nullptr;
    QTableView* TransferGrid = nullptr;
    HeaderedDataSetModel* Model = nullptr;

    QAction* ImportFileAct = nullptr;
    QAction* ImportMetersAct = nullptr;
    QAction* TranfersOpenAct = nullptr;
    QAction* ImportMakeProtAct = nullptr;
    QAction* TranfersDeleteAct = nullptr;

    void BuildMainMenu();
    void ImportMetersActExecute();
    void ImportMakeProtActExecute();
    void TranfersOpenActExecute();
    void TranfersDeleteActExecute();
    void TransferGridDblClick();
    // The main window calls it by name with the path of a file it was given.
    Q_INVOKABLE void ImportFileActExecute(const QString& path);
    // The format imported, 0 when nothing was.
    int ImportFile(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int CurrentTransferId() const;
    void Reposition();
    void Refresh();

    TDataProt& m_database;
    TSettings& m_settings;
    AppServices& m_app;
    TDataTransfers& m_store;
    MeterFileImport& m_import;
};

} // namespace vorlix
