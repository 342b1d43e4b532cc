// The main window's commands: every action with its menu and tool-bar
// place, the rules that enable, show and mark them, the language switch,
// the version check and the help entries.

#include "base/constants.h"
#include "base/prompt.h"
#include "shell/appformrules.h"
#include "shell/messages.h"
#include "shell/onlineversion.h"
#include "shell/programlocale.h"
#include "shell/ui/appform.h"
#include "shell/ui/helpfile.h"
#include "shell/ui/imagesform.h"
#include "shell/ui/translations.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace vorlix
{

namespace
{

    // Caption (with its accelerator), short hint and long hint of an action.
    struct ActionText {
        // Object name by which RetranslateActions finds the action, so it must match the name
        // given in BuildActions letter for letter; an entry without a matching action is skipped.
        const char* name;
        const char* caption;
        // Null when the action has no hint of its own; its tool tip is then the caption without
        // the accelerator mark.
        const char* hint;
        // Shown in the status bar while the action is pointed at; null gives an empty text.
        const char* statusHint;
    };

    // Marked for the translations; the captions are set by RetranslateActions.
    const ActionText ActionTexts[] = {
        { "DBProtAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Protokoły"), nullptr, nullptr },
        { "DBObjectsAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "Z&leceniodawcy i obiekty"), nullptr,
            nullptr },
        { "DBAlartstsAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "Alar&my"), nullptr, nullptr },
        { "DBTransfersAct", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Transfer danych"),
            QT_TRANSLATE_NOOP("vorlix::TAppForm", "Import danych pomiarowych"), nullptr },
        { "DBDocsAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "Sza&blony"), nullptr, nullptr },
        { "DBInfoAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Informacje o programie"), nullptr,
            nullptr },
        { "DBProtectionsAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "Z&abezpieczenia"), nullptr, nullptr },
        { "DBMetersAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Kartoteka mierników"), nullptr, nullptr },
        { "DBUsersAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Wykonawcy pomiarów"), nullptr, nullptr },
        { "DBDecisionsAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Orzeczenia"), nullptr, nullptr },
        { "DBLightAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Normy oświetleniowe"), nullptr, nullptr },
        { "DBProtTypeAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Rodzaje protokołów"), nullptr,
            nullptr },
        { "DBProtStatusAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Statusy protokołów"), nullptr,
            nullptr },
        { "FileExitAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Zakończ"), nullptr, nullptr },
        { "ToolsOptionsAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Opcje programu"), nullptr, nullptr },
        { "ToolsDBConnectAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Baza danych"), nullptr, nullptr },
        { "ToolsAclAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Poziomy dostępu"), nullptr, nullptr },
        { "ToolsLoginAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Logowanie"),
            QT_TRANSLATE_NOOP("vorlix::TAppForm", "Logowanie"),
            QT_TRANSLATE_NOOP("vorlix::TAppForm", "Umożliwia logowanie do programu") },
        { "LanguageActionPL", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Polski"), nullptr, nullptr },
        { "LanguageActionEN", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&English"), nullptr, nullptr },
        { "LanguageActionDE", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Deutsch"), nullptr, nullptr },
        { "BackUpAct", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Archiwizacja"),
            QT_TRANSLATE_NOOP("vorlix::TAppForm", "Archiwizacja bazy danych"),
            QT_TRANSLATE_NOOP("vorlix::TAppForm", "Archiwizuje bazę danych") },
        { "ToolsSortRecalcAct", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Rozwiąż problemy bazy danych"),
            nullptr, nullptr },
        { "JetCompAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Kompaktowanie oraz naprawa bazy danych"),
            nullptr, nullptr },
        { "HelpIndexAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "Po&moc programu"), nullptr, nullptr },
        { "HelpRemoteAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Pomoc zdalna"), nullptr, nullptr },
        { "CheckNewVerAct", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Aktualizacja"),
            QT_TRANSLATE_NOOP("vorlix::TAppForm", "Sprawdź czy jest nowa wersja"),
            QT_TRANSLATE_NOOP("vorlix::TAppForm", "Sprawdza czy jest dostępna nowa wersja.") },
        { "VorlixSiteAct", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Internetowa strona programu"), nullptr,
            nullptr },
        { "CurseBrowseURL", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Szkolenia"),
            QT_TRANSLATE_NOOP("vorlix::TAppForm", "Szkolenia z obsługi programu"), nullptr },
        { "AboutAction", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&O programie"), nullptr, nullptr },
    };

    // Title of a menu made in BuildActions, looked up by object name in the same way as the
    // actions.
    struct MenuText {
        const char* name;
        const char* caption;
    };

    // PageMenu and ImportMenu have no entry here, as this table covers the menus whose titles stay
    // the same from page to page.
    const MenuText MenuTexts[] = {
        { "FileMenu", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Kartoteki") },
        { "ToolsMenu", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Narzędzia") },
        { "LanguageMenu", QT_TRANSLATE_NOOP("vorlix::TAppForm", "Ję&zyk") },
        { "HelpMenu", QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Pomoc") },
    };

} // namespace

// Makes an action whose handler is followed by UpdateActions, because a command may change the
// login, the settings or the connection that the rules depend on. The name is both the object name
// and the key into ActionTexts; the caption comes later from RetranslateActions.
QAction* TAppForm::NewAction(const char* name, void (TAppForm::*handler)())
{
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, handler] {
        (this->*handler)();
        UpdateActions();
    });
    return action;
}

void TAppForm::BuildActions()
{
    TImagesForm& images = TImagesForm::Instance();
    // Actions that open a page go straight to OpenPage with id -1, the same call the section bar
    // makes, and share the section's icon. They need no handler method of their own.
    auto pageAction = [this, &images](const char* name, int page, QKeySequence key) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        action->setIcon(TImagesForm::At(images.SectionBarImageList, TImagesForm::SectionImageOfPage(page)));
        connect(action, &QAction::triggered, this, [this, page] { OpenPage(page, -1); });
        return action;
    };
    DBProtAction = pageAction("DBProtAction", Page::Protocols, QKeySequence(QStringLiteral("Ctrl+Shift+1")));
    DBObjectsAction
        = pageAction("DBObjectsAction", Page::Customers, QKeySequence(QStringLiteral("Ctrl+Shift+2")));
    DBAlartstsAction
        = pageAction("DBAlartstsAction", Page::Alarms, QKeySequence(QStringLiteral("Ctrl+Shift+4")));
    DBTransfersAct
        = pageAction("DBTransfersAct", Page::Transfers, QKeySequence(QStringLiteral("Ctrl+Shift+5")));
    DBDocsAction = pageAction("DBDocsAction", Page::Templates, QKeySequence(QStringLiteral("Ctrl+Shift+6")));
    // An empty key sequence leaves the action without a shortcut.
    DBInfoAction = pageAction("DBInfoAction", Page::ProgramInfo, QKeySequence());

    DBProtectionsAction = NewAction("DBProtectionsAction", &TAppForm::DBProtectionsActionExecute);
    DBProtectionsAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+7")));
    DBMetersAction = NewAction("DBMetersAction", &TAppForm::DBMetersActionExecute);
    DBMetersAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+8")));
    DBUsersAction = NewAction("DBUsersAction", &TAppForm::DBUsersActionExecute);
    DBUsersAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+9")));
    DBDecisionsAction = NewAction("DBDecisionsAction", &TAppForm::DBDecisionsActionExecute);
    DBLightAction = NewAction("DBLightAction", &TAppForm::DBLightActionExecute);
    DBProtTypeAction = NewAction("DBProtTypeAction", &TAppForm::DBProtTypeActionExecute);
    DBProtStatusAction = NewAction("DBProtStatusAction", &TAppForm::DBProtStatusActionExecute);
    FileExitAction = NewAction("FileExitAction", &TAppForm::FileExitActionExecute);
    ToolsOptionsAction = NewAction("ToolsOptionsAction", &TAppForm::ToolsOptionsActionExecute);
    ToolsOptionsAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    ToolsDBConnectAction = NewAction("ToolsDBConnectAction", &TAppForm::ToolsDBConnectActionExecute);
    ToolsAclAction = NewAction("ToolsAclAction", &TAppForm::ToolsAclActionExecute);
    ToolsLoginAction = NewAction("ToolsLoginAction", &TAppForm::ToolsLoginActionExecute);
    BackUpAct = NewAction("BackUpAct", &TAppForm::BackUpActExecute);
    ToolsSortRecalcAct = NewAction("ToolsSortRecalcAct", &TAppForm::ToolsSortRecalcActExecute);
    JetCompAction = NewAction("JetCompAction", &TAppForm::JetCompActionExecute);
    HelpIndexAction = NewAction("HelpIndexAction", &TAppForm::HelpIndexActionExecute);
    HelpRemoteAction = NewAction("HelpRemoteAction", &TAppForm::HelpRemoteActionExecute);
    HelpRemoteAction->setIcon(TImagesForm::At(images.ProtImageList, TImagesForm::RemoteHelpImage));
    CheckNewVerAct = NewAction("CheckNewVerAct", &TAppForm::CheckNewVerActExecute);
    VorlixSiteAct = NewAction("VorlixSiteAct", &TAppForm::VorlixSiteActExecute);
    CurseBrowseURL = NewAction("CurseBrowseURL", &TAppForm::CurseBrowseURLExecute);
    AboutAction = NewAction("AboutAction", &TAppForm::AboutActionExecute);

    // An action group is exclusive by default, so the three languages behave like radio buttons.
    auto* languages = new QActionGroup(this);
    // Addresses of the members, so that one loop can fill all three; the order here, in the names
    // and in the tags must stay the same: 0 Polish, 1 English, 2 German.
    QAction** languageActions[] = { &LanguageActionPL, &LanguageActionEN, &LanguageActionDE };
    const char* languageNames[] = { "LanguageActionPL", "LanguageActionEN", "LanguageActionDE" };
    for (int tag = 0; tag < 3; ++tag) {
        // The group owns the action, and the window owns the group. The lookup by name in
        // RetranslateActions searches children at any depth, so it still finds it.
        QAction* action = new QAction(languages);
        action->setObjectName(QString::fromLatin1(languageNames[tag]));
        action->setCheckable(true);
        action->setProperty("tag", tag);
        // A click ticks the action at once, whatever comes of it. UpdateActions then sets the tick
        // again from the language really in force.
        connect(action, &QAction::triggered, this, [this, tag] {
            LanguageActionExecute(tag);
            UpdateActions();
        });
        *languageActions[tag] = action;
    }

    // Main menu: the records, the page entries (tags 2001 and 2002), tools, help.
    auto* fileMenu = new QMenu(ActionMainMenuBar);
    fileMenu->setObjectName(QStringLiteral("FileMenu"));
    fileMenu->addActions({ DBProtAction, DBObjectsAction, DBAlartstsAction, DBTransfersAct, DBDocsAction });
    fileMenu->addSeparator();
    fileMenu->addActions(
        { DBProtectionsAction, DBMetersAction, DBUsersAction, DBDecisionsAction, DBLightAction });
    fileMenu->addSeparator();
    fileMenu->addActions({ DBProtTypeAction, DBProtStatusAction });
    fileMenu->addSeparator();
    fileMenu->addAction(DBInfoAction);
    fileMenu->addSeparator();
    fileMenu->addAction(FileExitAction);
    // PageMenu was already put on the bar by BuildWindow, so this menu is inserted before it. The
    // bar then reads: records, the two page menus, tools, help.
    ActionMainMenuBar->insertMenu(PageMenu->menuAction(), fileMenu);

    // Made without a title; RetranslateActions fills it in through the object name set next.
    auto* toolsMenu = ActionMainMenuBar->addMenu(QString());
    toolsMenu->setObjectName(QStringLiteral("ToolsMenu"));
    toolsMenu->addActions({ ToolsOptionsAction, ToolsDBConnectAction, ToolsAclAction });
    toolsMenu->addSeparator();
    auto* languageMenu = toolsMenu->addMenu(QString());
    languageMenu->setObjectName(QStringLiteral("LanguageMenu"));
    languageMenu->addActions({ LanguageActionPL, LanguageActionEN, LanguageActionDE });
    toolsMenu->addSeparator();
    toolsMenu->addActions({ BackUpAct, ToolsSortRecalcAct, JetCompAction });

    auto* helpMenu = ActionMainMenuBar->addMenu(QString());
    helpMenu->setObjectName(QStringLiteral("HelpMenu"));
    helpMenu->addActions({ HelpIndexAction, HelpRemoteAction });
    helpMenu->addSeparator();
    helpMenu->addActions({ CheckNewVerAct, VorlixSiteAct });
    helpMenu->addSeparator();
    helpMenu->addAction(AboutAction);
    // Refreshes the rules at the moment a menu opens, so it does not show a state up to half a
    // second old. The language menu is covered by the tools menu it sits in.
    for (QMenu* menu : { fileMenu, toolsMenu, helpMenu })
        connect(menu, &QMenu::aboutToShow, this, &TAppForm::UpdateActions);

    MainActionToolBar->addActions(
        { ToolsLoginAction, ToolsOptionsAction, CheckNewVerAct, CurseBrowseURL, FileExitAction });
    MainActionToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // The rules are kept up to date while the program idles, as menus and the tool bar show them.
    auto* updates = new QTimer(this);
    updates->setObjectName(QStringLiteral("ActionUpdateTimer"));
    // Twice a second, so UpdateActions has to stay quick and must not open anything. The tool bar
    // and the shortcuts depend on this, as they are used without a menu being opened first.
    updates->setInterval(500);
    connect(updates, &QTimer::timeout, this, &TAppForm::UpdateActions);
    updates->start();

    // Last, since both calls expect every action and menu to exist: the first looks them up by
    // name, the second uses the action members without a null check.
    RetranslateActions();
    UpdateActions();
}

void TAppForm::RetranslateActions()
{
    // The captions in the table are the Polish source texts; tr() turns them into the language
    // whose translator is installed at the time of the call.
    for (const ActionText& text : ActionTexts) {
        auto* action = findChild<QAction*>(QString::fromLatin1(text.name));
        if (!action)
            continue;
        action->setText(tr(text.caption));
        // Without a hint, "&Protokoły" gives the tool tip "Protokoły": the ampersand marks the
        // accelerator in a menu but would show as a character in a tool tip.
        action->setToolTip(text.hint ? tr(text.hint) : QString(tr(text.caption)).remove(QLatin1Char('&')));
        action->setStatusTip(text.statusHint ? tr(text.statusHint) : QString());
    }
    for (const MenuText& text : MenuTexts)
        if (auto* menu = findChild<QMenu*>(QString::fromLatin1(text.name)))
            menu->setTitle(tr(text.caption));
}

bool TAppForm::FileDatabaseOpen() const
{
    // Connection type 0 is a database file, the same value the constructor sets for a file named
    // on the command line. The backup and the compaction work on such a file, so their actions ask
    // here.
    return m_database && m_database->Connected() && Settings.LastConnectionType == 0;
}

// Derives the state of the actions anew from the settings, the connection and the registered
// dialogs, keeping nothing between calls. It may therefore be called at any time after
// BuildActions, and a change made elsewhere shows at the next tick at the latest.
void TAppForm::UpdateActions()
{
    const Language language = LanguageOfLocale(Settings.LangId);
    // setChecked does not emit triggered, so setting the ticks here does not start a language
    // switch.
    LanguageActionPL->setChecked(language == Language::Polish);
    LanguageActionEN->setChecked(language == Language::English);
    LanguageActionDE->setChecked(language == Language::German);
    // In login mode 1 the program runs without logins, and the action is hidden rather than
    // greyed.
    ToolsLoginAction->setVisible(Settings.LoginMode != 1);
    // The database repair is reserved for users of level 1, as is the compaction below.
    ToolsSortRecalcAct->setEnabled(Settings.LoggedUserLevel == 1);
    BackUpAct->setEnabled(FileDatabaseOpen());
    // The compaction exists for database files only: elsewhere it is not offered at all.
    JetCompAction->setVisible(CompactDatabase && Settings.LastConnectionType == 0);
    JetCompAction->setEnabled(FileDatabaseOpen() && Settings.LoggedUserLevel == 1 && CompactDatabase);
    // The strings must equal the keys under which the program registers its dialogs; a key that
    // differs leaves the action disabled.
    const std::pair<QAction*, const char*> dialogActions[] = {
        { DBProtectionsAction, "TProtectionsEditDlg" },
        { DBMetersAction, "TMetersDlg" },
        { DBUsersAction, "TUsersDlg" },
        { DBDecisionsAction, "TDecisionsDlg" },
        { DBLightAction, "TOswNormDlg" },
        { DBProtTypeAction, "TProtTypeDlg" },
        { DBProtStatusAction, "TProtStatusDlg" },
        { ToolsOptionsAction, "TOptionsDlg" },
        { ToolsAclAction, "TAclDlg" },
    };
    // A catalogue whose subsystem is not part of the program cannot be opened.
    for (const auto& [action, dialog] : dialogActions)
        action->setEnabled(Dialogs.count(QString::fromLatin1(dialog)) > 0);
}

int TAppForm::RunDialog(const QString& className)
{
    // A dialog that is not registered gives 0, which is also what a cancelled dialog returns, so
    // callers need no separate case. Only the presence of the entry is checked, so each one has to
    // hold a callable function.
    const auto it = Dialogs.find(className);
    return it == Dialogs.end() ? 0 : it->second();
}

void TAppForm::DBProtectionsActionExecute()
{
    // Result 4 is the dialog's request for an update check; the dialog has closed by then, and the
    // update dialog opens on panel 1, the devices.
    if (RunDialog(QStringLiteral("TProtectionsEditDlg")) == 4)
        OfferUpdate(1);
}

void TAppForm::DBMetersActionExecute()
{
    RunDialog(QStringLiteral("TMetersDlg"));
}

void TAppForm::DBUsersActionExecute()
{
    RunDialog(QStringLiteral("TUsersDlg"));
}

void TAppForm::DBDecisionsActionExecute()
{
    RunDialog(QStringLiteral("TDecisionsDlg"));
}

void TAppForm::DBLightActionExecute()
{
    // As with the protections, 4 asks for the update, here on panel 2, the norms.
    if (RunDialog(QStringLiteral("TOswNormDlg")) == 4)
        OfferUpdate(2);
}

void TAppForm::DBProtTypeActionExecute()
{
    RunDialog(QStringLiteral("TProtTypeDlg"));
}

void TAppForm::DBProtStatusActionExecute()
{
    RunDialog(QStringLiteral("TProtStatusDlg"));
}

void TAppForm::FileExitActionExecute()
{
    // Goes through closeEvent and so through the whole exit sequence: a page that will not close,
    // or a backup answered with no, keeps the program running.
    close();
}

void TAppForm::ToolsAclActionExecute()
{
    RunDialog(QStringLiteral("TAclDlg"));
}

void TAppForm::ToolsOptionsActionExecute()
{
    const int result = RunDialog(QStringLiteral("TOptionsDlg"));
    // 1 is an accepted dialog, and 4 is accepted with the wish to go on to the database
    // connection. With any other result nothing below is applied.
    if (result != 1 && result != 4)
        return;
    // The editor gives way to the list after the options were changed; other pages stay as they
    // are.
    if (IsEditorShown())
        OpenPage(Page::Protocols, -1);
    MainSectionBar->setVisible(Settings.MainTabsView);
    MainStatusBar->setVisible(Settings.StatusBarVisible);
    MainActionToolBar->setVisible(Settings.ToolBarVisible);
    // Also when autosave is off: the timer then does nothing when it fires.
    if (AutosaveIntervalMs(Settings) != BackUpTimer->interval()) {
        BackUpTimer->stop();
        BackUpTimer->setInterval(AutosaveIntervalMs(Settings));
        BackUpTimer->start();
    }
    // The options may have switched logins on while nobody is logged in, so the login is asked at
    // once. trigger() also runs the UpdateActions that NewAction ties to the handler.
    if (Settings.LoginMode != 1 && Settings.LoggedUserId < 0)
        ToolsLoginAction->trigger();
    // Comes last, so that the new options and a login they require are settled before another
    // database is chosen.
    if (result == 4)
        ToolsDBConnectAction->trigger();
}

void TAppForm::ToolsDBConnectActionExecute()
{
    // The module is made in FormShow, and none exists when no maker was set.
    if (!m_database)
        return;
    // The page stays while the dialog is shown; the module closes it only when
    // another connection is about to take the place of the working one.
    if (m_database->ConnectDatabase(false) == 1)
        DatabaseOpened();
    else if (!m_database->Connected())
        OpenPage(Page::None, -1);
    // Reached on each of the outcomes: a new database, the old one kept, or none. The alarms are
    // counted anew because they belong to the database now in use.
    SetStatusTexts(m_database->RefreshAlarms(), Settings.LoggedUserName, m_database->GetDatabaseName());
}

void TAppForm::DatabaseOpened()
{
    // The panel is emptied first, so that no page shows data of the former database while the
    // login is asked.
    OpenPage(Page::None, -1);
    // Called directly: the login action may still be hidden from a database without logins.
    UpdateActions();
    if (Settings.LoginMode != 1)
        ToolsLoginActionExecute();
    // If a refused login has closed the window, OpenPage finds it hidden and does nothing;
    // otherwise the list of the new database appears.
    OpenPage(Page::Protocols, -1);
}

void TAppForm::ToolsLoginActionExecute()
{
    // Without a login function the user counts as logged in, so a program built without logins is
    // not closed below.
    const bool loggedIn = Login ? Login() : true;
    SetStatusTexts(m_database ? m_database->AlarmCount() : -1, Settings.LoggedUserName, QStringLiteral("0"));
    // Lets the window repaint after the dialog and show the new user name before a possible exit.
    QCoreApplication::processEvents();
    // A cancelled login ends the program only while nobody is logged in. If user 5 was logged in
    // and cancels a change of user, the id stays at 0 or above and work goes on.
    if (!loggedIn && Settings.LoginMode != 1 && Settings.LoggedUserId < 0)
        FileExitAction->trigger();
}

void TAppForm::LanguageActionExecute(int tag)
{
    const int localeId = TSettings::LocaleOfLanguageIndex(tag);
    // Choosing the current language again would otherwise rebuild the page for nothing.
    if (localeId == Settings.LangId)
        return;
    SwitchLanguage(localeId);
    // Any page but the editor is made anew: heading, tool bar, menus and grid titles at once. The
    // editor makes itself anew on the language change, keeping its unsaved work.
    if (CurrentPage() && !IsEditorShown())
        OpenPage(SectionItems->checkedId(), -1);
    RefreshStatus();
}

// Does its work even when localeId is already set: the constructor calls it with the stored
// language to bring in the translations for the first time. The check for an unchanged language is
// therefore in LanguageActionExecute.
void TAppForm::SwitchLanguage(int localeId)
{
    Settings.SwitchLanguage(localeId);
    // The translations must be in place before the texts are set again below, as tr() answers from
    // the translators installed at that moment.
    InstallFormTranslations(LanguageOfLocale(localeId));
    ShowInitialStatusTexts(false);
    // The other windows take theirs from the LanguageChange posted to them.
    RetranslateActions();
    RetranslateSections();
}

void TAppForm::BackUpActExecute()
{
    // The editor is asked to close before the copy is made, so that its work can reach the
    // database first.
    if (IsEditorShown()) {
        OpenPage(Page::Protocols, -1);
        ShowBars(false);
    }
    if (BackupOnExit) {
        // Here the answer is not needed; it is the exit sequence that lets it decide whether the
        // program may close.
        BackupOnExit();
        // The archive's date is kept at once, not only when the program ends.
        Settings.SaveToRegistry();
    }
    // The list is made anew whatever page was open before the backup.
    OpenPage(Page::Protocols, -1);
}

void TAppForm::ToolsSortRecalcActExecute()
{
    // The repair removes every record lock, the editor's own included, so the editor has to be
    // closed first. A page that refuses to go stops the repair.
    if (!BackToList() || !RepairDatabase)
        return;
    const int unlocked = RepairDatabase();
    // The notice joins the loaded text and the number of locks removed, and stays for two seconds.
    ShowNotice(LoadStr(91709) + QString::number(unlocked), 2000);
    // The list still shows the records as they were before the repair; reopening it brings in the
    // new sort keys and the freed locks.
    if (m_database)
        m_database->ReopenProtocolList();
}

void TAppForm::JetCompActionExecute()
{
    // Tested in this order, the page is not switched when no compaction is available.
    if (CompactDatabase && BackToList())
        CompactDatabase();
}

void TAppForm::CheckNewVerActExecute()
{
    // Category 0 opens the update dialog on the templates.
    OfferUpdate(0);
}

void TAppForm::OfferUpdate(int category)
{
    // The update dialog takes no arguments and reads Update instead, so the category has to be set
    // before the check that may open it.
    Update.category = category;
    CheckForNewVersion(ProgramBuild, true);
    // Back to category 0 and site reached, so that a later opening by another way does not inherit
    // this request.
    Update = {};
}

// Compares the published build with the given one and returns true only when the published one is
// greater. With show false nothing is told unless there is a newer build; with show true the
// update dialog, or a message in its absence, follows.
bool TAppForm::CheckForNewVersion(int build, bool show)
{
    const bool hasDialog = Dialogs.count(QStringLiteral("TUpdateDlg")) > 0;
    // A site out of reach is told by the update dialog in one line, over the shipped definitions.
    const bool quiet = show && hasDialog;
    int published = 0;
    if (OnlineVersion) {
        published = OnlineVersion();
    } else {
        QTemporaryDir folder; // the answer goes with the check
        // A temporary folder that could not be made counts as no answer, the same -1 as an
        // unreachable site.
        published = folder.isValid()
            ? GetOnlineVersion(Settings.UpdateSite, folder.path(), build, 5000, quiet)
            : -1;
    }
    // Set before the dialog opens, which reads it; 0 still counts as reached and only negative
    // values do not.
    Update.siteReached = published >= 0;
    if (published > build) {
        // The installer is not fetched here: the user is told where the new version is.
        Prompt::current().information(tr("Na stronie ") + Settings.ProductSite
            + tr(" dostępna jest nowa wersja programu. ") + tr("Dostępna wersja w internecie to: ")
            + ProgramLocale().toString(published / 100.0));
        // The data of the update stays within reach all the same.
        if (show && hasDialog)
            RunDialog(QStringLiteral("TUpdateDlg"));
        return true;
    }
    // Without an answer (-1) the dialog offers the definitions shipped with the program.
    if (show && hasDialog && published != 0)
        RunDialog(QStringLiteral("TUpdateDlg"));
    else if (published > 0 && show)
        Prompt::current().information(tr("Używasz najnowszej wersji programu."));
    return false;
}

void TAppForm::OpenAddress(const QString& address)
{
    // fromUserInput takes an address without its scheme as well as an absolute file path, so the
    // same method serves the web sites and the help file.
    const QUrl url = QUrl::fromUserInput(address);
    // The replacement is asked first, which lets a test see the address without starting a
    // browser.
    const bool opened = OpenUrl ? OpenUrl(url) : QDesktopServices::openUrl(url);
    // The address is put into the message, so that the user can open it by hand.
    if (!opened)
        Prompt::current().information(LoadStr(91707) + QLatin1Char('\n') + url.toDisplayString());
}

void TAppForm::OpenWrittenFile(const QString& path)
{
    // Built from a file path and not from user input: a name holding characters such as # or %
    // then stays a file name and is not read as part of an address.
    const QUrl url = QUrl::fromLocalFile(path);
    const bool opened = OpenUrl ? OpenUrl(url) : QDesktopServices::openUrl(url);
    // The file is there all the same: only the desktop has no program to show it.
    if (!opened)
        Prompt::current().information(tr(
            "Plik został zapisany:\n%1\n\nNie można go otworzyć: brak programu do przeglądania plików tego "
            "rodzaju.")
                                          .arg(QDir::toNativeSeparators(path)));
}

void TAppForm::HelpIndexActionExecute()
{
    const QString help = HelpFilePath();
    // The folder the program was built in means nothing to the user.
    if (!QFileInfo::exists(help)) {
        Prompt::current().information(LoadStr(91706));
        return;
    }
    OpenAddress(help);
}

void TAppForm::HelpRemoteActionExecute()
{
    // The action only informs; it starts no program and opens no address.
    Prompt::current().information(tr(
        "Pomoc zdalna (program AnyDesk) nie jest dostępna w tej wersji programu. Pobierz program AnyDesk ze "
        "strony jego producenta i uruchom go samodzielnie."));
}

void TAppForm::VorlixSiteActExecute()
{
    OpenAddress(Settings.ProductSite);
}

void TAppForm::CurseBrowseURLExecute()
{
    OpenAddress(Settings.TrainingsSite);
}

void TAppForm::AboutActionExecute()
{
    // A local object is enough, as exec() returns only when the box is closed.
    QMessageBox about(this);
    about.setWindowTitle(LoadStr(21310));
    about.setIcon(QMessageBox::NoIcon);
    // The title is placed inside markup, so characters such as < or & in the loaded text are
    // escaped to appear as written.
    about.setText(QStringLiteral("<b>%1</b>").arg(LoadStr(21210).toHtmlEscaped()));
    // Date and time are those of the compilation of this very source, fixed by the preprocessor; a
    // build that does not recompile it keeps the earlier values.
    about.setInformativeText(LoadStr(21420) + ProgramVersion + QStringLiteral(" (") + QStringLiteral(__DATE__)
        + QLatin1Char(' ') + QStringLiteral(__TIME__) + QStringLiteral(")\n") + LoadStr(21320)
        + QLatin1Char('\n') + Settings.ContactMail + QLatin1Char('\n') + Settings.ProductSite);
    about.exec();
}

} // namespace vorlix
