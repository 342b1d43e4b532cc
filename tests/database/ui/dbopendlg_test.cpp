// The database dialog in the connection loop: creating, restoring, saving a
// copy, the recent list and the access rule.

#include "database/ui/dbopendlg.h"

#include "../databasetestsupport.h"
#include "database/backup.h"
#include "shell/messages.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <deque>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Runs the next queued step each time the dialog is shown.
class DialogDriver : public QObject
{
public:
    // Steps run inside ConnectDatabase, which returns only when the dialog is done, so a test must
    // queue them before that call.
    explicit DialogDriver(TDBOpenDlg* dialog)
        : m_dialog(dialog)
    {
        dialog->installEventFilter(this);
    }
    // A dialog shown fewer times than the test planned leaves steps behind, and that fails the
    // test here.
    ~DialogDriver() override { EXPECT_TRUE(steps.empty()) << steps.size() << " steps left"; }
    std::deque<std::function<void(TDBOpenDlg&)>> steps;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_dialog && event->type() == QEvent::Show) {
            // The Show event arrives while the dialog is still being shown. The zero timer puts
            // the step off until the event loop runs, and with this as its context it cannot fire
            // after the driver is gone.
            QTimer::singleShot(0, this, [this] {
                if (steps.empty()) {
                    ADD_FAILURE() << "database dialog shown once too often";
                    // Closing the dialog lets ConnectDatabase return, so that an unplanned show
                    // ends in a failure and not in a test that waits forever.
                    m_dialog->CloseAppBtn->click();
                    return;
                }
                // The step is taken off the queue before it runs, so a show that it causes itself
                // finds the next step at the front.
                auto step = std::move(steps.front());
                steps.pop_front();
                step(*m_dialog);
            });
        }
        // The event is only observed; returning true would keep it from the dialog.
        return false;
    }

private:
    TDBOpenDlg* m_dialog;
};

class DBOpenDlgTest : public DatabaseTest
{
protected:
    // Each test calls this once and keeps the module as a local, while the driver stays in the
    // fixture. The module is therefore destroyed before TearDown looks at the steps left over.
    std::unique_ptr<TDataProt> makeModuleWithDialog()
    {
        auto module = std::make_unique<TDataProt>(settings);
        dlg = InstallDBOpenDlg(*module, settings);
        driver = std::make_unique<DialogDriver>(dlg);
        return module;
    }
    void TearDown() override
    {
        // Leftover steps are reported before the base class clears up. They may refer to locals of
        // the test body that no longer exist, so here they are only destroyed, not run.
        driver.reset();
        DatabaseTest::TearDown();
    }

    TDBOpenDlg* dlg = nullptr;
    std::unique_ptr<DialogDriver> driver;
};

TEST_P(DBOpenDlgTest, CreatesTheDefaultDatabaseOnAFreshHomeAndOpensIt)
{
    ScriptedPrompt prompt;
    auto module = makeModuleWithDialog();
    const TestDatabase where = freshDatabase();
    // The suffix gives a name other than that of the database just made, so the Create button has
    // a catalogue of its own to make.
    const QString catalog = where.database + QStringLiteral("_nowa");
    // A fresh home: the default file and its folder are not there yet.
    const QString proposed = m_dir.filePath(QStringLiteral("Dokumenty/Vorlix/vorlix.mdb"));
    // Both dialects start on the file tab; the server run has to switch to tab 1 itself.
    settings.LastConnectionType = 0;
    settings.DataFile = proposed;
    driver->steps.push_back([&](TDBOpenDlg& d) {
        // Nothing is open: every control works, the copy does not.
        EXPECT_TRUE(d.DataFileBrowseButton->isEnabled());
        EXPECT_TRUE(d.LogGroupBox->isEnabled());
        EXPECT_FALSE(d.CopyDataBaseButton->isEnabled());
        if (dialect() == Dialect::Server) {
            d.TypePageControl->setCurrentIndex(1);
            EXPECT_FALSE(d.GetDataBaseButton->isEnabled());
            d.ServerNameComboBox->setEditText(where.host);
            d.ServerMoreUserEdit->setText(where.user);
            d.ServerMoreDatabaseEdit->setText(catalog);
        }
        d.CreateBtn->click();
    });
    // The proposed name is taken as it is; no question follows and the dialog does not come back.
    if (dialect() == Dialect::File)
        prompt.expectInput(proposed);
    // One step is queued, so a second show of the dialog would be reported by the driver. The
    // result 1 must come from the Create click alone.
    ASSERT_EQ(module->ConnectDatabase(false), 1);
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_EQ(one(module->Connection(),
                  QStringLiteral("SELECT param_int FROM settings WHERE param_name = 'number'")),
        QStringLiteral("772"));
    if (dialect() == Dialect::File) {
        // The name offered in the prompt, the one kept in the settings and the one opened must all
        // be the same path.
        EXPECT_EQ(prompt.lastDir(), proposed);
        EXPECT_EQ(settings.DataFile, proposed);
        EXPECT_EQ(module->GetDatabaseName(), proposed);
    } else
        EXPECT_EQ(settings.SQLDatabase, catalog);
}

VORLIX_ON_BOTH_DIALECTS(DBOpenDlgTest);

using DBOpenDlgFileTest = DBOpenDlgTest;

TEST_P(DBOpenDlgFileTest, RestoredArchiveIsCopiedUnderItsNameAndOpened)
{
    ScriptedPrompt prompt;
    prompt.allowNotices(true);
    auto module = makeModuleWithDialog();
    const TestDatabase where = databaseAt743();
    ASSERT_TRUE(open(*module, where));
    const QString archive = m_dir.filePath(QStringLiteral("archiwum.mdb"));
    ASSERT_TRUE(
        ExecSql(module->Connection(), QStringLiteral("INSERT INTO customers (firm) VALUES ('Z archiwum')")));
    // The copy is taken between the insert and the delete, so only the archive holds this
    // customer. Finding the firm at the end proves that the archive was opened and not the earlier
    // file.
    ASSERT_TRUE(CopyDatabaseFile(where.file, archive));
    ASSERT_TRUE(ExecSql(module->Connection(), QStringLiteral("DELETE FROM customers")));
    prompt.allowNotices(false);

    // The stamp in the file name has whole seconds, so the lower bound is set a second early and
    // loses its milliseconds below: started at 10:20:30.700, it becomes 10:20:29.700 and then
    // 10:20:29.000.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    driver->steps.push_back([&](TDBOpenDlg& d) {
        // The open database is never restored over.
        prompt.expectInput(where.file);
        prompt.expectNotice(QStringLiteral("Plik nie mógł zostać pobrany!"));
        d.GetDataBaseButton->click();
        EXPECT_TRUE(d.isVisible());
        prompt.expectInput(archive);
        prompt.expectNotice(QStringLiteral("Plik został odzyskany i zapisany pod nową nazwą:\n")
            + TSettings::DocumentsFolder() + QStringLiteral("/vorlix-pobrane-"));
        // No connect button is pressed after this: a successful restore by itself ends the loop
        // with the new file open.
        d.GetDataBaseButton->click();
    });
    ASSERT_EQ(module->ConnectDatabase(false), 1);
    const QFileInfo restored(settings.DataFile);
    EXPECT_EQ(restored.path(), TSettings::DocumentsFolder());
    // The prefix vorlix-pobrane- is 15 characters long and the stamp 19, which gives the arguments
    // of mid(). A name of another form yields an invalid date.
    const QDateTime stamp
        = QDateTime::fromString(restored.fileName().mid(15, 19), QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    EXPECT_TRUE(restored.fileName().startsWith(QStringLiteral("vorlix-pobrane-")))
        << restored.fileName().toStdString();
    EXPECT_TRUE(restored.fileName().endsWith(QStringLiteral(".mdb")));
    EXPECT_TRUE(stamp >= before.addMSecs(-before.time().msec()) && stamp <= QDateTime::currentDateTime())
        << restored.fileName().toStdString();
    // The restored file goes to the front of the recent list, followed by the separator.
    EXPECT_TRUE(settings.LastDataFiles.startsWith(settings.DataFile + QLatin1Char(';')));
    EXPECT_EQ(one(module->Connection(), QStringLiteral("SELECT firm FROM customers")),
        QStringLiteral("Z archiwum"));
}

TEST_P(DBOpenDlgFileTest, SavedCopyRecentListAndAccess)
{
    ScriptedPrompt prompt;
    prompt.allowNotices(true);
    auto module = makeModuleWithDialog();
    const TestDatabase where = databaseAt743();
    ASSERT_TRUE(open(*module, where));
    prompt.allowNotices(false);
    QStringList recent;
    // Every third entry repeats the one before it in capitals: 0 gives b0, 1 gives b1, 2 gives
    // B1.MDB and 3 gives b3. Of the 15 entries 10 differ when case is ignored, so the third one
    // shown is b3.
    for (int i = 0; i < 15; ++i)
        recent << (i % 3 == 2 ? QStringLiteral("/DANE/B%1.MDB").arg(i - 1)
                              : QStringLiteral("/dane/b%1.mdb").arg(i));
    settings.LastDataFiles = recent.join(QLatin1Char(';'));
    bool mayChoose = false;
    // The flag is captured by reference, so the change made inside the first step counts when the
    // dialog is shown for the second connection.
    dlg->MayChooseDatabase = [&mayChoose] { return mayChoose; };
    const QString copy = m_dir.filePath(QStringLiteral("kopia"));

    driver->steps.push_back([&](TDBOpenDlg& d) {
        EXPECT_EQ(d.LastDataFilesListBox->count(), 10);
        EXPECT_EQ(d.LastDataFilesListBox->item(2)->text(), QStringLiteral("/dane/b3.mdb"));
        // The shortened list is also written back to the settings, not just shown.
        EXPECT_EQ(settings.LastDataFiles.split(QLatin1Char(';')).size(), 10);
        // Without the right only the database shown can be connected.
        for (QWidget* w :
            std::initializer_list<QWidget*> { d.DataFileEdit, d.DataFileBrowseButton, d.LastDataFilesListBox,
                d.ServerNameComboBox, d.ServerMoreDatabaseEdit, d.CopyDataBaseButton })
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(d.ReconectBtn->isEnabled());
        EXPECT_TRUE(d.CloseAppBtn->isEnabled());
        mayChoose = true;
        d.CloseAppBtn->click();
    });
    ASSERT_EQ(module->ConnectDatabase(false), 0);

    driver->steps.push_back([&](TDBOpenDlg& d) {
        d.LastDataFilesListBox->setCurrentRow(1);
        // The recent entry fills the edit but names no database of this test. The copy saved below
        // is of the database still open, as the final query on the copy shows.
        d.LastDataFilesListBoxDblClick();
        EXPECT_EQ(d.DataFileEdit->text(), QStringLiteral("/dane/b1.mdb"));
        EXPECT_TRUE(d.CopyDataBaseButton->isEnabled());
        prompt.expectInput(QString()); // a cancelled name keeps the dialog
        d.CopyDataBaseButton->click();
        EXPECT_TRUE(d.isVisible());
        prompt.expectInput(copy);
        // The name was given without an extension, and .mdb is added to it.
        prompt.expectNotice(
            QStringLiteral("Kopia bazy danych została zapisana jako:\n") + copy + QStringLiteral(".mdb"));
        d.CopyDataBaseButton->click();
    });
    // Runs when the dialog comes up again after the saved copy, within the same ConnectDatabase
    // call and with the connection still open.
    driver->steps.push_back([&](TDBOpenDlg& d) {
        EXPECT_TRUE(module->Connected());
        d.TypePageControl->setCurrentIndex(1);
        prompt.expectNotice(QStringLiteral("Operacja dostępna tylko dla bazy w pliku"));
        // The handler is called directly because click() does nothing on a disabled button, and
        // this one is disabled on the server tab.
        d.GetDataBaseButtonClick();
        d.TypePageControl->setCurrentIndex(0);
        d.DisconnectBtn->click();
        EXPECT_FALSE(module->Connected());
        EXPECT_FALSE(d.CopyDataBaseButton->isEnabled());
        d.CloseAppBtn->click();
    });
    ASSERT_EQ(module->ConnectDatabase(false), 0);
    // The copy is opened on a connection of its own, since the module was disconnected in the last
    // step.
    EXPECT_EQ(one(openDatabase(TestDatabase { Dialect::File, copy + QStringLiteral(".mdb") }),
                  QStringLiteral("SELECT param_int FROM settings WHERE param_name = 'number'")),
        QStringLiteral("772"));
}

TEST_P(DBOpenDlgFileTest, HighlightedRecentFileIsTheOneConnected)
{
    ScriptedPrompt prompt;
    prompt.allowNotices(true);
    auto module = makeModuleWithDialog();
    const TestDatabase first = databaseAt743();
    const TestDatabase second = databaseAt743();
    ASSERT_TRUE(open(*module, first));
    // The open file is put last, so the highlight on row 2 cannot come from a default choice of
    // the first row.
    settings.LastDataFiles = QStringList { QStringLiteral("/dane/a.mdb"), second.file, first.file }.join(';');

    driver->steps.push_back([&](TDBOpenDlg& d) {
        // The open file is shown and highlighted.
        EXPECT_EQ(d.DataFileEdit->text(), first.file);
        EXPECT_EQ(d.LastDataFilesListBox->currentRow(), 2);
        ASSERT_EQ(d.LastDataFilesListBox->selectedItems().size(), 1);
        EXPECT_EQ(d.LastDataFilesListBox->selectedItems().first()->text(), first.file);
        // A file from outside the list highlights nothing.
        prompt.expectInput(QStringLiteral("/inne/x.mdb"));
        d.DataFileBrowseButton->click();
        // The selection is checked and not the current row, because a list can keep a current row
        // with nothing selected.
        EXPECT_TRUE(d.LastDataFilesListBox->selectedItems().isEmpty());
        // Picking an entry makes it the file to connect.
        d.LastDataFilesListBox->setCurrentRow(1);
        // Moving the current row is enough to fill the edit; no double click is needed.
        EXPECT_EQ(d.DataFileEdit->text(), second.file);
        d.ReconectBtn->click();
    });
    ASSERT_EQ(module->ConnectDatabase(false), 1);
    EXPECT_EQ(module->GetDatabaseName(), second.file);
}

TEST_P(DBOpenDlgFileTest, ATypedPathIsTheFileConnectedOrRefused)
{
    ScriptedPrompt prompt;
    prompt.allowNotices(true);
    auto module = makeModuleWithDialog();
    const TestDatabase first = databaseAt743();
    const TestDatabase second = databaseAt743();
    ASSERT_TRUE(open(*module, first));
    settings.LastDataFiles = first.file;

    driver->steps.push_back([&](TDBOpenDlg& d) {
        EXPECT_FALSE(d.DataFileEdit->isReadOnly());
        // A path that names no file is refused and the dialog stays.
        const QString missing = m_dir.filePath(QStringLiteral("brak.mdb"));
        d.DataFileEdit->clear();
        // Key events go through the edit as a user's typing does; setText would not emit
        // textEdited.
        QTest::keyClicks(d.DataFileEdit, missing);
        prompt.expectNotice(QStringLiteral("Plik nie istnieje. Nazwa pliku: ") + missing);
        d.ReconectBtn->click();
        // The refusal happens within the click and the dialog is not shown anew, so the same step
        // can go on with the second path.
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(prompt.allConsumed());
        // The typed path of the second database is the one opened.
        d.DataFileEdit->clear();
        QTest::keyClicks(d.DataFileEdit, second.file);
        d.ReconectBtn->click();
    });
    ASSERT_EQ(module->ConnectDatabase(false), 1);
    EXPECT_EQ(module->GetDatabaseName(), second.file);
}

TEST_P(DBOpenDlgFileTest, AFailedServerConnectionKeepsTheTabAndEveryField)
{
    ScriptedPrompt prompt;
    auto module = makeModuleWithDialog();
    // These old settings differ from everything typed below. A dialog that filled itself from them
    // again would return to tab 0 and show the old names, and the second step would fail.
    settings.LastConnectionType = 0;
    settings.SQLAddress = QStringLiteral("stary-serwer");
    settings.SQLUser = QStringLiteral("stary");
    settings.SQLDatabase = QStringLiteral("stara");
    // Nothing listens in this socket folder: the server refuses at once.
    const QString server = m_dir.filePath(QStringLiteral("bez-serwera"));
    // A host that begins with a slash is taken by libpq as the folder of a Unix socket, so no
    // network is involved in the failure.
    ASSERT_TRUE(QDir().mkpath(server));
    // Pointers to members let both steps go through the same fields, one typing the values and the
    // other comparing them, although the dialog is only passed in when a step runs.
    const struct {
        QLineEdit* TDBOpenDlg::*edit;
        QString typed;
    } fields[] = {
        { &TDBOpenDlg::ServerMoreUserEdit, QStringLiteral("jan") },
        { &TDBOpenDlg::ServerMorePasswordEdit, QStringLiteral("tajne") },
        { &TDBOpenDlg::ServerMoreDatabaseEdit, QStringLiteral("pomiary_2026") },
    };
    driver->steps.push_back([&](TDBOpenDlg& d) {
        d.TypePageControl->setCurrentIndex(1);
        d.ServerNameComboBox->lineEdit()->clear();
        QTest::keyClicks(d.ServerNameComboBox->lineEdit(), server);
        for (const auto& f : fields) {
            (d.*f.edit)->clear();
            QTest::keyClicks(d.*f.edit, f.typed);
        }
        prompt.expectNotice(LoadStr(91752).arg(QStringLiteral("„%1”").arg(server)));
        d.ReconectBtn->click();
    });
    // Unlike a missing file, a failed server connection brings the dialog up again, and that show
    // starts this step.
    driver->steps.push_back([&](TDBOpenDlg& d) {
        EXPECT_TRUE(prompt.allConsumed());
        EXPECT_EQ(d.TypePageControl->currentIndex(), 1);
        EXPECT_EQ(d.ServerNameComboBox->currentText(), server);
        for (const auto& f : fields)
            EXPECT_EQ((d.*f.edit)->text(), f.typed);
        d.CloseAppBtn->click();
    });
    EXPECT_EQ(module->ConnectDatabase(false), 0);
}

// The alias gives these tests a suite name of their own over the same fixture, so they can be run
// for the file dialect only.
INSTANTIATE_TEST_SUITE_P(File, DBOpenDlgFileTest, ::testing::Values(Dialect::File), DialectName);

} // namespace
