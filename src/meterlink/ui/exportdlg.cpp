/*
 * Builds the whole command list for a protocol's structure on the GUI thread, then has a
 * TSendThread send it from a QThread while log lines, progress and control states come back as
 * signals. NextButtonClick starts a run; the thread's finished signal or StopUpload ends it, both
 * through RunFinished, which clears m_thread, m_worker and m_prompt together. The break button
 * just asks the worker to stop and leaves the clearing to the finished signal. Closing, done and
 * the destructor wait for the thread, so the worker does not outlive the dialog.
 */
#include "meterlink/ui/exportdlg.h"

#include "base/prompt.h"
#include "meterlink/downloadobserver.h"
#include "meterlink/queuedprompt.h"
#include "meterlink/sendthread.h"
#include "meterlink/structcommands.h"
#include "meterlink/ui/portbox.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>

namespace vorlix
{

TExportDlg::TExportDlg(TDataProt& dataProt, TSettings& settings, QWidget* parent)
    : QDialog(parent)
    , m_dataProt(dataProt)
    , m_settings(settings)
{
    PortOpener = TCommThread::SystemPorts();
    setObjectName(QStringLiteral("ExportDlg"));
    setWindowTitle(tr("Eksport struktury do miernika"));
    BuildForm();
}

TExportDlg::~TExportDlg()
{
    StopUpload();
}

void TExportDlg::BuildForm()
{
    auto* portLabel = new QLabel(tr("Port komunikacyjny"), this);
    portLabel->setObjectName(QStringLiteral("Label2"));
    ComPortComboBox = new QComboBox(this);
    ComPortComboBox->setObjectName(QStringLiteral("ComPortComboBox"));
    MakePortBox(*ComPortComboBox);
    ComPortComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComPortComboBox->setMinimumContentsLength(24);

    GroupBox2 = new QGroupBox(tr("Zakres danych "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    IdSendCheckBox = new QCheckBox(
        tr("Wyślij identyfikatory strukury (umożliwia wczytanie danych do tego sameg protokołu)"), GroupBox2);
    IdSendCheckBox->setObjectName(QStringLiteral("IdSendCheckBox"));
    IdSendCheckBox->setChecked(true);
    MeasSendCheckBox = new QCheckBox(tr("Wyślij również obwody z tabel pomiarowych"), GroupBox2);
    MeasSendCheckBox->setObjectName(QStringLiteral("MeasSendCheckBox"));
    MeasSendCheckBox->setChecked(true);
    CircuitRadioGroup = new QGroupBox(tr("Źródło do opisania obwodów w mierniku"), GroupBox2);
    CircuitRadioGroup->setObjectName(QStringLiteral("CircuitRadioGroup"));
    SymbolRadio = new QRadioButton(tr("Symobl"), CircuitRadioGroup);
    SymbolRadio->setObjectName(QStringLiteral("SymbolRadio"));
    CircuitNameRadio = new QRadioButton(tr("Nazwa obwodu"), CircuitRadioGroup);
    CircuitNameRadio->setObjectName(QStringLiteral("CircuitNameRadio"));
    CircuitNameRadio->setChecked(true);
    auto* radios = new QHBoxLayout(CircuitRadioGroup);
    radios->addWidget(SymbolRadio, 1);
    radios->addWidget(CircuitNameRadio, 1);
    auto* options = new QVBoxLayout(GroupBox2);
    options->addWidget(IdSendCheckBox);
    options->addWidget(MeasSendCheckBox);
    options->addWidget(CircuitRadioGroup);

    GroupBox3 = new QGroupBox(tr("Przebieg transmisji: "), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    LogMemo = new QPlainTextEdit(GroupBox3);
    LogMemo->setObjectName(QStringLiteral("LogMemo"));
    LogMemo->setReadOnly(true);
    LogMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LogMemo->setBackgroundRole(QPalette::ToolTipBase);
    LogMemo->setMinimumHeight(160);
    ReadProgressBar = new QProgressBar(GroupBox3);
    ReadProgressBar->setObjectName(QStringLiteral("ReadProgressBar"));
    ReadProgressBar->setTextVisible(false);
    auto* logLayout = new QVBoxLayout(GroupBox3);
    logLayout->addWidget(LogMemo, 1);
    logLayout->addWidget(ReadProgressBar);

    UserBreakBtn = new QPushButton(tr("Przerwij"), this);
    UserBreakBtn->setObjectName(QStringLiteral("UserBreakBtn"));
    UserBreakBtn->hide();
    NextButton = new QPushButton(tr("Prześlij >"), this);
    NextButton->setObjectName(QStringLiteral("NextButton"));
    NextButton->setDefault(true);
    CloseButton = new QPushButton(tr("Zamknij"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));

    auto* portRow = new QHBoxLayout;
    portRow->addWidget(portLabel);
    portRow->addWidget(ComPortComboBox, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(UserBreakBtn);
    buttons->addStretch(1);
    buttons->addWidget(NextButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(portRow);
    layout->addWidget(GroupBox2);
    layout->addWidget(GroupBox3, 1);
    layout->addLayout(buttons);
    // The dialog keeps to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(NextButton, &QPushButton::clicked, this, &TExportDlg::NextButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &TExportDlg::reject);
    // The worker exists during a run alone, hence the test. The button is disabled after one
    // press, and NextButtonClick enables it again for the next run.
    connect(UserBreakBtn, &QPushButton::clicked, this, [this] {
        if (m_worker) {
            m_state = State::Stopping;
            UserBreakBtn->setEnabled(false);
            m_worker->RequestStop();
        }
    });
    FormShow();
}

void TExportDlg::showEvent(QShowEvent* event)
{
    // A dialog shown again during an upload keeps its log, port choice and progress bar; FormShow
    // would clear them.
    if (m_state == State::Idle)
        FormShow();
    QDialog::showEvent(event);
}

void TExportDlg::FormShow()
{
    // With no port stored in the settings, the previous m_port stays the wanted one.
    if (!m_settings.LastComPortUsed.isEmpty())
        m_port = m_settings.LastComPortUsed;
    PortList = CommPortItems(m_settings.ExtraComPorts);
    ComPortComboBox->clear();
    ComPortComboBox->addItems(PortList);
    // indexOf gives -1 for a port that is not in the list; the first entry is then selected.
    ComPortComboBox->setCurrentIndex(std::max(0, int(PortList.indexOf(m_port))));
    LogMemo->clear();
    ReadProgressBar->hide();
}

int TExportDlg::CircuitSource() const
{
    return SymbolRadio->isChecked() ? 0 : 1;
}

void TExportDlg::NextButtonClick()
{
    LogMemo->clear();
    // A run still going must end before its worker and prompt are replaced below.
    StopUpload();
    const int item = ChosenPortItem(*ComPortComboBox, PortList, m_settings.ExtraComPorts);
    if (item < 0)
        return;
    // The whole list before the meter is touched: a protocol whose rows
    // cannot be read leaves the meter's memory as it is.
    MeterStructCommands builder(MeterStructCommands::DatabaseRows(m_dataProt, ProtId));
    builder.SendIds = IdSendCheckBox->isChecked();
    builder.SendCircuits = MeasSendCheckBox->isChecked();
    builder.CircuitSource = CircuitSource();
    QStringList commands;
    QString error;
    if (!builder.Build(StartItem, &commands, &error)) {
        LogMemo->appendPlainText(LoadStr(22614));
        Prompt::current().error(LoadStr(22614), error);
        return;
    }

    m_prompt = std::make_unique<QueuedPrompt>(this);
    m_worker = std::make_unique<TSendThread>(PortOpener, *m_prompt);
    // The thread's lambda holds this reference, so m_worker must stay in place until the thread
    // has been waited for.
    TSendThread& w = *m_worker;
    w.PortList = PortList;
    // Entry 0 stands for all the ports after it. In a list of four entries, item 0 gives the range
    // 1 to 3, and item 2 gives 2 to 2.
    w.FirstPort = item > 0 ? item : 1;
    w.LastPort = item > 0 ? item : int(PortList.size()) - 1;
    w.Commands = commands;
    w.OpenFailPauseMs = OpenFailPauseMs;
    // Execute emits from the other thread while the dialog lives in the GUI thread, so Qt queues
    // these calls and the widgets are touched from the GUI thread.
    connect(&w, &TSendThread::logLineAdded, this, [this](const QString& text) { LogMemo->appendPlainText(text); });
    connect(&w, &TSendThread::progressChanged, this, &TExportDlg::UpdateProgress);
    connect(&w, &TSendThread::controlsEnabled, this, &TExportDlg::EnableControls);
    m_state = State::Uploading;
    m_sent = 0;
    QThread* thread = QThread::create([&w] { w.Execute(); });
    m_thread = thread;
    // The thread pointer is captured so that RunFinished can tell which run the signal belongs to.
    connect(thread, &QThread::finished, this, [this, thread] { RunFinished(thread); });
    EnableControls(false);
    UserBreakBtn->setEnabled(true);
    UserBreakBtn->show();
    thread->start();
}

void TExportDlg::RunFinished(QThread* thread)
{
    // After StopUpload has ended a run, its queued finished signal can still arrive; m_thread is
    // null by then, and the call is dropped.
    if (thread != m_thread)
        return;
    // finished is emitted shortly before the thread really ends, and deleting a QThread that still
    // runs aborts the program. The wait also makes it correct to read the worker's count.
    m_thread->wait();
    m_sent = m_worker->SentCount();
    delete m_thread;
    m_thread = nullptr;
    // The worker goes before the prompt because it was given a reference to it.
    m_worker.reset();
    m_prompt.reset();
    m_state = State::Idle;
    UserBreakBtn->hide();
    EnableControls(true);
}

void TExportDlg::StopUpload()
{
    // Without a run this does nothing, so closeEvent, done and the destructor may call it one
    // after another.
    if (!m_thread)
        return;
    m_state = State::Stopping;
    // RunFinished blocks the GUI thread in wait(), where a queued question could not be answered,
    // so the prompt is abandoned first.
    m_prompt->Abandon();
    m_worker->RequestStop();
    RunFinished(m_thread);
}

void TExportDlg::EnableControls(bool enabled)
{
    ComPortComboBox->setEnabled(enabled);
    NextButton->setEnabled(enabled);
}

void TExportDlg::UpdateProgress(int position, int maximum)
{
    // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least 1.
    ReadProgressBar->setRange(0, std::max(1, maximum));
    // A position of zero or less ends the display: the bar is filled and hidden.
    if (position <= 0) {
        ReadProgressBar->setValue(ReadProgressBar->maximum());
        ReadProgressBar->hide();
        return;
    }
    // Positions past the maximum wrap round: 250 with a maximum of 100 shows 50, and exactly 100
    // shows 0.
    ReadProgressBar->setValue(maximum > 0 ? position % maximum : position);
    ReadProgressBar->show();
}

void TExportDlg::done(int result)
{
    // accept and reject both come through here, so the Close button and Escape stop the upload
    // too.
    StopUpload();
    QDialog::done(result);
}

void TExportDlg::closeEvent(QCloseEvent* event)
{
    StopUpload();
    QDialog::closeEvent(event);
}

} // namespace vorlix
