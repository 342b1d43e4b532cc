// The structure tree form on a protocol's real modules: selection filters
// the result rows, the page-break box, renaming in place, drag and drop,
// a new container with tables, and keys.

#include "editor/ui/checklistdlg.h"
#include "editor/ui/protstructform.h"
#include "editor/ui/structtreemodel.h"
#include "formcheck.h"
#include "protocol/structtree.h"
#include "protocoltest.h"
#include "verdicts/resulttable.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Fixture that opens a real protocol, shows the structure form over it and lets the tests drive it
// by item captions. The tables the form asks to show are logged by title in shown, so a test can
// tell what a selection led to without a result grid.
class ProtStructFormTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the code below would run on a half-made fixture.
        if (HasFatalFailure())
            return;
        data = openProtocol();
        ASSERT_TRUE(data);
        form = std::make_unique<TProtStructForm>(nullptr, *data);
        // A null table is logged as "-", which keeps "selected a node without a table" apart from
        // "no call at all".
        form->ShowResultTable = [this](TResultTable* table) { shown << (table ? table->Title : "-"); };
        form->resize(320, 420);
        form->show();
        // The tests click at positions taken from visualRect, so the window has to be laid out and
        // on screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override
    {
        // The form was built on *data, so it goes before the protocol does, and both go before the
        // base class tears down.
        form.reset();
        data.reset();
        ProtocolTest::TearDown();
    }
    QModelIndex indexOf(const QString& text) const
    {
        // Takes the first item whose text matches exactly. A miss is a non-fatal failure and
        // yields an invalid index, so the test runs on from there.
        for (StructItem* item : form->Tree()->Items())
            if (item->Text == text)
                return form->Model()->indexOf(item);
        ADD_FAILURE() << "no item " << text.toStdString();
        return {};
    }
    void click(const QString& text)
    {
        QTreeView* view = form->ProtStructTreeView;
        // visualRect gives viewport coordinates, and the viewport is the widget that receives a
        // scroll area's mouse events.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(indexOf(text)).center());
    }
    QStringList circuits() const
    {
        QStringList list;
        // This walks the shared dataset itself and leaves it at the end, so a test that cares
        // about the current row must not call it in between.
        DataSet& rows = *data->m_values_client;
        for (rows.First(); !rows.Eof(); rows.Next())
            list << rows.FieldByName("circuit").AsString();
        return list;
    }
    void render(const QString& name)
    {
        const QString dir = qEnvironmentVariable("VORLIX_SHOTS");
        if (!dir.isEmpty())
            form->grab().save(QDir(dir).filePath(name));
    }

    std::unique_ptr<TPData> data;
    std::unique_ptr<TProtStructForm> form;
    QStringList shown;
};

TEST_P(ProtStructFormTest, SelectingANodeShowsOnlyItsTableRows)
{
    ScriptedPrompt prompt;
    QTreeView* view = form->ProtStructTreeView;
    EXPECT_EQ(view->currentIndex(), indexOf("SWZ")); // the table the protocol was saved on
    EXPECT_TRUE(view->isExpanded(indexOf("Budynek A")));
    render("protstructform.png");

    click("RCD");
    EXPECT_EQ(circuits(), (QStringList { "Wyłącznik RCD" }));
    EXPECT_EQ(shown.last(), "RCD");
    click("SWZ");
    EXPECT_EQ(circuits(), (QStringList { "Obwód 1", "Obwód 2", "Obwód 3" }));
    click("Budynek A");
    // A building has no table of its own: the form passes null, and the filter field holds the
    // building's id instead.
    EXPECT_EQ(shown.last(), "-");
    EXPECT_EQ(data->prot_client->FieldByName("node_filter").AsInteger(), buildingId);

    // Each table reopens on its last grid row.
    click("SWZ");
    // SWZ has three rows and RCD one. Leaving on row 3 and coming back through RCD must land on
    // row 3 again, not on the first row.
    data->m_values_client->SetRecNo(3);
    click("RCD");
    click("SWZ");
    EXPECT_EQ(data->m_values_client->RecNo(), 3);
}

TEST_P(ProtStructFormTest, PageBreakBoxCyclesAndStores)
{
    ScriptedPrompt prompt;
    // The lookup goes by object name, so the string has to match the form's letter for letter.
    QAction* show = form->findChild<QAction*>("StructPageBreaskAction");
    ASSERT_TRUE(show);
    EXPECT_FALSE(indexOf("RCD").data(Qt::CheckStateRole).isValid());
    show->trigger();
    render("protstructform-pagebreaks.png");
    QTreeView* view = form->ProtStructTreeView;
    // The same check state is handed in three times, yet 1, 2 and 0 are stored in turn: the next
    // value follows from the current one, not from the argument.
    for (int stored : { 1, 2, 0 }) {
        // Looked up afresh on each pass, since a plain QModelIndex must not be kept across model
        // changes.
        const QModelIndex rcd = indexOf("RCD");
        // What the view hands over for a click on the box.
        ASSERT_TRUE(view->model()->setData(rcd, Qt::PartiallyChecked, Qt::CheckStateRole));
        EXPECT_EQ(data->prot_struct_client->Lookup("description", "RCD", "pagebreaks").toInt(), stored);
        EXPECT_EQ(indexOf("RCD").data(Qt::CheckStateRole).toInt(), int(PageBreakCheckState(stored)));
    }
    EXPECT_EQ(view->currentIndex(), indexOf("RCD")); // the click selected it
}

TEST_P(ProtStructFormTest, RenameInPlaceKeepsThePrefix)
{
    ScriptedPrompt prompt;
    click("SWZ");
    QTest::keyClick(form->ProtStructTreeView, Qt::Key_F2);
    auto* editor = form->ProtStructTreeView->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    // The whole editor text is replaced by "Piwnica", so the "SWZ - " in the result has to be put
    // back by the form.
    editor->selectAll();
    QTest::keyClicks(editor, "Piwnica");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the commit is queued
    EXPECT_EQ(indexOf("SWZ - Piwnica").data().toString(), "SWZ - Piwnica");
    // Once the rename is over the item is no longer editable.
    EXPECT_FALSE(form->Model()->renaming());
    EXPECT_FALSE(form->Model()->flags(indexOf("SWZ - Piwnica")) & Qt::ItemIsEditable);
}

TEST_P(ProtStructFormTest, DragOverRefusesAndDropMovesTheTable)
{
    ScriptedPrompt prompt;
    QTreeView* view = form->ProtStructTreeView;
    // The centre is worked out on each call, and the drag handlers are called directly with it, so
    // no real drag with its own event loop is needed.
    auto centre = [&](const char* text) { return view->visualRect(indexOf(text)).center(); };
    click("SWZ");
    EXPECT_FALSE(form->ProtStructTreeViewDragOver(centre("Wyniki pomiarów")));
    EXPECT_FALSE(form->ProtStructTreeViewDragOver(centre("SWZ")));
    EXPECT_TRUE(form->ProtStructTreeViewDragOver(centre("RCD")));
    form->ProtStructTreeViewDragDrop(centre("RCD"));
    // Dropped on another table, SWZ becomes its sibling and not its child: the parent is "Wyniki
    // pomiarów".
    const QModelIndex moved = indexOf("SWZ");
    EXPECT_EQ(moved.parent(), indexOf("Wyniki pomiarów"));
    EXPECT_EQ(view->currentIndex(), moved);
    EXPECT_EQ(circuits(), (QStringList { "Obwód 1", "Obwód 2", "Obwód 3" }));
    EXPECT_TRUE(data->m_values_client->FieldByName("struct_id").IsNull());
}

TEST_P(ProtStructFormTest, NewContainerWithTheCheckedTables)
{
    ScriptedPrompt prompt;
    QStringList asked;
    // Stands in for the check list dialog and ticks the first and third entries. It holds a
    // reference to the local list, so it must not be called after the test ends.
    form->AskChecks = [&asked](const QString& caption, const QString& promptText, const QStringList& entries,
                          quint32 initial, int width) -> std::optional<QList<bool>> {
        asked << caption << promptText << entries.join(",") << QString::number(initial)
              << QString::number(width);
        return QList<bool> { true, false, true };
    };
    click("SWZ");
    form->AddContainerWithTables(
        "Nowa rozdzielnica", 1002, "Rozdzielnica RG", { { "Izolacja", 2 }, { "Pętla", 4 }, { "Opis", 0 } });
    // The initial mask 3 is binary 011, which offers the first two entries ticked.
    EXPECT_EQ(asked,
        (QStringList { "Nowa rozdzielnica", "Określ zakres pomiarów:", "Izolacja,Pętla,Opis", "3", "550" }));
    const QModelIndex made = indexOf("Rozdzielnica RG");
    EXPECT_EQ(made.parent(), indexOf("Budynek A"));
    // Izolacja and Opis are ticked but one child is made: the entry paired with 0 adds no table.
    EXPECT_EQ(form->Model()->rowCount(made), 1);
    EXPECT_EQ(form->ProtStructTreeView->currentIndex(), made);

    // Cancelled: nothing.
    form->AskChecks = [](auto&&...) -> std::optional<QList<bool>> { return std::nullopt; };
    // Counted after the first container was made, so the comparison covers the cancelled call
    // alone.
    const int nodes = data->prot_struct_client->RecordCount();
    form->AddContainerWithTables("Nowa rozdzielnica", 1002, "Druga", { { "Izolacja", 2 } });
    EXPECT_EQ(data->prot_struct_client->RecordCount(), nodes);
}

TEST_P(ProtStructFormTest, KeysMoveAndDelete)
{
    ScriptedPrompt prompt;
    click("RCD");
    QTest::keyClick(form->ProtStructTreeView, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(indexOf("RCD").row(), 0);
    // The answer has to be queued before the key press, because the question is asked while the
    // key is handled.
    prompt.expectAsk("Czy na pewno usunąć element struktury: RCD?", Prompt::Ok);
    QTest::keyClick(form->ProtStructTreeView, Qt::Key_Delete);
    EXPECT_EQ(form->Model()->rowCount(indexOf("Wyniki pomiarów")), 1);
    // An invalid QVariant means that no row matched, so the node is gone from the dataset as well
    // as from the tree.
    EXPECT_EQ(data->prot_struct_client->Lookup("description", "RCD", "id"), QVariant());
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ProtStructFormTest, FormsDrawCleanly)
{
    ScriptedPrompt prompt;
    EXPECT_TRUE(FormIsClean(*form, { 320, 420 }));
    TCheckListDlg checks("Nowa rozdzielnica", "Określ zakres pomiarów:",
        { "Badanie rezystancji izolacji", "Badanie impedancji pętli zwarcia", "Badanie wyłączników RCD" }, 3u,
        550);
    EXPECT_TRUE(FormIsClean(checks));
    EXPECT_EQ(checks.width(), 550);
    // Mask 3 sets bits 0 and 1, hence the first two boxes ticked and the third clear.
    EXPECT_EQ(checks.Checked(), (QList<bool> { true, true, false }));
    if (const QString dir = qEnvironmentVariable("VORLIX_SHOTS"); !dir.isEmpty())
        checks.grab().save(QDir(dir).filePath("checklistdlg.png"));
}

INSTANTIATE_TEST_SUITE_P(File, ProtStructFormTest, ::testing::Values(Dialect::File), DialectName);

} // namespace
