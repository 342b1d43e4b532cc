/*
 * Runs a wizard on three stacked pages that reads measurements from a meter and puts them into a
 * protocol: the search page picks port and producer, the transmission page shows the download, the
 * target page chooses a new or an existing protocol. A DownloadSession does the reading and calls
 * back into the dialog, its observer, with texts, progress, the found meter and the stored
 * transfer. The id of that transfer, m_transferId, is the link between the pages: without a
 * positive id neither the step to the target page nor the processing goes ahead. m_found and
 * m_state decide which buttons are offered, and both are reset before a run starts. Processing is
 * handed to TransferIntoProtocol, after which the protocol's editor can be opened and its
 * completing actions triggered.
 */
#include "meterlink/ui/importdlg.h"

#include "base/appservices.h"
#include "base/dataset/datasetmodel.h"
#include "base/prompt.h"
#include "database/database.h"
#include "meterlink/downloadsession.h"
#include "meterlink/transferintoprotocol.h"
#include "meterlink/ui/portbox.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/ui/headereddatasetmodel.h"
#include "transfers/datatransfers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // The editor's actions run after processing, in this order, as if chosen.
    const char* const EditorCompletion[] = { "ProtMettersAddAllAction", "ProtUsersAddAllUserAction",
        "StructAddRootAction", "ProtNextDateAddAction", "ProtEditSaveAction" };

    // Entry 0 of a producer's model list, meaning that no model was named. It is looked up on each
    // call, so Retranslate gets the current wording.
    QString Unspecified()
    {
        return LoadStringOrDefault(22550, QStringLiteral("Nieokreślony"));
    }

} // namespace

// Builds the model list for an entry of ProducerComboBox. The position in the list matters more
// than the text, because the session is started with the model's index and reports a found model
// by index. Any and unlisted producers get a single entry that names no model.
QStringList TImportDlg::ModelsOf(int producer)
{
    QStringList models;
    switch (producer) {
    case MakerIndex::Any:
        return { LoadStringOrDefault(22540, QStringLiteral("Wyszukaj")) };
    case MakerIndex::Kyoritsu:
        models = { "KEW 6010B", "KEW 6050", "KEW 6016", "KEW 4106", "KEW 3552BT", "KEW 6024PV", "KEW 6516BT" };
        break;
    case MakerIndex::Metrel:
        // Keep order and length: "SmarTec MI 3122" stands at positions 13 and 16 once the
        // unspecified entry is in front, and dropping one of them would move "Eurotest XC MI 3152"
        // from 17 to 16.
        models = { "Eurotest 61557", "Smartec MI2120", "Smartec MI2121", "Smartec MI2122", "Smartec MI2123",
            "Smartec MI2124", "Smartec MI2125", "Eurotest XE MI3102H", "Eurotest XE MI 3102 BT",
            "Eurotest Combo MI 3125 B", "SmarTec MI 3121", "SmarTec MI 3121H", "SmarTec MI 3122",
            "SmarTec MI 3123", "SmarTec MI 3100SE", "SmarTec MI 3122", "Eurotest XC MI 3152", "Eurotest MI 3108" };
        break;
    case MakerIndex::Megger:
        models = { "MFT 1835", "MFT 1845" };
        break;
    case MakerIndex::Fluke:
        models = { "Fluke 1654B", "Fluke 1664FC" };
        break;
    case MakerIndex::HtItalia:
        models = { "MACROTEST G3" };
        break;
    case MakerIndex::Sonel:
        models = { "MIC-1000", "MIC-2500", "MIE-500", "MRP-120", "MPI-511", "MRP-200", "MPI-502", "LXP-1",
            "MPI-520", "PAT-10" };
        break;
    default:
        return { QStringLiteral("Brak") };
    }
    // Shifts the names by one, so index 0 means unspecified and, for Megger, "MFT 1835" is 1 and
    // "MFT 1845" is 2.
    models.prepend(Unspecified());
    return models;
}

TImportDlg::TImportDlg(TDataProt& dataProt, TSettings& settings, TDataTransfers& transfers, AppServices& app,
    MakerTable makers, QWidget* parent)
    : QDialog(parent)
    , m_dataProt(dataProt)
    , m_settings(settings)
    , m_transfers(transfers)
    , m_app(app)
{
    setObjectName(QStringLiteral("ImportDlg"));
    PreferredPort = QStringLiteral("Wybierz port");
    // The session is a child of the dialog and keeps working with the maker table moved into it,
    // so makers must not be used after this line.
    m_session = new DownloadSession(transfers, settings, std::move(makers), this);
    m_session->SetObserver(this);
    connect(m_session, &DownloadSession::finished, this, [this] { RunFinished(); });
    // The widgets must exist before Retranslate, which writes texts into them without checking for
    // null.
    BuildPages();
    Retranslate();
    resize(620, 460);
}

TImportDlg::~TImportDlg()
{
    // The observer goes first, so that stopping the run sends no reports to a dialog that is being
    // destroyed. The session itself is deleted later, with the other children.
    m_session->SetObserver(nullptr);
    m_session->Stop();
}

// Creates the widgets and their connections but leaves most texts empty, since Retranslate words
// them and can do so again after a change of language.
void TImportDlg::BuildPages()
{
    ImportPageControl = new QStackedWidget(this);
    ImportPageControl->setObjectName(QStringLiteral("ImportPageControl"));

    // --- page 1: port and producer ---
    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("TabSheet1"));
    AllGroupBox = new QGroupBox(page1);
    AllGroupBox->setObjectName(QStringLiteral("AllGroupBox"));
    m_portLabel = new QLabel(AllGroupBox);
    m_portLabel->setObjectName(QStringLiteral("Label2"));
    ComPortComboBox = new QComboBox(AllGroupBox);
    ComPortComboBox->setObjectName(QStringLiteral("ComPortComboBox"));
    MakePortBox(*ComPortComboBox);
    m_producerLabel = new QLabel(AllGroupBox);
    m_producerLabel->setObjectName(QStringLiteral("Label1"));
    ProducerComboBox = new QComboBox(AllGroupBox);
    ProducerComboBox->setObjectName(QStringLiteral("ProducerComboBox"));
    // The makers' names stay; the first and the last entry are worded in Retranslate.
    ProducerComboBox->addItems({ QString(), QStringLiteral("Kyoritsu"), QStringLiteral("Metrel"),
        QStringLiteral("Megger"), QStringLiteral("Fluke"), QStringLiteral("HT"), QString() });
    // The model box is hidden and in no layout: it stores the model's index and text, which the
    // user sees through MeterLabel.
    ModelComboBox = new QComboBox(AllGroupBox);
    ModelComboBox->setObjectName(QStringLiteral("ModelComboBox"));
    ModelComboBox->addItem(Unspecified());
    ModelComboBox->hide();
    MeterLabel = new QLabel(AllGroupBox);
    MeterLabel->setObjectName(QStringLiteral("MeterLabel"));
    QFont bold = MeterLabel->font();
    bold.setBold(true);
    MeterLabel->setFont(bold);
    MeterLabel->setWordWrap(true);
    auto* groupLayout = new QGridLayout(AllGroupBox);
    groupLayout->addWidget(m_portLabel, 0, 0);
    groupLayout->addWidget(ComPortComboBox, 0, 1);
    groupLayout->addWidget(m_producerLabel, 1, 0);
    groupLayout->addWidget(ProducerComboBox, 1, 1);
    groupLayout->addWidget(MeterLabel, 2, 0, 1, 2);
    groupLayout->setColumnStretch(1, 1);
    groupLayout->setRowStretch(3, 1);
    InfoPanel = new QFrame(page1);
    InfoPanel->setObjectName(QStringLiteral("InfoPanel"));
    InfoPanel->setFrameShape(QFrame::StyledPanel);
    InfoLabel = new QLabel(InfoPanel);
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    InfoLabel->setFont(bold);
    InfoLabel->setAlignment(Qt::AlignCenter);
    InfoLabel->setWordWrap(true);
    auto* infoLayout = new QVBoxLayout(InfoPanel);
    infoLayout->addWidget(InfoLabel);
    InfoPanel->hide();
    auto* page1Layout = new QVBoxLayout(page1);
    page1Layout->addWidget(AllGroupBox, 1);
    page1Layout->addWidget(InfoPanel);

    // --- page 2: the transmission ---
    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("TabSheet2"));
    m_paramsGroup = new QGroupBox(page2);
    m_paramsGroup->setObjectName(QStringLiteral("GroupBox2"));
    CommMemo = new QPlainTextEdit(m_paramsGroup);
    CommMemo->setObjectName(QStringLiteral("CommMemo"));
    CommMemo->setReadOnly(true);
    CommMemo->setMaximumHeight(60);
    (new QVBoxLayout(m_paramsGroup))->addWidget(CommMemo);
    auto* progress = new QGroupBox(page2);
    progress->setObjectName(QStringLiteral("GroupBox4"));
    InofLabel = new QLabel(progress);
    InofLabel->setObjectName(QStringLiteral("InofLabel"));
    InofLabel->setAlignment(Qt::AlignCenter);
    InofLabel->setWordWrap(true); // a reason why nothing was stored may be long
    ReadProgressBar = new QProgressBar(progress);
    ReadProgressBar->setObjectName(QStringLiteral("ReadProgressBar"));
    // A range of 0 to 0 would turn a QProgressBar into a busy indicator, so an empty bar is shown
    // as 0 of 1.
    ReadProgressBar->setRange(0, 1);
    ReadProgressBar->setValue(0);
    auto* progressLayout = new QVBoxLayout(progress);
    progressLayout->addWidget(InofLabel);
    progressLayout->addWidget(ReadProgressBar);
    m_courseGroup = new QGroupBox(page2);
    m_courseGroup->setObjectName(QStringLiteral("GroupBox3"));
    LogMemo = new QPlainTextEdit(m_courseGroup);
    LogMemo->setObjectName(QStringLiteral("LogMemo"));
    LogMemo->setReadOnly(true);
    LogMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette tip = LogMemo->palette();
    tip.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    LogMemo->setPalette(tip);
    (new QVBoxLayout(m_courseGroup))->addWidget(LogMemo);
    auto* page2Layout = new QVBoxLayout(page2);
    page2Layout->addWidget(m_paramsGroup);
    page2Layout->addWidget(progress);
    page2Layout->addWidget(m_courseGroup, 1);

    // --- page 3: the target protocol ---
    auto* page3 = new QWidget;
    page3->setObjectName(QStringLiteral("TabSheet3"));
    IntroHTMLLabel3 = new QLabel(page3);
    IntroHTMLLabel3->setObjectName(QStringLiteral("IntroHTMLLabel3"));
    IntroHTMLLabel3->setWordWrap(true);
    AppendToBtn = new QRadioButton(page3);
    AppendToBtn->setObjectName(QStringLiteral("AppendToBtn"));
    CreateNewBtn = new QRadioButton(page3);
    CreateNewBtn->setObjectName(QStringLiteral("CreateNewBtn"));
    CreateNewBtn->setChecked(true);
    AppendToExportedCheckBox = new QCheckBox(page3);
    AppendToExportedCheckBox->setObjectName(QStringLiteral("AppendToExportedCheckBox"));
    SkipMeterStructCheckBox = new QCheckBox(page3);
    SkipMeterStructCheckBox->setObjectName(QStringLiteral("SkipMeterStructCheckBox"));
    ExistProtGrid = new QTableView(page3);
    ExistProtGrid->setObjectName(QStringLiteral("ExistProtGrid"));
    ExistProtGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ExistProtGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ExistProtGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ExistProtGrid->verticalHeader()->hide();
    ExistProtGrid->horizontalHeader()->setStretchLastSection(true);
    // The filter is set on the grid and on its viewport, because either can be the receiver of an
    // event; eventFilter checks for both.
    ExistProtGrid->installEventFilter(this);
    ExistProtGrid->viewport()->installEventFilter(this);
    auto* protModel = new HeaderedDataSetModel(nullptr, this);
    m_protModel = protModel;
    ExistProtGrid->setModel(m_protModel);
    auto* page3Layout = new QVBoxLayout(page3);
    page3Layout->addWidget(IntroHTMLLabel3);
    page3Layout->addWidget(AppendToBtn);
    page3Layout->addWidget(CreateNewBtn);
    page3Layout->addWidget(AppendToExportedCheckBox);
    page3Layout->addWidget(SkipMeterStructCheckBox);
    page3Layout->addWidget(ExistProtGrid, 100);
    // Keeps the choices at the top while the grid is hidden.
    page3Layout->addStretch(1);

    // The order of insertion gives the stack's indexes, which are compared with SearchPage,
    // TransmissionPage and TargetPage throughout, so it has to follow those values.
    ImportPageControl->addWidget(page1);
    ImportPageControl->addWidget(page2);
    ImportPageControl->addWidget(page3);

    // --- buttons ---
    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("ButtonsPanel"));
    UserBreakBtn = new QPushButton(buttons);
    UserBreakBtn->setObjectName(QStringLiteral("UserBreakBtn"));
    UserBreakBtn->hide();
    NextButton = new QPushButton(buttons);
    NextButton->setObjectName(QStringLiteral("NextButton"));
    NextButton->setDefault(true);
    CloseButton = new QPushButton(buttons);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    // A QDialog makes its push buttons auto-default, and a focused one would take over the Enter
    // key. With this off, Enter stays with NextButton even while the focus is on Close.
    CloseButton->setAutoDefault(false);
    auto* buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(8, 4, 20, 4);
    buttonsLayout->addStretch(1);
    buttonsLayout->addWidget(UserBreakBtn);
    buttonsLayout->addWidget(NextButton);
    buttonsLayout->addSpacing(20);
    buttonsLayout->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ImportPageControl, 1);
    layout->addWidget(buttons);

    // activated comes from a choice by the user, not from setCurrentIndex. Code that sets the
    // producer must therefore call ProducerComboBoxChange itself if the models are to follow, as
    // ShowFoundMeter does.
    connect(ProducerComboBox, &QComboBox::activated, this, [this] { ProducerComboBoxChange(); });
    connect(ComPortComboBox, &QComboBox::currentIndexChanged, this, [this] { UpdateWizardButtons(); });
    connect(ModelComboBox, &QComboBox::currentIndexChanged, this, [this] { UpdateWizardButtons(); });
    // The order matters: TabSheet3Show first resets the page to "new protocol", then
    // UpdateWizardButtons may switch it to appending. The other way round, the grid would be
    // hidden again after an exported protocol was found.
    connect(ImportPageControl, &QStackedWidget::currentChanged, this, [this](int page) {
        if (page == TargetPage)
            TabSheet3Show();
        UpdateWizardButtons();
    });
    connect(NextButton, &QPushButton::clicked, this, [this] {
        switch (ImportPageControl->currentIndex()) {
        case SearchPage:
            FindMeterBtnClick();
            break;
        case TransmissionPage:
            // Only a run that stored a transfer leads on to its processing.
            if (m_transferId > 0)
                NextPage();
            break;
        default:
            AppendToProtBtnClick();
        }
    });
    connect(UserBreakBtn, &QPushButton::clicked, this, [this] { UserBreakBtnClick(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { reject(); });
    // clicked, unlike toggled, is not emitted by setChecked, so the handlers can set each other's
    // boxes without being called again.
    connect(CreateNewBtn, &QRadioButton::clicked, this, [this] { CreateNewBtnClick(); });
    connect(AppendToBtn, &QRadioButton::clicked, this, [this] { AppendToBtnClick(); });
    connect(AppendToExportedCheckBox, &QCheckBox::clicked, this, [this] { AppendToExportedCheckBoxClick(); });
    connect(SkipMeterStructCheckBox, &QCheckBox::clicked, this, [this] { AppendToExportedCheckBoxClick(); });
    connect(ExistProtGrid, &QTableView::clicked, this, [this] { ExistProtGridChoice(); });
    connect(ExistProtGrid, &QTableView::doubleClicked, this, [this] { ExistProtGridChoice(); });
    // The grid and the list follow each other: a choice in the grid moves the list, and a move of
    // the list selects the grid's row. Both directions compare positions first, which ends the
    // exchange.
    connect(m_protModel, &DataSetModel::currentRowChanged, this, [this](int) { SyncGridToList(); });
}

// Words all pages anew without touching the choices made on them. It runs at the end of
// construction, when PortList has not been filled by FormShow yet, and again on a change of
// language.
void TImportDlg::Retranslate()
{
    setWindowTitle(m_shown ? LoadStringOrDefault(22520, QStringLiteral("Kreator importu danych "))
                           : tr("Kreator importu danych z miernika"));
    m_portLabel->setText(tr("Port komunikacyjny"));
    m_producerLabel->setText(tr("Producent miernika:"));
    ProducerComboBox->setItemText(MakerIndex::Any, tr("(Auto) - wyszukiwanie miernika"));
    ProducerComboBox->setItemText(ProducerComboBox->count() - 1, tr("Inna firma"));
    // The first model is a word of the program's ("Wyszukaj", "Nieokreślony", "Brak"); the others are names.
    if (ModelComboBox->count() > 0)
        ModelComboBox->setItemText(
            0, m_modelProducer < 0 ? Unspecified() : ModelsOf(m_modelProducer).value(0));
    // The automatic entry is recognised by the text it was last given, so m_autoPortText may be
    // renewed only after this comparison. setItemText leaves the selected port as it is.
    if (!PortList.isEmpty() && PortList.first() == m_autoPortText) {
        PortList.first() = AutoPortItemText();
        if (ComPortComboBox->count() > 0)
            ComPortComboBox->setItemText(0, PortList.first());
    }
    m_autoPortText = AutoPortItemText();
    // Texts of a run under way or of its result are left alone; in the idle state the starting
    // texts can be replaced. A bar that has moved also keeps its label.
    if (m_state == State::Idle) {
        InfoLabel->setText(tr("Szukanie miernika..."));
        if (ReadProgressBar->value() <= ReadProgressBar->minimum())
            InofLabel->setText(tr("Czytam komórkę nr 1"));
    }
    m_paramsGroup->setTitle(tr("Parametry transmisji: "));
    m_courseGroup->setTitle(tr("Przebieg transmisji: "));
    IntroHTMLLabel3->setText(
        QStringLiteral("<b>%1</b><br><br>%2")
            .arg(tr("Wybierz protokół"),
                tr("Możesz zdecydować czy utworzyć nowy protokół, czy dodać importowane dane "
                   "do istniejącego już protokołu.")));
    AppendToBtn->setText(tr("&Dodaj do istniejącego protokołu"));
    CreateNewBtn->setText(tr("Dodaj &nowy protokół"));
    AppendToExportedCheckBox->setText(tr("Uzupełnij wyniki w protokole, który został zapisany do miernika."));
    SkipMeterStructCheckBox->setText(tr("Pomiń strukturę danych z miernika"));
    UserBreakBtn->setText(tr("Przerwij"));
    CloseButton->setText(tr("Zamknij"));
    if (auto* model = qobject_cast<HeaderedDataSetModel*>(m_protModel); model && model->dataSet())
        SetGridTitles();
    // Comes last because MeterLabel is put together from the producer and model texts that were
    // changed above.
    ShowPageTexts();
}

void TImportDlg::SetGridTitles()
{
    // The cast is valid because BuildPages creates this model as a HeaderedDataSetModel. Titles
    // are tied to field names, so they do not depend on the order of the columns.
    auto* model = static_cast<HeaderedDataSetModel*>(m_protModel);
    model->SetColumnHeader(QStringLiteral("number_calc"), tr("Numer"));
    model->SetColumnHeader(QStringLiteral("print_date"), tr("Data"));
    model->SetColumnHeader(QStringLiteral("customer_firm"), tr("Zleceniodawca"));
    model->SetColumnHeader(QStringLiteral("object_description"), tr("Obiekt"));
}

void TImportDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Kept for the run: a switch of the language, also while it is open, words every page anew.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

// Sets the texts that depend on the current page. MeterLabel reads, for example, "Producent i
// model miernika: Megger - MFT 1835", so it has to be refreshed whenever either box changes.
void TImportDlg::ShowPageTexts()
{
    switch (ImportPageControl->currentIndex()) {
    case SearchPage:
        NextButton->setText(LoadStringOrDefault(22570, QStringLiteral("Dalej >>")));
        MeterLabel->setText(tr("Producent i model miernika: ") + ProducerComboBox->currentText()
            + QStringLiteral(" - ") + ModelComboBox->currentText());
        break;
    case TransmissionPage:
        NextButton->setText(LoadStringOrDefault(22570, QStringLiteral("Dalej >>")));
        break;
    default:
        NextButton->setText(LoadStringOrDefault(22590, QStringLiteral("Przetwarzaj...")));
    }
}

// Prepares the dialog for a start on the given page; ShowModalOn adds the modal loop.
void TImportDlg::Open(Page page)
{
    // The target page alone processes what the register stands on; a download processes its own transfer.
    const SqlDataSet& transfers = *m_transfers.transfers;
    // With the register on id 57, opening the target page takes 57, while opening the search page
    // gives -1, which blocks processing until a download has stored something. A closed or empty
    // register gives -1 as well.
    m_transferId = page == TargetPage && transfers.Active() && !transfers.IsEmpty()
        ? transfers.FieldByName(QStringLiteral("id")).AsInteger()
        : -1;
    m_nothingReason.clear();
    ImportPageControl->setCurrentIndex(page);
    FormShow();
    // The stack signals a change of page only if the index really changes, so the target page is
    // reset here too, in case it was already the current one. UpdateWizardButtons has to follow,
    // as in the signal's handler.
    if (page == TargetPage)
        TabSheet3Show();
    UpdateWizardButtons();
}

int TImportDlg::ShowModalOn(Page page)
{
    Open(page);
    return exec();
}

// Called by Open rather than by a show event. It rebuilds the port list, goes back to the first
// producer and attaches the protocol list if the database is connected.
void TImportDlg::FormShow()
{
    UpdateWizardButtons();
    // From now on Retranslate uses the title of the opened wizard instead of the one set at
    // construction.
    m_shown = true;
    setWindowTitle(LoadStringOrDefault(22520, QStringLiteral("Kreator importu danych ")));
    FromFileRadioBtnClick();
    // The last port used replaces the placeholder from the constructor, which otherwise stays as
    // the preferred text.
    if (!m_settings.LastComPortUsed.isEmpty())
        PreferredPort = m_settings.LastComPortUsed;
    PortList = CommPortItems(m_settings.ExtraComPorts);
    m_autoPortText = PortList.value(0);
    ComPortComboBox->clear();
    ComPortComboBox->addItems(PortList);
    // indexOf gives -1 for a port that is no longer present, and max turns that into 0, the
    // automatic entry. In a list of automatic, COM3 and COM4, a remembered COM4 selects 2 and a
    // remembered COM7 selects 0.
    ComPortComboBox->setCurrentIndex(std::max(0, int(PortList.indexOf(PreferredPort))));
    // The model list keeps the previous producer's models until a producer is chosen.
    ProducerComboBox->setCurrentIndex(0);
    ModelComboBox->setCurrentIndex(0);
    UpdateWizardButtons();
    if (NextButton->isEnabled() && NextButton->isVisible())
        NextButton->setFocus();
    if (m_dataProt.Connected()) {
        SqlDataSet& list = *m_dataProt.protlist_sql;
        if (!list.Active())
            m_dataProt.RefreshProtocolList(QString(), false, false, true);
        if (list.Active() && m_protModel->dataSet() != &list) {
            auto* model = static_cast<HeaderedDataSetModel*>(m_protModel);
            model->setDataSet(&list);
            model->setColumns({ QStringLiteral("number_calc"), QStringLiteral("print_date"),
                QStringLiteral("customer_firm"), QStringLiteral("object_description") });
            SetGridTitles();
        }
    }
    // A search or download under way keeps its state, as Idle would bring back the Next button and
    // hide the break button.
    if (m_state != State::Searching && m_state != State::Downloading)
        SetState(State::Idle);
}

void TImportDlg::FromFileRadioBtnClick()
{
    for (QWidget* w : std::initializer_list<QWidget*> { ProducerComboBox, ModelComboBox, ComPortComboBox, MeterLabel })
        w->setEnabled(true);
    UpdateWizardButtons();
}

// On the target page each call chooses the radio button anew, replacing what the user had set
// there. Code that merely needs new texts should call ShowPageTexts, as Retranslate does.
void TImportDlg::UpdateWizardButtons()
{
    ShowPageTexts();
    if (ImportPageControl->currentIndex() == TargetPage) {
        const QSignalBlocker a(AppendToBtn);
        const QSignalBlocker c(CreateNewBtn);
        // A negative result means there is no exported protocol to go back to. Because setChecked
        // emits no clicked signal, the matching handler is called directly to show or hide the
        // grid and set the boxes.
        if (FindExportedProtocol(true) < 0) {
            CreateNewBtn->setChecked(true);
            CreateNewBtnClick();
        } else {
            AppendToBtn->setChecked(true);
            AppendToBtnClick();
        }
    }
}

// m_modelProducer remembers whose models are listed; while it is negative, Retranslate words entry
// 0 as unspecified. Clearing the box drops the old index, which would point to another producer's
// model.
void TImportDlg::ProducerComboBoxChange()
{
    m_modelProducer = ProducerComboBox->currentIndex();
    ModelComboBox->clear();
    ModelComboBox->addItems(ModelsOf(m_modelProducer));
    ModelComboBox->setCurrentIndex(0);
    UpdateWizardButtons();
}

// Starts a new run from the search page. A run that is still active is stopped first, so that two
// never share the log, the progress bar and m_transferId.
void TImportDlg::FindMeterBtnClick()
{
    StopDownload();
    const int port = ChosenPortItem(*ComPortComboBox, PortList, m_settings.ExtraComPorts);
    // No usable port was chosen: nothing has been reset yet, so the log and the result of an
    // earlier run remain.
    if (port < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // These are reset before Start, because RunFinished and ShowCloseButtons judge the new run by
    // them; an old id would let the user process the previous transfer as if it were the new one.
    m_found = false;
    m_transferId = -1;
    m_nothingReason.clear();
    LogMemo->clear();
    CommMemo->clear();
    SetState(State::Searching);
    // Producer and model are passed as positions in their boxes, not as texts, and the port as a
    // position in PortList.
    m_session->Start(ProducerComboBox->currentIndex(), ModelComboBox->currentIndex(), port, PortList);
    QApplication::restoreOverrideCursor();
}

void TImportDlg::UserBreakBtnClick()
{
    // UserBreak is signalled first, then the message is shown, and the actual stop follows in
    // StopDownload.
    if (m_session->Running())
        m_session->UserBreak();
    const QString text = LoadStringOrDefault(
        22560, QStringLiteral("Oczekiwanie na zakończenie procesu połączenia z miernikiem."));
    InfoLabel->setText(text);
    LogMemo->appendPlainText(text);
    // Lets the message be painted before the stop. The run may end while events are handled here,
    // which is why StopDownload asks Running() again.
    QApplication::processEvents();
    StopDownload();
}

// Can be called at any time, also with nothing running; then it just unlocks the search page.
// Starting a run, breaking it and closing the dialog all pass through here.
void TImportDlg::StopDownload()
{
    if (m_session->Running()) {
        SetState(State::Stopping);
        // Questions still waiting get their default; what was read is stored.
        m_session->Stop();
        // The observer is set again after the stop, so the dialog is registered when the next run
        // starts.
        m_session->SetObserver(this);
    }
    SetSearchPageEnabled(true);
}

// Locks or unlocks the search page and shows InfoPanel while it is locked. On the other pages the
// call does nothing, so a caller that leaves the search page must unlock it beforehand.
void TImportDlg::SetSearchPageEnabled(bool enabled)
{
    if (ImportPageControl->currentIndex() != SearchPage)
        return;
    // The children are switched one by one as well as the group: a widget disabled explicitly
    // stays disabled when only its parent is enabled.
    for (QWidget* w : AllGroupBox->findChildren<QWidget*>())
        w->setEnabled(enabled);
    AllGroupBox->setEnabled(enabled);
    // The old text goes in both directions; after a lock, ShowInfoText fills the label with the
    // run's own messages.
    InfoLabel->clear();
    InfoPanel->setVisible(!enabled);
    InfoPanel->setEnabled(true);
}

void TImportDlg::NextPage()
{
    // The upper bound keeps the index on the last page: from the target page, index 2, min(3, 2)
    // stays at 2.
    ImportPageControl->setCurrentIndex(std::min(ImportPageControl->currentIndex() + 1, int(TargetPage)));
    UpdateWizardButtons();
}

void TImportDlg::TabSheet3Show()
{
    // Starts from "new protocol"; UpdateWizardButtons then decides whether appending fits better.
    CreateNewBtnClick();
}

// A new protocol cannot be the one that was exported, so that box is cleared and locked, while
// skipping the meter's structure stays available.
void TImportDlg::CreateNewBtnClick()
{
    ExistProtGrid->setEnabled(false);
    ExistProtGrid->hide();
    AppendToExportedCheckBox->setChecked(false);
    AppendToExportedCheckBox->setEnabled(false);
    SkipMeterStructCheckBox->setEnabled(true);
}

// Shows the list and preselects completing the exported protocol if there is one. In that case
// skipping the meter's structure is cleared and locked, otherwise it is offered and the exported
// box is locked.
void TImportDlg::AppendToBtnClick()
{
    ExistProtGrid->setEnabled(true);
    ExistProtGrid->show();
    if (m_dataProt.Connected() && m_dataProt.protlist_sql->Active())
        m_protModel->setDataSet(m_dataProt.protlist_sql);
    if (FindExportedProtocol(true) > 0) {
        AppendToExportedCheckBox->setEnabled(true);
        AppendToExportedCheckBox->setChecked(true);
        SkipMeterStructCheckBox->setEnabled(false);
        SkipMeterStructCheckBox->setChecked(false);
    } else {
        AppendToExportedCheckBox->setEnabled(false);
        AppendToExportedCheckBox->setChecked(false);
        SkipMeterStructCheckBox->setEnabled(true);
    }
    // Runs after the search for the exported protocol, so the grid shows the row on which the list
    // stands by then.
    SyncGridToList();
}

void TImportDlg::AppendToExportedCheckBoxClick()
{
    if (AppendToExportedCheckBox->isChecked()) {
        // The result is not needed here: the box is already ticked, and SyncGridToList selects the
        // row the list stands on after the call.
        FindExportedProtocol(true);
        SyncGridToList();
    }
}

// Takes over a choice made in the grid by mouse or keys: first the list moves to the chosen row,
// then the exported box is checked against it.
void TImportDlg::ExistProtGridChoice()
{
    const QModelIndex current = ExistProtGrid->currentIndex();
    SqlDataSet& list = *m_dataProt.protlist_sql;
    // Grid rows count from 0 and RecNo from 1, so row 4 is record 5. The comparison avoids moving
    // a list that is already there.
    if (current.isValid() && list.Active() && list.RecNo() != current.row() + 1)
        list.SetRecNo(current.row() + 1);
    if (!AppendToExportedCheckBox->isChecked() || !list.Active() || list.IsEmpty())
        return;
    const Field& ref = m_transfers.transfers->FieldByName(QStringLiteral("id_ref"));
    // The box promises the protocol that the transfer refers to. With id_ref 12, choosing the
    // protocol with id 15 unticks it, and so does a transfer with no reference.
    if (ref.IsNull() || list.FieldByName(QStringLiteral("id")).AsInteger() != ref.AsInteger())
        AppendToExportedCheckBox->setChecked(false);
}

// The reverse of ExistProtGridChoice: record 5 of the list selects row 4. Without an open, filled
// list there is no row to select, and the grid is left alone.
void TImportDlg::SyncGridToList()
{
    const DataSet* list = m_protModel->dataSet();
    if (!list || !list->Active() || list->IsEmpty())
        return;
    const QModelIndex row = m_protModel->index(list->RecNo() - 1, 0);
    if (ExistProtGrid->currentIndex().row() != row.row())
        ExistProtGrid->setCurrentIndex(row);
}

bool TImportDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Moving in the grid by keys chooses another protocol too.
    if ((watched == ExistProtGrid || watched == ExistProtGrid->viewport()) && event->type() == QEvent::KeyRelease)
        ExistProtGridChoice();
    // The event is passed on, so the grid still handles the key. Acting on the release means that
    // the press has already moved the current row.
    return QDialog::eventFilter(watched, event);
}

// Without a connection or an open register the answer is -1, which UpdateWizardButtons treats as
// "create a new protocol".
int TImportDlg::FindExportedProtocol(bool quiet)
{
    if (!m_dataProt.Connected() || !m_transfers.transfers->Active())
        return -1;
    TransferIntoProtocol step(m_dataProt, m_settings, m_transfers);
    return step.FindExportedProtocol(quiet);
}

// Processes the transfer m_transferId into the chosen protocol. The early returns leave the dialog
// open with its choices intact.
void TImportDlg::AppendToProtBtnClick()
{
    SqlDataSet& transfers = *m_transfers.transfers;
    if (!m_dataProt.Connected() || !transfers.Active() || m_transferId <= 0)
        return;
    // The register may have been moved to another row since the download, so it is brought back to
    // this transfer first. If the row can no longer be found, nothing is processed.
    if ((transfers.IsEmpty() || transfers.FieldByName(QStringLiteral("id")).AsInteger() != m_transferId)
        && !transfers.Locate(QStringLiteral("id"), m_transferId))
        return;
    TransferIntoProtocol step(m_dataProt, m_settings, m_transfers);
    TransferIntoProtocol::Target target;
    target.newProtocol = CreateNewBtn->isChecked();
    // A new protocol overrules the exported box, so the two targets are never requested together.
    target.exported = !target.newProtocol && AppendToExportedCheckBox->isChecked();
    target.skipMeterStructure = SkipMeterStructCheckBox->isChecked();
    const SqlDataSet& list = *m_dataProt.protlist_sql;
    if (!target.newProtocol && list.Active() && !list.IsEmpty())
        target.protocolId = list.FieldByName(QStringLiteral("id")).AsInteger();
    // Appending needs either the exported protocol or a row of the list; with an empty list and
    // the box unticked there is no target.
    if (!target.newProtocol && !target.exported && target.protocolId <= 0) {
        Prompt::current().warning(tr("Wybierz protokół z listy."));
        return;
    }
    const TransferIntoProtocol::Outcome outcome = step.Process(target);
    // No protocol came out of the processing. A message is shown here if there was nothing to
    // write; other outcomes return without one.
    if (outcome.protocolId <= 0) {
        if (outcome.nothingToWrite)
            Prompt::current().warning(TransferIntoProtocol::ClosingText(outcome));
        return;
    }
    // The data has been processed by now, so the answer just decides whether the editor opens.
    // After No the dialog stays open.
    if (Prompt::current().ask(Prompt::Icon::Question, TransferIntoProtocol::ClosingText(outcome),
            Prompt::Yes | Prompt::No, Prompt::Yes)
        != Prompt::Yes)
        return;
    m_dataProt.CurrentProtocolId = outcome.protocolId;
    m_app.OpenPage(0, outcome.protocolId);
    if (QWidget* editor = m_app.FindPageForm(QStringLiteral("TProtEditForm")))
        for (const char* name : EditorCompletion)
            if (auto* action = editor->findChild<QAction*>(QLatin1String(name)); action && action->isEnabled())
                action->trigger();
    accept();
}

// --- the download thread's reports ---

void TImportDlg::ShowInfoText(const QString& text)
{
    InfoLabel->setText(text);
}

void TImportDlg::AddLogLine(const QString& text)
{
    LogMemo->appendPlainText(text);
}

void TImportDlg::LockSearchPage()
{
    SetSearchPageEnabled(false);
}

void TImportDlg::UnlockSearchPage()
{
    SetSearchPageEnabled(true);
}

void TImportDlg::UpdateProgress(const ProgressView& progress)
{
    ReadProgressBar->setTextVisible(true);
    // A maximum of 0 becomes a range of 0 to 1, which shows an empty bar instead of the busy
    // animation.
    ReadProgressBar->setRange(0, std::max(1, progress.maximum));
    ReadProgressBar->setValue(progress.value);
    InofLabel->setText(progress.text);
}

// Moves from searching to downloading: the boxes take over what was detected, then the
// transmission page opens with a summary of it.
void TImportDlg::ShowFoundMeter(int maker, int modelIndex, int portIndex)
{
    m_found = true;
    if (portIndex >= 0 && portIndex < ComPortComboBox->count())
        ComPortComboBox->setCurrentIndex(portIndex);
    ProducerComboBox->setCurrentIndex(maker);
    // Fills the model list for the detected producer and resets it to entry 0, so it must come
    // before the model index is set. For Megger, index 2 then selects "MFT 1845", while 3 is out
    // of range and leaves entry 0.
    ProducerComboBoxChange();
    if (modelIndex >= 0 && modelIndex < ModelComboBox->count())
        ModelComboBox->setCurrentIndex(modelIndex);
    // Must come before the change of page, since SetSearchPageEnabled ignores calls made on other
    // pages and the search page would stay locked.
    SetSearchPageEnabled(true);
    ImportPageControl->setCurrentIndex(TransmissionPage);
    CommMemo->setPlainText(FoundMeterLines(
        ProducerComboBox->currentText(), ModelComboBox->currentText(), ComPortComboBox->currentText())
                               .join(QLatin1Char('\n')));
    FromFileRadioBtnClick();
    SetState(State::Downloading);
}

void TImportDlg::ShowBreakButton()
{
    ShowButtons(false, false, true);
}

void TImportDlg::ShowCloseButtons()
{
    // A meter found leads on only to the transfer it stored.
    ShowButtons(!m_found || m_transferId > 0, true, false);
}

// Reached from the session's report and again from RunFinished, so it has to tolerate a second
// call with the same id.
void TImportDlg::TransferStored(int transferId)
{
    // The register and the target page work on the new transfer.
    m_transferId = transferId;
    m_dataProt.LastTransferId = transferId;
    SqlDataSet& transfers = *m_transfers.transfers;
    // The register already stands on the transfer, so reopening it can be skipped.
    if (transfers.Active() && !transfers.IsEmpty()
        && transfers.FieldByName(QStringLiteral("id")).AsInteger() == transferId)
        return;
    if (!transfers.Active())
        m_transfers.OpenTransfers();
    else
        m_dataProt.ReopenAndLocate(transfers, QStringLiteral("id"));
    transfers.Locate(QStringLiteral("id"), transferId);
}

void TImportDlg::NothingStored(const QString& why)
{
    // Kept until the run ends, when RunFinished shows it in place of the general text.
    m_nothingReason = why;
}

// --- state ---

void TImportDlg::RunFinished()
{
    // Takes over the stored id before the result is judged, since the checks below rely on
    // m_transferId.
    if (const int stored = m_session->StoredTransferId(); stored > 0)
        TransferStored(stored);
    // Example: a meter was found but the id is still -1, so the state becomes NothingStored and
    // Next is hidden. With id 57 the state is Done and Next leads on. A search that found no meter
    // and stored nothing ends as Failed, with Next available for a new try.
    if (m_found && m_transferId <= 0) {
        // Nothing to process: the bar is not full, its text says why.
        ReadProgressBar->setRange(0, 1);
        ReadProgressBar->setValue(0);
        ReadProgressBar->setTextVisible(false);
        InofLabel->setText(
            m_nothingReason.isEmpty() ? tr("Nie zapisano danych pobranych z miernika.") : m_nothingReason);
        SetState(State::NothingStored);
    } else if (m_state == State::Stopping || m_state == State::Downloading || m_found)
        SetState(m_session->StoredTransferId() > 0 || m_found ? State::Done : State::Failed);
    else
        SetState(State::Failed);
    // Takes effect after a search that never left the first page; on the transmission page it does
    // nothing.
    SetSearchPageEnabled(true);
}

// Records the state and shows the buttons that go with it. Done, Failed and Idle look the same
// here; the difference lies in m_transferId, which the Next button checks on the transmission
// page.
void TImportDlg::SetState(State state)
{
    m_state = state;
    switch (state) {
    case State::Searching:
        ShowButtons(false, true, true);
        break;
    case State::Downloading:
        break; // the thread shows the buttons it needs
    case State::Stopping:
        ShowButtons(false, false, true);
        // ShowButtons enables the break button whenever it shows it, so it is disabled afterwards:
        // the stop has been requested and a second click would add nothing.
        UserBreakBtn->setEnabled(false);
        break;
    case State::Idle:
    case State::Done:
    case State::Failed:
        ShowButtons(true, true, false);
        break;
    case State::NothingStored:
        ShowButtons(false, true, false);
        break;
    }
}

// Besides the visibility it restores the enabled state of the break button, which undoes the lock
// left by Stopping before the next run.
void TImportDlg::ShowButtons(bool next, bool close, bool userBreak)
{
    NextButton->setVisible(next);
    CloseButton->setVisible(close);
    UserBreakBtn->setVisible(userBreak);
    UserBreakBtn->setEnabled(userBreak);
}

// accept and reject both end here, so the run is stopped before the dialog closes, whichever way
// it was left.
void TImportDlg::done(int result)
{
    StopDownload();
    QDialog::done(result);
}

void TImportDlg::keyPressEvent(QKeyEvent* event)
{
    // In a QDialog, Escape rejects the dialog. During a run it breaks the transmission instead and
    // leaves the dialog open, so the result remains visible; a second Escape, once the run has
    // ended, closes it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_session->Running()) {
        event->accept();
        UserBreakBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TImportDlg::closeEvent(QCloseEvent* event)
{
    // Stops the run before the base class closes the dialog. The base handler may come back to
    // done(), where StopDownload has no effect on a session that has already stopped.
    StopDownload();
    QDialog::closeEvent(event);
}

} // namespace vorlix
