// The main window's actions offscreen: enable rules, the language switch,
// the version check and the tools that run the database module's work.

#include "base/constants.h"
#include "base/registrystore.h"
#include "scriptedprompt.h"
#include "shell/messages.h"
#include "shell/ui/appform.h"
#include "shell/ui/balloonhint.h"
#include "shell/ui/logindlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace stubs
{

// The protocol list as far as the main window tells it apart.
class TProtListForm : public QWidget
{
    Q_OBJECT
public:
    explicit TProtListForm(QWidget* owner)
        : QWidget(owner)
    {
    }
};

} // namespace stubs

namespace
{

// Connects with a fixed result, or with whatever onConnect does when a test sets it, and records
// the calls the window makes.
class StubDatabase : public AppDatabase
{
public:
    int ConnectDatabase(bool useStored) override
    {
        // Keeps each argument, so a test can tell a connect with the stored settings (true) from
        // one that goes through the database dialog (false).
        stored << useStored;
        if (onConnect)
            return onConnect();
        return connected ? 1 : 0;
    }
    // Replaces the plain result. It can also change the settings, as opening another database
    // would.
    std::function<int()> onConnect;
    bool Connected() const override { return connected; }
    QSqlDatabase Connection() const override { return {}; }
    QString GetDatabaseName() const override { return QStringLiteral("/dane/vorlix.mdb"); }
    void ReopenProtocolList() override { ++reopened; }
    bool MarkProtocolPrinted(int protId) override
    {
        marked << protId;
        return markAccepted;
    }

    bool connected = true;
    bool markAccepted = true;
    QList<int> marked;
    QList<bool> stored;
    int reopened = 0;
};

// The window is built by Show and not by SetUp, so each test chooses its connection and whether
// page 0 is the list. The language is put back to Polish in TearDown.
class AppFormActionsTest : public testing::Test
{
protected:
    void SetUp() override { QFile::remove(RegistryStore::pathForKey(RegistryKey)); }
    // The translation applies to the whole application and not just to one window. Without
    // switching back to Polish (1045), a test that failed halfway would leave its language to the
    // tests after it.
    void TearDown() override
    {
        if (form)
            form->SwitchLanguage(1045);
    }

    // May be called again within a test: the new window replaces the old one, and database then
    // points to the new window's stub.
    void Show(bool connected = true, bool withList = true)
    {
        form = std::make_unique<TAppForm>();
        if (withList)
            form->Pages().Register(
                0, false, [](QWidget* owner, int) { return new stubs::TProtListForm(owner); });
        form->SetDatabaseMaker([this, connected](TSettings&) {
            auto db = std::make_unique<StubDatabase>();
            db->connected = connected;
            database = db.get();
            return db;
        });
        form->show();
        QCoreApplication::processEvents();
    }

    // The menu must exist under this object name, since the result of findChild is used without a
    // check.
    QString MenuTitle(const char* name) const
    {
        return form->findChild<QMenu*>(QLatin1String(name))->title();
    }

    std::unique_ptr<TAppForm> form;
    // Owned by the window and not valid after form is reset, until the next Show.
    StubDatabase* database = nullptr;
};

TEST_F(AppFormActionsTest, EnableRulesFollowDatabaseLoginAndLevel)
{
    struct Case {
        bool connected;
        int connectionType;
        int loginMode;
        int level;
        bool backup;
        bool login;
        bool repair;
    };
    // Login mode 1 means no logins, which hides the login action. Backup needs a connected file
    // database, and repair a connection and level 1. For example, the server case has level 1, so
    // repair is on while backup is off.
    const Case cases[] = {
        { true, 0, 1, 1, true, false, true }, // file, logins off: administrator
        { true, 0, 0, 2, true, true, false },
        { true, 1, 0, 1, false, true, true }, // server: no backup copies
        { false, 0, 0, 0, false, true, false }, // no database
        { true, 0, 0, 4, true, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "connected " << c.connected << " type " << c.connectionType
                                        << " login " << c.loginMode << " level " << c.level);
        // A new window for each case, so no action keeps a state from the case before.
        Show(c.connected);
        form->Settings.LastConnectionType = c.connectionType;
        form->Settings.LoginMode = c.loginMode;
        form->Settings.LoggedUserLevel = c.level;
        // The settings were written directly, which updates nothing by itself; the rules are
        // applied here.
        form->UpdateActions();
        EXPECT_EQ(form->BackUpAct->isEnabled(), c.backup);
        EXPECT_EQ(form->ToolsLoginAction->isVisible(), c.login);
        EXPECT_EQ(form->ToolsSortRecalcAct->isEnabled(), c.repair);
    }

    // Catalogues open only when their dialog is part of the program.
    EXPECT_FALSE(form->DBMetersAction->isEnabled());
    int shown = 0;
    // Dialogs are looked up by class name. An entry makes the action available after the next
    // UpdateActions, and the function's result stands for the dialog's result.
    form->Dialogs[QStringLiteral("TMetersDlg")] = [&shown] { return ++shown, 1; };
    form->UpdateActions();
    ASSERT_TRUE(form->DBMetersAction->isEnabled());
    form->DBMetersAction->trigger();
    EXPECT_EQ(shown, 1);
}

TEST_F(AppFormActionsTest, LanguageSwitchTurnsWindowAndMessagesIntoEnglishAndBack)
{
    Show();
    // Looks the label up on each call, so the text is always the current one even if a switch
    // replaces the label.
    auto sectionTitle
        = [this] { return form->MainSectionBar->findChild<QLabel*>(QStringLiteral("SectionTitle"))->text(); };
    // Checked first, as a program built without the translation resource would fail all the
    // comparisons below for another reason.
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/i18n/vorlix_en.qm")));
    EXPECT_TRUE(form->LanguageActionPL->isChecked());
    EXPECT_EQ(MenuTitle("FileMenu"), QStringLiteral("&Kartoteki"));

    form->LanguageActionEN->trigger();
    // The language ids are the Windows ones: 1045 Polish, 1033 English, 1031 German.
    EXPECT_EQ(form->Settings.LangId, 1033);
    EXPECT_TRUE(form->LanguageActionEN->isChecked());
    EXPECT_EQ(MenuTitle("FileMenu"), QStringLiteral("&Records"));
    EXPECT_EQ(MenuTitle("ToolsMenu"), QStringLiteral("&Tools"));
    EXPECT_EQ(form->BackUpAct->text(), QStringLiteral("&Backup"));
    EXPECT_EQ(
        form->CheckNewVerAct->statusTip(), QStringLiteral("Checks whether a new version is available."));
    EXPECT_EQ(sectionTitle(), QStringLiteral("Records"));
    EXPECT_EQ(form->SectionItems->button(2)->text(), QStringLiteral("Alarms"));
    EXPECT_EQ(LoadStr(22360), QStringLiteral("The file could not be retrieved!"));
    // The switch keeps the shown page, and only its caption changes.
    EXPECT_TRUE(form->IsListShown());
    EXPECT_TRUE(form->windowTitle().endsWith(QLatin1Char('[') + LoadStr(26010) + QLatin1Char(']')))
        << form->windowTitle().toStdString();
    // Qt's own buttons and the status bar follow.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    EXPECT_EQ(form->StatusPanels[1]->text(), QStringLiteral("User: ") + form->Settings.LoggedUserName);

    // Dialogs made later come in the language too.
    EXPECT_EQ(TNewPasswordDlg(form.get()).windowTitle(), QStringLiteral("Administrator password"));

    // The language in force: nothing happens.
    database->reopened = 0;
    // Choosing the language already in force must not start a switch, which would show as a
    // reopened protocol list.
    form->LanguageActionEN->trigger();
    EXPECT_EQ(database->reopened, 0);

    form->LanguageActionDE->trigger();
    EXPECT_EQ(form->Settings.LangId, 1031);
    EXPECT_EQ(form->FileExitAction->text(), QStringLiteral("&Beenden"));
    // The German answer is the telling one for Qt's own texts: for English, translate gives "&Yes"
    // even with no translation loaded.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));

    form->LanguageActionPL->trigger();
    EXPECT_EQ(form->Settings.LangId, 1045);
    EXPECT_EQ(MenuTitle("FileMenu"), QStringLiteral("&Kartoteki"));
    EXPECT_EQ(form->BackUpAct->text(), QStringLiteral("&Archiwizacja"));
    EXPECT_EQ(sectionTitle(), QStringLiteral("Kartoteki"));
    EXPECT_EQ(LoadStr(22360), QStringLiteral("Plik nie mógł zostać pobrany!"));
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("[Kartoteka protokołów]")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Tak"));
}

TEST_F(AppFormActionsTest, PageStandingInForASubsystemAndStatusPanelsFollowTheLanguage)
{
    Show(false, false);
    auto pageTitle = [this] {
        auto* title = form->CurrentPage()
            ? form->CurrentPage()->findChild<QLabel*>(QStringLiteral("PageTitle"))
            : nullptr;
        return title ? title->text() : QStringLiteral("<none>");
    };
    EXPECT_EQ(pageTitle(), QStringLiteral("Kartoteka protokołów"));
    EXPECT_EQ(form->StatusPanels[0]->text(), QStringLiteral("Alarmy: brak"));
    form->LanguageActionEN->trigger();
    EXPECT_EQ(pageTitle(), QStringLiteral("Protocols register"));
    EXPECT_EQ(form->StatusPanels[0]->text(), QStringLiteral("Alarms: none"));
    // The tooltip is compared because the panel's own text may be shortened to fit.
    EXPECT_EQ(form->StatusPanels[2]->toolTip(), QStringLiteral("Database: /dane/vorlix.mdb"));
    form->LanguageActionDE->trigger();
    EXPECT_EQ(pageTitle(), QStringLiteral("Protokollkartei"));
    EXPECT_EQ(form->StatusPanels[0]->text(), QStringLiteral("Alarme: keine"));
}

TEST_F(AppFormActionsTest, PrintedMarksGoToTheDatabaseFromTheListAndARefusalIsTold)
{
    Show();
    ASSERT_TRUE(form->IsListShown());
    // An accepted mark is passed to the database without a word to the user.
    form->MarkProtocolPrinted(7);
    EXPECT_EQ(database->marked, QList<int>({ 7 }));
    EXPECT_FALSE(form->BalloonHint->isVisible());
    database->markAccepted = false;
    // The database refuses this time, so a balloon must tell the user that the mark was not set.
    form->MarkProtocolPrinted(8);
    EXPECT_TRUE(form->BalloonHint->isVisible());
    EXPECT_TRUE(form->BalloonHint->Text().contains(QStringLiteral("wydrukowanego")));

    // Another page shown: nothing is marked.
    form.reset();
    // The new window has a new stub whose list of marks starts empty, so 7 and 8 from before do
    // not count here.
    Show(true, false);
    ASSERT_FALSE(form->IsListShown());
    form->MarkProtocolPrinted(9);
    EXPECT_TRUE(database->marked.isEmpty());
}

TEST_F(AppFormActionsTest, DatabaseDialogKeepsThePageAndAnOpenedDatabaseAsksTheLogin)
{
    Show();
    // The pointer is kept to show later that the page is the same object and was not closed and
    // built anew.
    QWidget* list = form->CurrentPage();
    ASSERT_TRUE(form->IsListShown());
    int logins = 0;
    // Stands for the login dialog: counts the calls and logs user 7 in.
    form->Login = [&] {
        ++logins;
        form->Settings.LoggedUserId = 7;
        return true;
    };
    // Cancelled: the working database and its page stay as they were.
    database->onConnect = [] { return 0; };
    // A result of 0 means the dialog was left without opening a database, so neither page nor
    // login is touched.
    form->ToolsDBConnectAction->trigger();
    EXPECT_EQ(form->CurrentPage(), list);
    EXPECT_EQ(logins, 0);

    // Another database with logins, after one without: its login is asked.
    form->Settings.LoginMode = 1;
    form->UpdateActions();
    ASSERT_FALSE(form->ToolsLoginAction->isVisible());
    // Acts as a database that uses logins: opening it turns them on and leaves nobody logged in
    // (-1), which must bring up the login.
    database->onConnect = [this] {
        form->Settings.LoginMode = 0;
        form->Settings.LoggedUserId = -1;
        return 1;
    };
    form->ToolsDBConnectAction->trigger();
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(form->IsListShown());

    // A database file handed over is the same.
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("inna.mdb"));
    // Creates an empty file; the temporary QFile closes it at the end of the statement.
    QFile(other).open(QIODevice::WriteOnly);
    ScriptedPrompt prompt;
    prompt.expectAsk(QString(), Prompt::Yes);
    form->OpenFile(other);
    // onConnect is still set and clears the user once more, so the handed-over file leads to a
    // second login.
    EXPECT_EQ(logins, 2);
}

TEST_F(AppFormActionsTest, RepairHelpBrowserAndSmallWindow)
{
    Show(true, false);
    ScriptedPrompt prompt;
    form->Settings.LoggedUserLevel = 1;
    // The result is the number of records released, which the balloon repeats.
    form->RepairDatabase = [] { return 4; };
    form->UpdateActions();
    form->ToolsSortRecalcAct->trigger();
    EXPECT_EQ(form->BalloonHint->Text(), QStringLiteral("Odblokowana liczba rekordów: 4"));
    int compactions = 0;
    form->CompactDatabase = [&compactions] { return ++compactions, true; };
    form->Settings.LastConnectionType = 0;
    // Needed after setting the hook and the file connection type, as JetCompAction is enabled only
    // when the rules are applied again.
    form->UpdateActions();
    ASSERT_TRUE(form->JetCompAction->isEnabled());
    form->JetCompAction->trigger();
    EXPECT_EQ(compactions, 1);

    // No help file: the program's words, no folder of the build.
    prompt.expectNotice(QStringLiteral("Plik pomocy nie jest zainstalowany razem z programem."));
    form->HelpIndexAction->trigger();
    // The notice must hold no slash, so no path of a help file can slip into it.
    EXPECT_FALSE(prompt.log().last().contains(QLatin1Char('/')));
    // No browser took the address.
    form->OpenUrl = [](const QUrl&) { return false; };
    prompt.expectNotice(
        QStringLiteral("Nie ustawiono przeglądarki internetowej. Otwórz adres samodzielnie:\n"));
    form->VorlixSiteAct->trigger();
    EXPECT_TRUE(prompt.allConsumed());

    // A maximised window would not take the size set next.
    form->showNormal();
    form->resize(800, 600);
    QCoreApplication::processEvents();
    // If the contents needed more than 800 × 600, the window could not shrink to that size, and
    // the check of size() would fail as well.
    EXPECT_LE(form->minimumSizeHint().width(), 800);
    EXPECT_LE(form->minimumSizeHint().height(), 600);
    EXPECT_EQ(form->size(), QSize(800, 600));
    for (QLabel* panel : form->StatusPanels)
        EXPECT_GT(panel->width(), 0);
}

TEST_F(AppFormActionsTest, VersionCheckTellsOfANewerBuild)
{
    Show();
    ScriptedPrompt prompt;
    int published = 773;
    // Captures published by reference, so each later change of the number is what the next check
    // finds online.
    form->OnlineVersion = [&published] { return published; };
    prompt.expectNotice(QStringLiteral("Na stronie ") + form->Settings.ProductSite
        + QStringLiteral(" dostępna jest nowa wersja programu. Dostępna wersja w internecie to: 7,73"));
    // 773 against 772 is a newer version, shown to the user as 7,73. The result is true only when
    // there is a newer one.
    EXPECT_TRUE(form->CheckForNewVersion(772, true));

    published = 772;
    prompt.expectNotice(QStringLiteral("Używasz najnowszej wersji programu."));
    // Equal versions give false. With true as the second argument the user is told so, as long as
    // no update dialog is available.
    EXPECT_FALSE(form->CheckForNewVersion(772, true));
    int updates = 0;
    // From here on an update dialog exists, and a check the user asked for opens it instead of
    // giving the notice.
    form->Dialogs[QStringLiteral("TUpdateDlg")] = [&updates] { return ++updates, 2; };
    form->CheckNewVerAct->trigger();
    EXPECT_EQ(updates, 1);
    // With false the check stays silent: no notice and no dialog, so updates remains 1.
    EXPECT_FALSE(form->CheckForNewVersion(772, false));

    // Without an answer the dialog still opens: it offers the shipped definitions.
    published = -1;
    EXPECT_FALSE(form->CheckForNewVersion(772, true));
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(form->CheckForNewVersion(772, false));
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_F(AppFormActionsTest, EveryDownloadButtonEndsInTheUpdateOnItsCategory)
{
    Show();
    ScriptedPrompt prompt;
    int published = 0;
    form->OnlineVersion = [&published] { return published; };
    QStringList opened;
    form->Dialogs[QStringLiteral("TUpdateDlg")] = [&] {
        // Notes the state the dialog would see when it opens: "1 0" is category 1 with the site
        // not reached.
        opened << QStringLiteral("%1 %2").arg(form->Update.category).arg(form->Update.siteReached);
        return 2;
    };
    // Both catalogue dialogs answer 4, the result that leads on to the update on their own
    // category.
    form->Dialogs[QStringLiteral("TProtectionsEditDlg")] = [] { return 4; };
    form->Dialogs[QStringLiteral("TOswNormDlg")] = [] { return 4; };
    form->UpdateActions();
    const struct {
        QAction* action;
        int category;
    } paths[] = { { form->CheckNewVerAct, 0 }, { form->DBProtectionsAction, 1 }, { form->DBLightAction, 2 } };
    // The same version, a newer one and no answer. Only 773 announces itself first, but all three
    // have to end in the dialog.
    for (int build : { 772, 773, -1 }) {
        published = build;
        for (const auto& path : paths) {
            SCOPED_TRACE(build);
            opened.clear();
            if (build > 772)
                prompt.expectNotice(QStringLiteral("dostępna jest nowa wersja programu"));
            path.action->trigger();
            // The site counts as reached for any version above 0. DBLightAction with 773 gives "2
            // 1", and with -1 it gives "2 0".
            EXPECT_EQ(opened, QStringList { QStringLiteral("%1 %2").arg(path.category).arg(build > 0) });
            // The category is back at 0 afterwards, so an update opened later does not start on
            // the category of this one.
            EXPECT_EQ(form->Update.category, 0);
        }
    }
    EXPECT_TRUE(prompt.allConsumed());
}

// No update server within reach: "Pobierz" goes straight to the shipped
// definitions, whose dialog says in one line that the server is out of reach;
// no connection error comes first.
TEST_F(AppFormActionsTest, DownloadWithoutTheServerGoesStraightToTheShippedDefinitions)
{
    Show();
    ScriptedPrompt prompt;
    // OnlineVersion is not replaced in this test, so the window's own check runs and its
    // connection fails on the local machine.
    form->Settings.UpdateSite = QStringLiteral("http://127.0.0.1:1"); // nothing listens there
    QStringList opened;
    form->Dialogs[QStringLiteral("TUpdateDlg")] = [&] {
        opened << QStringLiteral("%1 %2").arg(form->Update.category).arg(form->Update.siteReached);
        return 2;
    };
    form->OfferUpdate(1);
    // Category 1 was asked for, and 0 says that the site was not reached.
    EXPECT_EQ(opened, QStringList { QStringLiteral("1 0") });
    // The failed connection must not raise a message of its own; the dialog alone tells the user.
    EXPECT_TRUE(prompt.log().isEmpty()) << prompt.log().join('\n').toStdString();
}

TEST_F(AppFormActionsTest, OptionsDatabaseRepairAndBackupActions)
{
    Show();
    form->Settings.LoginMode = 0;
    int logins = 0;
    form->Login = [&] {
        ++logins;
        form->Settings.LoggedUserId = 1;
        form->Settings.LoggedUserLevel = 1;
        return true;
    };
    // Options answered with the database button: settings taken, then the database dialog.
    form->Settings.BackUpMake = false;
    // The function changes the settings as the dialog would and returns 4 for its database button.
    // The window has to apply the settings before it goes on to the database.
    form->Dialogs[QStringLiteral("TOptionsDlg")] = [this] {
        form->Settings.BackUpPeriod = 7;
        form->Settings.ToolBarVisible = false;
        return 4;
    };
    form->UpdateActions();
    form->ToolsOptionsAction->trigger();
    // Seven minutes in milliseconds, taken over although automatic saving is switched off.
    EXPECT_EQ(form->BackUpTimer->interval(), 7 * 60000);
    EXPECT_FALSE(form->MainActionToolBar->isVisible());
    // true comes from the connect at the first show and false from the database dialog opened
    // after the options.
    EXPECT_EQ(database->stored, (QList<bool> { true, false }));
    EXPECT_EQ(logins, 2); // nobody was logged in after the options; then the new database's login
    EXPECT_TRUE(form->IsListShown());

    int repairs = 0;
    form->RepairDatabase = [&repairs] { return ++repairs, 3; };
    database->reopened = 0;
    form->UpdateActions();
    form->ToolsSortRecalcAct->trigger();
    EXPECT_EQ(repairs, 1);
    EXPECT_EQ(form->BalloonHint->Text(), QStringLiteral("Odblokowana liczba rekordów: 3"));
    // The repair changes records behind the page, so the protocol list is reopened once after it.
    EXPECT_EQ(database->reopened, 1);

    int backups = 0;
    // Answers false, a backup that was not made; the list must still be shown afterwards.
    form->BackupOnExit = [&backups] { return ++backups, false; };
    form->BackUpAct->trigger();
    EXPECT_EQ(backups, 1);
    EXPECT_TRUE(form->IsListShown());
}

} // namespace

#include "appformactions_test.moc"
