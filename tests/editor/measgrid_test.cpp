// The editor's result grid on a protocol's real modules: markers typed and
// cycled, what a double-click opens per kind and column, the row
// operations with their keys and undo, the verdict that follows a value
// across its limit with its colour, the power-tool row editor, the
// lighting requirements with their points, and pictures of it all.

#include "base/ui/numberedit.h"
#include "editor/ui/circutsdlg.h"
#include "editor/ui/editorservices.h"
#include "editor/ui/measgridactions.h"
#include "editor/ui/oswldlg.h"
#include "editor/ui/oswobldlg.h"
#include "editor/ui/protectionsview.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/protstructform.h"
#include "editor/ui/resultgrid.h"
#include "editor/ui/resultgridmodel.h"
#include "editor/ui/standardwizard.h"
#include "editor/ui/toolseditdlg.h"
#include "editorgridtest.h"
#include "formcheck.h"
#include "modal.h"
#include "protocol/structtree.h"
#include "protocoltest.h"
#include "shell/messages.h"
#include "shell/ui/translations.h"
#include "tabletools/ui/measadddlg.h"
#include "tabletools/ui/measrndsetupdlg.h"
#include "tabletools/ui/wizarddlgs.h"
#include "testclock.h"
#include "verdicts/resulttable.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Records that it was shown; writes the row's In as a chosen device would.
class FakePicker : public ProtectionPicker
{
public:
    // The log is kept by reference, so the list passed in must live for as long as Show may be
    // called.
    explicit FakePicker(QStringList& log)
        : m_log(log)
    {
    }
    void LoadFromMeasRow(TPData&, DataSet&) override { }
    int Show() override
    {
        // Logged in the same list as the dialogs' object names, so one comparison covers both ways
        // a double-click can open something.
        m_log << QStringLiteral("picker");
        return QDialog::Accepted;
    }
    // Edits and posts the row itself, so the caller finds it already stored. The text has to equal
    // the description of the device that the double-click test puts in the catalogue, or the post
    // finds nothing to link.
    bool SaveToMeasRow(DataSet& rows) override
    {
        rows.Edit();
        rows.FieldByName("string1").SetValue(QStringLiteral("S301 B16"));
        rows.Post();
        return true;
    }

private:
    // Refers to the fixture's opened list; a copy would leave the tests with an empty log.
    QStringList& m_log;
};

// Fixture for the grid tests. It replaces the two ways the grid's actions open a window, the
// dialog runner and the picker factory, with hooks that log a name in opened and return at once,
// so a test can double-click without a modal loop. Dialogs opened by other routes still run
// modally and are answered through OnModal.
class MeasGridTest : public EditorGridTest
{
protected:
    // Calls the protocol set-up directly and opens the editor itself. A skip or fatal failure in
    // there ends only that function, so it is asked for here before openEditor would work on a
    // protocol that is not there.
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        openEditor();
        // The dialog is not executed: its name is logged and answer, when set, fills its widgets
        // and gives the result. With no answer set the dialog counts as rejected, so the rows stay
        // as they were.
        actions->ExecDialog = [this](QDialog* d) {
            opened << d->objectName();
            return answer ? answer(d) : int(QDialog::Rejected);
        };
        // The fixture keeps ownership and hands out a bare pointer. It stays valid until the next
        // call, which replaces the picker.
        actions->PickerFactory = [this](QWidget*) {
            picker = std::make_unique<FakePicker>(opened);
            return picker.get();
        };
    }
    void show(int kind) { showLayout(kind); }
    // The protocol's ready table of kind 4; the tests rely on its three rows, "Obwód 1" to "Obwód
    // 3".
    void showSwz() { showTable(tableId, 4); }
    // Adds an empty table of the given kind under the root and shows it. Each call makes a further
    // table, so a test that loops over kinds starts each time without rows.
    void showNewTable(int kind)
    {
        const int node = form->ProtData->AddStructNode(QStringLiteral("T"), kind, rootId, 1000, 0, 0, 0);
        // A failed ASSERT leaves only this helper, not the test that called it; the test then goes
        // on with the table shown before.
        ASSERT_GT(node, 0);
        showTable(node, kind);
    }
    // Double-clicks the middle of a cell. visualRect is in viewport coordinates, so the events go
    // to the viewport and not to the grid itself.
    void doubleClick(const QModelIndex& index)
    {
        // NoUpdate moves the current cell without touching the selection, which a test may have
        // spread over several rows beforehand.
        grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }
    // Saves the widget twice: as a PNG under its name in the pictures directory, which is made if
    // absent, and through the form checker's own SaveFormPicture.
    void picture(QWidget& w, const char* name)
    {
        QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
        w.grab().save(QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath(QString::fromLatin1(name) + ".png"));
        SaveFormPicture(w, QString::fromLatin1(name));
    }

    // Owns the picker last handed out by the factory hook.
    std::unique_ptr<FakePicker> picker;
    // Names of what was opened, in order. It grows over a whole test, so a loop has to clear it
    // before each case.
    QStringList opened;
    // Stays in force for each later dialog of the same test until it is assigned again, so a cast
    // inside it must fit whatever opens next.
    std::function<int(QDialog*)> answer;
};

TEST_P(MeasGridTest, MarkersAreTypedCycledAndShownByMeaning)
{
    showSwz();
    grid->setFocus();
    grid->setCurrentIndex(cell(0, "value3"));
    QStringList shown;
    // The key steps through four markers and then empty, so five presses make one full round and
    // the sixth would begin again with "<!>".
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(grid, Qt::Key_Exclam, Qt::ShiftModifier);
        shown << text(0, "value3");
    }
    EXPECT_EQ(shown, (QStringList { "<!>", "!", "brak", "∞", "" }));
    // An empty text alone could hide a stored number; the field itself must be null after the
    // round.
    EXPECT_TRUE(rows->FieldByName("value3").IsNull());
    // Markers are numbers in the same float field as the readings. Alt with a digit stores one
    // directly, here -1; the last test shows -3 read as "brak", -4 as "∞" and 1E101 as "spełnia".
    QTest::keyClick(grid, Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(rows->FieldByName("value3").AsFloat(), -1.0);
    // This key is a switch and not a cycle: the first press replaces the -1 with "spełnia", the
    // second empties the cell.
    QTest::keyClick(grid, Qt::Key_At, Qt::ShiftModifier);
    EXPECT_EQ(text(0, "value3"), "spełnia");
    QTest::keyClick(grid, Qt::Key_At, Qt::ShiftModifier);
    EXPECT_EQ(text(0, "value3"), "");
    // A read-only number (the device's current) takes no marker either.
    grid->setCurrentIndex(cell(0, "value1"));
    QTest::keyClick(grid, Qt::Key_Exclam, Qt::ShiftModifier);
    EXPECT_EQ(rows->FieldByName("value1").AsFloat(), 0.5);

    // Enter in an open cell editor goes on to the next cell.
    grid->setCurrentIndex(cell(0, "circuit"));
    grid->edit(grid->currentIndex());
    ASSERT_TRUE(grid->EditorOpen());
    // An item view makes its cell editors children of the viewport, so that is where the line edit
    // is looked for.
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // The move comes after the editor closed, as its own step.
    EXPECT_TRUE(
        WaitUntil([&] { return !grid->EditorOpen() && grid->currentIndex().column() == col("string1"); }));
    // Both halves of the wait's condition are checked again apart, so a failure tells whether the
    // editor stayed open or the wrong column was reached.
    EXPECT_FALSE(grid->EditorOpen());
    EXPECT_EQ(grid->currentIndex().column(), col("string1"));

    // A text cell takes no marker.
    grid->setCurrentIndex(cell(0, "circuit"));
    QTest::keyClick(grid, Qt::Key_Exclam, Qt::ShiftModifier);
    // In a text cell the key may open an editor with the character typed into it. Escape drops
    // that text, so the stored name can be compared; where no editor opened there is nothing to
    // close.
    if (QWidget* editor = grid->indexWidget(grid->currentIndex()))
        QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(rows->FieldByName("circuit").AsString(), "Obwód 1");
}

// Runs a table of kinds and columns through a real double-click and compares the log of opened
// windows. The last part follows a picked device into the row and its link.
TEST_P(MeasGridTest, DoubleClickOpensWhatTheKindAndColumnAsk)
{
    struct Case {
        int kind;
        bool group;
        const char* field;
        // "picker" for the device picker, otherwise the dialog's object name; empty means that
        // nothing may open.
        const char* opens;
    };
    // The same column can differ by row: in kind 8 the circuit of a group row opens the lighting
    // requirements, that of a measurement row the circuits dialog. The measured value3 of kind 4
    // opens nothing.
    const Case cases[] = {
        { 4, false, "string1", "picker" },
        { 4, false, "value1", "picker" },
        { 4, false, "value3", "" },
        { 4, false, "circuit", "CircutsDlg" },
        { 31, false, "value6", "picker" },
        { 5, false, "value1", "picker" },
        { 34, false, "string1", "picker" },
        { 11, false, "value5", "picker" },
        { 9, false, "string1", "ToolsEditDlg" },
        { 8, true, "circuit", "OSWOblDlg" },
        { 8, false, "circuit", "CircutsDlg" },
        { 25, true, "circuit", "OSWLDlg" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1 %2").arg(c.kind).arg(QLatin1String(c.field)).toStdString());
        showNewTable(c.kind);
        c.group ? actions->MeasInsertGroupDownActExecute() : actions->MeasInsertMeasDownActExecute();
        // The row is posted first, so the double-click meets a stored row and not a pending
        // insert.
        ASSERT_TRUE(rows->Post());
        // A missing column has to fail here. Otherwise the case that expects nothing to open would
        // pass without a cell to click.
        ASSERT_GE(col(c.field), 0);
        opened.clear();
        // RecNo counts from 1 and grid rows from 0, so record 1 is row 0.
        doubleClick(cell(rows->RecNo() - 1, c.field));
        // The whole log is joined, so a second window opened by the same double-click would show
        // as "picker,CircutsDlg" and fail.
        EXPECT_EQ(opened.join(QLatin1Char(',')), QString::fromLatin1(c.opens));
    }
    // The device chosen is written into the row, which its post links to the catalogue's device.
    const QString device = sql(QStringLiteral("INSERT INTO protections (description, type, \"in\") VALUES "
                                              "('S301 B16', 0, 16) RETURNING id"))
                               .toString();
    // The device was inserted by plain SQL, past the editor's data object. Its catalogue is read
    // again so that the post can find the device by its description.
    form->ProtData->ReloadProtectionCatalogue();
    // A fresh table, so the name and the link can come only from this double-click.
    showNewTable(4);
    actions->MeasInsertMeasDownActExecute();
    rows->Post();
    doubleClick(cell(0, "string1"));
    EXPECT_EQ(rows->FieldByName("string1").AsString(), "S301 B16");
    EXPECT_EQ(rows->FieldByName("ref1").AsString(), device);
}

TEST_P(MeasGridTest, CircuitsDialogWritesEverySelectedRow)
{
    showSwz();
    answer = [](QDialog* d) {
        // "*2" asks for the text twice: "Gniazdo *2" becomes two lines in one cell, with the
        // suffix kept in both.
        static_cast<TCircutsDlg*>(d)->CircutsEdit->setText(QStringLiteral("Gniazdo *2"));
        return int(QDialog::Accepted);
    };
    grid->setCurrentIndex(cell(0, "circuit"));
    // Adds the second row to the selection. The third stays out of it and must keep "Obwód 3".
    grid->selectionModel()->select(cell(1, "circuit"), QItemSelectionModel::Select);
    doubleClick(cell(0, "circuit"));
    // The answer casts to the circuits dialog unchecked; the log confirms that this was the only
    // dialog opened.
    ASSERT_EQ(opened, (QStringList { "CircutsDlg" }));
    EXPECT_EQ(
        column("circuit"), (QStringList { "Gniazdo *2\nGniazdo *2", "Gniazdo *2\nGniazdo *2", "Obwód 3" }));
}

// Here the real question dialog runs, reached by the Insert key. The cases check the row made, the
// stored choice not to ask again and the choice offered the next time.
TEST_P(MeasGridTest, TheInsertQuestionAnswersOrCancels)
{
    ScriptedPrompt prompt;
    showSwz();
    grid->setFocus();
    // 0 means the question is asked, 1 that it is skipped.
    settings.AppendMeas = 0;
    // Each answer is given on the dialog the Insert key shows; seen records
    // the choice offered when it opened.
    struct Case {
        const char* name;
        std::function<void(TMeasAddDlg&)> answer;
        int rows; // after the insert
        int isgroup; // of the new row (-1: none made)
        // The setting expected afterwards: 1 only where the box was ticked and the dialog
        // accepted.
        int appendMeas;
    };
    // Traced through the cases: three cancelled dialogs leave 1 on offer and the fourth opens with
    // it too. Choosing the third button offers 2 next, the fourth button 3 and the first button 0.
    QStringList seen;
    // Logs the index, from 0, of the checked radio button and makes sure that the box for not
    // asking again starts unticked each time.
    auto offered = [&](TMeasAddDlg& d) {
        const QRadioButton* radios[] = { d.RadioButton1, d.RadioButton2, d.RadioButton3, d.RadioButton4 };
        for (int i = 0; i < 4; ++i)
            if (radios[i]->isChecked())
                seen << QString::number(i);
        EXPECT_FALSE(d.AppenMeasCheckBox->isChecked());
    };
    // The order matters: each accepted choice is what the next dialog offers, so moving a case
    // changes the list expected in seen.
    const Case cases[] = {
        { "Esc", [](TMeasAddDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 3, -1, 0 },
        { "close box", [](TMeasAddDlg& d) { d.close(); }, 3, -1, 0 },
        { "Nie", [](TMeasAddDlg& d) { d.LMDButton2->click(); }, 3, -1, 0 },
        { "description above",
            [](TMeasAddDlg& d) {
                d.RadioButton3->setChecked(true);
                d.LMDButton1->click();
            },
            4, 1, 0 },
        { "description below", [](TMeasAddDlg& d) { d.RadioButton4->click(), d.LMDButton1->click(); }, 4, 1,
            0 },
        { "measurement above", [](TMeasAddDlg& d) { d.RadioButton1->click(), d.LMDButton1->click(); }, 4, 0,
            0 },
        { "without asking",
            [](TMeasAddDlg& d) {
                // With the box ticked the radio choice is passed over: a description above is
                // picked, yet the new row must be a measurement, isgroup 0.
                d.RadioButton3->click();
                d.AppenMeasCheckBox->setChecked(true);
                // Accepts with Return on the button, so the keyboard way is covered beside the
                // clicks of the other cases.
                QTest::keyClick(d.LMDButton1, Qt::Key_Return);
            },
            4, 0, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before each case and not after it, so that the 1 stored by the last case is still
        // in force for the insert after the loop.
        settings.AppendMeas = 0;
        // The handler has to be registered before the key is pressed: the Insert key does not
        // return until the dialog has been closed.
        OnModal<TMeasAddDlg>([&](TMeasAddDlg& d) {
            offered(d);
            c.answer(d);
        });
        grid->setCurrentIndex(cell(1, "circuit"));
        QTest::keyClick(grid, Qt::Key_Insert);
        EXPECT_EQ(rows->RecordCount(), c.rows);
        EXPECT_EQ(settings.AppendMeas, c.appendMeas);
        if (c.isgroup >= 0) {
            // The data set stands on the new row after the insert, so its fields are read without
            // looking for it.
            EXPECT_EQ(rows->FieldByName("isgroup").AsInteger(), c.isgroup);
            // The insert is finished and then undone, which brings back the three rows that the
            // next case counts from.
            rows->Post();
            actions->MeasUndoAct->trigger();
        }
        EXPECT_EQ(column("circuit"), (QStringList { "Obwód 1", "Obwód 2", "Obwód 3" }));
    }
    // First offer: measurement below; then the choice made last stays offered.
    EXPECT_EQ(seen, (QStringList { "1", "1", "1", "1", "2", "3", "0" }));
    // Asked no more: a measurement row below.
    grid->setCurrentIndex(cell(1, "circuit"));
    QTest::keyClick(grid, Qt::Key_Insert);
    ASSERT_EQ(rows->RecordCount(), 4);
    // Mode 1 is a measurement row below the current one, the same number the insert test below
    // gives as its second mode.
    EXPECT_EQ(form->ProtData->InsertMode, 1);
    EXPECT_EQ(rows->FieldByName("isgroup").AsInteger(), 0);
}

// Covers the creator's menu, the phase that the one-phase generator fills next, and the set-up
// dialog that holds the generator's settings.
TEST_P(MeasGridTest, GeneratorsFromTheCreatorMenuAndTheirKeys)
{
    ScriptedPrompt prompt;
    settings.RandValueValue = 100;
    settings.RandValuePercent = 5;
    settings.RandValueDecimals = 0;
    settings.UseFirstColValue = false;
    // Takes chance out of the generators: with this source they write exactly the base of 100,
    // whatever the 5 per cent spread.
    form->RandomSource = [] { return 0.0; }; // u = 0: the base itself
    showNewTable(3);
    ASSERT_EQ(rows->RecordCount(), 0);
    // The creator's menu holds the actions themselves, none stands in.
    form->DynamicPopupMenuPopup(form->GridCreatorBtn);
    QStringList names;
    for (QAction* a : form->DynamicPopupMenu->actions()) {
        EXPECT_FALSE(a->property("standIn").isValid()) << a->text().toStdString();
        if (!a->isSeparator())
            names << a->objectName();
    }
    EXPECT_EQ(names,
        (QStringList { "MeasRndSetupAct", "MeasRnd1FAct", "MeasRnd13FAct", "MeasRnd1F4PAct", "MeasRnd3FAct",
            "MeasRnd4ZylybezNAct" }));
    auto* onePhase = form->findChild<QAction*>("MeasRnd1FAct");
    auto* threePhase = form->findChild<QAction*>("MeasRnd3FAct");
    EXPECT_EQ(onePhase->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
    EXPECT_EQ(threePhase->shortcut(), QKeySequence(QStringLiteral("Ctrl+3")));
    // On an empty table: its first row, filled on L1.
    onePhase->trigger();
    ASSERT_EQ(rows->RecordCount(), 1);
    // One run fills one phase in three groups of columns: value4, value7 and value10 belong to the
    // first phase, while value5 belongs to the second and stays empty until the next run.
    EXPECT_EQ(column("value4"), QStringList { "100" });
    EXPECT_EQ(column("value7"), QStringList { "100" });
    EXPECT_EQ(column("value10"), QStringList { "100" });
    EXPECT_EQ(column("value5"), QStringList { "" });
    onePhase->trigger();
    EXPECT_EQ(column("value5"), QStringList { "100" }) << "the next run on L2";
    // Kind 16: the set-up and three-phase actions only; a new table starts on L1 again.
    showNewTable(16);
    EXPECT_FALSE(onePhase->isVisible());
    EXPECT_TRUE(threePhase->isVisible());
    // The phase to fill next is kept in the settings and not in the table, so showing a new table
    // has to set it back to 0. Without that the two runs above would carry over.
    EXPECT_EQ(settings.RandValueColumn, 0);
    threePhase->trigger();
    EXPECT_EQ(column("value10"), QStringList { "100" });

    // The set-up: Cancel keeps, OK stores; a percent that is no number keeps the dialog open.
    auto* setup = form->findChild<QAction*>("MeasRndSetupAct");
    // Cancel goes first. The second pass expects "100" in the box again, which shows that the
    // "12,5" typed in the first pass was not kept.
    for (const bool ok : { false, true }) {
        SCOPED_TRACE(ok);
        OnModal<TMeasRndSetupDlg>([ok, &prompt](TMeasRndSetupDlg& d) {
            EXPECT_EQ(d.RndValueLMDEdit->text(), QStringLiteral("100"));
            EXPECT_TRUE(FormIsClean(d));
            SaveFormPicture(d, QStringLiteral("generator settings"));
            // A comma and, further down, a point are both taken as decimal separators: "12,5" is
            // stored as 12.5 and "7.5" as 7.5.
            d.RndValueLMDEdit->setText(QStringLiteral("12,5"));
            d.RndPercentLMDEdit->setText(QStringLiteral("x"));
            d.DecPlaceLMDSpinEdit->setValue(2);
            d.UseFirstColValueCheckBox->setChecked(true);
            if (ok) {
                // Scripted before the click, because the notice comes up while the click is still
                // running. In the Cancel pass the "x" is left in the box and must raise no notice.
                prompt.expectNotice(QStringLiteral("\"x\" nie jest liczbą"));
                d.OKBtn->click();
                EXPECT_TRUE(d.isVisible());
                d.RndPercentLMDEdit->setText(QStringLiteral("7.5"));
            }
            (ok ? d.OKBtn : d.CancelBtn)->click();
        });
        setup->trigger();
        EXPECT_EQ(settings.RandValueValue, ok ? 12.5 : 100.0);
        EXPECT_EQ(settings.RandValuePercent, ok ? 7.5 : 5.0);
        EXPECT_EQ(settings.RandValueDecimals, ok ? 2 : 0);
        EXPECT_EQ(settings.UseFirstColValue, ok);
    }
}

// Replaces the wizard runner with the real standard one, then follows two wizards from their
// action to the rows inserted and the title in the tree.
TEST_P(MeasGridTest, WizardsFromTheEditorAskInsertAndRetitle)
{
    ScriptedPrompt prompt;
    auto& run = EditorServices::current().RunWizard;
    // The runner belongs to services shared beyond this test, so the former one is kept and put
    // back at the end.
    const auto before = run;
    run = RunStandardWizard;
    // Refreshes the actions with the new runner in place, before their enabled state is asked for.
    form->UpdateActions();
    // Tables added as the user adds them: selected in the tree.
    form->StructForm->AddMeasTable(15);
    auto* inspection = form->findChild<QAction*>("INSPStandardAddAction");
    ASSERT_TRUE(inspection->isEnabled());
    // Reads the selected node afresh on each call, since the wizard may change its text and a
    // later step selects another table.
    auto nodeText = [&] { return form->StructForm->Tree()->Selected()->Text; };
    const QString title = nodeText();
    // "Nie" with the box ticked: nothing.
    OnModal<QMessageBox>([](QMessageBox& box) {
        ASSERT_NE(TitleOptionOf(box), nullptr);
        EXPECT_TRUE(TitleOptionOf(box)->isChecked());
        SaveFormPicture(box, QStringLiteral("wizard question"));
        // The box for the title is ticked, but the answer is No: the tick alone must not rename
        // the table.
        box.button(QMessageBox::No)->click();
    });
    inspection->trigger();
    EXPECT_EQ(rows->RecordCount(), 0);
    EXPECT_EQ(nodeText(), title);
    // "Tak": the rows, selected, and the table's new title.
    OnModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    inspection->trigger();
    ASSERT_EQ(rows->RecordCount(), 7);
    EXPECT_EQ(column("circuit")[0],
        QStringLiteral("Spełniono wymagania bezpieczeństwa zgodnie z wymaganiami przepisów"));
    // The tree shows the title with the prefix "OGL - ", the label above the grid shows it
    // without.
    EXPECT_EQ(nodeText(), QStringLiteral("OGL - Oględziny instalacji elektrycznej"));
    EXPECT_EQ(form->GridTitleLabel->text(), QStringLiteral("Oględziny instalacji elektrycznej"));

    // The welder's own dialog: the fourth connection gives a limit in per cent.
    form->StructForm->Tree()->Select(form->StructForm->Tree()->FirstItem());
    // Added from the tree's first item, since adding the inspection table had left that one
    // selected.
    form->StructForm->AddMeasTable(22);
    OnModal<TWizardChoiceDlg>([](TWizardChoiceDlg& d) {
        EXPECT_TRUE(FormIsClean(d));
        SaveFormPicture(d, QStringLiteral("wizard choice"));
        // Button ids count from 0, so 3 is the fourth option.
        d.Options->button(3)->click();
        d.findChild<QPushButton*>("OKBtn")->click();
    });
    form->findChild<QAction*>("PATAddSpawarkiAct")->trigger();
    ASSERT_EQ(rows->RecordCount(), 13);
    // Index 5 is the sixth of the thirteen rows, the one whose unit depends on the connection
    // chosen.
    EXPECT_EQ(column("string1")[5], QStringLiteral("%"));
    EXPECT_TRUE(nodeText().endsWith(QStringLiteral(" - Badanie spawarki"))) << nodeText().toStdString();
    run = before;
}

// One long run over the row operations. Each part begins with the rows the part before left
// behind, so the order of the parts is fixed.
TEST_P(MeasGridTest, InsertInEveryModeDeleteUndoMoveCopyAndPaste)
{
    ScriptedPrompt prompt;
    showSwz();
    grid->setFocus();
    settings.AppendMeas = 0;
    // Inserted at the second row: the new row's key and place per mode.
    struct Case {
        int mode;
        int lp;
        int place;
        int group;
    };
    for (const Case& c : { Case { 0, 15000, 1, 0 }, Case { 1, 25000, 2, 0 }, Case { 2, 15000, 1, 1 },
             Case { 3, 25000, 2, 1 } }) {
        SCOPED_TRACE(c.mode);
        // Answers in place of the dialog. The lambda holds the loop variable by reference, which
        // is good only for this pass; the next pass, or the line after the loop, replaces it
        // before it is called again.
        form->ProtData->AskInsertMode = [&] { return TPData::InsertModeAnswer { c.mode, false }; };
        grid->setCurrentIndex(cell(1, "circuit"));
        QTest::keyClick(grid, Qt::Key_Insert);
        rows->Post();
        EXPECT_EQ(form->ProtData->NewLineLp, c.lp);
        EXPECT_EQ(rows->RecordCount(), 4);
        EXPECT_EQ(column("isgroup")[c.place], QString::number(c.group));
        EXPECT_EQ(column("circuit")[c.place], "");
        // Undo takes the insert back, so each mode starts from the same three rows.
        actions->MeasUndoAct->trigger();
        EXPECT_EQ(column("circuit"), (QStringList { "Obwód 1", "Obwód 2", "Obwód 3" }));
    }
    // Mode -1 stands for a cancelled question: no row may be made.
    form->ProtData->AskInsertMode = [] { return TPData::InsertModeAnswer { -1, false }; };
    QTest::keyClick(grid, Qt::Key_Insert);
    EXPECT_EQ(rows->RecordCount(), 3);

    // Delete: the current row with the selected ones, after the question.
    grid->setCurrentIndex(cell(0, "circuit"));
    // The current row is the first and the third is added to the selection; deleting takes both
    // and leaves the second.
    grid->selectionModel()->select(cell(2, "circuit"), QItemSelectionModel::Select);
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczone wyniki pomiarow"), Prompt::Cancel);
    QTest::keyClick(grid, Qt::Key_F8);
    EXPECT_EQ(rows->RecordCount(), 3);
    // Selected again, so the second try does not depend on what the refused one left of the
    // selection.
    grid->selectionModel()->select(cell(2, "circuit"), QItemSelectionModel::Select);
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć"), Prompt::Ok);
    QTest::keyClick(grid, Qt::Key_F8);
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 2" }));
    // The number shown follows the row's place: the remaining row, once number 2, becomes 1.
    EXPECT_EQ(column("lp_txt"), (QStringList { "1" }));
    // A single undo brings back both deleted rows, in their places and with their numbers.
    actions->MeasUndoAct->trigger();
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 1", "Obwód 2", "Obwód 3" }));
    EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2", "3" }));

    // Move up, then down at the last row changes nothing.
    grid->setCurrentIndex(cell(1, "circuit"));
    actions->MeasMoveRowUpAct->trigger();
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 2", "Obwód 1", "Obwód 3" }));
    // Moving changes the order of the rows, but the numbers still read 1, 2, 3 from the top.
    EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2", "3" }));
    grid->setCurrentIndex(cell(2, "circuit"));
    actions->MeasMoveRowDownAct->trigger();
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 2", "Obwód 1", "Obwód 3" }));

    // Copy and paste below; cut asks nothing, the next delete asks again.
    grid->setCurrentIndex(cell(0, "circuit"));
    // The selection is emptied before copying, cutting and pasting, so that each works on the
    // current row alone.
    grid->selectionModel()->clearSelection();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    grid->setCurrentIndex(cell(2, "circuit"));
    grid->selectionModel()->clearSelection();
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 2", "Obwód 1", "Obwód 3", "Obwód 2" }));
    EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2", "3", "4" }));
    grid->setCurrentIndex(cell(3, "circuit"));
    grid->selectionModel()->clearSelection();
    QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(rows->RecordCount(), 3);
    // Scripted only after the cut, so the cut cannot have used up this question.
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć"), Prompt::Cancel);
    QTest::keyClick(grid, Qt::Key_F8);
    EXPECT_EQ(rows->RecordCount(), 3);
    // Each scripted question must really have been asked, in the order given.
    EXPECT_TRUE(prompt.allConsumed());
}

// Follows one row through its verdicts: by value, by marker, by menu and in three languages. The
// language part changes only what is shown, never the stored word.
TEST_P(MeasGridTest, TheVerdictCellFollowsAValueAcrossItsLimit)
{
    showNewTable(6);
    actions->MeasInsertMeasDownActExecute();
    rows->Post();
    // Writing through the model also judges the row, so the verdict is read straight afterwards
    // with no further step.
    ASSERT_TRUE(grid->gridModel()->setData(cell(0, "value1"), 10.0));
    EXPECT_EQ(text(0, "result"), "Tak");
    EXPECT_FALSE(cell(0, "circuit").data(Qt::FontRole).value<QFont>().bold());
    ASSERT_TRUE(grid->gridModel()->setData(cell(0, "value1"), 40.0));
    EXPECT_EQ(text(0, "result"), "Nie");
    // A failed measurement is marked over the whole row, so cells beside the verdict are looked at
    // as well.
    for (const char* f : { "circuit", "value1", "result" }) {
        EXPECT_TRUE(cell(0, f).data(Qt::FontRole).value<QFont>().bold()) << f;
        EXPECT_EQ(cell(0, f).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red)) << f;
    }
    // An infinite reading never meets a maximum.
    ASSERT_TRUE(grid->gridModel()->setData(cell(0, "value1"), 10.0));
    grid->setFocus();
    grid->setCurrentIndex(cell(0, "value1"));
    // From the number 10 four presses go through "<!>", "!", "brak" to "∞". That marker is stored
    // as -4, which as a plain number would lie below the limit, so the verdict has to know the
    // marker. The 10 written before had set "Tak", so the "Nie" cannot be left over from 40.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(grid, Qt::Key_Exclam, Qt::ShiftModifier);
    EXPECT_EQ(text(0, "value1"), "∞");
    EXPECT_EQ(text(0, "result"), "Nie");

    // The earthing pick-list writes kr.
    grid->setCurrentIndex(cell(0, "value2"));
    // The menu is never shown here, so the signal that comes before showing it is sent by hand and
    // its entries are read only after that.
    emit actions->ODGRKrPopupMenu->aboutToShow();
    for (QAction* a : actions->ODGRKrPopupMenu->actions())
        if (a->text() == QStringLiteral("Kr=2.4 (uziom kratowy SE<900 m2, ro<200om grunt mokry)"))
            a->trigger();
    EXPECT_EQ(rows->FieldByName("value2").AsFloat(), 2.4);

    // A note: a mark in the result cell and the hint of every cell.
    rows->Edit();
    rows->FieldByName("description").SetValue(QStringLiteral("Brak opisu"));
    rows->Post();
    EXPECT_TRUE(cell(0, "result").data(ResultGridModel::NoteMarkRole).toBool());
    // The mark is set in the result cell alone, while the tooltip with the note comes up on other
    // cells too.
    EXPECT_FALSE(cell(0, "circuit").data(ResultGridModel::NoteMarkRole).toBool());
    EXPECT_EQ(cell(0, "circuit").data(Qt::ToolTipRole).toString(), "Uwagi do pomiaru: Brak opisu");

    // The verdict menu writes its caption; "Uwagi" then edits the note.
    grid->setCurrentIndex(cell(0, "result"));
    actions->ResultNAAction->trigger();
    EXPECT_EQ(rows->FieldByName("result").AsString(), "Nie dotyczy");
    answer = [](QDialog* d) {
        d->findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("Uziom skorodowany"));
        return int(QDialog::Accepted);
    };
    // One action does two things: the row's verdict becomes "Uwagi", and the text accepted in the
    // dialog replaces the earlier note.
    actions->ResultNotesAction->trigger();
    EXPECT_EQ(rows->FieldByName("result").AsString(), "Uwagi");
    EXPECT_EQ(rows->FieldByName("description").AsString(), "Uziom skorodowany");

    // The verdict list reads in the language in force and stores the protocol's words.
    const struct {
        Language language;
        const char* yes;
        const char* no;
        const char* notApplicable;
        const char* none;
    } languages[] = {
        { Language::English, "Yes", "No", "Not applicable", "None" },
        { Language::German, "Ja", "Nein", "Entfällt", "Keine" },
        { Language::Polish, "Tak", "Nie", "Nie dotyczy", "Brak" },
    };
    // The language is global to the program. Polish stands last in the list, so the loop itself
    // leaves the language as the other tests expect it.
    for (const auto& l : languages) {
        SCOPED_TRACE(l.yes);
        SetCurrentLanguage(l.language);
        // Sent by hand again, so that the captions are set in the language just chosen before they
        // are compared.
        emit actions->ResultPopupMenu->aboutToShow();
        EXPECT_EQ(actions->ResultYesAction->text(), QString::fromUtf8(l.yes));
        EXPECT_EQ(actions->ResultNoAction->text(), QString::fromUtf8(l.no));
        EXPECT_EQ(actions->ResultNAAction->text(), QString::fromUtf8(l.notApplicable));
        actions->ResultYesAction->trigger();
        // The field keeps the Polish word in each language; the translation happens when the
        // cell's text is read.
        EXPECT_EQ(rows->FieldByName("result").AsString(), "Tak");
        EXPECT_EQ(text(0, "result"), QString::fromUtf8(l.yes));
        actions->ResultNAAction->trigger();
        EXPECT_EQ(rows->FieldByName("result").AsString(), "Nie dotyczy");
        EXPECT_EQ(text(0, "result"), QString::fromUtf8(l.notApplicable));
        actions->ResultNoAction->trigger();
        EXPECT_EQ(rows->FieldByName("result").AsString(), "Nie");
        // The word a new row stores before it is judged.
        rows->Edit();
        rows->FieldByName("result").SetValue(QStringLiteral("Brak"));
        rows->Post();
        EXPECT_EQ(text(0, "result"), QString::fromUtf8(l.none));
    }

    // The symbol column follows the protocol's switch.
    int symbol = -1;
    // Looks the column up by its field in the model, whose column numbers are what isColumnHidden
    // takes. With no such column symbol stays -1 and the check after the loop fails.
    for (int c = 0; c < grid->gridModel()->columnCount(); ++c)
        if (grid->gridModel()->column(c).field == QLatin1String("symbol"))
            symbol = c;
    ASSERT_GE(symbol, 0);
    // Two presses test both states, whichever the protocol starts in, and leave its switch as it
    // was.
    for (int i = 0; i < 2; ++i) {
        actions->MeasSymbolAct->trigger();
        const bool on = form->ProtData->prot_client->FieldByName("picture_view").AsInteger() != 0;
        EXPECT_EQ(grid->isColumnHidden(symbol), !on);
        EXPECT_EQ(actions->MeasSymbolAct->isChecked(), on);
    }
}

// Types four texts in four places under three languages. Comma, point and a grouping space are
// accepted in each language; a text that is no number is refused in the words of that language.
TEST_P(MeasGridTest, ANumberIsTypedAsTheLanguageWritesItAndOtherTextIsRefused)
{
    struct BackToPolish {
        // Runs on leaving the test, also after a failed ASSERT, so the global language and
        // translators do not stay on German or English for later tests.
        ~BackToPolish()
        {
            SetCurrentLanguage(Language::Polish);
            InstallFormTranslations(Language::Polish);
        }
    } back;
    ScriptedPrompt prompt;
    const struct {
        Language language;
        const char* refusal;
    } languages[] = { { Language::Polish, "nie jest liczbą" }, { Language::English, "is not a number" },
        { Language::German, "ist keine Zahl" } };
    const struct {
        const char* typed;
        // No value means the text is refused and the field keeps what it held.
        std::optional<double> stored;
    } texts[] = { { "0,7", 0.7 }, { "0.7", 0.7 }, { "1 234,5", 1234.5 }, { "abc", std::nullopt } };
    // Where numbers are typed: a plain cell, a cell with a list to pick from or type over, and
    // the header's edit and list of the condition bar. Each gives the edit to type into.
    DataSet& header = *form->ProtData->prot_client;
    struct Place {
        const char* name;
        // Puts 5.0 in the field and returns the edit for it, or null where no fitting editor
        // opened.
        std::function<QLineEdit*()> open;
        std::function<double()> stored;
    };
    // The lambdas run long after this helper has returned, so they hold copies of its parameters.
    // Grid and actions are read through this at the time of the call, so they are the ones of the
    // rebuilt editor.
    const auto cellPlace = [&](const char* name, int kind, const char* field) {
        return Place { name,
            [this, kind, field]() -> QLineEdit* {
                showNewTable(kind);
                actions->MeasInsertMeasDownActExecute();
                rows->Post();
                // 5.0 is none of the typed numbers, so a refused text can be told from a stored
                // one.
                grid->gridModel()->setData(cell(0, field), 5.0);
                grid->setCurrentIndex(cell(0, field));
                grid->edit(grid->currentIndex());
                QWidget* editor = grid->indexWidget(grid->currentIndex());
                // A cell with a list is edited in a combo box; the typing goes into the line edit
                // inside it.
                if (auto* box = qobject_cast<QComboBox*>(editor))
                    return box->lineEdit();
                return qobject_cast<QLineEdit*>(editor);
            },
            [this, field] { return rows->FieldByName(field).AsFloat(); } };
    };
    // findEdit is run again at each opening and its result is not kept, because the header's edits
    // are made anew with the language.
    const auto headerPlace = [&](const char* name, const char* field, auto findEdit) {
        return Place { name,
            [this, &header, field, findEdit]() -> QLineEdit* {
                header.Edit();
                header.FieldByName(field).SetValue(5.0);
                return findEdit();
            },
            [&header, field] { return header.FieldByName(field).AsFloat(); } };
    };
    const Place places[] = {
        cellPlace("plain cell", 3, "value4"),
        cellPlace("cell with a list", 5, "value7"),
        headerPlace(
            "header edit", "earth_kr", [this] { return form->EarthKrPanel->findChild<QLineEdit*>(); }),
        headerPlace("header list", "voltage_uo",
            [this] { return form->ProtUoPanel->findChild<QComboBox*>()->lineEdit(); }),
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.refusal);
        SetCurrentLanguage(l.language);
        ASSERT_TRUE(InstallFormTranslations(l.language));
        // The editor makes itself anew in the language.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::sendPostedEvents();
        // The pointers taken before the change belong to the former editor, so both are fetched
        // again before anything is typed.
        grid = form->UniDBGrid;
        actions = form->GridActions;
        for (const Place& p : places) {
            SCOPED_TRACE(p.name);
            for (const auto& t : texts) {
                SCOPED_TRACE(t.typed);
                QLineEdit* edit = p.open();
                ASSERT_TRUE(edit);
                edit->setFocus();
                // Selects the 5 that is there, so the typing replaces it and does not add to it.
                edit->selectAll();
                QTest::keyClicks(edit, QString::fromUtf8(t.typed));
                // Only a refused text raises a notice, and it has to be scripted before Return
                // commits the text.
                if (!t.stored)
                    prompt.expectNotice(QStringLiteral("\"abc\" ") + QString::fromUtf8(l.refusal));
                QTest::keyClick(edit, Qt::Key_Return);
                // A cell commits on its way out; a refusal follows once the editing is over.
                for (int i = 0; i < 3; ++i)
                    QCoreApplication::sendPostedEvents();
                EXPECT_TRUE(prompt.allConsumed());
                EXPECT_FALSE(grid->EditorOpen());
                // "1 234,5" must arrive as 1234.5, and "abc" must leave the 5.0 that open put
                // there.
                EXPECT_EQ(p.stored(), t.stored.value_or(5.0));
            }
        }
    }
    // The verdict follows the number typed: 0,7 MΩ is below the 1 MΩ asked for, 7 MΩ is not.
    SetCurrentLanguage(Language::Polish);
    InstallFormTranslations(Language::Polish);
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
    // Back in Polish the editor has been rebuilt once more, so the pointers are renewed here as
    // well.
    grid = form->UniDBGrid;
    actions = form->GridActions;
    showNewTable(3);
    actions->MeasInsertMeasDownActExecute();
    ASSERT_TRUE(rows->Post());
    // The passing 7 comes first, so the second round must turn an existing "Tak" into "Nie" on the
    // same row.
    for (const auto& [typed, verdict] : { std::pair { "7", "Tak" }, std::pair { "0,7", "Nie" } }) {
        grid->setCurrentIndex(cell(0, "value4"));
        grid->edit(grid->currentIndex());
        auto* line = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        ASSERT_TRUE(line);
        line->selectAll();
        QTest::keyClicks(line, QString::fromLatin1(typed));
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(rows->FieldByName("result").AsString(), QString::fromLatin1(verdict)) << typed;
        // The cell shows the number just as it was typed, with the comma of the language.
        EXPECT_EQ(text(0, "value4"), QString::fromLatin1(typed));
    }

    // A dialog's number box: a letter never gets in, a text of separators is refused on leaving.
    TNumberSpinBox box;
    box.setRange(-1e6, 1e6);
    box.setDecimals(2);
    box.setValue(5);
    box.show();
    // Replaces the whole text, commits with Return and lets posted events run, since a refusal may
    // come only after the key.
    const auto type = [&box](const char* typed) {
        box.selectAll();
        QTest::keyClicks(&box, QString::fromUtf8(typed));
        QTest::keyClick(&box, Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
    };
    EXPECT_EQ(box.text(), "5,00");
    for (const auto& t : texts) {
        SCOPED_TRACE(t.typed);
        type(t.typed);
        EXPECT_EQ(box.value(), t.stored.value_or(box.value()));
    }
    prompt.expectNotice(QStringLiteral("\"1,2,3\" nie jest liczbą"));
    type("1,2,3");
    EXPECT_TRUE(prompt.allConsumed());
    // 1234.5 comes from the third text typed in the loop. Neither the letters of "abc" nor the
    // refused "1,2,3" has changed it.
    EXPECT_EQ(box.value(), 1234.5);
}

// The verdict stays "Nie" throughout while its reason changes as the row is filled: first no rated
// current, then no disconnection current, then a device that the catalogue does not hold.
TEST_P(MeasGridTest, ADisconnectionVerdictWithoutInOrIaSaysWhyOnItsCell)
{
    showNewTable(4);
    actions->MeasInsertMeasDownActExecute();
    rows->Post();
    // Only the reading is given; value1, the device's rated current, is still empty, so there is
    // nothing to judge against.
    ASSERT_TRUE(grid->gridModel()->setData(cell(0, "value3"), 0.5));
    ASSERT_EQ(text(0, "result"), "Nie");
    EXPECT_EQ(cell(0, "result").data(Qt::ToolTipRole).toString(),
        "Ocena negatywna: brak prądu znamionowego In zabezpieczenia.");
    // A rating without a device of the catalogue gives no Ia.
    rows->Edit();
    rows->FieldByName("value1").SetValue(16.0);
    rows->Post();
    ASSERT_EQ(text(0, "result"), "Nie");
    EXPECT_EQ(cell(0, "result").data(Qt::ToolTipRole).toString(),
        "Ocena negatywna: brak prądu wyłączenia Ia. Wybierz zabezpieczenie z listy zabezpieczeń.");
    // Other cells carry no such hint.
    EXPECT_EQ(cell(0, "value3").data(Qt::ToolTipRole), QVariant());
    // A device the catalogue does not hold is marked, and named by the hint.
    rows->Edit();
    rows->FieldByName("string1").SetValue(QStringLiteral("TYP_C"));
    rows->Post();
    ASSERT_TRUE(grid->gridModel()->setData(cell(0, "value3"), 0.6));
    // The row stores the unknown name with a question mark added, while the hint names the device
    // without it.
    ASSERT_EQ(rows->FieldByName("string1").AsString(), "TYP_C?");
    ASSERT_EQ(text(0, "result"), "Nie");
    EXPECT_EQ(cell(0, "result").data(Qt::ToolTipRole).toString(),
        "Ocena negatywna: zabezpieczenia \"TYP_C\" nie ma w katalogu zabezpieczeń, więc brak prądu "
        "wyłączenia Ia. Wybierz zabezpieczenie z listy zabezpieczeń.");
    rows->Edit();
    // With the device gone but the 16 still in value1, the reason is again the missing
    // disconnection current, which the English text below repeats.
    rows->FieldByName("string1").Clear();
    rows->Post();
    // In English the verdict and its reason read in English; the stored word stays.
    SetCurrentLanguage(Language::English);
    // Nothing is posted between the change of language and this line: word and reason are
    // translated as the cell is read.
    EXPECT_EQ(text(0, "result"), "No");
    EXPECT_EQ(cell(0, "result").data(Qt::ToolTipRole).toString(),
        "Negative: no disconnection current Ia. Choose the device from the list of protective devices.");
    SetCurrentLanguage(Language::Polish);
    EXPECT_EQ(rows->FieldByName("result").AsString(), "Nie");
}

// With counting on, a new row continues the symbol of the row before it in the same table. An
// empty table has no such row, so its first symbol stays empty and does not go on to "G9".
TEST_P(MeasGridTest, ANewTablesFirstRowHasNoSymbolOfAnotherTable)
{
    settings.IncSymbol = true;
    showNewTable(6);
    actions->MeasInsertMeasDownActExecute();
    // The inserted row is still open for editing here, so the symbol can be set without another
    // Edit.
    rows->FieldByName("symbol").SetValue(QStringLiteral("G7"));
    rows->Post();
    actions->MeasInsertMeasDownActExecute();
    rows->Post();
    EXPECT_EQ(rows->FieldByName("symbol").AsString(), "G8"); // the row below counts on
    showNewTable(4);
    ASSERT_EQ(rows->RecordCount(), 0);
    actions->MeasInsertMeasDownActExecute();
    rows->Post();
    EXPECT_EQ(rows->FieldByName("symbol").AsString(), "");
}

TEST_P(MeasGridTest, PowerToolEditorFillsTheClassAndComputesTheResistance)
{
    showNewTable(9);
    actions->MeasInsertMeasDownActExecute();
    rows->Post();
    // Kept to show further down that choosing a class fills in limits but does not judge the row.
    const QString verdict = rows->FieldByName("result").AsString();
    // Works directly on the current row of the editor's data, so its effects are read from rows
    // without accepting the dialog.
    TToolsEditDlg dlg(nullptr, form->ProtData.get());
    EXPECT_TRUE(FormIsClean(dlg));
    auto choose = [&](int index) {
        // Setting the index in code does not send activated, which Qt sends only for a user's
        // choice; it is sent by hand so that the dialog reacts.
        dlg.DBComboBoxClass->setCurrentIndex(index);
        emit dlg.DBComboBoxClass->activated(index);
    };
    choose(0);
    EXPECT_EQ(rows->FieldByName("string1").AsString(), "I");
    EXPECT_EQ(rows->FieldByName("value2").AsFloat(), 1.0);
    EXPECT_TRUE(rows->FieldByName("value4").IsNull());
    EXPECT_EQ(rows->FieldByName("value6").AsFloat(), 0.3);
    EXPECT_TRUE(dlg.PanelClassI->isVisible());
    EXPECT_FALSE(dlg.PanelClassII->isVisible());
    EXPECT_TRUE(dlg.CheckBox->isChecked());
    EXPECT_EQ(dlg.CheckBox->text(), "Ciągłość przewodu PE");
    EXPECT_EQ(rows->FieldByName("result").AsString(), verdict);
    picture(dlg, "toolseditdlg");

    // "=" without a current does nothing; with one it computes and judges.
    dlg.SpeedButtonEqual->click();
    EXPECT_TRUE(rows->FieldByName("value5").IsNull());
    QTest::keyClicks(dlg.DBEditClassIValue3, "24");
    QTest::keyClicks(dlg.DBEditClassIValue4, "100");
    dlg.SpeedButtonEqual->click();
    // The result is the first number divided by the second: 24 / 100 = 0.24.
    EXPECT_EQ(rows->FieldByName("value5").AsFloat(), 0.24);
    EXPECT_NE(rows->FieldByName("result").AsString(), "Brak");

    choose(2);
    EXPECT_FALSE(dlg.PanelClassI->isVisible());
    EXPECT_FALSE(dlg.PanelClassII->isVisible());
    EXPECT_FALSE(dlg.CheckBox->isVisible());
    // Changing the class drops the computed 0.24, which belonged to the class before; the 0.3 in
    // value6 stays.
    EXPECT_TRUE(rows->FieldByName("value5").IsNull());
    EXPECT_EQ(rows->FieldByName("value6").AsFloat(), 0.3);

    choose(1);
    EXPECT_TRUE(dlg.PanelClassII->isVisible());
    EXPECT_FALSE(dlg.CheckBox->isChecked());
    // Written past the dialog, which notices only when FormShow reads the row again. The box was
    // unticked while value5 was empty and is ticked now that it holds 12.
    rows->Edit();
    rows->FieldByName("value5").SetValue(12);
    rows->Post();
    dlg.FormShow();
    EXPECT_TRUE(dlg.CheckBox->isChecked());
}

// Creates a lighting group with its points, checks how the group row is painted, calculates it,
// and then adds a second requirement from one of the points.
TEST_P(MeasGridTest, GeneralLightingWithFivePointsAndADescriptionLine)
{
    showNewTable(8);
    answer = [](QDialog* d) {
        if (auto* osw = qobject_cast<TOSWOblDlg*>(d)) {
            osw->PointsLabeledEdit->setValue(5);
            // The average required of the group; the readings below are chosen to meet it exactly.
            osw->RequiredE = 300;
        }
        return int(QDialog::Accepted);
    };
    actions->OSWTypeActions[0]->trigger();
    // Five points give six rows, because the description line of the group comes first.
    EXPECT_EQ(column("circuit"),
        (QStringList { "Moje pomieszczenie", "Punkt 1", "Punkt 2", "Punkt 3", "Punkt 4", "Punkt 5" }));
    EXPECT_EQ(column("ref1")[0], "1");
    EXPECT_EQ(column("string1"),
        (QStringList { "Oświetlenie ogólne", "Ogólne", "Ogólne", "Ogólne", "Ogólne", "Ogólne" }));
    // The whole new block is left selected, the group row together with its points.
    EXPECT_EQ(grid->selectionModel()->selectedRows().size(), 6);
    EXPECT_TRUE(cell(0, "circuit").data(ResultGridModel::GroupRowRole).toBool());
    {
        // The group row reads as one bar: no grid line between its cells.
        grid->clearSelection();
        // Selection and current cell are moved away from the rows to be measured, so that their
        // colours do not cover the bar.
        grid->setCurrentIndex(cell(5, "circuit"));
        const int column = grid->horizontalHeader()->logicalIndex(grid->FixedColumns() + 1);
        // The last pixel of the column, where a grid line would be drawn. The height of 5 pixels
        // into the row keeps clear of the horizontal lines.
        const int x = grid->columnViewportPosition(column) + grid->columnWidth(column) - 1;
        const QImage image = grid->viewport()->grab().toImage();
        const QColor bar = cell(0, "circuit").data(Qt::BackgroundRole).value<QColor>();
        EXPECT_EQ(image.pixelColor(x, grid->rowViewportPosition(0) + 5), bar);
        // The counterpart: in a point's row the same place does show a line, so the check above is
        // not passed by a grid without lines.
        EXPECT_NE(image.pixelColor(x, grid->rowViewportPosition(1) + 5), bar);
    }

    // Readings, then the calculation; the group shows its average.
    for (int r = 1; r <= 3; ++r)
        ASSERT_TRUE(grid->gridModel()->setData(cell(r, "value1"), 100.0 * (r + 1)));
    // The readings are 200, 300 and 400, and the two points without one are left out: 900 / 3 =
    // 300. The uniformity is 200 / 300 = 0.666..., shown cut to 0,66 and not rounded to 0,67.
    actions->OSWCalculateAction->trigger();
    EXPECT_EQ(text(0, "value1"), "Eśr = 300, Uo = 0,66");
    {
        // Read in English: the mean's symbol and the numbers as English writes them.
        struct BackToPolish {
            ~BackToPolish()
            {
                SetCurrentLanguage(Language::Polish);
                InstallFormTranslations(Language::Polish);
            }
        } back;
        SetCurrentLanguage(Language::English);
        ASSERT_TRUE(InstallFormTranslations(Language::English));
        // No new calculation took place: the text is put together from stored numbers each time it
        // is read.
        EXPECT_EQ(text(0, "value1"), "Eavg = 300, Uo = 0.66");
    }
    // An average of 300 against the 300 required passes, so the limit itself counts as met.
    EXPECT_EQ(column("result")[0], "Tak");

    // A new requirement of type 0 from a point: one description line, no points.
    answer = [](QDialog* d) {
        static_cast<TOSWOblDlg*>(d)->TypeCombo->setCurrentIndex(0);
        return int(QDialog::Accepted);
    };
    grid->setCurrentIndex(cell(5, "circuit"));
    actions->OSWEditAction->trigger();
    // The new group comes after the first one's six rows and does not replace the group of the
    // point it was started from.
    EXPECT_EQ(rows->RecordCount(), 7);
    EXPECT_EQ(column("isgroup")[6], "1");
    EXPECT_EQ(column("ref1")[6], "0");

    // The group's own circuit opens its requirements.
    QString shownName;
    answer = [&](QDialog* d) {
        shownName = static_cast<TOSWOblDlg*>(d)->CircuitEdit->text();
        // Rejected, so looking at the requirements changes no row.
        return int(QDialog::Rejected);
    };
    doubleClick(cell(0, "circuit"));
    EXPECT_EQ(shownName, "Moje pomieszczenie");
    // The dialog object outlives its closing, so it can still be checked and pictured here.
    EXPECT_TRUE(FormIsClean(*actions->OswDialog()));
    picture(*actions->OswDialog(), "oswobldlg");
}

// The row inserted as an empty group is used for the requirement itself. Without a required
// average the mean may be calculated, but no verdict may be written.
TEST_P(MeasGridTest, AnEmptyGroupRowIsFilledInPlaceAndWithoutANormHasNoVerdict)
{
    ScriptedPrompt prompt;
    showNewTable(8);
    actions->MeasInsertGroupDownActExecute();
    ASSERT_TRUE(rows->Post());
    answer = [](QDialog* d) {
        if (auto* osw = qobject_cast<TOSWOblDlg*>(d)) {
            osw->TypeCombo->setCurrentIndex(1);
            osw->PointsLabeledEdit->setValue(2);
            osw->RequiredE = -1; // a new database has no norms
        }
        return int(QDialog::Accepted);
    };
    // The notice comes up during the double-click, so it is scripted first.
    prompt.expectNotice(QStringLiteral("grupa nie otrzyma oceny"));
    doubleClick(cell(0, "circuit"));
    // Exactly one group row: the empty one was filled, with no second one added beside it.
    EXPECT_EQ(column("isgroup"), (QStringList { "1", "0", "0" }));
    EXPECT_EQ(column("circuit"), (QStringList { "Moje pomieszczenie", "Punkt 1", "Punkt 2" }));
    ASSERT_TRUE(grid->gridModel()->setData(cell(1, "value1"), 426.0));
    ASSERT_TRUE(grid->gridModel()->setData(cell(2, "value1"), 427.0));
    actions->OSWCalculateAction->trigger();
    EXPECT_EQ(column("result")[0], "");
}

TEST_P(MeasGridTest, PicturesOfTheGridAndItsDialogs)
{
    showSwz();
    // Writes one field of a grid row. Locate by the row's id brings the data set to it first, as
    // Edit works on the current record and not on a grid row.
    auto set = [&](int row, const char* field, const QVariant& v) {
        ASSERT_TRUE(rows->Locate("id", rows->ValueAt(row, rows->FieldByName("id").Index())));
        rows->Edit();
        rows->FieldByName(field).SetValue(v);
        rows->Post();
    };
    set(0, "value3", -4.0);
    set(0, "result", QStringLiteral("Tak"));
    set(1, "value3", 1E101);
    set(1, "description", QStringLiteral("Gniazdo uszkodzone"));
    set(2, "value3", -3.0);
    set(2, "result", QStringLiteral("Nie"));
    grid->setCurrentIndex(cell(1, "circuit"));
    // The group goes in below the second row and takes index 2, so the row that was third is read
    // at index 3 from here on.
    actions->MeasInsertGroupDownActExecute();
    rows->FieldByName("circuit").SetValue(QStringLiteral("Rozdzielnica RG"));
    rows->Post();
    EXPECT_EQ(text(0, "value3"), "∞");
    EXPECT_EQ(text(1, "value3"), "spełnia");
    EXPECT_EQ(text(3, "value3"), "brak");
    EXPECT_FALSE(cell(0, "circuit").data(Qt::FontRole).value<QFont>().bold());
    // Index 3 is the row with the verdict "Nie", hence bold; the first row passed and is not.
    EXPECT_TRUE(cell(3, "circuit").data(Qt::FontRole).value<QFont>().bold());
    // Wide enough for every column to the verdict.
    form->resize(2300, 500);
    // The new size takes effect in the layouts only after this, so the pictures are taken
    // afterwards.
    SettleLayouts();
    picture(*grid, "measgrid-markers");
    picture(*form, "measgrid-editor");

    TOSWLDlg road(nullptr, *form->ProtData);
    EXPECT_TRUE(FormIsClean(road));
    road.TypeCombo->setCurrentIndex(2);
    picture(road, "oswldlg");
    sql(QStringLiteral("INSERT INTO protections (description, type, \"in\") VALUES ('S301 B16', 0, 16)"));
    // Created after the device has been inserted, so that its list has something to show in the
    // picture.
    TProtectionsView view(*module);
    view.LoadFromMeasRow(*form->ProtData, *rows);
    EXPECT_TRUE(FormIsClean(view));
    picture(view, "protectionsview");
}

// The grid's behaviour is tested on the file database only.
INSTANTIATE_TEST_SUITE_P(File, MeasGridTest, ::testing::Values(Dialect::File), DialectName);

} // namespace
