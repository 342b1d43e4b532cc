// The access-levels dialog on the database module's access list.

#include "database/database.h"
#include "database/schemascripts.h"
#include "formlanguages.h"
#include "scriptedprompt.h"
#include "shell/settings.h"
#include "shell/ui/acldlg.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Every test starts from its own SQLite file in a temporary directory, built from the first
// file-dialect schema script, and from a TDataProt connected to it. The module reads the fixture's
// settings live, so a test changes the current user by writing settings.LoggedUserId.
class AclDlgTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings.DataFile = dir.filePath(QStringLiteral("baza.mdb"));
        settings.LastConnectionType = 0;
        {
            // The inner block ends the life of the connection handle and its queries before
            // removeDatabase runs; Qt requires that no handle or query still uses a connection
            // when it is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("acldlg"));
            db.setDatabaseName(settings.DataFile);
            ASSERT_TRUE(db.open());
            QString error;
            ASSERT_TRUE(RunScriptItem(db, SchemaScripts(Dialect::File).front(), &error))
                << error.toStdString();
            // User 30 has level 3, the same level that entry 2 of the access list requires at
            // first. The tests use it as the user who is not an administrator.
            ASSERT_TRUE(QSqlQuery(db).exec(
                QStringLiteral("INSERT INTO users (id, lastname, isadmin) VALUES (30, 'Mistrz', 3)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("acldlg"));
        ScriptedPrompt prompt;
        module = std::make_unique<TDataProt>(settings);
        ASSERT_EQ(module->ConnectDatabase(true), 1);
        // Mode 0 means logins are in use, so access depends on LoggedUserId.
        settings.LoginMode = 0;
    }
    // Set LoggedUserId before calling this, as the tests look at the buttons right after it
    // returns. The wait is an EXPECT because the ASSERT macros only work in functions returning
    // void.
    std::unique_ptr<TAclDlg> Show()
    {
        auto dlg = std::make_unique<TAclDlg>(
            module->acl_sql, [this](int aclId) { return module->CheckAccess(aclId); });
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        return dlg;
    }
    // Collects names in the order of the list here, not of the layout, so one comparison checks
    // presence, absence and order. isVisible is true only while the dialog itself is shown.
    static QStringList Shown(const TAclDlg& dlg)
    {
        QStringList names;
        for (QToolButton* b : { dlg.PriorBtn, dlg.NextBtn, dlg.InsertBtn, dlg.DeleteBtn, dlg.EditBtn,
                 dlg.PostBtn, dlg.RefreshBtn })
            if (b->isVisible())
                names << b->objectName();
        return names;
    }

    // Members are destroyed from the last to the first: the module goes before the settings it
    // reads and before the directory holding its database file.
    QTemporaryDir dir;
    TSettings settings;
    std::unique_ptr<TDataProt> module;
};

TEST_F(AclDlgTest, AdministratorEditsTheRequiredLevelsByName)
{
    ScriptedPrompt prompt;
    settings.LoggedUserId = 5; // the schema's administrator
    auto dlg = Show();
    QAbstractItemModel* model = dlg->AclDBGrid->model();
    ASSERT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Id"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Opis działania"));
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Wymagane uprawnienia"));
    EXPECT_EQ(model->rowCount(), 13);
    // Only the level column is for editing; the description stays read-only even for the
    // administrator.
    EXPECT_FALSE(model->flags(model->index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_NE(dlg->AclDBGrid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(Shown(*dlg),
        (QStringList {
            "PriorBtn", "NextBtn", "InsertBtn", "DeleteBtn", "EditBtn", "PostBtn", "RefreshBtn" }));

    // The pick list of entry 2 ("Wybór bazy danych", level 3).
    const QModelIndex level = model->index(1, 2);
    // Calls the delegate's steps directly, as the view would for an edited cell: create the
    // editor, load it, write it back. No mouse or keyboard focus is needed.
    QAbstractItemDelegate* delegate = dlg->AclDBGrid->itemDelegateForIndex(level);
    QStyleOptionViewItem option;
    // The viewport is the editor's parent, but the unique_ptr deletes it first, since it is
    // declared after dlg and so destroyed earlier.
    std::unique_ptr<QWidget> editor(delegate->createEditor(dlg->AclDBGrid->viewport(), option, level));
    auto* box = qobject_cast<QComboBox*>(editor.get());
    ASSERT_TRUE(box);
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    EXPECT_EQ(names, (QStringList { "Wszyscy", "Administrator", "Menadżer", "Mistrz", "Pomiarowiec" }));
    delegate->setEditorData(box, level);
    EXPECT_EQ(box->currentText(), QStringLiteral("Mistrz"));
    // Index 0 is "Wszyscy", which is stored as level 0; the query below expects that number.
    box->setCurrentIndex(0);
    delegate->setModelData(box, model, level);

    // Written at once: the database now lets every logged-in user choose the database.
    EXPECT_EQ(module->acl_sql->ChangeCount(), 0);
    // A separate query on the same connection proves that the value reached the table and not just
    // the dataset behind the grid.
    QSqlQuery q(module->Connection());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT access_permissions FROM acl WHERE id = 2")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    settings.LoggedUserId = 30;
    EXPECT_TRUE(module->CheckAccess(2));
}

// The functions a new database lists read in the language in force; one
// renamed in the database shows as it is stored.
TEST_F(AclDlgTest, ShippedFunctionsInTheLanguageInForceRenamedOnesAsStored)
{
    ScriptedPrompt prompt;
    QSqlQuery q(module->Connection());
    ASSERT_TRUE(
        q.exec(QStringLiteral("UPDATE acl SET description = 'Kartoteka mierników firmy' WHERE id = 7")));
    // The UPDATE went past the dataset, which still holds the old description until it is
    // refreshed.
    ASSERT_TRUE(module->acl_sql->Refresh());
    ForEachTranslation([&](const char* language) {
        auto dlg = Show();
        QAbstractItemModel* model = dlg->AclDBGrid->model();
        EXPECT_EQ(model->index(0, 1).data().toString(),
            InLanguage(language, "Editing the access levels", "Bearbeiten der Zugriffsstufen"));
        EXPECT_EQ(model->index(1, 1).data().toString(),
            InLanguage(language, "Choosing the database", "Auswahl der Datenbank"));
        EXPECT_EQ(model->index(6, 1).data().toString(), QStringLiteral("Kartoteka mierników firmy"));
        // Collects the Polish catalogue texts still showing in the dialog. The renamed entry is
        // taken out because it is meant to stay as stored; whatever remains was left untranslated.
        QStringList polish = CatalogueTextsIn(*dlg, CurrentLanguage());
        polish.removeAll(QStringLiteral("AclDBGrid: Kartoteka mierników firmy"));
        EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
    });
    // Nothing of it was written.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT description FROM acl WHERE id = 1")) && q.next());
    // Translation happens on display only: after all languages were shown, entry 1 still holds its
    // Polish text.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Edycja poziomów uprawnień"));
}

TEST_F(AclDlgTest, OthersOnlyBrowse)
{
    ScriptedPrompt prompt;
    settings.LoggedUserId = 30;
    auto dlg = Show();
    EXPECT_EQ(dlg->AclDBGrid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(Shown(*dlg), (QStringList { "PriorBtn", "NextBtn", "RefreshBtn" }));
    dlg->AclDBGrid->setFocus();
    // Hiding the delete button is not enough, so the keyboard is tried as well; all 13 records
    // must remain, and no question is expected.
    QTest::keyClick(dlg->AclDBGrid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(module->acl_sql->RecordCount(), 13);

    dlg->NextBtn->click();
    dlg->NextBtn->click();
    // RecNo counts from 1 and grid rows from 0: two steps from the first record give record 3,
    // which is row 2.
    EXPECT_EQ(module->acl_sql->RecNo(), 3);
    EXPECT_EQ(dlg->AclDBGrid->currentIndex().row(), 2);
}

TEST_F(AclDlgTest, AnEmptyNewRowIsNotStoredAndADeleteAsksOnce)
{
    ScriptedPrompt prompt;
    settings.LoggedUserId = 5;
    auto dlg = Show();
    // The descriptions are readable: their column takes the room left.
    const QHeaderView* header = dlg->AclDBGrid->horizontalHeader();
    EXPECT_GT(header->sectionSize(1), header->sectionSize(0) + header->sectionSize(2));
    EXPECT_FALSE(dlg->ProtStatusBtn->isEnabled()); // no status dictionary in this program

    // Counts the rows in the table itself. A failed query gives -1, which can't be mistaken for an
    // expected count.
    auto stored = [this] {
        QSqlQuery q(module->Connection());
        return q.exec(QStringLiteral("SELECT count(*) FROM acl")) && q.next() ? q.value(0).toInt() : -1;
    };
    dlg->InsertBtn->click();
    // Moving off a new row that was never filled in drops it; closing the dialog, tried next, must
    // do the same.
    dlg->NextBtn->click();
    EXPECT_EQ(stored(), 13);
    dlg->InsertBtn->click();
    dlg->CloseBtn->click();
    EXPECT_EQ(stored(), 13);
    EXPECT_EQ(module->acl_sql->RecordCount(), 13);

    // The new dialog is built before the assignment destroys the old one, so for a moment both use
    // the same dataset.
    dlg = Show();
    // The expected question has to be scripted before the click that raises it. One question
    // answered with Yes takes the count from 13 to 12.
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczony rekord?"), Prompt::Yes);
    dlg->DeleteBtn->click();
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_EQ(stored(), 12);
}

TEST_F(AclDlgTest, WithoutADatabaseItOnlyShowsAndNothingBreaks)
{
    ScriptedPrompt prompt;
    settings.LoggedUserId = 5;
    // Two ways to have no database: a module whose connection was closed and one that never
    // connected. The user is the administrator, so the missing edit buttons come from the
    // connection and not from the level.
    module->CloseConnection();
    TDataProt unconnected(settings);
    for (TDataProt* which : { module.get(), &unconnected }) {
        TAclDlg dlg(which->acl_sql, [which](int aclId) { return which->CheckAccess(aclId); });
        int statuses = 0;
        // Set before the dialog is shown. Without this callback the status button is disabled, as
        // the previous test checks.
        dlg.OnProtocolStatuses = [&statuses] { ++statuses; };
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_EQ(Shown(dlg), (QStringList { "PriorBtn", "NextBtn", "RefreshBtn" }));
        // click() also works on a hidden button, provided it is enabled, so the hidden edit
        // buttons are exercised too. The list names its type because the buttons are handled
        // through their common base class.
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*> { dlg.InsertBtn, dlg.DeleteBtn,
                 dlg.EditBtn, dlg.PostBtn, dlg.PriorBtn, dlg.NextBtn, dlg.RefreshBtn, dlg.ProtStatusBtn })
            b->click();
        QTest::keyClick(dlg.AclDBGrid, Qt::Key_Delete, Qt::ControlModifier);
        // One click on the status button gives one call; a disabled button would have left the
        // count at 0.
        EXPECT_EQ(statuses, 1);
        dlg.CloseBtn->click();
        EXPECT_FALSE(which->acl_sql->Active());
    }
}

} // namespace
