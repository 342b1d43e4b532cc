#pragma once
// "Eksport struktury do miernika": writes the structure of the editor's
// protocol into a Metrel meter. "Prześlij >" builds the whole command list
// here first (a failure to read the rows shows its error and sends
// nothing), then the upload thread finds the meter and sends it. Closing
// the dialog stops a running upload and waits for it.

#include "meterlink/commthread.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QThread;

namespace vorlix
{

class QueuedPrompt;
class StructItem;
class TDataProt;
class TSendThread;
class TSettings;

class TExportDlg : public QDialog
{
    Q_OBJECT
public:
    enum class State { Idle, Uploading, Stopping };

    TExportDlg(TDataProt& dataProt, TSettings& settings, QWidget* parent = nullptr);
    ~TExportDlg() override;

    // Where the upload starts (the first child of the root; none: an empty
    // structure) and whose rows it sends.
    const StructItem* StartItem = nullptr;
    int ProtId = -1;
    QStringList PortList;
    int OpenFailPauseMs = 2000;
    TCommThread::PortOpener PortOpener;

    QComboBox* ComPortComboBox = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* IdSendCheckBox = nullptr;
    QCheckBox* MeasSendCheckBox = nullptr;
    QGroupBox* CircuitRadioGroup = nullptr;
    QRadioButton* SymbolRadio = nullptr;
    QRadioButton* CircuitNameRadio = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QPlainTextEdit* LogMemo = nullptr;
    QProgressBar* ReadProgressBar = nullptr;
    QPushButton* UserBreakBtn = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* CloseButton = nullptr;

    void FormShow();
    void NextButtonClick();
    void StopUpload();
    void EnableControls(bool enabled);
    int CircuitSource() const;
    State CurrentState() const { return m_state; }
    // Commands written to the meter by the last upload.
    int SentCount() const { return m_sent; }

public slots:
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void UpdateProgress(int position, int maximum);
    void RunFinished(QThread* thread);

    TDataProt& m_dataProt;
    TSettings& m_settings;
    std::unique_ptr<QueuedPrompt> m_prompt;
    std::unique_ptr<TSendThread> m_worker;
    QThread* m_thread = nullptr;
    QString m_port; // the remembered port
    State m_state = State::Idle;
    int m_sent = 0;
};

} // namespace vorlix
