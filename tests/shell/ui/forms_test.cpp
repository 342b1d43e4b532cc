// Every dialog and page of the program, shown offscreen on a fresh database:
// no control overlaps its neighbour, leaves its parent or has its text cut.
// A new form joins the table below.

#include "base/constants.h"
#include "base/registrystore.h"
#include "database/database.h"
#include "database/schemascripts.h"
#include "database/ui/connectwait.h"
#include "database/ui/dbopendlg.h"
#include "formcheck.h"
#include "formlanguages.h"
#include "scriptedprompt.h"
#include "shell/settings.h"
#include "shell/ui/acldlg.h"
#include "shell/ui/appform.h"
#include "shell/ui/logindlg.h"
#include "shell/ui/optionsdlg.h"
#include "shell/ui/pageparts.h"
#include "shell/ui/proginfoform.h"
#include "shell/ui/serverwaitdlg.h"
#include "shell/ui/translations.h"
#include "shell/ui/usersdlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// The size of a page in the main window of a small screen.
const QSize PageSize(1000, 640);

// The check itself: each kind of fault in a small made-up form.
TEST(FormCheck, FindsOverlapsControlsOutsideTheirParentAndCutTexts)
{
    // Each case builds its controls in an empty form. A null fault means the form must pass;
    // otherwise the text is a part of the one fault expected.
    const struct {
        const char* name;
        std::function<void(QWidget&)> build;
        const char* fault;
    } cases[] = {
        { "clean",
            [](QWidget& form) {
                (new QLabel(QStringLiteral("Nazwa:"), &form))->setGeometry(10, 10, 100, 30);
                (new QPushButton(QStringLiteral("OK"), &form))->setGeometry(120, 10, 80, 30);
            },
            nullptr },
        { "overlap",
            [](QWidget& form) {
                (new QLineEdit(&form))->setGeometry(10, 10, 100, 30);
                (new QLineEdit(&form))->setGeometry(60, 20, 100, 30);
            },
            "overlaps" },
        { "outside", [](QWidget& form) { (new QLineEdit(&form))->setGeometry(250, 10, 100, 30); },
            "lies outside its parent" },
        { "cut label",
            [](QWidget& form) {
                (new QLabel(QStringLiteral("Ostatnio otwierane pliki:"), &form))->setGeometry(10, 10, 40, 30);
            },
            "text cut" },
        { "cut button",
            [](QWidget& form) {
                (new QPushButton(QStringLiteral("Zapisz aktywną bazę jako kopię"), &form))
                    ->setGeometry(10, 10, 60, 30);
            },
            "text cut" },
        { "cut short",
            [](QWidget& form) {
                // Eliding is itself reported: a label that shortens its text to fit 90 pixels
                // gives "(cut short)" instead of the "text cut" of a plain label.
                auto* label = new QLabel(QStringLiteral("Edytor uwag i wniosków"), &form);
                ElideToWidth(label);
                label->setGeometry(10, 10, 90, 30);
            },
            "(cut short)" },
        { "wrapped whole",
            [](QWidget& form) {
                // The text is too long for one line of a button 200 pixels wide, but wrapped over
                // the height of 80 it shows whole and counts as clean.
                auto* button
                    = new QPushButton(QStringLiteral("Protokoły - kartoteka protokołów z badań"), &form);
                WrapToWidth(button);
                button->setGeometry(10, 10, 200, 80);
            },
            nullptr },
        { "mnemonic without a field",
            [](QWidget& form) {
                (new QLabel(QStringLiteral("Za&kres (+/-):"), &form))->setGeometry(10, 10, 150, 30);
            },
            "shows its \"&\"" },
        { "mnemonic with its field",
            [](QWidget& form) {
                // QLabel treats "&" as a mnemonic only when it has a buddy; without one, as in the
                // case before, the character itself is drawn.
                auto* label = new QLabel(QStringLiteral("Za&kres (+/-):"), &form);
                auto* edit = new QLineEdit(&form);
                label->setBuddy(edit);
                label->setGeometry(10, 10, 150, 30);
                edit->setGeometry(170, 10, 100, 30);
            },
            nullptr },
        { "column title",
            [](QWidget& form) {
                // Only the second column is narrowed, to 40 pixels, so the single fault must name
                // "Data badania" and not "Lp.".
                auto* grid = new QTableWidget(1, 2, &form);
                grid->setHorizontalHeaderLabels({ QStringLiteral("Lp."), QStringLiteral("Data badania") });
                grid->setColumnWidth(1, 40);
                grid->setGeometry(10, 10, 280, 80);
            },
            "column \"Data badania\"" },
        { "sideways",
            [](QWidget& form) {
                // A resizable scroll area shrinks its page no further than the page's minimum
                // width. With 500 pixels in an area of 280 a horizontal scroll bar is unavoidable.
                auto* scroll = new QScrollArea(&form);
                scroll->setWidgetResizable(true);
                // Made without a parent because setWidget takes ownership of it.
                auto* page = new QWidget;
                page->setMinimumWidth(500);
                scroll->setWidget(page);
                scroll->setGeometry(10, 10, 280, 80);
            },
            "scrolls sideways" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget form;
        // The cases rely on this size: the control of "outside" starts at 250 and is 100 wide, so
        // it ends at 350, past the form's 300.
        form.setFixedSize(300, 100);
        c.build(form);
        const QStringList faults = FormFaults(form);
        if (!c.fault) {
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        } else {
            // Exactly one fault is demanded, so a check that reports the same fault twice, or a
            // second kind beside it, fails too. The assertion also keeps front() from being called
            // on an empty list.
            ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(faults.front().contains(QLatin1String(c.fault))) << faults.front().toStdString();
        }
    }
}

// Gives each test a new database file in its own temporary folder and a connected module on it.
// The makers from ShellDialogs use the fixture's settings and module, so they may be called only
// while the fixture lives.
class FormsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Removes what an earlier test stored, so a main window made in the test body does not
        // start from it.
        QFile::remove(RegistryStore::pathForKey(RegistryKey));
        settings.DataFile = dir.filePath(QStringLiteral("baza.mdb"));
        settings.LastConnectionType = 0;
        {
            // The inner block ends the life of the QSqlDatabase handle before removeDatabase is
            // called; Qt warns about a connection that is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("forms"));
            db.setDatabaseName(settings.DataFile);
            ASSERT_TRUE(db.open());
            QString error;
            // Opening the path made an empty SQLite file; the first script item for the file
            // dialect gives it the schema that the module connects to below.
            ASSERT_TRUE(RunScriptItem(db, SchemaScripts(Dialect::File).front(), &error))
                << error.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("forms"));
        module = std::make_unique<TDataProt>(settings);
        // A result of 1 stands for a made connection. Fatal failures in SetUp keep the test body
        // from running, so the tests may use module without checking it.
        ASSERT_EQ(module->ConnectDatabase(true), 1);
    }
    void TearDown() override
    {
        // The language is the process's: the next test starts in Polish.
        SetCurrentLanguage(Language::Polish);
        InstallFormTranslations(Language::Polish);
    }

    using FormMaker = std::function<std::unique_ptr<QWidget>()>;

    // The shell's dialogs on this fixture's database, each made fresh.
    std::vector<std::pair<const char*, FormMaker>> ShellDialogs()
    {
        // Returns a maker, not a dialog: the page is fixed now, the dialog is built at the call.
        // The dialog therefore takes its texts in the language set at that moment, which the
        // language test depends on.
        auto users = [this](TUsersDlg::Page page) -> FormMaker {
            return [this, page] {
                // The callback answers every permission question with yes, so no control is left
                // out of the check for lack of a right.
                auto dlg = std::make_unique<TUsersDlg>(settings, module->users_sql, [](int) { return true; });
                dlg->SetPage(page);
                return dlg;
            };
        };
        // The names serve twice, as the trace shown with a failure and as the name of the saved
        // picture, so they have to differ from each other.
        return {
            { "login",
                [this] { return std::make_unique<TLoginDlg>(nullptr, module->Connection(), settings); } },
            { "new administrator password", [] { return std::make_unique<TNewPasswordDlg>(); } },
            { "access levels",
                [this] { return std::make_unique<TAclDlg>(module->acl_sql, [](int) { return true; }); } },
            { "options", [this] { return std::make_unique<TOptionsDlg>(settings); } },
            { "users register, edit page", users(TUsersDlg::EditPage) },
            { "users register, select page", users(TUsersDlg::SelectPage) },
            { "server wait window",
                [] {
                    auto box = std::make_unique<TServerWaitDlg>();
                    box->SetSeconds(4);
                    return box;
                } },
        };
    }

    // Members are destroyed in reverse order: the module goes first, while the settings it was
    // made from and the folder holding its database file still exist.
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    TSettings settings;
    std::unique_ptr<TDataProt> module;
};

TEST_F(FormsTest, DialogsAndPagesDrawCleanly)
{
    struct Form {
        const char* name;
        FormMaker make;
        QSize size = {}; // empty: the form's own size
    };
    std::vector<Form> forms;
    // The makers are moved out of the temporary vector, which the range-for keeps alive until the
    // loop ends.
    for (auto& [name, make] : ShellDialogs())
        forms.push_back({ name, std::move(make) });
    // The same dialog as in ShellDialogs, but with every right refused, which is its second
    // appearance.
    forms.push_back({ "access levels, browse only",
        [&] { return std::make_unique<TAclDlg>(module->acl_sql, [](int) { return false; }); } });
    forms.push_back({ "program information page", [] { return std::make_unique<TProgInfoForm>(); }, PageSize });
    forms.push_back({ "connection wait window", [] {
                         return std::make_unique<TConnectWaitForm>(
                             ProgramTitle + QStringLiteral("\nProszę czekać na połączenie z bazą danych..."));
                     } });
    // One form at a time: the widget is destroyed at the end of its round, before the next one is
    // made.
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        std::unique_ptr<QWidget> widget = form.make();
        EXPECT_TRUE(FormIsClean(*widget, form.size));
        SaveFormPicture(*widget, QString::fromUtf8(form.name));
    }
}

TEST_F(FormsTest, DatabaseDialogShowsOnlyTheChosenTab)
{
    TDBOpenDlg dialog(settings, module.get());
    // Both tabs are checked on one dialog, so the second round also covers changing over from a
    // tab shown before.
    for (int tab : { 0, 1 }) {
        SCOPED_TRACE(tab);
        // The tab is chosen before FormShow, so the dialog prepares itself with that tab current.
        dialog.TypePageControl->setCurrentIndex(tab);
        dialog.FormShow();
        EXPECT_TRUE(FormIsClean(dialog));
        SaveFormPicture(dialog, QStringLiteral("database dialog, tab %1").arg(tab));
        // isVisible is true only when the parents are shown as well, so both checks come before
        // hide(). With two tabs, 1 - tab is the other one: 1 for 0, and 0 for 1.
        EXPECT_TRUE(dialog.TypePageControl->widget(tab)->isVisible());
        EXPECT_FALSE(dialog.TypePageControl->widget(1 - tab)->isVisible());
        dialog.hide();
    }
}

TEST_F(FormsTest, MainWindowOnTheRealModule)
{
    // A database deep in folders: its path is longer than the status bar.
    const QString folder = dir.filePath(QStringLiteral("Dokumenty firmy/Pomiary elektryczne/Protokoły z roku 2026/"
                                                       "Obiekty przemysłowe/Hala produkcyjna numer 3"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/baza pomiarów.mdb");
    // The window gets its own copy under the long path, while the fixture's module stays connected
    // to the first file.
    ASSERT_TRUE(QFile::copy(settings.DataFile, path));
    TAppForm form({ path });
    // Must come before the first FormIsClean: that call brings the window up, and the module is
    // expected to be there right after it.
    form.SetDatabaseMaker([](TSettings& settings) { return std::make_unique<TDataProt>(settings); });
    EXPECT_TRUE(FormIsClean(form, QSize(1024, 700)));
    ASSERT_NE(form.DataProt(), nullptr);
    EXPECT_TRUE(form.DataProt()->Connected());
    // A small screen: the window takes 800 x 600; the path gives up its middle
    // and the tooltip keeps it whole.
    EXPECT_LE(form.minimumSizeHint().width(), 800);
    // A larger minimum would keep the window from shrinking, and the exact comparison with 800 x
    // 600 below would fail.
    EXPECT_LE(form.minimumSizeHint().height(), 600);
    EXPECT_TRUE(FormIsClean(form, QSize(800, 600)));
    EXPECT_EQ(form.size(), QSize(800, 600));
    SaveFormPicture(form, QStringLiteral("main window 800x600"));
    QLabel* panel = form.StatusPanels[2];
    EXPECT_EQ(panel->toolTip(), QStringLiteral("Baza danych: ") + path);
    // Only the first four characters of the folder are compared, since the temporary path differs
    // between machines and just its beginning is sure to stay in the shortened text.
    EXPECT_TRUE(panel->text().startsWith(QStringLiteral("Baza danych: ") + dir.path().left(4)));
    EXPECT_TRUE(panel->text().endsWith(QStringLiteral("baza pomiarów.mdb")));
    EXPECT_TRUE(panel->text().contains(QChar(0x2026)));
    // Room again: more of the path shows.
    const qsizetype shownSmall = panel->text().size();
    // The length was saved as a number because the same label is rewritten when the window grows.
    // The events are run so that the new layout has reached the panel before it is read.
    form.resize(1600, 700);
    QCoreApplication::processEvents();
    EXPECT_GT(panel->text().size(), shownSmall);
}

// Switched in the main window, the shell's forms come in English and German
// (German words run longest) with no text cut or pushed onto a neighbour.
TEST_F(FormsTest, FormsInEnglishAndGermanShowTheirWholeTexts)
{
    // The action is a pointer to a member of TAppForm, so the table needs no window yet and serves
    // both loops below. The texts are UTF-8 and are converted where they are compared.
    const struct {
        QAction* TAppForm::*action;
        const char* name;
        const char* records;
        const char* newProtocol;
        const char* options;
        const char* standardMargins;
    } languages[] = {
        { &TAppForm::LanguageActionEN, "English", "&Records", "New protocol", "Options",
            "Click to set\nthe standard margins" },
        { &TAppForm::LanguageActionDE, "German", "&Kartei", "Neues Protokoll", "Optionen",
            "Klicken, um die\nStandardränder einzustellen" },
    };
    // The makers are collected once while the language is still Polish; that is harmless to the
    // check because each dialog is built only when its maker is called.
    std::vector<std::pair<const char*, FormMaker>> dialogs = ShellDialogs();
    dialogs.emplace_back("database dialog", [&] { return std::make_unique<TDBOpenDlg>(settings, module.get()); });
    TAppForm form({ settings.DataFile });
    form.SetDatabaseMaker([](TSettings& settings) { return std::make_unique<TDataProt>(settings); });
    // Shown and connected in Polish first, as a user finds it.
    EXPECT_TRUE(FormIsClean(form, QSize(1024, 700)));
    for (const auto& language : languages) {
        SCOPED_TRACE(language.name);
        (form.*language.action)->trigger();
        // The page made anew in the new language; the old one is gone once the event loop has run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The old page has to be gone by now, or its Polish texts would still be found among the
        // window's children.
        EXPECT_EQ(
            form.findChild<QMenu*>(QStringLiteral("FileMenu"))->title(), QString::fromUtf8(language.records));
        // Texts fetched by number through LoadStr must follow the switch as well as those set on
        // the controls.
        EXPECT_EQ(LoadStr(20960), QString::fromUtf8(language.newProtocol));
        EXPECT_TRUE(FormIsClean(form, QSize(1024, 700)));
        EXPECT_TRUE(PolishTextsIn(form).isEmpty())
            << PolishTextsIn(form).join(QLatin1Char('\n')).toStdString();
        // Actions are not widgets, so their texts are looked through separately from those of the
        // controls.
        EXPECT_TRUE(PolishActionTextsIn(form).isEmpty())
            << PolishActionTextsIn(form).join(QLatin1Char('\n')).toStdString();
        SaveFormPicture(form, QStringLiteral("main window, %1").arg(QLatin1String(language.name)));
    }
    // A second round with the same window, which stays alive because it owns the language actions.
    // The first loop ended in German, so English is switched on again before its dialogs are made.
    for (const auto& language : languages) {
        SCOPED_TRACE(language.name);
        (form.*language.action)->trigger();
        // Built after the switch so that it reads its texts in the new language. The button's
        // expected text includes the line break, which the translation must keep.
        TOptionsDlg options(settings);
        EXPECT_EQ(options.windowTitle(), QString::fromUtf8(language.options));
        EXPECT_EQ(options.StandardMarginBtn->text(), QString::fromUtf8(language.standardMargins));
        for (const auto& [name, make] : dialogs) {
            SCOPED_TRACE(name);
            std::unique_ptr<QWidget> dialog = make();
            EXPECT_TRUE(FormIsClean(*dialog));
            // RiPodłóg is a table's symbol, the same in every language.
            const QStringList polish
                = PolishTextsIn(*dialog).filter(QRegularExpression(QStringLiteral("^((?!RiPodłóg).)*$")));
            // The filter keeps only texts without the symbol, so a text holding "RiPodłóg" is
            // dropped whole and whatever remains is an untranslated one.
            EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
            // Dialog and language are both in the name, so the German picture does not replace the
            // English one.
            SaveFormPicture(
                *dialog, QStringLiteral("%1, %2").arg(QString::fromUtf8(name), QLatin1String(language.name)));
        }
    }
}

} // namespace
