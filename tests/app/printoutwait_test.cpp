// The whole program while a printout waits for LibreOffice to convert a Word
// document: the window stays live, so the user may press Esc, ask for the
// preview again, open a dialog or quit meanwhile. One printout at a time,
// its time limit kept whatever else runs, and no office program left behind.

#include "base/constants.h"
#include "base/registrystore.h"
#include "database/schemascripts.h"
#include "editor/ui/proteditform.h"
#include "fakeoffice.h"
#include "programtools.h"
#include "reportengine/officeconverter.h"
#include "reportengine/ui/previewwindow.h"
#include "scriptedprompt.h"
#include "shell/appformrules.h"
#include "shell/ui/appform.h"
#include "shell/ui/balloonhint.h"
#include "testclock.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class PrintoutWaitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile::remove(RegistryStore::pathForKey(RegistryKey));
        file = dir.filePath(QStringLiteral("baza.mdb"));
        const QString document = dir.filePath(QStringLiteral("umowa.doc"));
        QFile doc(document);
        ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
        doc.write("dokument Worda");
        doc.close();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wait"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QString error;
            ASSERT_TRUE(RunScriptItem(db, SchemaScripts(Dialect::File).front(), &error))
                << error.toStdString();
            QSqlQuery q(db);
            ASSERT_TRUE(
                q.exec(QStringLiteral("INSERT INTO customers (id, firm) VALUES (1, 'Zakład Energetyczny')")));
            ASSERT_TRUE(q.exec(QStringLiteral(
                "INSERT INTO objects (id, customer_id, description, type) VALUES (1, 1, 'Hala', 0)")));
            ASSERT_TRUE(q.exec(QStringLiteral(
                "INSERT INTO prot (id, number_text, print_date, meas_date, customer_id, customer_firm, "
                "object_id, "
                "object_description) VALUES (1, '1', '2026-03-05 00:00:00', '2026-03-05 00:00:00', 1, "
                "'Zakład Energetyczny', 1, 'Hala')")));
            ASSERT_TRUE(
                q.exec(QStringLiteral("INSERT INTO prot_struct (id, node_id, prot_id, type, description, "
                                      "sort) VALUES (1, 1, 1, 1000, 'Budynek', 1)")));
            q.prepare(
                QStringLiteral("INSERT INTO documents (prot_id, type_id, sort, description, link, noprint) "
                               "VALUES (1, 1, 1, 'Umowa', ?, 0)"));
            q.addBindValue(document);
            ASSERT_TRUE(q.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("wait"));
        // What the protocol lacks, and why the document did not print.
        prompt.allowNotices(true);
        m_before = report::OfficeConverter::install(&converter);
    }
    void TearDown() override { report::OfficeConverter::install(m_before); }

    // The program on the protocol's editor.
    std::unique_ptr<TAppForm> program()
    {
        auto form = std::make_unique<TAppForm>(QStringList { file });
        InstallProgram(*form);
        form->BackupOnExit = nullptr;
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(form->OpenPage(Page::Protocols, 1));
        editor = qobject_cast<TProtEditForm*>(form->FindPageForm(QStringLiteral("TProtEditForm")));
        EXPECT_NE(editor, nullptr);
        return form;
    }
    // "Podgląd wydruku" pressed; whileWaiting runs once, from the event loop,
    // when the office program has started its child. The previews that
    // opened, each closed at once, are counted. A wait that nothing ends
    // (the fault a test looks for) ends at the time limit after a while.
    void preview(const std::function<void()>& whileWaiting)
    {
        // Its own timer, as the other one may be inside whileWaiting when a preview shows.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<report::PreviewWindow*>(w); window && window->isVisible()) {
                    previews.insert(window);
                    window->reject();
                }
        });
        closer.start(5);
        QTimer watch;
        bool seen = false;
        int ticks = 0;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!seen && (child = childOfTheOffice()) > 0) {
                seen = true;
                whileWaiting();
            }
            if (seen && ++ticks == 2000 && clock.NowMs() == 0)
                clock.Advance(61000);
        });
        watch.start(5);
        editor->ProtPrintPrevNewAction->trigger();
    }
    qint64 childOfTheOffice() const
    {
        QFile pid(office.childPidFile());
        return pid.open(QIODevice::ReadOnly) ? pid.readAll().trimmed().toLongLong() : 0;
    }

    QTemporaryDir dir;
    QString file;
    ScriptedPrompt prompt;
    OfficeOnPath office { OfficeOnPath::Kind::Hangs };
    report::OfficeConverter converter;
    ManualWaitClock clock;
    QSet<QObject*> previews;
    qint64 child = 0;
    TProtEditForm* editor = nullptr;

private:
    report::OfficeConverter* m_before = nullptr;
};

// Esc pressed and let go at once, as a quick user does: both events come
// before the wait's next step, and the printout stops with its office program.
TEST_F(PrintoutWaitTest, AQuickEscStopsTheWaitAndItsOfficeProgram)
{
    auto form = program();
    ASSERT_FALSE(HasFatalFailure());
    preview([&] {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    });
    ASSERT_GT(child, 0);
    EXPECT_TRUE(WaitUntil([&] { return !ProcessAlive(child); })) << "the office program outlived Esc";
    EXPECT_TRUE(previews.isEmpty()) << "no preview of a stopped printout";
    EXPECT_EQ(clock.NowMs(), 0) << "Esc, not the time limit";
}

// "Podgląd wydruku" again while the first waits: it says a printout is being
// prepared and opens nothing. A dialog the user opens meanwhile holds the
// first preparation up, yet its time limit is kept: the office program goes
// at 60 s while the dialog is still open. The first preview then shows why
// the document did not print.
TEST_F(PrintoutWaitTest, ASecondPreviewDoesNotNestAndTheTimeLimitHoldsWhateverRunsMeanwhile)
{
    auto form = program();
    ASSERT_FALSE(HasFatalFailure());
    bool goneWhileTheDialogWasOpen = false;
    QString told;
    preview([&] {
        editor->ProtPrintPrevNewAction->trigger();
        told = form->BalloonHint->isVisible() ? form->BalloonHint->Text() : QString();
        // The dialog's own loop, as a modal dialog runs it: the time passes in it.
        QEventLoop dialog;
        QTimer::singleShot(0, &dialog, [&] {
            clock.Advance(61000);
            goneWhileTheDialogWasOpen = WaitUntil([&] { return !ProcessAlive(child); }, 10000);
            dialog.quit();
        });
        dialog.exec();
    });
    EXPECT_TRUE(told.contains(QStringLiteral("Przygotowywany jest właśnie inny wydruk")))
        << told.toStdString();
    EXPECT_TRUE(goneWhileTheDialogWasOpen) << "the time limit waited for the dialog";
    EXPECT_EQ(previews.size(), 1) << "one preview, never one inside the other";
    EXPECT_EQ(office.runs(), 1);
}

// "Zakończ" while the printout waits: the office program and its child go at
// once, and the window closes as soon as the printout has given way.
TEST_F(PrintoutWaitTest, QuittingStopsTheOfficeProgramAtOnceAndThenCloses)
{
    auto form = program();
    ASSERT_FALSE(HasFatalFailure());
    bool stillOpen = false;
    bool goneAtOnce = false;
    preview([&] {
        form->FileExitAction->trigger();
        stillOpen = form->isVisible();
        // Before the printout has even come back from its wait.
        goneAtOnce = WaitUntil([&] { return !ProcessAlive(child); });
    });
    ASSERT_GT(child, 0);
    EXPECT_TRUE(stillOpen) << "the window waits for the printout to give way";
    EXPECT_TRUE(goneAtOnce) << "the office program outlived the quitting";
    EXPECT_TRUE(WaitUntil([&] { return !form->isVisible(); }))
        << "the window closes once the printout stopped";
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_EQ(clock.NowMs(), 0);
}

} // namespace
