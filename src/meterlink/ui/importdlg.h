#pragma once
// The download wizard: page 1 chooses the port and the meter's producer and
// starts the search, page 2 shows the transmission, page 3 writes the
// current transfer into a new or an existing protocol. The search and the
// download run in the download thread; its reports arrive here as the
// session's observer.

#include "meterlink/downloadobserver.h"
#include "meterlink/makertable.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;

namespace vorlix
{

class AppServices;
class DataSetModel;
class DownloadSession;
class TDataProt;
class TDataTransfers;
class TSettings;

class TImportDlg : public QDialog, public DownloadObserver
{
    Q_OBJECT
public:
    // NothingStored: a meter was found and the run stored no transfer.
    enum class State { Idle, Searching, Downloading, Stopping, Done, NothingStored, Failed };
    enum Page { SearchPage = 0, TransmissionPage = 1, TargetPage = 2 };

    TImportDlg(TDataProt& dataProt, TSettings& settings, TDataTransfers& transfers, AppServices& app,
        MakerTable makers, QWidget* parent = nullptr);
    ~TImportDlg() override;

    // Prepares the wizard on a page as a showing does (the opener's choice).
    void Open(Page page);
    // Open, then modal.
    int ShowModalOn(Page page);

    State CurrentState() const { return m_state; }
    DownloadSession& Session() { return *m_session; }
    TDataTransfers& Transfers() const { return m_transfers; }

    QStackedWidget* ImportPageControl = nullptr;
    QGroupBox* AllGroupBox = nullptr;
    QComboBox* ComPortComboBox = nullptr;
    QComboBox* ProducerComboBox = nullptr;
    QComboBox* ModelComboBox = nullptr;
    QLabel* MeterLabel = nullptr;
    QFrame* InfoPanel = nullptr;
    QLabel* InfoLabel = nullptr;
    QPlainTextEdit* CommMemo = nullptr;
    QLabel* InofLabel = nullptr;
    QProgressBar* ReadProgressBar = nullptr;
    QPlainTextEdit* LogMemo = nullptr;
    QLabel* IntroHTMLLabel3 = nullptr;
    QRadioButton* AppendToBtn = nullptr;
    QRadioButton* CreateNewBtn = nullptr;
    QCheckBox* AppendToExportedCheckBox = nullptr;
    QCheckBox* SkipMeterStructCheckBox = nullptr;
    QTableView* ExistProtGrid = nullptr;
    QPushButton* UserBreakBtn = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* CloseButton = nullptr;

    QStringList PortList;
    QString PreferredPort;

    void UpdateWizardButtons();
    void ProducerComboBoxChange();
    void FindMeterBtnClick();
    void UserBreakBtnClick();
    void StopDownload();
    void SetSearchPageEnabled(bool enabled);
    void NextPage();
    void CreateNewBtnClick();
    void AppendToBtnClick();
    void AppendToExportedCheckBoxClick();
    void ExistProtGridChoice();
    void AppendToProtBtnClick();
    int FindExportedProtocol(bool quiet);

    // The models of a producer index, as the model list shows them.
    static QStringList ModelsOf(int producer);

    // --- DownloadObserver ---
    void ShowInfoText(const QString& text) override;
    void AddLogLine(const QString& text) override;
    void LockSearchPage() override;
    void UnlockSearchPage() override;
    void UpdateProgress(const ProgressView& progress) override;
    void ShowFoundMeter(int maker, int modelIndex, int portIndex) override;
    void ShowBreakButton() override;
    void ShowCloseButtons() override;
    void TransferStored(int transferId) override;
    void NothingStored(const QString& why) override;
    // The transfer "Przetwarzaj..." writes: the one this run stored, or the
    // register's current one the wizard was opened on; -1 none.
    int TransferToProcess() const { return m_transferId; }

public slots:
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc during a search or download is "Przerwij": the wizard stays to show what was read.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildPages();
    // The fixed texts of every page in the language in force.
    void Retranslate();
    // The Next button's text and the meter line of the page shown.
    void ShowPageTexts();
    void SetGridTitles();
    void FormShow();
    void FromFileRadioBtnClick();
    void TabSheet3Show();
    void RunFinished();
    void SetState(State state);
    void ShowButtons(bool next, bool close, bool userBreak);
    void SyncGridToList();

    TDataProt& m_dataProt;
    TSettings& m_settings;
    TDataTransfers& m_transfers;
    AppServices& m_app;
    DownloadSession* m_session = nullptr;
    DataSetModel* m_protModel = nullptr;
    State m_state = State::Idle;
    QLabel* m_portLabel = nullptr;
    QLabel* m_producerLabel = nullptr;
    QGroupBox* m_paramsGroup = nullptr;
    QGroupBox* m_courseGroup = nullptr;
    // The producer whose models the model list holds; -1 the list made with the wizard.
    int m_modelProducer = -1;
    // Item 0 of the port list as the list was made.
    QString m_autoPortText;
    bool m_shown = false;
    bool m_found = false;
    int m_transferId = -1;
    QString m_nothingReason;
};

} // namespace vorlix
