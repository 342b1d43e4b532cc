#pragma once
// The program's main window: it owns the settings for the whole run, hosts
// one page at a time, runs the first show (database, login, first page) and
// the exit sequence, carries the status bar with the one progress meter,
// and opens the files it is handed, dropped or given at start.

#include "base/appservices.h"
#include "base/progressnesting.h"
#include "shell/appdatabase.h"
#include "shell/settings.h"
#include "shell/ui/pagefactory.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class QLabel;
class QButtonGroup;
class QMenu;
class QProgressBar;
class QStatusBar;
class QTimer;
class QToolBar;
class QUrl;

namespace vorlix
{

class TBalloonHint;
class TConnectWaitForm;
class TServerWaitDlg;

class TAppForm : public QMainWindow, public AppServices
{
    Q_OBJECT
public:
    // arguments: the command line without the program's name.
    explicit TAppForm(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TAppForm() override;

    // --- wiring, done by the program before the window is shown ---
    TPageFactory& Pages() { return m_pages; }
    void SetDatabaseMaker(AppDatabaseMaker maker) { m_databaseMaker = std::move(maker); }
    // Runs the login when logins are on; the program ends when it returns
    // false (still nobody logged in). Unset: no login is asked.
    std::function<bool()> Login;
    // The backup copy with its question, on exit and from the backup action;
    // true lets the program close. Unset: no question is asked.
    std::function<bool()> BackupOnExit;
    // The modal dialogs of the other subsystems by class name ("TMetersDlg"),
    // each returning its modal result. An action without its dialog is disabled.
    std::map<QString, std::function<int()>> Dialogs;
    // The database repair: sort keys of the protocol numbers, every record
    // lock removed, device types set; returns the number of locks removed.
    std::function<int()> RepairDatabase;
    // Integrity check and compaction of the database file.
    std::function<bool()> CompactDatabase;
    // The published build; unset: asked of the update site in the settings.
    std::function<int()> OnlineVersion;
    // What the update dialog ("TUpdateDlg") opens for: the panel to expand
    // (0 templates, 1 devices, 2 norms) and whether the site answered.
    struct UpdateRequest {
        int category = 0;
        bool siteReached = true;
    } Update;
    // Opens an address in the desktop's browser, false when none took it; tests replace it.
    std::function<bool(const QUrl&)> OpenUrl;
    // The tester database import of a dropped or handed-over ".sdf" file,
    // run while the protocol list is shown.
    std::function<void(const QString& path)> BenningImport;

    // --- members the other subsystems read ---
    TSettings Settings;
    const QString TableClipboardFormat = QStringLiteral("VORLIX.TABLE");
    const QString StructClipboardFormat = QStringLiteral("VORLIX.STRUCT");
    QStringList PrintKinds; // kinds the template printout prints, "0".."37"
    bool SkipBackupOnExit = false;
    QStringList SavedStatusTexts;
    // The database module; null until the first show.
    AppDatabase* DataProt() const { return m_database.get(); }

    QMenuBar* ActionMainMenuBar = nullptr;
    QToolBar* MainActionToolBar = nullptr;
    QWidget* MainSectionBar = nullptr;
    QButtonGroup* SectionItems = nullptr; // ids are page numbers
    QWidget* MainPanel = nullptr;
    QStatusBar* MainStatusBar = nullptr;
    QLabel* StatusPanels[4] = {};
    QProgressBar* StatusProgressBar = nullptr;
    QTimer* BackUpTimer = nullptr;
    TBalloonHint* BalloonHint = nullptr;
    // The page entries of the main menu (tags 2001 and 2002).
    QMenu* PageMenu = nullptr;
    QMenu* ImportMenu = nullptr;

    // --- actions ---
    QAction* DBProtAction = nullptr;
    QAction* DBObjectsAction = nullptr;
    QAction* DBAlartstsAction = nullptr;
    QAction* DBTransfersAct = nullptr;
    QAction* DBDocsAction = nullptr;
    QAction* DBInfoAction = nullptr;
    QAction* DBProtectionsAction = nullptr;
    QAction* DBMetersAction = nullptr;
    QAction* DBUsersAction = nullptr;
    QAction* DBDecisionsAction = nullptr;
    QAction* DBLightAction = nullptr;
    QAction* DBProtTypeAction = nullptr;
    QAction* DBProtStatusAction = nullptr;
    QAction* FileExitAction = nullptr;
    QAction* ToolsOptionsAction = nullptr;
    QAction* ToolsDBConnectAction = nullptr;
    QAction* ToolsAclAction = nullptr;
    QAction* ToolsLoginAction = nullptr;
    QAction* LanguageActionPL = nullptr;
    QAction* LanguageActionEN = nullptr;
    QAction* LanguageActionDE = nullptr;
    QAction* BackUpAct = nullptr;
    QAction* ToolsSortRecalcAct = nullptr;
    QAction* JetCompAction = nullptr;
    QAction* HelpIndexAction = nullptr;
    QAction* HelpRemoteAction = nullptr;
    QAction* CheckNewVerAct = nullptr;
    QAction* VorlixSiteAct = nullptr;
    QAction* CurseBrowseURL = nullptr;
    QAction* AboutAction = nullptr;
    // Enables, shows and marks the actions by the state of the program.
    void UpdateActions();
    // tag 0 Polish, 1 English, 2 German; the language in force does nothing.
    void LanguageActionExecute(int tag);
    // The catalogue and the forms in the language of localeId.
    void SwitchLanguage(int localeId);
    // True when a build newer than build is published; show: tell also when not.
    bool CheckForNewVersion(int build, bool show);
    // The version check, then the update dialog on the category's panel.
    void OfferUpdate(int category);

    // --- page host ---
    bool OpenPage(int page, int id) override;
    QWidget* FindPageForm(const QString& className) override;
    QWidget* CurrentPage() const;
    bool IsEditorShown() const;
    bool IsListShown() const;
    bool BackToList();
    void SetPageCaption(const QString& text);
    void ResetAutosaveTimer() override;

    // --- status bar, progress and notices ---
    void SetStatusTexts(int alarmCount, const QString& userName, const QString& databaseName) override;
    bool ShowStatusProgress(int mode, int value, const QString& text, int max) override;
    void ShowNotice(const QString& text, int timeMs, QWidget* control = nullptr) override;
    bool ProgressRunning() const { return m_progress.Running(); }
    void BeginWait(const QString& text) override;
    void WaitTick() override;
    void EndWait() override;
    // The wait window while a long save or opening shows it.
    QWidget* WaitWindow() const;
    void BeginServerWait(const std::function<void()>& stop) override;
    void ServerWaitSeconds(int seconds) override;
    void EndServerWait() override;
    // The window of a wait for the server while one shows it.
    TServerWaitDlg* ServerWaitWindow() const;

    // --- files, lookup, keys, rights ---
    void OpenFile(const QString& path);
    // A later start's arguments: the window comes to the front and opens each.
    void HandOver(const QStringList& arguments);
    void MarkProtocolPrinted(int protId) override;
    void ObjectLookup();
    void GridSearchKeyDown(QWidget* grid, int& key, Qt::KeyboardModifiers shift, QAction* searchAction,
        QWidget* searchEdit) override;
    bool CanModifyRecordOf(int userId) override;
    void OpenWrittenFile(const QString& path) override;

    // --- sequences ---
    // The first show: database, login, first page, status bar, autosave. Runs once.
    void FormShow();
    // The exit sequence; true lets the window close.
    bool FormCloseQuery();
    void BackUpTimerTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    void BuildActions();
    void RetranslateActions();
    void RetranslateSections();
    QAction* NewAction(const char* name, void (TAppForm::*handler)());
    int RunDialog(const QString& className);
    bool FileDatabaseOpen() const;
    void OpenAddress(const QString& address);
    void DBProtectionsActionExecute();
    void DBMetersActionExecute();
    void DBUsersActionExecute();
    void DBDecisionsActionExecute();
    void DBLightActionExecute();
    void DBProtTypeActionExecute();
    void DBProtStatusActionExecute();
    void FileExitActionExecute();
    void ToolsOptionsActionExecute();
    void ToolsDBConnectActionExecute();
    void ToolsAclActionExecute();
    void ToolsLoginActionExecute();
    void BackUpActExecute();
    void ToolsSortRecalcActExecute();
    void JetCompActionExecute();
    void HelpIndexActionExecute();
    void HelpRemoteActionExecute();
    void CheckNewVerActExecute();
    void VorlixSiteActExecute();
    void CurseBrowseURLExecute();
    void AboutActionExecute();
    void BuildStatusBar();
    void ShowBars(bool recordPage);
    void MarkSection(int page);
    void RefreshStatus();
    void ShowPageCaption(int page, int id);
    void OpenAttachment(const QString& path);
    void SwitchDatabase(const QString& path);
    // A database was just opened: its login when logins are on, then the list.
    void DatabaseOpened();
    // The status panels' texts while nothing has been reported, in the language in force.
    void ShowInitialStatusTexts(bool all);
    QString m_initialStatus[3];

    TPageFactory m_pages;
    AppDatabaseMaker m_databaseMaker;
    std::unique_ptr<AppDatabase> m_database;
    QList<QPointer<QWidget>> m_leaving; // closed pages not yet deleted
    bool m_shown = false;
    ProgressNesting m_progress;
    int m_waitDepth = 0;
    QString m_waitText;
    qint64 m_waitStart = 0; // on the wait clock (base/waitclock.h)
    std::unique_ptr<TConnectWaitForm> m_waitWindow;
    std::vector<std::function<void()>> m_serverWaitStops; // of the waits shown, innermost last
    QPointer<TServerWaitDlg> m_serverWaitWindow;
    bool m_escPressed = false;
};

// The main window while it exists, as the other subsystems' forms reach it.
extern TAppForm* AppForm;

} // namespace vorlix
