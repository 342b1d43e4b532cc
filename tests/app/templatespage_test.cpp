// The whole program on the "Szablony" page: a template retitled in its cell
// and not confirmed is stored when the user goes to another page and when
// he quits with "Zakończ"; the program started again shows the new titles.

#include "base/constants.h"
#include "base/registrystore.h"
#include "database/schemascripts.h"
#include "base/dataset/dataset.h"
#include "base/dataset/datasetmodel.h"
#include "editor/ui/noteslistform.h"
#include "programtools.h"
#include "scriptedprompt.h"
#include "shell/appformrules.h"
#include "shell/ui/appform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class TemplatesPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile::remove(RegistryStore::pathForKey(RegistryKey));
        file = dir.filePath(QStringLiteral("baza.mdb"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("templates"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QString error;
        ASSERT_TRUE(RunScriptItem(db, SchemaScripts(Dialect::File).front(), &error)) << error.toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM notes")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO notes (id, kind_id, firstline, description, sort) VALUES "
                                          "(1, 1, 'Pomiary RCD', 'x', 1), (2, 1, 'Badanie odbiorcze', 'x', 2)")));
        db.close();
    }
    void TearDown() override { QSqlDatabase::removeDatabase(QStringLiteral("templates")); }

    // The stored title of a template, read as the next start of the program reads it.
    QString title(int id) const
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("templates"));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT firstline FROM notes WHERE id = ?"));
        q.addBindValue(id);
        const QString stored = q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("<none>");
        db.close();
        return stored;
    }

    // Opens the title of the template in its cell and types over it, without Enter.
    static void retitle(TAppForm& form, int id, const QString& text)
    {
        auto* page = form.MainPanel->findChild<TNotesListForm*>();
        ASSERT_NE(page, nullptr);
        QTableView* grid = page->XDBGridDocs;
        const DataSet& notes = *page->Model->dataSet();
        int row = 0;
        while (row < notes.RecordCount() && notes.ValueAt(row, notes.FieldByName("id").Index()).toInt() != id)
            ++row;
        ASSERT_LT(row, notes.RecordCount());
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, 0));
        QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && grid->viewport()->isAncestorOf(editor));
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }

    QTemporaryDir dir;
    QString file;
    ScriptedPrompt prompt;
};

TEST_F(TemplatesPageTest, ATitleLeftOpenIsStoredByAnotherPageAndByQuitting)
{
    prompt.allowNotices(false);
    {
        TAppForm form({ file });
        InstallProgram(form);
        form.BackupOnExit = nullptr;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // The cell editor works in the window that has the keyboard.
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(form.OpenPage(Page::Templates, -1));
        retitle(form, 1, QStringLiteral("Pomiary RCD 2026"));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(form.OpenPage(Page::Customers, -1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        ASSERT_TRUE(form.OpenPage(Page::Templates, -1));
        retitle(form, 2, QStringLiteral("Badanie okresowe"));
        if (HasFatalFailure())
            return;
        form.FileExitAction->trigger();
        EXPECT_FALSE(form.isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(title(1), QStringLiteral("Pomiary RCD 2026"));
    EXPECT_EQ(title(2), QStringLiteral("Badanie okresowe"));
}

} // namespace
