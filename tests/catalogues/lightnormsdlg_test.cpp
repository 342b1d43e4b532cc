// The lighting norms catalogue dialog on the real modules: the selection
// page picks a requirement, the edit page keeps the three tables and obeys
// the access list, "Pobierz normy" hands over to the online update.

#include "base/dataset/datasetmodel.h"
#include "catalogues/ui/lightnormsdlg.h"
#include "formcheck.h"
#include "lightnormstest.h"
#include "shell/ui/accesscontrol.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Renders the widget and stores it under VORLIX_PICTURES_DIR. A picture that cannot be saved marks
// the test as failed but lets it run on.
void savePicture(QWidget& w, const char* name)
{
    // Saving an image does not create missing folders, so the directory is made first; mkpath also
    // succeeds when it is already there.
    QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
    EXPECT_TRUE(w.grab().save(QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath(QLatin1String(name))));
}

// Finds a navigator's button by object name: the navigator's own name followed directly by the
// role, so "Insert" on a navigator named N is looked up as "NInsert". The answer is null when no
// child has that name, so this naming pattern must hold for every role used below.
QAbstractButton* navButton(QWidget* navigator, const char* role)
{
    return navigator->findChild<QAbstractButton*>(navigator->objectName() + QLatin1String(role));
}

} // namespace

TEST_P(LightNormsTest, TheSelectionPagePicksARequirement)
{
    ScriptedPrompt prompt;
    TOswNormDlg dlg(*module);
    dlg.resize(1000, 560);
    // The three ids are set before SetPage, and the page then opens on that requirement; the check
    // of osw_values_id below relies on this order.
    dlg.LocateNormId = norm2012;
    dlg.LocateGroupId = offices;
    dlg.LocateValuesId = office;
    dlg.SetPage(TOswNormDlg::SelectPage);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(module->osw_sql->FieldByName("osw_values_id").AsInteger(), office);
    EXPECT_TRUE(dlg.NormLabel->text().startsWith(QStringLiteral("PN-EN 12464-1:2012")));
    // A letter typed in the list goes on into the search.
    QTest::keyClicks(dlg.OswXDBGrid, QStringLiteral("k"));
    EXPECT_EQ(dlg.SearchEdit->text(), QStringLiteral("k"));
    // The box now holds "kre", which leaves one row of the three. The id read back after the
    // double click shows that it is "Kreślenie 50% skali", so case does not matter to the search.
    QTest::keyClicks(dlg.SearchEdit, QStringLiteral("re"));
    EXPECT_EQ(module->osw_sql->RecordCount(), 1);
    EXPECT_TRUE(dlg.SearchEdit->styleSheet().contains("yellow"));
    EXPECT_TRUE(FormIsClean(dlg, dlg.size()));
    savePicture(dlg, "lightnorms_select.png");
    SaveFormPicture(dlg, QStringLiteral("OswNormDlg_select"));
    // Row 0 is the single row the search left. visualRect answers in viewport coordinates, which
    // is why the mouse events go to the viewport and not to the grid.
    const QRect cell = dlg.OswXDBGrid->visualRect(dlg.OswXDBGrid->model()->index(0, 2));
    // A Qt item view reports a double click only for the cell that was pressed before it, so an
    // ordinary click goes first.
    QTest::mouseClick(dlg.OswXDBGrid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(dlg.OswXDBGrid->viewport(), Qt::LeftButton, {}, cell.center());
    const int result = dlg.result();
    EXPECT_EQ(result, QDialog::Accepted);
    // The Locate fields also carry the answer back: the group is unchanged, as both requirements
    // belong to "Biura", while the value moves from office to drawing.
    EXPECT_EQ(dlg.LocateGroupId, offices);
    EXPECT_EQ(dlg.LocateValuesId, drawing);
    // The search narrows the module's dataset itself, also after the dialog has closed. Emptying
    // the box brings back corridor, office and drawing; the emergency norm has no requirements to
    // add.
    dlg.SearchEdit->clear();
    EXPECT_EQ(module->osw_sql->RecordCount(), 3);
}

// One long scenario on one dialog. The order matters: the norm added first is the one deleted
// later, and the groups of norm2012 are needed until the group deletion near the end.
TEST_P(LightNormsTest, TheEditPageKeepsTheCatalogueForThoseWithTheRight)
{
    ScriptedPrompt prompt;
    settings.LoginMode = 1;
    TOswNormDlg dlg(*module);
    dlg.resize(1000, 560);
    dlg.SetPage(TOswNormDlg::EditPage);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.AccessLevel, 1);
    EXPECT_TRUE(FormIsClean(dlg, dlg.size()));
    savePicture(dlg, "lightnorms_edit.png");
    SaveFormPicture(dlg, QStringLiteral("OswNormDlg_edit"));

    // A new norm with a group: each row goes to the database when posted.
    navButton(dlg.NormsNavigator, "Insert")->click();
    module->osw_norms_sql->FieldByName("reference").SetValue(QStringLiteral("PN-EN 12464-2:2008"));
    navButton(dlg.NormsNavigator, "Post")->click();
    const QString normId = one(QStringLiteral("SELECT id FROM osw_norms WHERE reference = 'PN-EN 12464-2:2008'"));
    // An ASSERT, because the group insert and the deletion below both build on this id.
    ASSERT_NE(normId, "<none>");
    // The test never fills norm_id: the new group must take the id of the norm that is current,
    // and the query after closing compares exactly that.
    navButton(dlg.GroupsNavigator, "Insert")->click();
    module->osw_groups_sql->FieldByName("description").SetValue(QStringLiteral("Parkingi"));
    // OK posts what is still being edited.
    dlg.done(QDialog::Accepted);
    EXPECT_EQ(one(QStringLiteral("SELECT norm_id FROM osw_groups WHERE description = 'Parkingi'")), normId);

    // Deleting a norm asks first: "No" deletes nothing.
    dlg.show();
    // A value under "Parkingi" gives the new norm one row on each of the three levels, so that its
    // deletion has a whole branch to remove.
    sql(QStringLiteral("INSERT INTO osw_values (group_id, reference, value_E) SELECT id, '1', 20 FROM osw_groups "
                       "WHERE description = 'Parkingi'"));
    // Delete acts on the current norm, so the cursor is put on the new one first.
    ASSERT_TRUE(module->osw_norms_sql->Locate("id", normId.toInt()));
    // One sum over the three tables, so a row lost from a single one of them already changes it.
    const QString count = QStringLiteral("SELECT (SELECT COUNT(*) FROM osw_norms) + (SELECT COUNT(*) FROM osw_groups) "
                                         "+ (SELECT COUNT(*) FROM osw_values)");
    const QString before = one(count);
    // The answer is scripted before the click, because the question is asked while the click is
    // being handled.
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczoną normę"), Prompt::No);
    navButton(dlg.NormsNavigator, "Delete")->click();
    EXPECT_EQ(one(count), before);
    // "Yes": the norm goes with its groups and their values, leaving no orphans.
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczoną normę"), Prompt::Yes);
    navButton(dlg.NormsNavigator, "Delete")->click();
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM osw_norms WHERE id = :i"), { { "i", normId } }), "0");
    // Three rows go: the norm, "Parkingi" and its value. Counting what the fixture and this test
    // insert, 3 norms, 3 groups and 4 values make 10, and 7 remain.
    EXPECT_EQ(one(count), QString::number(before.toInt() - 3));
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM osw_groups WHERE norm_id NOT IN (SELECT id FROM osw_norms)")), "0");
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM osw_values WHERE group_id NOT IN (SELECT id FROM osw_groups)")), "0");
    // The groups shown are those of the norm now current.
    const int current = module->osw_norms_sql->FieldByName("id").AsInteger();
    for (module->osw_groups_sql->First(); !module->osw_groups_sql->Eof(); module->osw_groups_sql->Next())
        EXPECT_EQ(module->osw_groups_sql->FieldByName("norm_id").AsInteger(), current);
    // A group goes with its values.
    ASSERT_TRUE(module->osw_norms_sql->Locate("id", norm2012));
    // The groups table follows the current norm, so norm2012 has to be located before its group
    // can be found.
    ASSERT_TRUE(module->osw_groups_sql->Locate("id", offices));
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczoną grupę"), Prompt::Yes);
    navButton(dlg.GroupsNavigator, "Delete")->click();
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM osw_values WHERE group_id = :g"), { { "g", offices } }), "0");
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM osw_groups WHERE id = :g"), { { "g", offices } }), "0");

    // "Pobierz normy" closes the dialog for the update.
    dlg.DownloadButton->click();
    // With no OnDownload set, the button ends the dialog with a result of its own, which lets the
    // caller tell it from OK and Cancel.
    EXPECT_EQ(dlg.result(), TOswNormDlg::DownloadResult);
    EXPECT_FALSE(dlg.isVisible());

    // In the program it runs the update over the catalogue, which stays open and shows what came.
    dlg.OnDownload = [&] {
        // Stands for the update by adding one norm straight to the database. Its reference repeats
        // that of normEmergency, yet it counts as a row of its own.
        sql(QStringLiteral(
            "INSERT INTO osw_norms (reference, description) VALUES ('PN-EN 1838', 'Oświetlenie awaryjne')"));
    };
    dlg.show();
    // Taken from the grid's model after showing and before the click, so the extra row proves that
    // the open dialog reloaded its table.
    const int norms = dlg.NormsGrid->model()->rowCount();
    dlg.DownloadButton->click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.NormsGrid->model()->rowCount(), norms + 1);
}

TEST_P(LightNormsTest, WithoutTheRightTheEditPageIsReadOnly)
{
    ScriptedPrompt prompt;
    settings.LoginMode = 0;
    settings.LoggedUserId = 987654;
    TOswNormDlg dlg(*module);
    dlg.SetPage(TOswNormDlg::EditPage);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.AccessLevel, 0);
    for (QWidget* navigator : { dlg.NormsNavigator, dlg.GroupsNavigator, dlg.ValuesNavigator }) {
        SCOPED_TRACE(navigator->objectName().toStdString());
        for (const char* role : { "Insert", "Delete", "Edit", "Post" })
            EXPECT_FALSE(navButton(navigator, role)->isVisible()) << role;
        // A widget counts as visible only if its parents are shown too. "Next" being visible
        // proves that the navigator is on screen and that the four buttons above are hidden on
        // their own account.
        EXPECT_TRUE(navButton(navigator, "Next")->isVisible());
    }
    for (QTableView* grid : { dlg.NormsGrid, dlg.GroupsGrid, dlg.ValuesGrid })
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Even called directly, the navigator adds nothing.
    dlg.DBNavigatorClick(*module->osw_norms_sql, int(NavigatorButton::Insert));
    // No answer is scripted for the deletion, so the call has to be turned away before it comes to
    // a question.
    dlg.DBNavigatorClick(*module->osw_norms_sql, int(NavigatorButton::Delete));
    // Accepting posts whatever is still being edited, so the count is taken after it: a pending
    // insert would show up as a third norm.
    dlg.done(QDialog::Accepted);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM osw_norms")), "2");
}
