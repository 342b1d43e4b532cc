// "Przetwarzanie pomiarów" reached from the editor's result grid on a
// protocol's real modules: the keys open their pages prepared from the
// grid, "Wykonaj" runs the page's operation and one "Cofnij" takes it back,
// rows go through the system clipboard to another table, the lp title
// renumbers, Enter in the tree reaches the grid, and pictures of the pages.

#include "base/appservices.h"
#include "editor/ui/measgridactions.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/protstructform.h"
#include "editor/ui/resultgrid.h"
#include "editor/ui/resultgridmodel.h"
#include "editorgridtest.h"
#include "formcheck.h"
#include "protocoltest.h"
#include "tabletools/ui/measmnipdlg.h"
#include "verdicts/resulttable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Stands in for the application's services and keeps the text of each notice in call order instead
// of showing it, so a test can count the notices and read them afterwards. The number and the
// parent widget are dropped.
class NoticeServices : public NullAppServices
{
public:
    void ShowNotice(const QString& text, int, QWidget*) override { notices << text; }
    QStringList notices;
};

// Opens the editor on a table and replaces the running of its dialogs with the test's own
// function. A test sets answer, sends a key or triggers an action, and the function then works the
// dialog from inside that call, so the grid can be checked on the next line.
class MeasMnipDlgTest : public EditorGridTest
{
protected:
    // Calls ProtocolTest::SetUp directly and then opens the editor itself, because the services
    // have to be installed between the two steps.
    void SetUp() override
    {
        ProtocolTest::SetUp();
        // A skip or a failed ASSERT in the base only returns from the base's function, so it has
        // to be asked about here before the editor is opened.
        if (IsSkipped() || HasFatalFailure())
            return;
        previous = AppServices::install(&services);
        openEditor();
        // No modal loop runs: whatever answer returns is the dialog's result, and without an
        // answer the dialog counts as rejected. dlg is set first so that answer can use it; it
        // becomes null when the dialog is of another type.
        actions->ExecDialog = [this](QDialog* d) {
            dlg = qobject_cast<TMeasMnipDlg*>(d);
            return answer ? answer(d) : int(QDialog::Rejected);
        };
        showTable(tableId, 4);
    }
    void TearDown() override
    {
        // The editor goes first, while the services installed for it are still in place; they are
        // a member of this fixture.
        form.reset();
        AppServices::install(previous);
        EditorGridTest::TearDown();
    }
    // Makes a cell current and selects whole rows independently of it. For example (0, "circuit",
    // { 1, 2 }) leaves row 0 current but unselected, and an empty list leaves a current cell with
    // no selection at all.
    void select(int current, const char* field, std::initializer_list<int> others)
    {
        grid->setFocus();
        grid->setCurrentIndex(cell(current, field));
        // Making a cell current can select it as well, so the selection is emptied afterwards;
        // clearSelection keeps the current index.
        grid->selectionModel()->clearSelection();
        for (int r : others)
            grid->selectionModel()->select(
                cell(r, field), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    void picture(QWidget& w, const QString& name)
    {
        QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
        w.grab().save(QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath(name + ".png"));
        SaveFormPicture(w, name);
    }

    NoticeServices services;
    AppServices* previous = nullptr;
    // The dialog opened last, not owned here. It keeps its value between openings, so a non-null
    // pointer proves an opening only for the first one in a test.
    TMeasMnipDlg* dlg = nullptr;
    std::function<int(QDialog*)> answer;
};

TEST_P(MeasMnipDlgTest, KeysOpenTheirPagesAndWykonajRunsThemUndoneByOneStep)
{
    ScriptedPrompt prompt;
    // F6 on the circuit of two selected rows: text, the selected rows preset.
    select(0, "circuit", { 0, 2 });
    // The function returns int, and gtest's ASSERT macros need a void function, so the checks
    // inside it are EXPECTs and carry on after a failure.
    answer = [this](QDialog*) {
        EXPECT_EQ(dlg->PageControl->currentWidget(), dlg->FilllTabSheet);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Wypełnianie wartości pomiarowych"));
        EXPECT_EQ(dlg->ValueEdit->text(), QStringLiteral("Obwód 1"));
        // isHidden reports a field's own hidden state, whereas isVisible would also be false for
        // each field of a dialog that is not on screen.
        EXPECT_FALSE(dlg->ValueEdit->isHidden());
        EXPECT_TRUE(dlg->RandomPanel->isHidden());
        EXPECT_EQ(dlg->RecordsRadioGroup->checkedId(), 1);
        EXPECT_FALSE(dlg->NewLMDSpinEdit->isEnabled());
        // With numbering on, "#" becomes a counter over the filled rows, not the row's position:
        // rows 0 and 2 get L1/1 and L2/1, and the "/1" stays as typed. Row 1 is not selected and
        // keeps its text.
        dlg->ValueEdit->setText(QStringLiteral("L#/1"));
        dlg->AutoNumCheckBox->setChecked(true);
        EXPECT_TRUE(dlg->AutoNumEdit->isEnabled());
        dlg->OKBtn->click();
        return int(dlg->result());
    };
    QTest::keyClick(grid, Qt::Key_F6);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(column("circuit"), (QStringList { "L1/1", "Obwód 2", "L2/1" }));
    actions->MeasUndoAct->trigger();
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 1", "Obwód 2", "Obwód 3" }));

    // The presets by selection and column: none selected adds rows; the
    // verdict column offers the two verdicts and "Uwagi"; a typed number
    // sets the decimal places.
    struct Case {
        const char* field;
        int selectedRows;
        // The id expected to be checked in RecordsRadioGroup: 2 with no row selected, 0 with one,
        // 1 with several.
        int range;
        // The expected items of the value list, in order; when there are none the list itself must
        // be hidden.
        QStringList choices;
    };
    for (const Case& c : { Case { "circuit", 0, 2, {} }, Case { "circuit", 1, 0, {} },
             Case { "result", 2, 1, { settings.ResultYes, settings.ResultNo, "Uwagi" } } }) {
        SCOPED_TRACE(c.field);
        // The current cell stays on row 1 while the loop below selects from row 0 on, so with one
        // selected row the selected and the current row differ.
        select(1, c.field, {});
        for (int r = 0; r < c.selectedRows; ++r)
            grid->selectionModel()->select(
                cell(r, c.field), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Captures the loop's case by reference, so it serves only the dialog opened in this pass
        // and is replaced before the next one opens.
        answer = [&](QDialog*) {
            EXPECT_EQ(dlg->RecordsRadioGroup->checkedId(), c.range);
            QStringList items;
            for (int i = 0; i < dlg->ValueComboBox->count(); ++i)
                items << dlg->ValueComboBox->itemText(i);
            EXPECT_EQ(items, c.choices);
            EXPECT_EQ(dlg->ValueComboBox->isHidden(), c.choices.isEmpty());
            return int(QDialog::Rejected);
        };
        actions->MeasGridFillAct->trigger();
    }
    // A plain number column of the layout.
    const char* number = nullptr;
    // Takes the first visible value column without a pick list, menu or ellipsis, so the test
    // names no particular field and depends less on the layout.
    for (int c = 0; c < grid->gridModel()->columnCount() && !number; ++c) {
        const GridColumn& gc = grid->gridModel()->column(c);
        if (gc.field.startsWith("value") && gc.pickList.isEmpty() && gc.menu == GridMenu::None && !gc.ellipsis
            && !grid->isColumnHidden(c))
            number = qstrdup(gc.field.toLatin1().constData());
    }
    ASSERT_TRUE(number);
    select(1, number, {});
    // Pairs with qstrdup, which was needed because the Latin-1 bytes are a temporary that dies
    // with its statement. select has finished with the pointer by now.
    delete[] number;
    answer = [&](QDialog*) {
        EXPECT_FALSE(dlg->RandomPanel->isHidden());
        // The range's and the places' captions draw no "&": their mnemonics go to their fields.
        EXPECT_TRUE(FormIsClean(*dlg, dlg->size()));
        // Typed key by key, as a user would. Three digits after the comma give three places.
        QTest::keyClicks(dlg->ValueEdit, QStringLiteral("2,125"));
        EXPECT_EQ(dlg->DecPlaceLMDSpinEdit->value(), 3);
        // Text that is no number must leave the places alone, so the 3 from before is still there.
        dlg->ValueEdit->clear();
        QTest::keyClicks(dlg->ValueEdit, QStringLiteral("abc"));
        EXPECT_EQ(dlg->DecPlaceLMDSpinEdit->value(), 3);
        return int(QDialog::Rejected);
    };
    actions->MeasGridFillAct->trigger();

    // F5: two copies of the current row below it.
    select(0, "circuit", {});
    answer = [this](QDialog*) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Kopiowanie pomiarów"));
        // Two copies of row 0 make three equal names at the top, and the two selected rows checked
        // afterwards are as many as the copies.
        dlg->NoOfCopiesLMDSpinEdit->setValue(2);
        dlg->CopyWhereToAddRadioGroup->button(0)->setChecked(true);
        dlg->OKBtn->click();
        return int(dlg->result());
    };
    QTest::keyClick(grid, Qt::Key_F5);
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 1", "Obwód 1", "Obwód 1", "Obwód 2", "Obwód 3" }));
    EXPECT_EQ(grid->selectionModel()->selectedRows().size(), 2);
    actions->MeasUndoAct->trigger();
    EXPECT_EQ(rows->RecordCount(), 3);

    // The cable page of a table that is no cable table: only names apply.
    answer = [this](QDialog*) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Wstawianie kabla lub przewodu"));
        EXPECT_FALSE(dlg->LMDLabeledEditResistance->isEnabled());
        EXPECT_EQ(dlg->LMDLabeledExtSpinEditLength->value(), 0);
        // This kind fixes the wire count at 5 and locks the field. The kind clicked next keeps the
        // 5 but unlocks it, which is what lets the test enter 2.
        dlg->LMDRadioGroupMeasType->button(7)->click();
        EXPECT_EQ(dlg->LMDLabeledExtSpinEditWireCount->value(), 5);
        EXPECT_FALSE(dlg->LMDLabeledExtSpinEditWireCount->isEnabled());
        dlg->LMDRadioGroupMeasType->button(9)->click();
        EXPECT_EQ(dlg->LMDLabeledExtSpinEditWireCount->value(), 5);
        EXPECT_TRUE(dlg->LMDLabeledExtSpinEditWireCount->isEnabled());
        dlg->LMDLabeledExtSpinEditWireCount->setValue(2);
        dlg->LMDLabeledListComboBoxCableType->setCurrentText(QStringLiteral("Kabel YSLY"));
        dlg->OKBtn->click();
        return int(dlg->result());
    };
    actions->MeasAddCableAct->trigger();
    // One row for the cable's name and one for each of its two wires, added after the three
    // existing rows.
    EXPECT_EQ(column("circuit"),
        (QStringList { "Obwód 1", "Obwód 2", "Obwód 3", "Kabel YSLY", "Żyła nr 1 - N", "Żyła nr 2 - N" }));
    EXPECT_FALSE(actions->MeasRowsToColsAct->isVisible()) << "consolidation only for insulation tables";
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(MeasMnipDlgTest, GroupsAreCreatedFromTheGridAndListedByKind)
{
    ScriptedPrompt prompt;
    // A group of another kind than the shown table, written straight to the database, so that the
    // list has something for its filter to leave out.
    sql(QStringLiteral("INSERT INTO circuts_groups (description, use_desc, type_id) VALUES ('Inna', 0, 5)"));
    // Row 0 is current but not selected, and still becomes a member: the group ends up with three
    // circuits, not two.
    select(0, "circuit", { 1, 2 });
    answer = [this](QDialog*) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Grupy pomiarów"));
        EXPECT_EQ(dlg->GroupDBGrid->model()->rowCount(), 2);
        dlg->GroupsAllButton->click();
        EXPECT_EQ(dlg->GroupDBGrid->model()->rowCount(), 1) << "the groups of this kind";
        dlg->GroupsAllButton->click();
        EXPECT_EQ(dlg->GroupDBGrid->model()->rowCount(), 2);
        // The third click leaves the list filtered when the dialog closes; otherwise the check
        // that closing removes the filter would prove nothing.
        dlg->GroupsAllButton->click();
        dlg->CancelBtn->click();
        return int(dlg->result());
    };
    QTest::keyClick(grid, Qt::Key_F7, Qt::ControlModifier);
    // An ASSERT, since the next check reads the first notice and must not run on an empty list.
    ASSERT_EQ(services.notices.size(), 1);
    EXPECT_TRUE(
        services.notices[0].startsWith(QStringLiteral("Utworzono nową grupę pomiarów: Grupa pomiarów ")));
    EXPECT_FALSE(module->circuts_groups_sql->Filtered()) << "closing shows every group again";
    // The first row is an ordinary one: a member like the others.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM circuts_groups_circuts")), QStringLiteral("3"));

    // F7 inserts the current group at the end.
    answer = [this](QDialog*) {
        EXPECT_EQ(dlg->NoOfGroupCopiesLMDSpinEdit->value(), 1);
        // The group is looked up by the start of its name, so the test does not rely on the order
        // of the list. Making it current fills the circuit grid with its three members.
        QAbstractItemModel* groups = dlg->GroupDBGrid->model();
        for (int r = 0; r < groups->rowCount(); ++r)
            if (groups->index(r, 0).data().toString().startsWith(QStringLiteral("Grupa pomiarów")))
                dlg->GroupDBGrid->setCurrentIndex(groups->index(r, 0));
        EXPECT_EQ(dlg->CircuitsDBGrid->model()->rowCount(), 3);
        dlg->OKBtn->click();
        return int(dlg->result());
    };
    QTest::keyClick(grid, Qt::Key_F7);
    // Three rows from before, one heading row for the group and its three circuits. Only the
    // heading carries isgroup 1.
    ASSERT_EQ(rows->RecordCount(), 7);
    EXPECT_TRUE(column("circuit")[3].startsWith(QStringLiteral("Grupa pomiarów ")));
    EXPECT_EQ(column("circuit").mid(4), (QStringList { "Obwód 1", "Obwód 2", "Obwód 3" }));
    EXPECT_EQ(column("isgroup").mid(3), (QStringList { "1", "0", "0", "0" }));

    // The circuit list: a circuit added through its drop-down, F8 takes it out again.
    answer = [&](QDialog*) {
        dlg->show();
        QAbstractItemModel* groups = dlg->GroupDBGrid->model();
        for (int r = 0; r < groups->rowCount(); ++r)
            if (groups->index(r, 0).data().toString().startsWith(QStringLiteral("Grupa pomiarów")))
                dlg->GroupDBGrid->setCurrentIndex(groups->index(r, 0));
        dlg->GroupNavigator(4);
        // Looked up by object name after the navigator call, which is expected to have opened the
        // drop-down in the circuit grid.
        auto* combo = dlg->CircuitsDBGrid->findChild<QComboBox*>(QStringLiteral("CircuitCombo"));
        EXPECT_TRUE(combo);
        if (combo) {
            combo->setCurrentIndex(combo->findText(QStringLiteral("Obwód 3")));
            QTest::keyClick(combo, Qt::Key_Return);
            QCoreApplication::processEvents(); // the view commits a cell editor after the key
        }
        // Browse means that no insert or edit is pending, so the new member has been posted, not
        // merely typed.
        EXPECT_EQ(module->circuts_groups_circuts_sql->State(), DataSetState::Browse);
        EXPECT_EQ(dlg->CircuitsDBGrid->model()->rowCount(), 4);
        // The answer has to be scripted before F8, because the question is asked while the key is
        // being handled.
        prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczony obwód z grupy?"), Prompt::Yes);
        dlg->CircuitsDBGrid->setCurrentIndex(dlg->CircuitsDBGrid->model()->index(3, 0));
        QTest::keyClick(dlg->CircuitsDBGrid, Qt::Key_F8);
        EXPECT_EQ(dlg->CircuitsDBGrid->model()->rowCount(), 3);
        dlg->CancelBtn->click();
        return int(dlg->result());
    };
    QTest::keyClick(grid, Qt::Key_F7);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM circuts_groups_circuts")), QStringLiteral("3"));
    // "Obwód 3" was already a member, so the added one was a duplicate. A count of 1 shows that F8
    // removed a single membership and not both.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM circuts_groups_circuts m JOIN circuts c ON c.id = "
                                 "m.circuit_id WHERE c.description = 'Obwód 3'")),
        QStringLiteral("1"));
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(MeasMnipDlgTest, RowsGoThroughTheSystemClipboardIntoAnotherTable)
{
    ScriptedPrompt prompt;
    // The clipboard is shared with whatever ran before, and rows left on it could enable pasting
    // before anything is copied.
    QApplication::clipboard()->clear();
    EXPECT_FALSE(actions->MeasPasteAct->isEnabled());
    // Row 0 is current and row 2 selected; both are copied, as the pasted names show.
    select(0, "circuit", { 2 });
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data && data->hasFormat(QStringLiteral("VORLIX.TABLE")));
    EXPECT_TRUE(actions->MeasPasteAct->isEnabled());

    // Into the RCD table: another kind, so names and symbols only.
    const int rcd = one(QStringLiteral("SELECT id FROM prot_struct WHERE type = 5")).toInt();
    showTable(rcd, 5);
    ASSERT_EQ(rows->RecordCount(), 1);
    select(0, "circuit", {});
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(column("circuit"), (QStringList { "Wyłącznik RCD", "Obwód 1", "Obwód 3" }));
    // The pasted rows take the kind of the table they land in, and one undo removes both of them.
    EXPECT_EQ(column("type_id"), (QStringList { "5", "5", "5" }));
    EXPECT_EQ(grid->selectionModel()->selectedRows().size(), 2);
    actions->MeasUndoAct->trigger();
    EXPECT_EQ(rows->RecordCount(), 1);

    // A column as text, pasted over two selected rows of the same column.
    showTable(tableId, 4);
    select(0, "circuit", { 1 });
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("\"Obwód 1\"\r\n\"Obwód 2\"\r\n"));
    // Without the row format on the clipboard, the next paste has only the text to go by and fills
    // cells instead of adding rows.
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("VORLIX.TABLE")));
    // The two copied values go into the selected rows in order: row 1 gets "Obwód 1" and row 2
    // gets "Obwód 2", while row 0 is untouched.
    select(1, "circuit", { 1, 2 });
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 1", "Obwód 1", "Obwód 2" }));
}

TEST_P(MeasMnipDlgTest, TheLpTitleRenumbersAndEnterInTheTreeReachesTheGrid)
{
    ScriptedPrompt prompt;
    rows->First();
    ASSERT_TRUE(rows->Edit());
    // Spoils the first number, so that the click on the title has something to put right.
    rows->FieldByName("lp_txt").SetValue(QStringLiteral("?"));
    ASSERT_TRUE(rows->Post());
    const int lp = col("lp_txt");
    ASSERT_GE(lp, 0);
    ASSERT_LT(lp, grid->FixedColumns()) << "the number stands in the fixed columns";
    // Fixed columns have a view of their own, so the click must go to that view's header.
    QHeaderView* header = grid->fixedView()->horizontalHeader();
    // Aims at the middle of the section in the viewport's coordinates, away from the edges, where
    // a press would start resizing the column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(lp) + header->sectionSize(lp) / 2, header->height() / 2));
    EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2", "3" }));

    QWidget* tree = form->StructForm->ProtStructTreeView;
    // The keyboard is the window's at once, whatever the window system does meanwhile.
    QApplication::setActiveWindow(form.get());
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(grid->hasFocus());
}

TEST_P(MeasMnipDlgTest, PicturesOfThePages)
{
    ScriptedPrompt prompt;
    // The dialog is used directly here, not through ExecDialog, so the test itself sets the page,
    // prepares it and shows it.
    TMeasMnipDlg* pages = actions->MeasMnipDlg();
    select(0, "circuit", { 1, 2 });
    // Gives the groups page a group to show in its picture.
    EXPECT_FALSE(pages->CreateCircuitGroup().isEmpty());
    for (QWidget* page : { pages->CopyMeasTabSheet, pages->FilllTabSheet, pages->TabSheetKable,
             pages->GroupsTabSheet, pages->MergeValuesTabSheet }) {
        pages->SetPage(page);
        pages->FormShow();
        pages->show();
        // The layouts must have settled before the form is checked and grabbed, or sizes left from
        // the previous page could be measured.
        SettleLayouts();
        EXPECT_TRUE(FormIsClean(*pages)) << page->objectName().toStdString();
        picture(*pages, QStringLiteral("measmnip-") + page->objectName());
        pages->hide();
    }
}

// TEST_P only defines the tests; they run through this instantiation, once for each database
// dialect.
VORLIX_ON_BOTH_DIALECTS(MeasMnipDlgTest);

} // namespace
