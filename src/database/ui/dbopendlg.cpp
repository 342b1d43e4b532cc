/*
 * Lets the user choose a database, either a file or a PostgreSQL server, and hands the choice back
 * as a DBOpenChoice. Execute fills the fields, runs the dialog and reads the fields again; the
 * buttons end it with a result code, and connecting or saving a copy is left to whoever called
 * Execute. Closing the connection and restoring an archive are done from the dialog itself. The
 * file field and the list of recent files follow each other. The two install functions give the
 * module its dialog, at once or on first use, together with its backup callback.
 */
#include "database/ui/dbopendlg.h"

#include "base/prompt.h"
#include "database/backup.h"
#include "database/database.h"
#include "database/databasefiles.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/ui/imagesform.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{
    // These are the positions of the pages in the constructor's addTab calls and have to change
    // together with them.
    enum { FileTab = 0, ServerTab = 1 };
}

// Creates the widgets, then connects them, and sets the texts last. module may be null: the
// handlers test for it, and no database then counts as open.
TDBOpenDlg::TDBOpenDlg(TSettings& settings, TDataProt* module, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_module(module)
{
    setObjectName(QStringLiteral("DBOpenDlg"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(560, 430);

    TypePageControl = new QTabWidget(this);
    TypePageControl->setObjectName(QStringLiteral("TypePageControl"));
    TypePageControl->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 150px; min-height: 28px; }"));

    // Made without a parent, because addTab gives the page to TypePageControl, which then owns it.
    AcessTabSheet = new QWidget;
    AcessTabSheet->setObjectName(QStringLiteral("AcessTabSheet"));
    DataBaseGroupBox = new QGroupBox(AcessTabSheet);
    DataFileEdit = new QLineEdit(DataBaseGroupBox);
    DataFileEdit->setObjectName(QStringLiteral("DataFileEdit"));
    DataFileEdit->setClearButtonEnabled(true);
    DataFileBrowseButton = new QToolButton(DataBaseGroupBox);
    DataFileBrowseButton->setObjectName(QStringLiteral("DataFileBrowseButton"));
    DataFileBrowseButton->setText(QStringLiteral("..."));
    LastDataFilesLabel = new QLabel(DataBaseGroupBox);
    LastDataFilesListBox = new QListWidget(DataBaseGroupBox);
    LastDataFilesListBox->setObjectName(QStringLiteral("LastDataFilesListBox"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(DataFileEdit, 1);
    fileRow->addWidget(DataFileBrowseButton);
    auto* fileLayout = new QVBoxLayout(DataBaseGroupBox);
    fileLayout->addLayout(fileRow);
    fileLayout->addWidget(LastDataFilesLabel);
    fileLayout->addWidget(LastDataFilesListBox, 1);
    (new QVBoxLayout(AcessTabSheet))->addWidget(DataBaseGroupBox);

    MSSQLTabSheet = new QWidget;
    MSSQLTabSheet->setObjectName(QStringLiteral("MSSQLTabSheet"));
    ServerGroupBox = new QGroupBox(MSSQLTabSheet);
    ServerNameLabel = new QLabel(ServerGroupBox);
    ServerNameComboBox = new QComboBox(ServerGroupBox);
    ServerNameComboBox->setObjectName(QStringLiteral("ServerNameComboBox"));
    ServerNameComboBox->setEditable(true);
    ServerMoreUserLabel = new QLabel(ServerGroupBox);
    ServerMoreUserEdit = new QLineEdit(ServerGroupBox);
    ServerMoreUserEdit->setObjectName(QStringLiteral("ServerMoreUserEdit"));
    ServerMorePasswordLabel = new QLabel(ServerGroupBox);
    ServerMorePasswordEdit = new QLineEdit(ServerGroupBox);
    ServerMorePasswordEdit->setObjectName(QStringLiteral("ServerMorePasswordEdit"));
    ServerMorePasswordEdit->setEchoMode(QLineEdit::Password);
    ServerMoreDatabaseLabel = new QLabel(ServerGroupBox);
    ServerMoreDatabaseEdit = new QLineEdit(QStringLiteral("VORLIX"), ServerGroupBox);
    ServerMoreDatabaseEdit->setObjectName(QStringLiteral("ServerMoreDatabaseEdit"));
    auto* serverLayout = new QGridLayout(ServerGroupBox);
    serverLayout->addWidget(ServerNameLabel, 0, 0);
    serverLayout->addWidget(ServerNameComboBox, 0, 1);
    serverLayout->addWidget(ServerMoreUserLabel, 1, 0);
    serverLayout->addWidget(ServerMoreUserEdit, 1, 1);
    serverLayout->addWidget(ServerMorePasswordLabel, 2, 0);
    serverLayout->addWidget(ServerMorePasswordEdit, 2, 1);
    serverLayout->addWidget(ServerMoreDatabaseLabel, 3, 0);
    serverLayout->addWidget(ServerMoreDatabaseEdit, 3, 1);
    serverLayout->setRowStretch(4, 1);
    (new QVBoxLayout(MSSQLTabSheet))->addWidget(ServerGroupBox);

    const TImagesForm& images = TImagesForm::Instance();
    TypePageControl->addTab(AcessTabSheet, TImagesForm::At(images.DBTabsImageList, 0), QString());
    TypePageControl->addTab(MSSQLTabSheet, TImagesForm::At(images.DBTabsImageList, 1), QString());

    ActionGroupBox = new QGroupBox(this);
    ReconectBtn = new QPushButton(ActionGroupBox);
    ReconectBtn->setObjectName(QStringLiteral("ReconectBtn"));
    ReconectBtn->setDefault(true);
    CloseAppBtn = new QPushButton(ActionGroupBox);
    CloseAppBtn->setObjectName(QStringLiteral("CloseAppBtn"));
    auto* actionLayout = new QVBoxLayout(ActionGroupBox);
    actionLayout->addWidget(ReconectBtn);
    actionLayout->addWidget(CloseAppBtn);
    actionLayout->addStretch(1);

    LogGroupBox = new QGroupBox(this);
    LogGroupBox->setObjectName(QStringLiteral("LogGroupBox"));
    GetDataBaseButton = new QPushButton(LogGroupBox);
    GetDataBaseButton->setObjectName(QStringLiteral("GetDataBaseButton"));
    CopyDataBaseButton = new QPushButton(LogGroupBox);
    CopyDataBaseButton->setObjectName(QStringLiteral("CopyDataBaseButton"));
    CreateBtn = new QPushButton(LogGroupBox);
    CreateBtn->setObjectName(QStringLiteral("CreateBtn"));
    DisconnectBtn = new QPushButton(LogGroupBox);
    DisconnectBtn->setObjectName(QStringLiteral("DisconnectBtn"));
    auto* logLayout = new QVBoxLayout(LogGroupBox);
    for (QPushButton* button : { GetDataBaseButton, CopyDataBaseButton, CreateBtn, DisconnectBtn }) {
        // Otherwise a focused button here would become the dialog's default, and Enter would press
        // it instead of ReconectBtn.
        button->setAutoDefault(false);
        button->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
        logLayout->addWidget(button);
    }

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ActionGroupBox, 1);
    bottom->addWidget(LogGroupBox, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TypePageControl, 1);
    layout->addLayout(bottom);

    // Connected only now: adding the first tab already changes the current page, and the handler
    // uses buttons that are created later.
    connect(TypePageControl, &QTabWidget::currentChanged, this, &TDBOpenDlg::TypePageControlChange);
    connect(DataFileBrowseButton, &QToolButton::clicked, this, &TDBOpenDlg::DataFileBrowseButtonClick);
    connect(LastDataFilesListBox, &QListWidget::itemDoubleClicked, this,
        &TDBOpenDlg::LastDataFilesListBoxDblClick);
    // The highlighted recent file is the one "Połącz z bazą" opens, both ways round.
    connect(LastDataFilesListBox, &QListWidget::itemSelectionChanged, this, [this] {
        // An empty selection leaves the field alone, so losing the highlight does not wipe a typed
        // path. Setting the text runs MarkRecentFile, whose signal blocker ends the circle.
        const QList<QListWidgetItem*> picked = LastDataFilesListBox->selectedItems();
        if (!picked.isEmpty())
            DataFileEdit->setText(picked.first()->text());
    });
    connect(DataFileEdit, &QLineEdit::textChanged, this, &TDBOpenDlg::MarkRecentFile);
    connect(ReconectBtn, &QPushButton::clicked, this, &TDBOpenDlg::ReconectBtnClick);
    connect(CloseAppBtn, &QPushButton::clicked, this, [this] { done(DBOpenChoice::Closed); });
    connect(GetDataBaseButton, &QPushButton::clicked, this, &TDBOpenDlg::GetDataBaseButtonClick);
    connect(CopyDataBaseButton, &QPushButton::clicked, this, &TDBOpenDlg::CopyDataBaseButtonClick);
    connect(CreateBtn, &QPushButton::clicked, this, [this] { done(DBOpenChoice::Create); });
    connect(DisconnectBtn, &QPushButton::clicked, this, &TDBOpenDlg::DisconnectBtnClick);

    RetranslateUi();
}

// The flag also picks the window title and the branch taken in DataFileBrowseButtonClick. The
// title is why the texts are set again here.
void TDBOpenDlg::SetSourceMode(bool on)
{
    m_sourceMode = on;
    LogGroupBox->setVisible(!on);
    RetranslateUi();
}

// Keeps the captions and hints together, because they are set again on a language change and when
// m_sourceMode changes.
void TDBOpenDlg::RetranslateUi()
{
    setWindowTitle(m_sourceMode ? LoadStr(21660) : tr("VORLIX+ Otwieranie bazy danych"));
    TypePageControl->setTabText(FileTab, tr("Baza danych w pliku mdb"));
    TypePageControl->setTabText(ServerTab, tr("Baza danych na serwerze SQL"));
    DataBaseGroupBox->setTitle(tr("Baza danych"));
    DataFileEdit->setToolTip(tr("Plik bazy danych w której znajdują się wszystkie protokoły"));
    DataFileEdit->setPlaceholderText(tr("Wpisz ścieżkę pliku bazy albo wybierz go przyciskiem ..."));
    LastDataFilesLabel->setText(tr("Ostatnio otwierane pliki:"));
    ServerGroupBox->setTitle(tr("Serwer PostgreSQL"));
    ServerNameLabel->setText(tr("Serwer:"));
    ServerMoreUserLabel->setText(tr("Użytkownik:"));
    ServerMorePasswordLabel->setText(tr("Hasło:"));
    ServerMoreDatabaseLabel->setText(tr("Baza danych:"));
    ActionGroupBox->setTitle(tr("Akcja"));
    ReconectBtn->setText(tr("Połącz z bazą"));
    CloseAppBtn->setText(tr("Zamknij"));
    LogGroupBox->setTitle(tr("Funkcje dodatkowe"));
    GetDataBaseButton->setText(tr("> Odzyskaj bazę z archiwum .."));
    CopyDataBaseButton->setText(tr("> Zapisz aktywną bazę jako kopię..."));
    CreateBtn->setText(tr("> Utwórz pustą bazę danych .."));
    DisconnectBtn->setText(tr("> Zamknij połączenie z bazą"));
}

void TDBOpenDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

// Returns a copy of shown with the fields as they stand at the end, even after the dialog was
// closed, so the caller has to look at result before using them.
DBOpenChoice TDBOpenDlg::Execute(const DBOpenChoice& shown)
{
    TypePageControl->setCurrentIndex(shown.connectionType == 1 ? ServerTab : FileTab);
    DataFileEdit->setText(shown.file);
    ServerNameComboBox->clear();
    // The server of a local installation is the one the list offers.
    ServerNameComboBox->addItem(QStringLiteral("localhost"));
    // Has to follow addItem, because the first item added to an empty editable box puts its own
    // text into the edit field.
    ServerNameComboBox->setEditText(shown.server);
    ServerMoreUserEdit->setText(shown.user);
    ServerMorePasswordEdit->setText(shown.password);
    ServerMoreDatabaseEdit->setText(shown.catalog);
    FormShow();

    int result = exec();
    // Escape and the window's close button end exec() with QDialog's own Rejected; a code that is
    // none of these three counts as Closed.
    if (result != DBOpenChoice::Connect && result != DBOpenChoice::SaveCopy && result != DBOpenChoice::Create)
        result = DBOpenChoice::Closed;
    DBOpenChoice choice = shown;
    choice.result = result;
    choice.connectionType = TypePageControl->currentIndex() == ServerTab ? 1 : 0;
    choice.file = DataFileEdit->text();
    choice.server = ServerNameComboBox->currentText().trimmed();
    choice.catalog = ServerMoreDatabaseEdit->text();
    choice.user = ServerMoreUserEdit->text();
    choice.password = ServerMorePasswordEdit->text();
    choice.copyFileName = CopyFileName;
    return choice;
}

// Execute calls this before each exec(), since a dialog that is kept has to show the connection,
// the recent files and the answer of MayChooseDatabase as they are now.
void TDBOpenDlg::FormShow()
{
    // setCurrentIndex signals only a change of page, so the buttons are updated here for the case
    // that the page stays the same.
    TypePageControlChange();
    ReconectBtn->setFocus();

    {
        // Unblocked, refilling the list could report a selection and put a list entry over the
        // file just set by Execute.
        const QSignalBlocker quiet(LastDataFilesListBox);
        LastDataFilesListBox->clear();
        LastDataFilesListBox->addItems(TrimRecentFiles(m_settings.LastDataFiles));
    }
    MarkRecentFile();

    // Without a database nobody is logged in: browsing, the recent list and creating still work.
    const bool connected = m_module && m_module->Connected();
    // MayChooseDatabase is asked only while a database is connected; if it is not set, the choice
    // is free. When it answers false, the file and server choice is locked, and LogGroupBox with
    // the buttons in it, while ReconectBtn and CloseAppBtn stay usable.
    const bool allowed = !connected || !MayChooseDatabase || MayChooseDatabase();
    for (QWidget* control : std::initializer_list<QWidget*> { DataFileEdit, DataFileBrowseButton,
             LastDataFilesListBox, ServerNameComboBox, ServerMoreDatabaseEdit, LogGroupBox })
        control->setEnabled(allowed);
}

// Highlights the recent file that equals the field, ignoring case, or none at all. The blocker
// keeps the text as typed: with C:\Data\A.mdb in the list, typing c:\data\a.mdb marks that row
// without rewriting the field.
void TDBOpenDlg::MarkRecentFile()
{
    const QSignalBlocker quiet(LastDataFilesListBox);
    LastDataFilesListBox->clearSelection();
    LastDataFilesListBox->setCurrentRow(-1);
    for (int row = 0; row < LastDataFilesListBox->count(); ++row) {
        if (LastDataFilesListBox->item(row)->text().compare(DataFileEdit->text(), Qt::CaseInsensitive) == 0) {
            LastDataFilesListBox->setCurrentRow(row);
            break;
        }
    }
}

// Goes by the stored connection type, where 0 is the file kind, and not by the tab shown, which
// the user may have changed since connecting.
bool TDBOpenDlg::FileDatabaseOpen() const
{
    return m_module && m_settings.LastConnectionType == 0 && m_module->Connected();
}

// Restoring needs only the file tab, while saving a copy also needs an open file database:
// connected to a server, that button stays off on both tabs.
void TDBOpenDlg::TypePageControlChange()
{
    const bool fileTab = TypePageControl->currentIndex() == FileTab;
    GetDataBaseButton->setEnabled(fileTab);
    CopyDataBaseButton->setEnabled(fileTab && FileDatabaseOpen());
}

void TDBOpenDlg::DataFileBrowseButtonClick()
{
    // With an empty field this pick starts in BackupDir, otherwise in the folder of the file
    // shown. A cancelled pick gives an empty name and leaves the field as it was, in both
    // branches.
    if (m_sourceMode) {
        const QString file = Prompt::current().openFileName(LoadStr(21610),
            DataFileEdit->text().isEmpty() ? m_settings.BackupDir : QFileInfo(DataFileEdit->text()).path(),
            LoadStr(21600) + QStringLiteral(" (*.mdb)"));
        if (!file.isEmpty())
            DataFileEdit->setText(file);
        return;
    }
    const QString file = Prompt::current().openFileName(tr("Wybierz plik bazy danych..."),
        QFileInfo(DataFileEdit->text()).path(), tr("Pliki bazy danych VORLIX+") + QStringLiteral(" (*.mdb)"));
    if (!file.isEmpty())
        DataFileEdit->setText(file);
}

void TDBOpenDlg::ReconectBtnClick()
{
    // "Połącz z bazą" opens the file the field shows; a typed path that names
    // no file is refused here, and the open database stays as it is.
    if (TypePageControl->currentIndex() == FileTab) {
        const QString file = DataFileEdit->text().trimmed();
        // Written back so that Execute, which reads the field again, returns the very path tested
        // here. A folder is refused too, as isFile() holds for files only.
        DataFileEdit->setText(file);
        if (file.isEmpty() || !QFileInfo(file).isFile()) {
            Prompt::current().error(LoadStr(21700) + QStringLiteral(": ") + file);
            DataFileEdit->setFocus();
            return;
        }
    }
    done(DBOpenChoice::Connect);
}

// Only fills the field; connecting still takes a press of ReconectBtn.
void TDBOpenDlg::LastDataFilesListBoxDblClick()
{
    if (QListWidgetItem* item = LastDataFilesListBox->currentItem())
        DataFileEdit->setText(item->text());
}

void TDBOpenDlg::DisconnectBtnClick()
{
    // The pages on the connection close first; one that refuses keeps it.
    if (m_module && m_module->Connected()
        && (!m_module->BeforeConnectionChange || m_module->BeforeConnectionChange()))
        m_module->CloseConnection();
    // The dialog stays open, and once the connection is gone CopyDataBaseButton has to be switched
    // off.
    TypePageControlChange();
}

void TDBOpenDlg::CopyDataBaseButtonClick()
{
    // A name from an earlier run has to go first, because the test at the end takes whatever name
    // is there as the user's choice and ends the dialog with SaveCopy.
    CopyFileName.clear();
    Prompt& prompt = Prompt::current();
    if (TypePageControl->currentIndex() == FileTab && FileDatabaseOpen()) {
        CopyFileName = CopyFileNameWithExtension(prompt.saveFileName(
            LoadStr(22370), QStringLiteral("vorlix.mdb"), LoadStr(21600) + QStringLiteral(" (*.mdb)")));
    } else {
        prompt.information(LoadStr(22320));
    }
    // Without a name the dialog stays.
    if (!CopyFileName.isEmpty())
        done(DBOpenChoice::SaveCopy);
}

// Restores an archive into the documents folder and goes on to connect to the result. The wrong
// tab, a cancelled pick or a failed restore returns early with the field untouched.
void TDBOpenDlg::GetDataBaseButtonClick()
{
    Prompt& prompt = Prompt::current();
    if (TypePageControl->currentIndex() != FileTab) {
        prompt.information(LoadStr(22320));
        return;
    }
    const QString source = prompt.openFileName(
        LoadStr(22330), TSettings::DocumentsFolder(), LoadStr(22340) + QStringLiteral(" (*.mdb)"));
    if (source.isEmpty())
        return;
    // Stays empty without a connection. With one, it names the configured file and the file in the
    // field.
    QStringList refused;
    if (m_module && m_module->Connected())
        refused << m_settings.DataFile << DataFileEdit->text();
    const QString target
        = RestoreDatabaseCopy(source, TSettings::DocumentsFolder(), refused, QDateTime::currentDateTime());
    if (target.isEmpty()) {
        prompt.error(LoadStr(22360));
        return;
    }
    // The field is filled before the click because ReconectBtnClick takes the path from there.
    // click() runs the same steps as a press by the user, including the test that the file exists.
    DataFileEdit->setText(target);
    prompt.information(LoadStr(22350) + QStringLiteral(":\n") + target);
    ReconectBtn->click();
}

} // namespace vorlix

namespace vorlix
{

namespace
{

    // The dialog made when the connection loop first shows it, and kept: most
    // starts open the stored database without it.
    class DBOpenDlgOnFirstUse : public DBOpenDialog
    {
    public:
        // settings and module are held by reference and have to outlive this object. prepare waits
        // for the first Execute, so whatever it captured has to live until then.
        DBOpenDlgOnFirstUse(TSettings& settings, TDataProt& module, std::function<void(TDBOpenDlg&)> prepare)
            : m_settings(settings)
            , m_module(module)
            , m_prepare(std::move(prepare))
        {
        }
        DBOpenChoice Execute(const DBOpenChoice& shown) override
        {
            // Happens once; later calls reuse the dialog together with what prepare set up on it.
            if (!m_dialog) {
                m_dialog = std::make_unique<TDBOpenDlg>(m_settings, &m_module);
                if (m_prepare)
                    m_prepare(*m_dialog);
            }
            return m_dialog->Execute(shown);
        }

    private:
        TSettings& m_settings;
        TDataProt& m_module;
        std::function<void(TDBOpenDlg&)> m_prepare;
        std::unique_ptr<TDBOpenDlg> m_dialog;
    };

    // The callback holds settings by reference, so they have to live as long as the module may
    // call it. The date is read at each call, so a backup after midnight gets the new day.
    void installBackup(TDataProt& module, TSettings& settings)
    {
        module.BackupDatabase = [&settings](const QString& fileName, bool silent, DatabaseRefusal* failure) {
            return BackupDatabase(settings, fileName, silent, QDate::currentDate(), failure);
        };
    }

} // namespace

// The module takes over the dialog, so the caller must not delete the returned pointer. It is read
// before the move, which empties dialog but leaves the object in place.
TDBOpenDlg* InstallDBOpenDlg(TDataProt& module, TSettings& settings)
{
    auto dialog = std::make_unique<TDBOpenDlg>(settings, &module);
    TDBOpenDlg* shown = dialog.get();
    module.SetOpenDialog(std::move(dialog));
    installBackup(module, settings);
    return shown;
}

// No window exists yet when this returns, so anything to be set on the dialog goes through prepare
// instead of a returned pointer.
void InstallDBOpenDlgOnFirstUse(
    TDataProt& module, TSettings& settings, std::function<void(TDBOpenDlg&)> prepare)
{
    module.SetOpenDialog(std::make_unique<DBOpenDlgOnFirstUse>(settings, module, std::move(prepare)));
    installBackup(module, settings);
}

} // namespace vorlix
