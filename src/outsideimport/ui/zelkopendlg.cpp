/*
 * Lets the user browse folders, shows the title data of the chosen one and builds a protocol from
 * each selected folder. A change of folder or selection runs FindProtocol and then
 * ShowProtocolDetails, which share DataFolder, Title, TitleFound and m_refusal. Start reads each
 * folder's title again and hands it to a TZelkBuild, which processes events while it works. Clicks
 * can therefore arrive in the middle of a run: m_running turns away those that would start a run
 * or change the folder, and StopRequested ends the build and the folder loop early.
 */
#include "outsideimport/ui/zelkopendlg.h"

#include "base/datetext.h"
#include "base/prompt.h"
#include "shell/settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // The setting keeps the other program's Windows form ("c:\PLOXEN01").
    QString FolderOfSetting(const QString& setting)
    {
        // Qt works with slashes on every platform, so "c:\PLOXEN01" becomes "c:/PLOXEN01". An
        // unset setting stays empty, and both callers then use the home folder.
        QString path = setting.trimmed();
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return path;
    }

} // namespace

// Creates both pages and the buttons, connects the signals and only then opens the first folder:
// ChangeFolder writes to the folder choice, the list and the details label, so they must exist by
// then.
TZelkOpenDlg::TZelkOpenDlg(TDataProt& dataProt, TSettings& settings, QWidget* parent)
    : QDialog(parent)
    , Importers(zelk::StandardImporters())
    , m_dataProt(dataProt)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("ZelkOpenDlg"));
    setWindowTitle(tr("Dodawanie protokołu na podstawie danych z programu Tarvelo"));
    resize(594, 522);

    PageControl = new QStackedWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TopPanel = new QWidget(TabSheet1);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    ShellComboBox = new QComboBox(TopPanel);
    ShellComboBox->setObjectName(QStringLiteral("ShellComboBox"));
    QFont bold = ShellComboBox->font();
    bold.setBold(true);
    ShellComboBox->setFont(bold);
    auto* top = new QHBoxLayout(TopPanel);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(ShellComboBox);

    LMDShellFolder = new QFileSystemModel(this);
    LMDShellFolder->setObjectName(QStringLiteral("LMDShellFolder"));
    LMDShellFolder->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
    LMDShellFolder->setReadOnly(true);
    LMDShellList = new QListView(TabSheet1);
    LMDShellList->setObjectName(QStringLiteral("LMDShellList"));
    LMDShellList->setModel(LMDShellFolder);
    LMDShellList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LMDShellList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LMDShellFolder->sort(0, Qt::AscendingOrder);

    InfoPanelGroupBox = new QGroupBox(tr("Szczegółowe dane wybranego protokołu: "), TabSheet1);
    InfoPanelGroupBox->setObjectName(QStringLiteral("InfoPanelGroupBox"));
    InfoPanelGroupBox->setFixedHeight(128);
    ProtPanelLabel = new QLabel(InfoPanelGroupBox);
    ProtPanelLabel->setObjectName(QStringLiteral("ProtPanelLabel"));
    ProtPanelLabel->setFont(QFont(QStringLiteral("Tahoma"), ProtPanelLabel->font().pointSize()));
    ProtPanelLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ProtPanelLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* info = new QVBoxLayout(InfoPanelGroupBox);
    info->addWidget(ProtPanelLabel);

    auto* page1 = new QVBoxLayout(TabSheet1);
    page1->setContentsMargins(6, 6, 6, 6);
    page1->addWidget(TopPanel);
    page1->addWidget(LMDShellList, 1);
    page1->addWidget(InfoPanelGroupBox);

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    WaitPanel = new QWidget(TabSheet2);
    WaitPanel->setObjectName(QStringLiteral("WaitPanel"));
    WaitPanel->setFixedHeight(110);
    LMDLabelAll = new QLabel(tr("Proszę czekać"), WaitPanel);
    LMDLabelAll->setObjectName(QStringLiteral("LMDLabelAll"));
    LMDLabelAll->setAlignment(Qt::AlignCenter);
    AllProgressBar = new QProgressBar(WaitPanel);
    AllProgressBar->setObjectName(QStringLiteral("AllProgressBar"));
    AllProgressBar->setTextVisible(false);
    auto* wait = new QVBoxLayout(WaitPanel);
    wait->addStretch(1);
    wait->addWidget(LMDLabelAll);
    wait->addWidget(AllProgressBar);
    wait->addStretch(1);
    LogMemo = new QPlainTextEdit(TabSheet2);
    LogMemo->setObjectName(QStringLiteral("LogMemo"));
    LogMemo->setReadOnly(true);
    LogMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* page2 = new QVBoxLayout(TabSheet2);
    page2->setContentsMargins(6, 6, 6, 6);
    page2->addWidget(WaitPanel);
    page2->addWidget(LogMemo, 1);

    PageControl->addWidget(TabSheet1);
    PageControl->addWidget(TabSheet2);

    ButtonsPanel = new QWidget(this);
    ButtonsPanel->setObjectName(QStringLiteral("ButtonsPanel"));
    ButtonsPanel->setFixedHeight(47);
    ZelkLogBtn = new QPushButton(tr("Log"), ButtonsPanel);
    ZelkLogBtn->setObjectName(QStringLiteral("ZelkLogBtn"));
    ZelkLogBtn->setFlat(true);
    ZelkLogBtn->setAutoDefault(false);
    ImportSelectedFoldersBtn = new QPushButton(tr("Start"), ButtonsPanel);
    ImportSelectedFoldersBtn->setObjectName(QStringLiteral("ImportSelectedFoldersBtn"));
    ImportSelectedFoldersBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Zamknij"), ButtonsPanel);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);
    auto* buttons = new QHBoxLayout(ButtonsPanel);
    buttons->setContentsMargins(6, 6, 10, 6);
    buttons->addWidget(ZelkLogBtn);
    buttons->addStretch(1);
    buttons->addWidget(ImportSelectedFoldersBtn);
    buttons->addSpacing(10);
    buttons->addWidget(CancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PageControl, 1);
    layout->addWidget(ButtonsPanel);

    ProgresTimer = new QTimer(this);
    ProgresTimer->setObjectName(QStringLiteral("ProgresTimer"));
    ProgresTimer->setInterval(200);

    connect(ProgresTimer, &QTimer::timeout, this, [this] { ProgresTimerTimer(); });
    connect(ZelkLogBtn, &QPushButton::clicked, this, [this] { ZelkLogBtnClick(); });
    connect(
        ImportSelectedFoldersBtn, &QPushButton::clicked, this, [this] { ImportSelectedFoldersBtnClick(); });
    // On the folder page the button closes the dialog; on the log page it stops a run or goes
    // back. Naming QDialog::reject goes past this class's override.
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        if (PageControl->currentIndex() == 0)
            QDialog::reject();
        else
            CancelBtnClick();
    });
    // setModel gives the view a new selection model, so this connection must come after it or it
    // would listen to the wrong object.
    connect(LMDShellList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { LMDShellListChange(); });
    connect(LMDShellList, &QListView::activated, this, [this](const QModelIndex& index) {
        if (!m_running)
            ChangeFolder(LMDShellFolder->filePath(index));
    });
    // activated comes only from a choice by the user, so refilling the box in FillFolderChoice
    // doesn't call ChangeFolder again.
    connect(ShellComboBox, &QComboBox::activated, this, [this](int index) {
        if (!m_running)
            ChangeFolder(ShellComboBox->itemData(index).toString());
    });

    // The other program keeps its protocols in DANE_001 of its folder.
    QString start = FolderOfSetting(m_settings.ZelkProgramDir);
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QDir::homePath();
    const QString data = zelk::FindFileNoCase(start, QStringLiteral("DANE_001"));
    ChangeFolder(!data.isEmpty() && QFileInfo(data).isDir() ? data : start);
    SetPage(0);
}

TZelkOpenDlg::~TZelkOpenDlg() = default;

void TZelkOpenDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_running)
        return;
    SetPage(0);
    CancelBtn->setEnabled(true);
    LMDShellList->setFocus();
}

void TZelkOpenDlg::SetPage(int index)
{
    PageControl->setCurrentIndex(index);
    CancelBtn->setText(index == 0 ? tr("Zamknij") : tr("Przerwij"));
}

// Examines the new folder at once, because it may itself be a protocol folder. clearSelection can
// reach LMDShellListChange, which returns on an empty selection and leaves the details to the
// lines below.
void TZelkOpenDlg::ChangeFolder(const QString& path)
{
    m_folder = QDir::cleanPath(path);
    LMDShellList->setRootIndex(LMDShellFolder->setRootPath(m_folder));
    LMDShellList->clearSelection();
    FillFolderChoice();
    DataFolder = m_folder;
    FindProtocol(DataFolder);
    ShowProtocolDetails();
}

// Lists the folder and its parents, topmost first: C:/PLOXEN01/DANE_001 gives C:/, C:/PLOXEN01 and
// C:/PLOXEN01/DANE_001. cdUp fails at the root and ends the loop; the last entry is the current
// folder.
void TZelkOpenDlg::FillFolderChoice()
{
    ShellComboBox->clear();
    QDir dir(m_folder);
    QStringList chain { dir.absolutePath() };
    while (dir.cdUp())
        chain.prepend(dir.absolutePath());
    for (const QString& folder : chain)
        ShellComboBox->addItem(QDir::toNativeSeparators(folder), folder);
    ShellComboBox->setCurrentIndex(ShellComboBox->count() - 1);
}

// One selected folder is examined itself; for several, the browsed folder is examined instead.
// Start is then enabled again, because ShowProtocolDetails disables it when that folder has no
// title. An empty selection keeps the details shown.
void TZelkOpenDlg::LMDShellListChange()
{
    if (m_running)
        return;
    const QStringList selected = SelectedFolders();
    if (selected.isEmpty())
        return;
    DataFolder = selected.size() == 1 ? selected.first() : m_folder;
    FindProtocol(DataFolder);
    ShowProtocolDetails();
    if (selected.size() > 1)
        ImportSelectedFoldersBtn->setEnabled(true);
}

QStringList TZelkOpenDlg::SelectedFolders() const
{
    // selectedIndexes promises no order, so the rows are sorted and the builds and NewIds follow
    // the list from top to bottom. Only direct children of the browsed folder count.
    QModelIndexList rows = LMDShellList->selectionModel()->selectedIndexes();
    std::sort(rows.begin(), rows.end(),
        [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList paths;
    for (const QModelIndex& index : rows)
        if (index.column() == 0 && index.parent() == LMDShellList->rootIndex())
            paths << LMDShellFolder->filePath(index);
    return paths;
}

// Title is replaced only on success and may otherwise hold an earlier folder's record, so read it
// only while TitleFound is true. m_refusal keeps its reason only when a title file exists but
// can't be used; a folder without one gets just the general hint.
void TZelkOpenDlg::FindProtocol(const QString& folder)
{
    TitleFound = false;
    m_refusal.clear();
    if (auto title = zelk::ReadTitleFile(folder, &m_refusal)) {
        Title = std::move(*title);
        TitleFound = true;
    } else if (zelk::FindFileNoCase(folder, zelk::TitleFileName).isEmpty()) {
        m_refusal.clear();
    }
}

QString TZelkOpenDlg::DetailsText() const
{
    const QString date = Title.ExecDate.isValid()
        ? DisplayLocale().toString(Title.ExecDate.date(), ShortDateFormat(DisplayLocale()))
        : QString();
    return tr("Nazwa skrócona:   ") + zelk::AnsiText(Title.ShortName) + QLatin1Char('\n')
        + tr("Numer kolejny:   ") + zelk::AnsiText(Title.Number) + QStringLiteral(",     ")
        + tr("Data wykonania:   ") + date + QLatin1Char('\n') + tr("Użytkownik obiektu:   ")
        + zelk::AnsiText(Title.Owner.Name) + QLatin1Char('\n') + tr("Miejsce pomiarów:   ")
        + zelk::AnsiText(Title.Site.Name) + QLatin1Char('\n') + tr("Rok:   ") + QString::number(Title.Year)
        + QStringLiteral(",     ") + tr("Grupa:   ") + QString::number(Title.Group);
}

void TZelkOpenDlg::ShowProtocolDetails()
{
    if (TitleFound) {
        ProtPanelLabel->setText(DetailsText());
        ImportSelectedFoldersBtn->setEnabled(true);
        return;
    }
    QString home = FolderOfSetting(m_settings.ZelkProgramDir);
    if (home.isEmpty())
        home = QDir::homePath();
    // After an import the setting holds the folder browsed, which is mostly
    // DANE_001 itself or one of its protocol folders.
    QString data = QDir(home).filePath(QStringLiteral("DANE_001"));
    // Climbs to the nearest DANE_001, so C:/PLOXEN01/DANE_001/P1 gives C:/PLOXEN01/DANE_001. If no
    // folder on the way has that name, as for C:/PLOXEN01, the path composed above stays.
    for (QDir up(home);;) {
        if (up.dirName().compare(QLatin1String("DANE_001"), Qt::CaseInsensitive) == 0) {
            data = up.absolutePath();
            break;
        }
        if (!up.cdUp())
            break;
    }
    QString text = tr("Nie znaleziono protokołu lub wybrano więcej niż jeden! ") + QLatin1Char('\n')
        + tr("Standardowo należy szukać w %1").arg(QDir::toNativeSeparators(data + QLatin1Char('/')));
    if (!m_refusal.isEmpty())
        text += QLatin1Char('\n') + m_refusal;
    ProtPanelLabel->setText(text);
    ImportSelectedFoldersBtn->setEnabled(false);
}

void TZelkOpenDlg::ShowImportStarted()
{
    LogMemo->clear();
    SetPage(1);
    ProgresTimer->start();
    ZelkLogBtn->setEnabled(false);
}

// Also called at the normal end of a run and when the log is opened without one. Once set, the
// flag means that a run should end or that none is going on.
void TZelkOpenDlg::StopImport()
{
    StopRequested = true;
    ProgresTimer->stop();
}

void TZelkOpenDlg::ShowImportFinished()
{
    // SetPage writes "Przerwij" on the button, so it has to come before the text "Wróć" is set.
    if (PageControl->currentIndex() != 1)
        SetPage(1);
    ZelkLogBtn->setEnabled(false);
    CancelBtn->setEnabled(true);
    CancelBtn->setText(tr("Wróć"));
    ImportSelectedFoldersBtn->setEnabled(false);
    AllProgressBar->setValue(AllProgressBar->maximum());
    CancelBtn->setFocus();
}

void TZelkOpenDlg::ShowFolderPage()
{
    SetPage(0);
    ZelkLogBtn->setEnabled(true);
    ImportSelectedFoldersBtn->setEnabled(true);
}

// The first click during a run asks it to stop and disables the button, so a second one can't
// count as going back while the build winds down. ShowImportFinished enables it again;
// StopRequested is set by then, and the next click opens the folder page.
void TZelkOpenDlg::CancelBtnClick()
{
    if (StopRequested)
        ShowFolderPage();
    else
        CancelBtn->setEnabled(false);
    StopImport();
}

void TZelkOpenDlg::ZelkLogBtnClick()
{
    StopImport();
    ShowImportFinished();
}

void TZelkOpenDlg::reject()
{
    // Esc on the log page is the button's click, and only while it can be clicked.
    if (PageControl->currentIndex() == 1) {
        if (CancelBtn->isEnabled())
            CancelBtnClick();
        return;
    }
    // The dialog stays open during a run, since the build's callbacks write to its widgets.
    if (!m_running)
        QDialog::reject();
}

// The bar moves by time, not by work done. The step counts from 1 to 10 and starts over, inside
// the ten units of each folder: for the third one ProgressBase is 20, so the bar goes from 21 to
// 30 and back to 21.
void TZelkOpenDlg::ProgresTimerTimer()
{
    ProgressStep = ProgressStep >= 10 ? 1 : ProgressStep + 1;
    AllProgressBar->setValue(ProgressBase + ProgressStep);
}

void TZelkOpenDlg::ImportSelectedFoldersBtnClick()
{
    if (m_running)
        return;
    m_running = true;
    NewIds.clear();
    ImportSelectedFoldersBtn->setEnabled(false);
    // The last run, or a look at the log, leaves the flag set; without this line the loop would
    // build no folder.
    StopRequested = false;
    ShowImportStarted();
    // The paths are taken once, so events processed during the builds can't change the run. With
    // no selection the browsed folder itself is built.
    const QStringList selected = SelectedFolders();
    if (selected.isEmpty()) {
        DataFolder = m_folder;
        FindProtocol(DataFolder);
        if (TitleFound)
            BuildFolder();
    } else {
        const int n = int(selected.size());
        AllProgressBar->setRange(0, 10 * n);
        AllProgressBar->setValue(0);
        for (int i = 0; i < n && !StopRequested; ++i) {
            ProgressBase = 10 * i;
            AllProgressBar->setValue(ProgressBase);
            LMDLabelAll->setText(tr("Protokół %1 z %2").arg(i + 1).arg(n));
            // Title has room for one record, so it is read anew for each folder. A folder without
            // a usable title is passed over and the loop goes on.
            DataFolder = selected[i];
            FindProtocol(DataFolder);
            if (TitleFound)
                BuildFolder();
        }
    }
    ImportSelectedFoldersBtn->setEnabled(true);
    StopImport();
    ShowImportFinished();
    m_running = false;
    Prompt::current().information(tr("Zakończono wczytywanie danych."));
}

// Needs a DataFolder and Title set by a successful FindProtocol. The build is local and ends
// before this method does, so its callbacks may hold this. processEvents lets the log repaint and
// the stop button work meanwhile. The build returns an id above zero only for a committed
// protocol, so failed ones don't reach NewIds.
void TZelkOpenDlg::BuildFolder()
{
    TZelkBuild build(m_dataProt, m_settings);
    build.DataFolder = DataFolder;
    build.Title = Title;
    build.BrowsedFolder = m_folder;
    build.Importers = Importers;
    build.Log = [this](const QString& line) { LogMemo->appendPlainText(line); };
    build.LetMessagesRun = [] { QCoreApplication::processEvents(); };
    build.StopRequested = [this] { return StopRequested; };
    const int id = build.OKBtnClick();
    if (id > 0)
        NewIds << QString::number(id);
    ProgresTimer->stop();
    ShowImportFinished();
}

} // namespace vorlix
