// The protocol status and kind dialogs on the database module's dictionaries.

#include "base/dataset/datasetmodel.h"
#include "celltyping.h"
#include "formcheck.h"
#include "formlanguages.h"
#include "protocol/ui/protstatusdlg.h"
#include "protocol/ui/prottypedlg.h"
#include "protocoltest.h"
#include "testclock.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Fixture for the tests below: it signs in a user through the settings, opens a dialog on the
// module's own datasets and compares what the dialog shows with what plain SQL reads back. A test
// that needs other rights changes LoggedUserId before it calls show().
class DictionaryDlgTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so it has to be
        // asked for here. Without the check the INSERT below would run on a fixture that is not
        // ready.
        if (HasFatalFailure())
            return;
        settings.LoginMode = 0;
        settings.LoggedUserId = 5; // the schema's administrator
        // A second user with isadmin 3, for the test where both dictionaries must be read-only.
        masterId = sql("INSERT INTO users (lastname, isadmin) VALUES ('Mistrz', 3) RETURNING id").toInt();
    }
    // The access callback captures the fixture and asks the module at the moment of each call, so
    // the dialog must not outlive the test. The function returns a value, which rules out ASSERT
    // here: a window that never appears is recorded as a failure and the test goes on.
    template <class Dlg> std::unique_ptr<Dlg> show()
    {
        auto dlg = std::make_unique<Dlg>(*module, [this](int acl) { return module->CheckAccess(acl); });
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        return dlg;
    }
    // Walks the header from left to right as the user sees it, not in model order, and skips
    // hidden columns. A title is followed by its width, as in "Drukuj 50", except in the last
    // visual position, where the width depends on the grid.
    static QStringList titles(QTableView* grid)
    {
        QStringList list;
        QHeaderView* header = grid->horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            // The last column stretches to the grid's edge.
            if (!header->isSectionHidden(logical))
                list << grid->model()->headerData(logical, Qt::Horizontal).toString()
                        + (visual + 1 < header->count() ? " " + QString::number(grid->columnWidth(logical))
                                                        : "");
        }
        return list;
    }
    // isVisible() is true only while the dialog itself is on screen, so call this after show().
    // The names come in the order of the list here, whatever the layout.
    static QStringList shownButtons(const TDictionaryDlg& dlg)
    {
        QStringList names;
        for (QToolButton* b : { dlg.PriorBtn, dlg.NextBtn, dlg.InsertBtn, dlg.DeleteBtn, dlg.EditBtn,
                 dlg.PostBtn, dlg.RefreshBtn })
            if (b->isVisible())
                names << b->objectName();
        return names;
    }
    // Writes a picture only when VORLIX_SHOTS names a directory; otherwise it does nothing, and no
    // test result depends on it.
    void render(QWidget* w, const QString& name)
    {
        const QString dir = qEnvironmentVariable("VORLIX_SHOTS");
        if (!dir.isEmpty())
            w->grab().save(QDir(dir).filePath(name));
    }

    int masterId = -1;
};

TEST_P(DictionaryDlgTest, ManagerEditsStatusesAndTheyAreStoredAtOnce)
{
    ScriptedPrompt prompt;
    auto dlg = show<TProtStatusDlg>();
    render(dlg.get(), "protstatusdlg.png");
    EXPECT_EQ(dlg->size(), QSize(634, 392));
    EXPECT_EQ(titles(dlg->StatusDBGrid),
        (QStringList {
            "Drukuj 50", "Opis rodzaju protokołu 283", "Edycja protokołu 140", "Ustawienie statusu" }));
    EXPECT_EQ(shownButtons(*dlg),
        (QStringList {
            "PriorBtn", "NextBtn", "InsertBtn", "DeleteBtn", "EditBtn", "PostBtn", "RefreshBtn" }));
    EXPECT_FALSE(dlg->HelpBitBtn->isVisible());

    // A new status has the defaults and reaches the database with the post.
    const int before = one("SELECT COUNT(*) FROM p_status").toInt();
    dlg->InsertBtn->click();
    dlg->PostBtn->click();
    EXPECT_EQ(one("SELECT COUNT(*) FROM p_status").toInt(), before + 1);
    EXPECT_EQ(one("SELECT print FROM p_status WHERE description = 'Nowy status'"), "1");

    // The level columns show names; an edit left open is stored on closing.
    QAbstractItemModel* model = dlg->StatusDBGrid->model();
    // The column is looked up by field name, so a change in the order of columns does not break
    // the test.
    const int level = qobject_cast<DataSetModel*>(model)->columnOf("access_permissions");
    const QModelIndex cell = model->index(0, level);
    const auto* delegate = static_cast<QStyledItemDelegate*>(dlg->StatusDBGrid->itemDelegateForIndex(cell));
    // The delegate is asked directly for the text of the stored level 2, so no row needs to have
    // that level.
    EXPECT_EQ(delegate->displayText(2, QLocale()), "Menadżer");
    DataSet& statuses = *module->p_status_sql;
    // The dataset is left in edit state with no post. The click on OKBtn has to store the change,
    // and the query after it reads the database, not the dataset.
    ASSERT_TRUE(statuses.Edit());
    statuses.FieldByName("description").SetValue(QStringLiteral("W trakcie"));
    dlg->OKBtn->click();
    EXPECT_EQ(one("SELECT COUNT(*) FROM p_status WHERE description = 'W trakcie'"), "1");
}

// The typed text is still only in the cell when the dialog is left. Each way out therefore has to
// take it over from the cell into the dataset and then post it.
TEST_P(DictionaryDlgTest, AStatusTypedWithoutEnterIsStoredByEveryWayOut)
{
    ScriptedPrompt prompt;
    // The name is both the trace label and the text typed. Each pass thus stores a different
    // description, and a value left by the pass before cannot make the next one succeed.
    const struct {
        const char* name;
        std::function<void(TProtStatusDlg&)> run;
    } actions[] = {
        { "the post button", [](TProtStatusDlg& d) { d.PostBtn->click(); } },
        { "Zamknij", [](TProtStatusDlg& d) { QTest::mouseClick(d.OKBtn, Qt::LeftButton); } },
        { "the window's [X]", [](TProtStatusDlg& d) { d.close(); } },
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        auto dlg = show<TProtStatusDlg>();
        QTableView& grid = *dlg->StatusDBGrid;
        const int column = qobject_cast<DataSetModel*>(grid.model())->columnOf("description");
        // The typing goes to grid row 0 and the check to the lowest id, so the test relies on the
        // grid listing that status first.
        const QString id = one("SELECT id FROM p_status ORDER BY id");
        ASSERT_NE(
            TypeIntoCell(grid, grid.model()->index(0, column), QString::fromLatin1(action.name)), nullptr);
        action.run(*dlg);
        EXPECT_EQ(one("SELECT description FROM p_status WHERE id = :i", { { "i", id } }),
            QString::fromLatin1(action.name));
    }
}

TEST_P(DictionaryDlgTest, BelowTheEntryBothDictionariesAreReadOnly)
{
    ScriptedPrompt prompt;
    // The user is switched before either dialog is built, so both start with the lower rights.
    settings.LoggedUserId = masterId;
    auto status = show<TProtStatusDlg>();
    EXPECT_EQ(status->StatusDBGrid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(shownButtons(*status), (QStringList { "PriorBtn", "NextBtn", "RefreshBtn" }));
    // A click on the print box changes nothing.
    QAbstractItemModel* model = status->StatusDBGrid->model();
    const QModelIndex print = model->index(0, qobject_cast<DataSetModel*>(model)->columnOf("print"));
    const QString printed = one("SELECT print FROM p_status ORDER BY id");
    // visualRect() gives viewport coordinates, and the view takes its cell clicks there, so the
    // click goes to the viewport and not to the grid.
    const QRect box = status->StatusDBGrid->visualRect(print);
    QTest::mouseClick(status->StatusDBGrid->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(one("SELECT print FROM p_status ORDER BY id"), printed);
    status->OKBtn->click();

    auto kinds = show<TProtTypeDlg>();
    render(kinds.get(), "prottypedlg.png");
    EXPECT_EQ(kinds->TypeDBGrid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(shownButtons(*kinds), (QStringList { "PriorBtn", "NextBtn", "RefreshBtn" }));
    EXPECT_EQ(titles(kinds->TypeDBGrid), (QStringList { "Opis rodzaju protokołu" }));
}

// One click on the box must reach the database with no use of the post button. A stored 1 has to
// become 0, and anything else 1.
TEST_P(DictionaryDlgTest, ManagerTogglesPrintByAClick)
{
    ScriptedPrompt prompt;
    auto dlg = show<TProtStatusDlg>();
    QAbstractItemModel* model = dlg->StatusDBGrid->model();
    const QModelIndex print = model->index(0, qobject_cast<DataSetModel*>(model)->columnOf("print"));
    const int was = one("SELECT print FROM p_status ORDER BY id").toInt();
    QTest::mouseClick(
        dlg->StatusDBGrid->viewport(), Qt::LeftButton, {}, dlg->StatusDBGrid->visualRect(print).center());
    EXPECT_EQ(one("SELECT print FROM p_status ORDER BY id").toInt(), was == 1 ? 0 : 1);
}

TEST_P(DictionaryDlgTest, KindsRefuseStandardRowsAndRefreshKeepsTheRow)
{
    ScriptedPrompt prompt;
    // Both rows are inserted before the dialog opens. One is changed and the other deleted behind
    // the dataset's back, to test the two outcomes of a refresh.
    const int added
        = sql("INSERT INTO p_type (description) VALUES ('Pomiary okresowe') RETURNING id").toInt();
    const int other = sql("INSERT INTO p_type (description) VALUES ('Odbiory') RETURNING id").toInt();
    auto dlg = show<TProtTypeDlg>();
    DataSet& kinds = *module->p_type_sql;

    ASSERT_TRUE(kinds.Locate("id", 1));
    // The answers are queued before the click, because the question and the refusal both come up
    // while click() runs. Even after a Yes the row with id 1 must stay.
    prompt.expectAsk("Czy na pewno usunąć zaznaczony rodzaj protokołu?", Prompt::Yes);
    prompt.expectNotice("Nie możesz usunąć standardowych rodzajów protokołów");
    dlg->DeleteBtn->click();
    EXPECT_EQ(one("SELECT COUNT(*) FROM p_type WHERE id = 1"), "1");

    ASSERT_TRUE(kinds.Locate("id", added));
    sql("UPDATE p_type SET description = 'Pomiary roczne' WHERE id = :id", { { "id", added } });
    dlg->RefreshBtn->click();
    // The refresh has to bring in the new description and still stand on the same id.
    EXPECT_EQ(kinds.FieldByName("id").AsInteger(), added);
    EXPECT_EQ(kinds.FieldByName("description").AsString(), "Pomiary roczne");
    // RecNo counts from 1 and grid rows from 0, so record 3 is row 2.
    EXPECT_EQ(dlg->TypeDBGrid->currentIndex().row(), kinds.RecNo() - 1);

    ASSERT_TRUE(kinds.Locate("id", other));
    sql("DELETE FROM p_type WHERE id = :id", { { "id", other } });
    dlg->RefreshBtn->click();
    // The current row no longer exists, so the refresh has nothing to return to and must end on
    // the first record.
    EXPECT_EQ(kinds.RecNo(), 1);
}

TEST_P(DictionaryDlgTest, FormsDrawCleanlyInEveryLanguage)
{
    ScriptedPrompt prompt;
    // Both dialogs are built anew on each call, so their texts are made while that language is in
    // use.
    auto check = [this](const char* language) {
        TProtStatusDlg status(*module, [this](int acl) { return module->CheckAccess(acl); });
        EXPECT_TRUE(FormIsClean(status));
        SaveFormPicture(status, QStringLiteral("protocol statuses, %1").arg(QLatin1String(language)));
        TProtTypeDlg kinds(*module, [this](int acl) { return module->CheckAccess(acl); });
        EXPECT_TRUE(FormIsClean(kinds));
        SaveFormPicture(kinds, QStringLiteral("protocol kinds, %1").arg(QLatin1String(language)));
        // Polish stops here, since the search for leftover Polish texts below would report all of
        // its captions.
        if (qstrcmp(language, "Polish") == 0)
            return;
        // The level a status needs shows in the language too.
        const auto* rows = qobject_cast<const DataSetModel*>(status.Grid()->model());
        const int level = rows->columnOf("access_permissions");
        const auto* names = qobject_cast<QStyledItemDelegate*>(status.Grid()->itemDelegateForColumn(level));
        ASSERT_NE(names, nullptr);
        // The raw level of the first row is passed through the delegate, which must give its name
        // in the current language.
        EXPECT_EQ(names->displayText(rows->index(0, level).data(Qt::EditRole), QLocale()),
            InLanguage(language, "All", "Alle"));
        // The rows are the database's own words; the captions, titles and hints are the form's.
        for (QWidget* form : { static_cast<QWidget*>(&status), static_cast<QWidget*>(&kinds) }) {
            const QStringList polish = PolishTextsIn(*form);
            EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
        }
    };
    check("Polish");
    ForEachTranslation(check);
}

INSTANTIATE_TEST_SUITE_P(File, DictionaryDlgTest, ::testing::Values(Dialect::File), DialectName);

// A separate suite for the keyboard test, with its own list of dialects. Googletest does not run
// the parent's TEST_P cases again for a derived fixture.
class DictionaryKeysTest : public DictionaryDlgTest
{
protected:
    void SetUp() override
    {
        DictionaryDlgTest::SetUp();
        // A skip in the parent's SetUp also returns only from there, so it is checked along with
        // failures before the query below.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The server numbers the schema's administrator itself.
        settings.LoggedUserId = one("SELECT id FROM users WHERE lastname = 'Administrator'").toInt();
    }
};

TEST_P(DictionaryKeysTest, KeysRightAfterAClickOnTheCurrentKindAreKept)
{
    ScriptedPrompt prompt;
    const QString id = one("SELECT MIN(id) FROM p_type");
    sql("UPDATE p_type SET description = 'z badań okresowych A' WHERE id = :i", { { "i", id } });
    auto dlg = show<TProtTypeDlg>();
    QApplication::setActiveWindow(dlg.get());
    QTableView& grid = *dlg->TypeDBGrid;
    grid.setFocus();
    const int column = qobject_cast<DataSetModel*>(grid.model())->columnOf("description");
    QModelIndex kind;
    // The row is found by its text, so the test does not depend on where the grid sorts it.
    for (int row = 0; row < grid.model()->rowCount() && !kind.isValid(); ++row)
        if (grid.model()->index(row, column).data().toString() == QStringLiteral("z badań okresowych A"))
            kind = grid.model()->index(row, column);
    ASSERT_TRUE(kind.isValid());
    grid.setCurrentIndex(kind);
    ASSERT_EQ(kind.data().toString(), QStringLiteral("z badań okresowych A"));
    // Gives the widget that should get the next key: the open cell editor, or the grid when there
    // is none. It is called again for each key because F2 and Enter change the answer.
    const auto keys = [&grid]() -> QWidget* {
        QWidget* editor = grid.indexWidget(grid.currentIndex());
        return editor ? editor : &grid;
    };
    // The current cell clicked again, then F2, End and keys at once.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(kind).center());
    QTest::keyClick(keys(), Qt::Key_F2);
    ASSERT_NE(keys(), &grid) << "F2 opened no cell editor";
    // End drops the selection an editor may open with, so " A6" is added to the old text and does
    // not replace it.
    QTest::keyClick(keys(), Qt::Key_End);
    QTest::keyClicks(keys(), QStringLiteral(" A6"));
    QTest::keyClick(keys(), Qt::Key_Return);
    // The delegate commits an Enter once back in the event loop.
    ASSERT_TRUE(WaitUntil([&] { return keys() == &grid; }, 10000));
    EXPECT_EQ(one("SELECT description FROM p_type WHERE id = :i", { { "i", id } }),
        QStringLiteral("z badań okresowych A A6"));
    // Closing the dialog must leave the stored text as the Enter left it.
    dlg->OKBtn->click();
    EXPECT_EQ(one("SELECT description FROM p_type WHERE id = :i", { { "i", id } }),
        QStringLiteral("z badań okresowych A A6"));
    EXPECT_TRUE(prompt.allConsumed());
}

VORLIX_ON_BOTH_DIALECTS(DictionaryKeysTest);

} // namespace
