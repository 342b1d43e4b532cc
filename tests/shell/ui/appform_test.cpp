// The main window offscreen: page host and caption, status bar and
// progress, notices, the file dispatcher, autosave and the exit sequence.

#include "base/constants.h"
#include "base/registrystore.h"
#include "scriptedprompt.h"
#include "shell/ui/appform.h"
#include "shell/ui/balloonhint.h"
#include "shell/ui/imagesform.h"
#include "shell/ui/serverwaitdlg.h"
#include "testclock.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vorlix;

namespace fakes
{

// Pages of later subsystems as far as the main window deals with them.
class TProtListForm : public QWidget
{
    Q_OBJECT
public:
    // The action stands for the list's edit command: triggering it opens page 0 with id 42, which
    // is the editor. The attachment case of the dispatcher test ends in the editor this way.
    explicit TProtListForm(QWidget* owner)
        : QWidget(owner)
    {
        auto* edit = new QAction(this);
        edit->setObjectName(QStringLiteral("ProtEditAction"));
        connect(edit, &QAction::triggered, this, [] { AppServices::current().OpenPage(0, 42); });
    }
    // Q_INVOKABLE lets the method be called by name through the meta-object, with no need for this
    // class's declaration.
    Q_INVOKABLE void FilterByCustomerObject(int customerId, int objectId)
    {
        filtered = { customerId, objectId };
    }
    // Static, so the value can be read without the page instance; -1, -1 means no filter was asked
    // for.
    static inline std::pair<int, int> filtered { -1, -1 };
};

class TProtEditForm : public QWidget
{
    Q_OBJECT
public:
    explicit TProtEditForm(QWidget* owner)
        : QWidget(owner)
    {
    }
    Q_INVOKABLE bool HasUnsavedChanges() { return changes; }
    // Counts every call, with or without changes, so the autosave test can tell a save of an
    // unchanged protocol from no save at all.
    Q_INVOKABLE bool SaveProtocol()
    {
        ++saves;
        changes = false;
        return true;
    }
    Q_INVOKABLE void AddAttachment(const QString& path) { attached = path; }
    static inline bool changes = false;
    static inline bool refuseClose = false;
    static inline int saves = 0;
    static inline QString attached;

protected:
    // An ignored close event is how a page refuses to go; the window must then keep it, both on a
    // page switch and on exit.
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!refuseClose); }
};

// Answers from plain fields and records the calls, with no real database behind it. Connected
// follows connectResult, where 1 means open.
class FakeDatabase : public AppDatabase
{
public:
    int ConnectDatabase(bool useStored) override
    {
        ++connects;
        return connectResult;
    }
    bool Connected() const override { return connectResult == 1; }
    // An invalid connection; code that runs queries can't be tested through this fake.
    QSqlDatabase Connection() const override { return {}; }
    QString GetDatabaseName() const override { return name; }
    int AlarmCount() const override { return alarms; }
    int RefreshAlarms() override { return alarms; }
    // Only the field "number_calc" has a value. The number 12/2024 comes back in the editor's
    // caption and in the question about an attachment.
    QString CurrentProtocolText(const QString& field) const override
    {
        return field == QLatin1String("number_calc") ? QStringLiteral("12/2024") : QString();
    }
    bool ImportProtocolXml(const QString& path) override
    {
        imported << path;
        return true;
    }
    void SaveTableTitles() override { ++titleSaves; }

    int connectResult = 1;
    int connects = 0;
    int alarms = 0;
    int titleSaves = 0;
    QString name = QStringLiteral("/dane/vorlix.mdb");
    QStringList imported;
};

} // namespace fakes

namespace
{

// Creates main windows with fake pages and a fake database. The settings file and the static
// fields of the fake pages outlive a window, so both are cleared before each test.
class AppFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Closing a window writes this file; left in place, it would carry one test's settings
        // into the next.
        QFile::remove(RegistryStore::pathForKey(RegistryKey));
        fakes::TProtEditForm::changes = false;
        fakes::TProtEditForm::refuseClose = false;
        fakes::TProtEditForm::saves = 0;
        fakes::TProtEditForm::attached.clear();
        fakes::TProtListForm::filtered = { -1, -1 };
    }

    // A main window with the two protocol pages and the fake database, shown.
    std::unique_ptr<TAppForm> Shown(const QStringList& arguments = {})
    {
        // Pages and database maker must be in place before show(), because the first show already
        // connects and opens the list.
        auto form = std::make_unique<TAppForm>(arguments);
        // Page 0 is registered twice: the flag false gives the list and true the editor.
        form->Pages().Register(0, false, [](QWidget* owner, int) { return new fakes::TProtListForm(owner); });
        form->Pages().Register(0, true, [](QWidget* owner, int) { return new fakes::TProtEditForm(owner); });
        // The window gets ownership of the database; m_db only observes it and is valid as long as
        // that window keeps the object.
        form->SetDatabaseMaker([this](TSettings&) {
            auto db = std::make_unique<fakes::FakeDatabase>();
            m_db = db.get();
            return db;
        });
        form->show();
        // Lets work that was queued while showing the window run before the test looks at it.
        QCoreApplication::processEvents();
        return form;
    }

    // The database panel may show its path elided; its tooltip holds it whole.
    QString Panel(TAppForm& form, int i) const
    {
        return i == 2 ? form.StatusPanels[i]->toolTip() : form.StatusPanels[i]->text();
    }

    fakes::FakeDatabase* m_db = nullptr;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(AppFormTest, FirstShowOpensTheListWithItsCaptionAndStatus)
{
    auto form = Shown();
    EXPECT_EQ(m_db->connects, 1);
    EXPECT_TRUE(form->IsListShown());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("VORLIX+ wersja 7.72 - [Kartoteka protokołów]"));
    EXPECT_EQ(Panel(*form, 0), QStringLiteral("Brak alarmów"));
    EXPECT_EQ(Panel(*form, 2), QStringLiteral("Baza danych: /dane/vorlix.mdb"));

    // Not every argument is written. The text "0" leaves its panel alone, so the database path
    // stays, while the count 3 replaces "Brak alarmów".
    form->SetStatusTexts(3, QStringLiteral("0"), QStringLiteral("0"));
    EXPECT_EQ(Panel(*form, 0), QStringLiteral("Sprawdź Alarmy: (3)"));
    EXPECT_EQ(Panel(*form, 2), QStringLiteral("Baza danych: /dane/vorlix.mdb"));
    // A count of -1 keeps the alarm panel as it was. A null text is written, unlike "0": the user
    // panel loses its name and the database panel says "Brak".
    form->SetStatusTexts(-1, QString(), QString());
    EXPECT_EQ(Panel(*form, 0), QStringLiteral("Sprawdź Alarmy: (3)"));
    EXPECT_EQ(Panel(*form, 1), QStringLiteral("Użytkownik: "));
    EXPECT_EQ(Panel(*form, 2), QStringLiteral("Baza danych: Brak"));
}

TEST_F(AppFormTest, PagesSwitchAndARefusingPageStays)
{
    // A window that was never shown opens no page and says so with false.
    TAppForm hidden;
    EXPECT_FALSE(hidden.OpenPage(0, -1));

    auto form = Shown();
    // Page 5 is the program information. It brings no menus of its own, so the page and import
    // menus have to be hidden.
    ASSERT_TRUE(form->OpenPage(5, -1));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("VORLIX+ wersja 7.72 - [Informacje o programie]"));
    EXPECT_NE(form->FindPageForm(QStringLiteral("TProgInfoForm")), nullptr);
    EXPECT_FALSE(form->PageMenu->menuAction()->isVisible());
    EXPECT_FALSE(form->ImportMenu->menuAction()->isVisible());

    // A page not built yet shows its caption only.
    ASSERT_TRUE(form->OpenPage(2, -1));
    EXPECT_EQ(form->FindPageForm(QStringLiteral("TPendingPage"))
                  ->findChild<QLabel*>(QStringLiteral("PageTitle"))
                  ->text(),
        QStringLiteral("Alarmy"));

    // Closing the database leaves no page, and no menu of the page that was shown.
    form->PageMenu->menuAction()->setVisible(true); // as a page fills it
    form->ImportMenu->menuAction()->setVisible(true);
    ASSERT_TRUE(form->OpenPage(-1, -1)); // no page
    EXPECT_FALSE(form->PageMenu->menuAction()->isVisible());
    EXPECT_FALSE(form->ImportMenu->menuAction()->isVisible());

    // Id 0 is the list, not the editor.
    ASSERT_TRUE(form->OpenPage(0, 0));
    EXPECT_TRUE(form->IsListShown());
    // An id above 0 selects the editor, and the caption takes the protocol number from the
    // database, not the id 42.
    ASSERT_TRUE(form->OpenPage(0, 42));
    EXPECT_TRUE(form->IsEditorShown());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("VORLIX+ wersja 7.72 - [Edycja protokołu 12/2024]"));
    // The section bar is hidden while the editor is open.
    EXPECT_FALSE(form->MainSectionBar->isVisible());

    // The switch first has to close the current page. As that is refused, OpenPage returns false
    // and the editor stays where it is.
    fakes::TProtEditForm::refuseClose = true;
    EXPECT_FALSE(form->OpenPage(1, -1));
    EXPECT_TRUE(form->IsEditorShown());

    // Closing is refused too, yet the titles and settings are saved.
    form->Settings.AskForBackUp = true;
    int questions = 0;
    // The comma expression counts the call and then answers true, as a backup that was made.
    form->BackupOnExit = [&] { return ++questions, true; };
    EXPECT_FALSE(form->close());
    // The backup question comes after the page has agreed to close, so a refused exit must not ask
    // it.
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(m_db->titleSaves, 1);
    EXPECT_TRUE(QFile::exists(RegistryStore::pathForKey(RegistryKey)));

    fakes::TProtEditForm::refuseClose = false;
    // A copy 30 days old makes the question due. After the answer true the date moves to today.
    form->Settings.LastBackUpDate = QDate::currentDate().addDays(-30);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(form->Settings.LastBackUpDate, QDate::currentDate());
}

TEST_F(AppFormTest, ProgressGivesBackItsPanelsAndStopsOnEsc)
{
    // The first argument of ShowStatusProgress selects the action: 1 starts with a text and a
    // maximum, 0 moves to a position, -1 ends. A result of false tells the calling loop to stop.
    auto form = Shown();
    form->SetStatusTexts(3, QStringLiteral("Kowalski"), QStringLiteral("0"));
    // The panels as they were before the start; the end of the progress must restore exactly
    // these, with "Kowalski" and not the "Nowak" set in between.
    const QStringList before { Panel(*form, 0), Panel(*form, 1), Panel(*form, 2), Panel(*form, 3) };

    EXPECT_TRUE(form->ShowStatusProgress(1, 0, QStringLiteral("Drukowanie..."), 10));
    EXPECT_EQ(Panel(*form, 0), QStringLiteral("Drukowanie..."));
    EXPECT_TRUE(form->StatusProgressBar->isVisible());
    EXPECT_EQ(form->StatusProgressBar->maximum(), 10);
    EXPECT_TRUE(form->ShowStatusProgress(0, 1, {}, 0));
    EXPECT_EQ(form->StatusProgressBar->value(), 1);
    // Texts set meanwhile do not survive the end.
    form->SetStatusTexts(0, QStringLiteral("Nowak"), QStringLiteral("x"));

    // Another key between two steps goes on.
    QCoreApplication::postEvent(form.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
    // The posted key waits in the queue until this step processes events, as a key pressed during
    // a long loop would. Qt takes ownership of a posted event, hence the plain new.
    EXPECT_TRUE(form->ShowStatusProgress(0, 2, {}, 0));
    // Esc pressed and released again between two steps, however quickly: the loop stops,
    // and every later step says so until the progress ends.
    QCoreApplication::postEvent(form.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::postEvent(
        form.get(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    // Press and release are both handled within this one step, so looking at the current key state
    // would miss them. The step after it finds no new key and still returns false.
    EXPECT_FALSE(form->ShowStatusProgress(0, 3, {}, 0));
    EXPECT_FALSE(form->ShowStatusProgress(0, 4, {}, 0));

    // Ending returns true even after Esc, and it brings back the panels and hides the bar.
    EXPECT_TRUE(form->ShowStatusProgress(-1, 0, {}, 0));
    EXPECT_FALSE(form->StatusProgressBar->isVisible());
    EXPECT_EQ((QStringList { Panel(*form, 0), Panel(*form, 1), Panel(*form, 2), Panel(*form, 3) }), before);
    EXPECT_FALSE(form->ProgressRunning());

    // Logic reaches the same progress through the services interface.
    EXPECT_EQ(&AppServices::current(), static_cast<AppServices*>(form.get()));
    // A step without a position moves the bar on by one, so one step after the start gives the
    // value 1.
    EXPECT_TRUE(AppServices::current().showStatusProgress(1, QStringLiteral("Import"), 2));
    EXPECT_TRUE(AppServices::current().showStatusProgress(0));
    EXPECT_EQ(form->StatusProgressBar->value(), 1);
    AppServices::current().showStatusProgress(2);
}

// A wait for the server that lasted a few seconds: a modal window with the
// seconds and "Przerwij oczekiwanie"; the button, Esc or the close box stop
// the innermost wait, and the window goes with the last one.
TEST_F(AppFormTest, TheServerWaitWindowStopsTheInnermostWaitAndGoesWithTheLast)
{
    auto form = Shown();
    int outerStops = 0;
    int innerStops = 0;
    // Each wait brings its own stop callback. The window is looked for only after the seconds have
    // been reported.
    form->BeginServerWait([&] { ++outerStops; });
    form->ServerWaitSeconds(4);
    TServerWaitDlg* box = form->ServerWaitWindow();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isModal());
    EXPECT_EQ(box->WaitLabel->text(),
        QStringLiteral("Serwer bazy danych nie odpowiada od 4 s. Program czeka na jego odpowiedź."));
    // Stopping calls the callback but doesn't end the wait: the window stays until EndServerWait
    // is called for it.
    QTest::mouseClick(box->StopBtn, Qt::LeftButton);
    EXPECT_EQ(outerStops, 1);

    form->BeginServerWait([&] { ++innerStops; });
    EXPECT_EQ(form->ServerWaitWindow(), box) << "one window for the waits that nest";
    // Two waits are open now and the key reaches only the inner one, so the outer count stays at
    // 1.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(innerStops, 1);
    EXPECT_EQ(outerStops, 1);
    // Ends the inner wait. The outer one is the innermost again, and the next stop goes to it.
    form->EndServerWait();
    EXPECT_TRUE(box->isVisible());
    box->close();
    EXPECT_EQ(outerStops, 2) << "the close box stops too";
    // The last wait ends and the window goes with it, so box must not be used from here on.
    form->EndServerWait();
    EXPECT_EQ(form->ServerWaitWindow(), nullptr);
}

// An export counts its protocols while each protocol's printout runs a
// progress of its own inside: the outer one keeps its text, bar and Esc
// throughout, and an Esc seen inside stops the outer loop too.
TEST_F(AppFormTest, AProgressStartedInsideAnotherKeepsTheOuterOneAndItsEsc)
{
    auto form = Shown();
    const QStringList before { Panel(*form, 0), Panel(*form, 1), Panel(*form, 2), Panel(*form, 3) };
    // Posts the key instead of sending it, so it is seen only when a later progress call processes
    // events.
    auto esc = [&form](QEvent::Type type) {
        QCoreApplication::postEvent(form.get(), new QKeyEvent(type, Qt::Key_Escape, Qt::NoModifier));
    };
    // The rounds differ in where Esc arrives: in the first during the export's own step after the
    // printout, in the second during a step of the printout.
    for (int protocol = 1; protocol <= 2; ++protocol) {
        SCOPED_TRACE(protocol);
        ASSERT_TRUE(form->ShowStatusProgress(1, 0, QStringLiteral("Eksport do pliku..."), 3));
        ASSERT_TRUE(form->ShowStatusProgress(0, 1, {}, 0));
        // The first protocol's printout, with its own start, steps and end.
        EXPECT_TRUE(form->ShowStatusProgress(1, 0, QStringLiteral("Przygotowanie raportu"), 0));
        // A step of the inner progress: position 5 must not reach the bar, which stays at 1 of 3.
        EXPECT_TRUE(form->ShowStatusProgress(0, 5, {}, 0));
        EXPECT_EQ(Panel(*form, 0), QStringLiteral("Eksport do pliku..."));
        EXPECT_EQ(form->StatusProgressBar->maximum(), 3);
        EXPECT_EQ(form->StatusProgressBar->value(), 1) << "the printout's steps leave the protocols' count";
        if (protocol == 2) {
            // Esc held during one of the printout's steps, released before the next.
            esc(QEvent::KeyPress);
            // A step of the inner progress meets the Esc that was just posted and returns false.
            EXPECT_FALSE(form->ShowStatusProgress(0, -1, {}, 0));
            esc(QEvent::KeyRelease);
        }
        // This end belongs to the printout. Starts and ends have to pair up, so the export's
        // progress is still running after it.
        EXPECT_TRUE(form->ShowStatusProgress(-1, 0, {}, 0));
        EXPECT_TRUE(form->ProgressRunning());
        EXPECT_TRUE(form->StatusProgressBar->isVisible());
        EXPECT_EQ(Panel(*form, 0), QStringLiteral("Eksport do pliku..."));
        if (protocol == 1) {
            // The export's own step after the printout ended still sees Esc.
            EXPECT_TRUE(form->ShowStatusProgress(0, 2, {}, 0));
            esc(QEvent::KeyPress);
            EXPECT_FALSE(form->ShowStatusProgress(0, 2, {}, 0));
            esc(QEvent::KeyRelease);
        } else {
            // Seen inside, it stops the export's loop too.
            EXPECT_FALSE(form->ShowStatusProgress(0, 2, {}, 0));
        }
        // The second end closes the outer progress; only now are the bar hidden and the panels
        // restored.
        EXPECT_TRUE(form->ShowStatusProgress(-1, 0, {}, 0));
        EXPECT_FALSE(form->ProgressRunning());
        EXPECT_FALSE(form->StatusProgressBar->isVisible());
        EXPECT_EQ(
            (QStringList { Panel(*form, 0), Panel(*form, 1), Panel(*form, 2), Panel(*form, 3) }), before);
    }
    // A new run starts with no Esc of the last one.
    EXPECT_TRUE(form->ShowStatusProgress(1, 0, QStringLiteral("Import"), 2));
    // True here means that the Esc from the second round was forgotten at the new start.
    EXPECT_TRUE(form->ShowStatusProgress(0, 1, {}, 0));
    form->ShowStatusProgress(-1, 0, {}, 0);
}

TEST_F(AppFormTest, NoticePointsAtTheStatusBarUnlessToldOtherwise)
{
    auto form = Shown();
    // Without a target widget the balloon points at the whole status bar. Its target is kept in
    // screen coordinates, hence mapToGlobal.
    form->ShowNotice(QStringLiteral("Gotowe"), 4000);
    EXPECT_TRUE(form->BalloonHint->isVisible());
    EXPECT_EQ(form->BalloonHint->Title(), ProgramTitle);
    EXPECT_EQ(form->BalloonHint->Text(), QStringLiteral("Gotowe"));
    EXPECT_EQ(form->BalloonHint->Target(),
        QRect(form->MainStatusBar->mapToGlobal(QPoint(0, 0)), form->MainStatusBar->size()));

    QWidget* deep = form->StatusPanels[2];
    form->ShowNotice(QStringLiteral("Tu"), 100, deep);
    EXPECT_EQ(form->BalloonHint->Target(), QRect(deep->mapToGlobal(QPoint(0, 0)), deep->size()));
    // It goes when its time is up.
    auto* timer = form->BalloonHint->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(form->BalloonHint->isVisible());
    // Fires the timer by hand, so the test checks the interval of 100 ms without depending on real
    // time.
    EXPECT_TRUE(test::FireTimer(*timer));
    EXPECT_FALSE(form->BalloonHint->isVisible());
}

TEST_F(AppFormTest, DispatcherActsByExtension)
{
    auto form = Shown();
    // Creates an empty file. It has to exist to get past the first check, and with no content only
    // its name can decide what happens.
    const auto touch = [&](const QString& name) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    };
    test::ScriptedPrompt prompt;

    // This file is never created: its absence is reported although .xml is a known extension.
    const QString missing = m_dir.filePath(QStringLiteral("brak.xml"));
    prompt.expectNotice(QStringLiteral("Plik nie istnieje!\n") + missing);
    form->OpenFile(missing);

    // The capital extension must be recognised, and the spaces and quotes in the name must reach
    // the import unchanged.
    const QString xml = touch(QStringLiteral("Pomiar \"A\" 1.XML"));
    form->OpenFile(xml);
    EXPECT_EQ(m_db->imported, QStringList { xml });
    EXPECT_TRUE(form->IsListShown());

    // The database in use is not opened again, only reported.
    form->Settings.DataFile = touch(QStringLiteral("vorlix.mdb"));
    prompt.expectNotice(QStringLiteral("Ten plik już jest otwarty:\n") + form->Settings.DataFile);
    form->OpenFile(form->Settings.DataFile);

    const QString other = touch(QStringLiteral("inna.mdb"));
    // Answered with No: the count stays at 1, the connect made when the window was first shown.
    prompt.expectAsk(QStringLiteral("Czy chczesz otworzyć plik bazy danych:\n") + other, Prompt::No);
    form->OpenFile(other);
    EXPECT_EQ(m_db->connects, 1);
    // Type 1 is a server connection. Agreeing to open a file must turn it back to 0, the file
    // type.
    form->Settings.LastConnectionType = 1;
    prompt.expectAsk(QStringLiteral("Czy chczesz otworzyć plik bazy danych:"), Prompt::Yes);
    form->OpenFile(other);
    // A count of 2 also shows that the same database object connected again; a new one would have
    // started from 0.
    EXPECT_EQ(m_db->connects, 2);
    EXPECT_EQ(form->Settings.DataFile, other);
    EXPECT_EQ(form->Settings.LastConnectionType, 0);
    EXPECT_TRUE(form->IsListShown());

    prompt.expectNotice(QStringLiteral("Ten plik nie może być wczytany w ten sposób."));
    form->OpenFile(touch(QStringLiteral("arkusz.xlsx")));

    // An attachment on the alarms page: nothing, no question.
    const QString picture = touch(QStringLiteral("zdjęcie.jpg"));
    // Page 2 is the alarms page. No question is scripted here, as none may come.
    form->OpenPage(2, -1);
    form->OpenFile(picture);
    // On the list: the list's protocol opens in the editor and takes the file.
    form->OpenPage(0, -1);
    prompt.expectAsk(
        QStringLiteral("Czy chcesz dodać załącznik do protokołu nr: 12/2024\nNazwa pliku: ") + picture,
        Prompt::Yes);
    // With Yes the window first opens the editor for the list's protocol and then passes the path
    // on, so the order of these two steps matters.
    form->OpenFile(picture);
    EXPECT_TRUE(form->IsEditorShown());
    EXPECT_EQ(fakes::TProtEditForm::attached, picture);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_F(AppFormTest, HandOverAndDropOpenTheirFiles)
{
    auto form = Shown();
    test::ScriptedPrompt prompt;
    // No arguments: the window only comes to the front.
    form->HandOver({});

    const QString first = m_dir.filePath(QStringLiteral("a b.xml"));
    // While the window shows a question, the file waits until it is answered.
    {
        QMessageBox question(QMessageBox::Question, QStringLiteral("VORLIX+"), QStringLiteral("?"),
            QMessageBox::Yes | QMessageBox::No, form.get());
        // open() returns at once, unlike exec(), so the test goes on while the question is still
        // modal.
        question.open();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeModalWidget(), &question);
        form->HandOver({ first });
        // Time enough for a hand-over that didn't wait to show its notice; the log must still be
        // empty.
        QTest::qWait(400);
        EXPECT_TRUE(prompt.log().isEmpty());
        // Scripted before the block ends: the question box goes out of scope there, and the
        // waiting file may be opened from then on.
        prompt.expectNotice(QStringLiteral("Plik nie istnieje!\n") + first);
    }
    EXPECT_TRUE(test::WaitUntil([&] { return prompt.allConsumed(); }));

    // Of three dropped files only the first is opened.
    QMimeData data;
    // None of the three files exists, so each file opened would give a notice, which makes the
    // notices a count of opened files.
    data.setUrls({ QUrl::fromLocalFile(first), QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("b.xml"))),
        QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("c.xml"))) });
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    prompt.expectNotice(QStringLiteral("Plik nie istnieje!\n") + first);
    QCoreApplication::sendEvent(form.get(), &drop);
    // The drop may leave the opening to the event loop, so pending events run before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompt.allConsumed());
    // One notice from the hand-over and one from the drop; b.xml and c.xml added none.
    EXPECT_EQ(prompt.log().size(), 2);
}

TEST_F(AppFormTest, CommandLineDatabaseAndAutosave)
{
    const QString file = m_dir.filePath(QStringLiteral("moja baza.mdb"));
    {
        // The first argument ending in .mdb becomes the database: the .xml before it is passed
        // over, and the later OTHER.MDB does not replace it.
        TAppForm form({ QStringLiteral("/x/p.xml"), file, QStringLiteral("/x/OTHER.MDB") });
        EXPECT_EQ(form.Settings.DataFile, file);
        // The kinds are numbered from 0, so 38 entries end with "37".
        EXPECT_EQ(form.PrintKinds.size(), 38);
        EXPECT_EQ(form.PrintKinds.last(), QStringLiteral("37"));
    }

    auto form = Shown();
    form->Settings.BackUpMake = true;
    form->Settings.BackUpPeriod = 5;
    form->OpenPage(0, 42);
    // Calls the timer's handler directly instead of waiting five minutes for it.
    form->BackUpTimerTimer();
    // An unchanged protocol is saved as well, but without a balloon; only a save with changes is
    // announced.
    EXPECT_EQ(fakes::TProtEditForm::saves, 1);
    EXPECT_FALSE(form->BalloonHint->isVisible());
    // The period is in minutes and the timer in milliseconds: 5 × 60000 = 300000.
    EXPECT_EQ(form->BackUpTimer->interval(), 300000);
    EXPECT_TRUE(form->BackUpTimer->isActive());

    fakes::TProtEditForm::changes = true;
    form->BackUpTimerTimer();
    EXPECT_EQ(fakes::TProtEditForm::saves, 2);
    EXPECT_TRUE(form->BalloonHint->isVisible());
    EXPECT_EQ(form->BalloonHint->Text(), QStringLiteral("Nastąpiło automatyczne zapisywanie protokołu."));
}

TEST(ImagesForm, EveryListIsFullAndEveryPictureIsDrawn)
{
    const TImagesForm& images = TImagesForm::Instance();
    // The lists are held by reference, so the table must not outlive the TImagesForm instance. A
    // blank of -1 matches no index, so every picture of such a list has to be drawn.
    const struct {
        const char* name;
        const QList<QIcon>& list;
        int size;
        int count;
        int blank = -1; // the unmarked state of a mark list
    } lists[] = {
        { "ProtImageList", images.ProtImageList, 16, 124 },
        { "SectionBarImageList", images.SectionBarImageList, 32, 16 },
        { "HeadersImageList", images.HeadersImageList, 32, 15 },
        { "StructImageList", images.StructImageList, 16, 9 },
        { "StructMenuImageList", images.StructMenuImageList, 16, 15 },
        { "PrintedImageList", images.PrintedImageList, 16, 2, 0 },
        { "DeletedImageList", images.DeletedImageList, 16, 2, 0 },
        { "DBTabsImageList", images.DBTabsImageList, 16, 2 },
        { "DocsImages", images.DocsImages, 32, 2 },
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.name);
        // An ASSERT, since the loop below indexes by the expected count and would run past the end
        // of a shorter list.
        ASSERT_EQ(l.list.size(), l.count);
        for (int i = 0; i < l.count; ++i) {
            // A picture, not an empty or unreadable file: some pixels are drawn.
            const QImage image = l.list[i].pixmap(l.size, l.size).toImage();
            ASSERT_FALSE(image.isNull()) << i;
            bool drawn = false;
            // Both loops stop at the first pixel that is not fully transparent.
            for (int y = 0; y < image.height() && !drawn; ++y)
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) > 0;
            // Holds in both directions: in PrintedImageList picture 0 must be empty and picture 1
            // must not.
            EXPECT_EQ(drawn, i != l.blank) << "picture " << i;
        }
    }
}

#include "appform_test.moc"
