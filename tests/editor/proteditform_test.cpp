// The protocol editor on a protocol's real modules: the condition bar per
// kind and net type, the close question with a save that fails, a refused
// lock, the next-test period, the notes generated from the result rows, and
// a picture of the whole editor.

#include "base/ui/dateedit.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/protstructform.h"
#include "formcheck.h"
#include "protocol/measnotes.h"
#include "protocoltest.h"
#include "verdicts/resulttable.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolBox>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Runs the protocol editor on a protocol prepared by ProtocolTest and follows a value from the
// widgets through the client dataset to the database. open() builds the form, setHeader() changes
// a header field in the client dataset only, and SQL read with one() shows what a save really
// stored. Where the editor may ask something, a ScriptedPrompt has to hold the expected questions
// and answers before the call that raises them. An editor that opened keeps its protocol locked,
// so a test that reopens it destroys the first form beforehand.
class ProtEditFormTest : public ProtocolTest
{
protected:
    // Opening happens in the constructor and may be refused, so callers check Opened(). The form
    // is not shown here; tests that need focus, visibility or mouse input show it themselves.
    std::unique_ptr<TProtEditForm> open()
    {
        auto form = std::make_unique<TProtEditForm>(nullptr, protId, *module, settings);
        form->resize(1200, 800);
        return form;
    }
    // Posts one field to the client dataset, which leaves the protocol with unsaved changes and
    // the database untouched. A dataset already in edit state is used as it is. A failed ASSERT
    // ends this helper, not the test that called it.
    void setHeader(TProtEditForm& form, const QString& field, const QVariant& value)
    {
        DataSet& prot = *form.ProtData->prot_client;
        ASSERT_TRUE(prot.State() == DataSetState::Edit || prot.Edit());
        prot.FieldByName(field).SetValue(value);
        ASSERT_TRUE(prot.Post());
    }
};

} // namespace

TEST_P(ProtEditFormTest, ConditionPanelsFollowKindAndNetType)
{
    struct Case {
        // The three values that the result table is built from or the header holds, then odgr for
        // the setting ODGRUseCondition, and last the expected panels joined by commas in the order
        // they are shown.
        int kind;
        int netId;
        int felv;
        bool odgr;
        const char* panels;
    };
    // Neighbouring cases differ in one input to show its effect: for kind 4 and net 5, switching
    // odgr off removes EarthPanel; for kind 7, felv 1 removes LKablePanel.
    const Case cases[] = {
        { 4, 3, 0, true, "NetTypePanel,ProtUoPanel,ProtUlPanel,ProtWKPanel,AddCondPanel" },
        { 4, 5, 0, true,
            "NetTypePanel,ProtUoPanel,ProtUlPanel,ProtWKPanel,EarthPanel,ProtITNeutralPanel,AddCondPanel" },
        { 4, 5, 0, false,
            "NetTypePanel,ProtUoPanel,ProtUlPanel,ProtWKPanel,ProtITNeutralPanel,AddCondPanel" },
        { 4, 4, 0, true, "NetTypePanel,ProtUoPanel,ProtUlPanel,ProtWKPanel,EarthPanel,AddCondPanel" },
        { 7, 3, 1, true, "TempPanel,UProbKablePanel,KableFELVPanel,AddCondPanel" },
        { 7, 3, 0, true, "TempPanel,UProbKablePanel,KableFELVPanel,LKablePanel,AddCondPanel" },
        { 12, 4, 0, true, "NetTypePanel,ProtUoPanel,EarthPanel,AddCondPanel" },
        { 2, 3, 0, true, "NetTypePanel,UProbPanel,AddCondPanel" },
        { 6, 3, 0, true, "WeatherPanel,EarthKindPanel,EarthPanel,AddCondPanel" },
        { 31, 3, 0, true, "ProtUffPanel,AddCondPanel" },
        { 9, 3, 0, true, "AddCondPanel" },
    };
    auto form = open();
    ASSERT_TRUE(form->Opened());
    form->show();
    // Values the protocol holds before a panel is first shown, and one typed into it after.
    setHeader(*form, "voltage_prob", 1000);
    setHeader(*form, "voltage_uff", 400);
    // Gives the first combo box inside a panel, or null, which the ASSERTs below catch.
    const auto comboOf = [](QWidget* panel) { return panel->findChild<QComboBox*>(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("kind %1 net %2 felv %3").arg(c.kind).arg(c.netId).arg(c.felv).toStdString());
        // The setting and the header fields are in place before the table is shown, because the
        // panels are chosen at that moment.
        settings.ODGRUseCondition = c.odgr;
        setHeader(*form, "net_id", c.netId);
        setHeader(*form, "kableFELV", c.felv);
        TResultTable table(c.kind, c.netId, c.felv, false, module->Connection(), {});
        form->ShowResultTable(&table);
        EXPECT_EQ(form->ShownConditionPanels().join(QLatin1Char(',')), QString::fromLatin1(c.panels));
        if (c.kind == 2) {
            // The combo must start with the 1000 set before its panel was first shown. Selecting
            // the text first makes the typed 2500 replace it instead of being added to it, and
            // Return puts it into the dataset.
            QComboBox* prob = comboOf(form->UProbPanel);
            ASSERT_TRUE(prob && prob->lineEdit());
            EXPECT_EQ(prob->currentText(), QStringLiteral("1000"));
            prob->lineEdit()->setFocus();
            prob->lineEdit()->selectAll();
            QTest::keyClicks(prob->lineEdit(), QStringLiteral("2500"));
            QTest::keyClick(prob->lineEdit(), Qt::Key_Return);
            EXPECT_EQ(
                form->ProtData->prot_client->FieldByName(QStringLiteral("voltage_prob")).AsInteger(), 2500);
        }
        if (c.kind == 31) {
            QComboBox* uff = comboOf(form->ProtUffPanel);
            ASSERT_TRUE(uff && uff->lineEdit());
            EXPECT_EQ(uff->currentText(), QStringLiteral("400"));
            // Typed and not confirmed: the save's own taking of open edits stores it.
            uff->lineEdit()->setFocus();
            uff->lineEdit()->selectAll();
            QTest::keyClicks(uff->lineEdit(), QStringLiteral("380"));
            ASSERT_TRUE(form->TakeTyped());
            ASSERT_TRUE(form->SaveProtocol());
            // Read from the database, so 380 has passed both steps: TakeTyped into the dataset and
            // SaveProtocol into the table.
            EXPECT_EQ(one(QStringLiteral("SELECT voltage_uff FROM prot WHERE id = :p"), { { "p", protId } }),
                "380");
        }
        if (c.kind == 12) {
            // isHidden() asks about the panel's own state, whereas isVisible() would also depend
            // on its parents. EarthKrPanel is hidden for kind 12 even though EarthPanel itself is
            // shown.
            EXPECT_TRUE(form->EarthKrPanel->isHidden());
        }
        if (c.kind == 4 && c.netId == 4) {
            EXPECT_FALSE(form->EarthKrPanel->isHidden());
        }
    }
    // A container node hides the grid and the document.
    form->ShowResultTable(nullptr);
    EXPECT_TRUE(form->MeasPanel->isHidden());
    EXPECT_TRUE(form->MeasDocPanel->isHidden());
}

// The print format as the printouts read it: a protocol without one (an
// older file, another program's) shows the classic format and stays unchanged.
TEST_P(ProtEditFormTest, APrintFormatIsShownAndAMissingOneIsTheClassic)
{
    // An empty QVariant is stored as NULL and has to be shown as index 0; a stored 2 is shown as
    // index 2.
    for (const auto& [stored, shown] : { std::pair { QVariant(), 0 }, std::pair { QVariant(2), 2 } }) {
        SCOPED_TRACE(stored.isNull() ? "none" : "2");
        sql(QStringLiteral("UPDATE prot SET printformat = :F WHERE id = :ID"),
            { { QStringLiteral("F"), stored }, { QStringLiteral("ID"), protId } });
        auto form = open();
        ASSERT_TRUE(form->Opened());
        // The pane's widgets are made when it is first shown, so it is opened before the combo is
        // looked up.
        form->CategoryPanelExpand(2);
        auto* format = form->findChild<QComboBox*>(QStringLiteral("PrintFormatCombo"));
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->currentIndex(), shown);
        // Showing the classic format for a NULL must not write a 0 into the protocol, or merely
        // opening it would count as a change.
        EXPECT_FALSE(form->HasUnsavedChanges());
    }
}

// The notes pane's widgets come on its first show: a save before it leaves the
// notes as they are; shown after a change made elsewhere, it shows the change.
TEST_P(ProtEditFormTest, TheNotesPaneMadeOnItsFirstShowShowsAndSavesTheProtocolsNotes)
{
    sql(QStringLiteral("UPDATE prot SET notes = 'Uwagi z pliku', decision = 'Sprawna' WHERE id = :ID"),
        { { QStringLiteral("ID"), protId } });
    auto form = open();
    ASSERT_TRUE(form->Opened());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->DecisionMemo, nullptr) << "made before the pane was shown";
    // Changed through the dataset while the memo does not exist yet; the memo has to pick up this
    // value, not the one loaded at opening.
    setHeader(*form, "decision", QStringLiteral("Sprawna po naprawie"));
    ASSERT_TRUE(form->SaveProtocol());
    const QVariantMap id { { "p", protId } };
    // The save ran with no notes editor in existence, and must not take that for empty notes.
    EXPECT_EQ(one(QStringLiteral("SELECT notes FROM prot WHERE id = :p"), id), "Uwagi z pliku");

    form->DetailsCategoryPanelGroup->setCurrentIndex(2); // as a click on the pane's title
    ASSERT_NE(form->DecisionMemo, nullptr);
    EXPECT_TRUE(form->DecisionMemo->isVisible());
    EXPECT_EQ(form->DecisionMemo->toPlainText(), QStringLiteral("Sprawna po naprawie"));
    EXPECT_EQ(form->NotesEditor->toPlainText(), QStringLiteral("Uwagi z pliku"));
    // Its lists got their own cell editors: the performer's function is picked from a list.
    QTableView& users = *form->UsersGrid;
    // The column is found by its caption, so the test does not depend on the column order; -1
    // means it was not found.
    int function = -1;
    for (int c = 0; c < users.model()->columnCount(); ++c)
        if (users.model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Funkcja"))
            function = c;
    ASSERT_GE(function, 0);
    // The view returns null here unless a delegate was set for this very column.
    EXPECT_NE(users.itemDelegateForColumn(function), nullptr);
    // A double click in the verdict opens the verdicts' catalogue, one in the notes their editor.
    for (auto [place, action] :
        { std::pair<QAbstractScrollArea*, QAction*> { form->DecisionMemo, form->DecisionsOpenDBAction },
            std::pair<QAbstractScrollArea*, QAction*> { form->NotesEditor, form->EditNotesAction } }) {
        // Removes the receivers of triggered, so the double click is counted without opening a
        // modal window that would block the test.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr); // no window of its own here
        int runs = 0;
        const auto counted = QObject::connect(action, &QAction::triggered, [&runs] { ++runs; });
        // A scroll area receives its mouse events on the viewport.
        QTest::mouseDClick(place->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        // The lambda refers to the counter of this pass of the loop, so the connection ends before
        // the counter does.
        QObject::disconnect(counted);
        EXPECT_EQ(runs, 1) << action->objectName().toStdString();
    }

    // With the pane made, the save now takes the text from the memo.
    form->DecisionMemo->setPlainText(QStringLiteral("Do naprawy"));
    ASSERT_TRUE(form->SaveProtocol());
    EXPECT_EQ(one(QStringLiteral("SELECT decision FROM prot WHERE id = :p"), id), "Do naprawy");
}

TEST_P(ProtEditFormTest, CloseQuestionKeepsTheEditorWhenTheSaveFails)
{
    ScriptedPrompt prompt;
    auto form = open();
    ASSERT_TRUE(form->Opened());
    // Only the remembered node changed: nothing is asked.
    EXPECT_TRUE(form->FormCloseQuery());

    // From here there is something to save, so closing has to ask.
    setHeader(*form, "number_text", QStringLiteral("7/2024"));
    // Stands in for the form's own save and reports failure, without touching the database.
    form->SaveHandler = [] { return false; };
    // Yes to saving leads to the second question, about the missing customer and object; No there
    // stops the save and the editor stays open.
    prompt.expectAsk(QStringLiteral("Czy zapisać protokół przed zamknięciem?"), Prompt::Yes);
    prompt.expectAsk(QStringLiteral("nie ma wybranego klienta ani obiektu"), Prompt::No);
    EXPECT_FALSE(form->FormCloseQuery());
    // A No is not remembered, so both questions come again. This time the save is attempted, and
    // its failure keeps the editor open.
    prompt.expectAsk(QStringLiteral("Czy zapisać protokół przed zamknięciem?"), Prompt::Yes);
    prompt.expectAsk(QStringLiteral("nie ma wybranego klienta ani obiektu"), Prompt::Yes);
    EXPECT_FALSE(form->FormCloseQuery());
    prompt.expectAsk(QStringLiteral("Czy zapisać"), Prompt::Cancel);
    EXPECT_FALSE(form->FormCloseQuery());
    // After three refused closings the typed number is still in the dataset and still counts as
    // unsaved.
    EXPECT_EQ(form->ProtData->prot_client->FieldByName("number_text").AsString(), "7/2024");
    EXPECT_TRUE(form->ProtData->HasUnsavedChanges());

    // An empty handler brings back the form's own save.
    form->SaveHandler = nullptr;
    prompt.expectAsk(QStringLiteral("Czy zapisać"), Prompt::Yes); // the owner question was answered
    EXPECT_TRUE(form->FormCloseQuery());
    EXPECT_EQ(
        one(QStringLiteral("SELECT number_text FROM prot WHERE id = :p"), { { "p", protId } }), "7/2024");
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ProtEditFormTest, AProtocolWithoutCustomerAndObjectIsSavedOnlyAfterAYes)
{
    ScriptedPrompt prompt;
    auto form = open();
    setHeader(*form, "number_text", QStringLiteral("9/2024"));
    prompt.expectAsk(QStringLiteral("Protokół nie ma wybranego klienta ani obiektu."), Prompt::No);
    // The save action asks about the missing customer and object, whereas SaveProtocol, called
    // directly in other tests, does so without a scripted answer.
    form->ProtEditSaveActionExecute();
    // 7 is the number the protocol was prepared with, so the No left the table unchanged while the
    // edit stays in the dataset.
    EXPECT_EQ(one(QStringLiteral("SELECT number_text FROM prot WHERE id = :p"), { { "p", protId } }), "7");
    EXPECT_TRUE(form->ProtData->HasUnsavedChanges());
    prompt.expectAsk(QStringLiteral("Protokół nie ma wybranego klienta ani obiektu."), Prompt::Yes);
    form->ProtEditSaveActionExecute();
    EXPECT_EQ(
        one(QStringLiteral("SELECT number_text FROM prot WHERE id = :p"), { { "p", protId } }), "9/2024");
    // Asked once per opening.
    setHeader(*form, "number_text", QStringLiteral("10/2024"));
    // No question is scripted for this save, so a repeated one would fail the test.
    form->ProtEditSaveActionExecute();
    EXPECT_EQ(
        one(QStringLiteral("SELECT number_text FROM prot WHERE id = :p"), { { "p", protId } }), "10/2024");
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ProtEditFormTest, NoAtTheCloseQuestionDropsTheChanges)
{
    ScriptedPrompt prompt;
    auto form = open();
    setHeader(*form, "number_text", QStringLiteral("8/2024"));
    prompt.expectAsk(QStringLiteral("Czy zapisać"), Prompt::No);
    EXPECT_TRUE(form->FormCloseQuery());
    // The form is destroyed before the read, so a write made while it goes away would be noticed
    // as well.
    form.reset();
    EXPECT_EQ(one(QStringLiteral("SELECT number_text FROM prot WHERE id = :p"), { { "p", protId } }), "7");
}

TEST_P(ProtEditFormTest, ALockedProtocolIsNotOpenedAndTheHolderIsNamed)
{
    // A separate connection plays the other user. Its data object has to stay alive through the
    // test, since it holds the lock.
    std::unique_ptr<TDataProt> other = connectModule();
    TPData held(*other, settings);
    held.ProtId = protId;
    ASSERT_TRUE(held.OpenProtocol(true));

    ScriptedPrompt prompt;
    // Scripted before open(), because the notice appears while the form is being constructed.
    prompt.expectNotice(QStringLiteral("Protokół jest edytowany przez"));
    auto form = open();
    EXPECT_FALSE(form->Opened());
    // The form object exists but was not filled: there is no structure tree, and closing it asks
    // nothing.
    EXPECT_EQ(form->StructForm, nullptr);
    EXPECT_TRUE(form->FormCloseQuery());
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ProtEditFormTest, PeriodDatesCountFromTheMeasurementDate)
{
    struct Case {
        QDate from;
        int months;
        QDate expected;
    };
    // A day the target month does not have becomes that month's last day: 31 January plus 1 month
    // gives 28 February in 2023 and 29 February in 2024. A day that exists is kept, as with 15
    // March.
    const Case cases[] = {
        { QDate(2024, 2, 29), 24, QDate(2026, 2, 28) },
        { QDate(2023, 1, 31), 1, QDate(2023, 2, 28) },
        { QDate(2024, 1, 31), 1, QDate(2024, 2, 29) },
        { QDate(2024, 3, 15), 60, QDate(2029, 3, 15) },
        { QDate(2024, 8, 31), 6, QDate(2025, 2, 28) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextTestDate(c.from, c.months), c.expected)
            << c.from.toString().toStdString() << " +" << c.months;

    // Through the menu on an empty list: a row with that date appears.
    sql(QStringLiteral("DELETE FROM p_nextdates WHERE p_id = :p"), { { "p", protId } });
    auto form = open();
    // The period counts from this field: 29 February 2024 plus 24 months gives 28 February 2026,
    // the same as the first case above.
    setHeader(*form, "meas_date", QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    form->NextDatePeriod(24);
    DataSet& dates = *form->ProtData->p_nextdates_client;
    ASSERT_EQ(dates.RecordCount(), 1);
    EXPECT_EQ(dates.FieldByName("next_date").AsDateTime().date(), QDate(2026, 2, 28));
}

TEST_P(ProtEditFormTest, NotesListTheRemarksOfTheRows)
{
    const QVariantMap p { { "p", protId } };
    // A table of kind 4 directly under the root, outside the building, so the list gets a second
    // place besides Budynek A.
    sql(QStringLiteral(
            "INSERT INTO prot_struct (prot_id, type, description, parent_node_id, parent_node_type, sort) "
            "VALUES (:p, 4, 'SWZ 2', :r, 1000, 5)"),
        { { "p", protId }, { "r", rootId } });
    // node_id repeats the generated id, which is known only after the insert, hence a second
    // statement.
    sql(QStringLiteral("UPDATE prot_struct SET node_id = id WHERE prot_id = :p"), p);
    // The verdict is Tak, so this row can be listed only because of its remark.
    sql(QStringLiteral(
            "INSERT INTO m_values (p_id, type_id, lp, lp_txt, isgroup, circuit, result, description) "
            "VALUES (:p, 4, 10000, '1', 0, 'Gniazdo 1', 'Tak', 'Brak osłony')"),
        p);
    auto form = open();
    ASSERT_TRUE(form->Opened());
    // The kind's name is read from the catalogue, so the expected text does not depend on its
    // wording.
    const QString kind4 = one(QStringLiteral("SELECT description FROM p_kind WHERE id = 4"));
    // Generating the list must leave the editor as it was, so the kind filter and the number of
    // rows are noted now and compared afterwards.
    const QVariant kindBefore = form->ProtData->prot_client->FieldByName("kind_filter").Value();
    const int rowsBefore = form->ProtData->m_values_client->RecordCount();

    const QString notes = NotesFromMeas(*form->ProtData, *module->p_kind_sql, QStringLiteral("Nie"));
    EXPECT_EQ(notes,
        QStringLiteral("\r\nUwagi do pomiarów:\r\n\r\nWyniki pomiarów\r\n\r\n") + kind4
            + QStringLiteral("\r\n   Lp: 1, Gniazdo 1, uwagi: Brak osłony"));
    EXPECT_EQ(form->ProtData->prot_client->FieldByName("kind_filter").Value(), kindBefore);
    EXPECT_EQ(form->ProtData->m_values_client->RecordCount(), rowsBefore);

    // A negative verdict with a symbol, in the building.
    sql(QStringLiteral("UPDATE m_values SET result = 'Nie' WHERE circuit = 'Obwód 2'"));
    // The SQL went past the open editor, so it has to be loaded again. The reset comes first
    // because the assignment alone would build the new form while the old one still holds the
    // lock.
    form.reset();
    form = open();
    const QString more = NotesFromMeas(*form->ProtData, *module->p_kind_sql, QStringLiteral("Nie"));
    // Only a part is compared, since the list also holds the row with the remark. This row has a
    // symbol and a negative verdict but no remark, so L2 and the verdict are printed and the
    // remark is left out.
    EXPECT_TRUE(more.contains(QStringLiteral("\r\n\r\nBudynek A\r\n\r\n") + kind4
        + QStringLiteral("\r\n   Lp: 2, L2, Obwód 2, ocena końcowa: Nie")))
        << more.toStdString();

    // A row without a circuit name leaves no empty field.
    sql(QStringLiteral("UPDATE m_values SET circuit = NULL, symbol = NULL WHERE circuit = 'Obwód 2'"));
    form.reset();
    form = open();
    const QString nameless = NotesFromMeas(*form->ProtData, *module->p_kind_sql, QStringLiteral("Nie"));
    EXPECT_TRUE(nameless.contains(QStringLiteral("\r\n   Lp: 2, ocena końcowa: Nie")))
        << nameless.toStdString();
}

// "Data protokołu" 19 → 20 → 21 by clicks near its lower edge: a click only selects a date field.
TEST_P(ProtEditFormTest, AClickOnADateFieldChangesNoDate)
{
    auto form = open();
    ASSERT_TRUE(form->Opened());
    form->show();
    // A widget reports focus only in the active window, and the focus check below relies on it.
    QApplication::setActiveWindow(form.get());
    form->CategoryPanelExpand(0);
    DataSet& prot = *form->ProtData->prot_client;
    const QDateTime printed = prot.FieldByName("print_date").AsDateTime();
    const QDateTime measured = prot.FieldByName("meas_date").AsDateTime();
    // A plain QDateEdit added to the form later would fail here, even if it is not one of the two
    // clicked below.
    for (QDateEdit* edit : form->findChildren<QDateEdit*>())
        EXPECT_TRUE(qobject_cast<TDateEdit*>(edit)) << edit->objectName().toStdString();
    for (QDateEdit* edit : { form->PrintDateEdit, form->MeasDateEdit }) {
        ASSERT_TRUE(edit->isVisible());
        // Along the lower edge and across the middle, the drop-down arrow at the right left out.
        for (int x = 2; x < edit->width() - 24; x += 4)
            for (const int y : { edit->height() - 2, edit->height() - 4, edit->height() / 2, 2 })
                QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, y));
        EXPECT_TRUE(edit->hasFocus());
    }
    SaveFormPicture(*form, QStringLiteral("editor_date_clicked"));
    // Dataset and widget are compared separately: a date could change in one without reaching the
    // other.
    EXPECT_EQ(prot.FieldByName("print_date").AsDateTime(), printed);
    EXPECT_EQ(prot.FieldByName("meas_date").AsDateTime(), measured);
    EXPECT_EQ(form->PrintDateEdit->date(), printed.date());
    EXPECT_FALSE(form->ProtData->HasUnsavedChanges());
    // The keys still change it.
    form->PrintDateEdit->setFocus();
    // Up changes the current section, so the day is selected to make the step exactly one day.
    form->PrintDateEdit->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(form->PrintDateEdit, Qt::Key_Up);
    EXPECT_EQ(prot.FieldByName("print_date").AsDateTime().date(), printed.date().addDays(1));
}

TEST_P(ProtEditFormTest, EditorPictureOnThreeKinds)
{
    auto form = open();
    ASSERT_TRUE(form->Opened());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
    const char* names[] = { "editor-header.png", "editor-results.png", "editor-notes.png" };
    for (int page = 0; page < 3; ++page) {
        form->CategoryPanelExpand(page);
        // The layouts have to finish after the pane changes, or the check and the picture would
        // catch a half-arranged form.
        SettleLayouts();
        EXPECT_TRUE(FormIsClean(*form, form->size())) << names[page];
        EXPECT_TRUE(form->grab().save(QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath(names[page])));
    }
}

// These tests run on the file dialect only. Instances are made when the program starts, so the
// test defined below this line is included too.
INSTANTIATE_TEST_SUITE_P(File, ProtEditFormTest, ::testing::Values(Dialect::File), DialectName);

TEST_P(ProtEditFormTest, ANewProtocolFromTheListGetsItsRootAndItsKindsTable)
{
    // Counts the protocol's nodes of one type in the database; 1000 is the root's type, and a
    // result table has its kind as type.
    auto tables = [this](int kind) {
        return one(QStringLiteral("SELECT count(*) FROM prot_struct WHERE prot_id = :P AND type = :T"),
            { { "P", protId }, { "T", kind } })
            .toInt();
    };
    for (const int kind : { 1, 7 }) {
        // Without its nodes the protocol looks like one just created. The form of the previous
        // pass is already destroyed, so the protocol can be opened again.
        sql(QStringLiteral("DELETE FROM prot_struct WHERE prot_id = :P"), { { "P", protId } });
        auto form = open();
        ASSERT_TRUE(form->Opened());
        form->PrepareNewProtocol(kind);
        ASSERT_TRUE(form->SaveProtocol());
        EXPECT_EQ(tables(1000), 1) << kind;
        // The general kind has no table of its own.
        EXPECT_EQ(tables(7), kind == 7 ? 1 : 0) << kind;
    }
}

namespace
{
// Adds nothing to the fixture; a suite name of its own lets its tests run on both dialects. The
// tests of the base fixture are not inherited.
class MeasNotesTest : public ProtEditFormTest
{
};
} // namespace

// "Generuj listę uwag z pomiarów" lists every negative row, a failing lighting room too: its
// group row holds the norm's text where other rows hold a remark.
TEST_P(MeasNotesTest, EveryNegativeRowIsListedAFailingLightingRoomToo)
{
    // A lighting table, kind 8, inside the building; the returned id is needed to fill node_id in
    // the next statement.
    const int lighting
        = sql(QStringLiteral("INSERT INTO prot_struct (prot_id, type, description, parent_node_id, "
                             "parent_node_type, sort) VALUES (:p, 8, 'OSW', :b, 1001, 5) RETURNING id"),
            { { "p", protId }, { "b", buildingId } })
              .toInt();
    sql(QStringLiteral("UPDATE prot_struct SET node_id = id WHERE id = :i"), { { "i", lighting } });
    // Inserts one result row into the building's table; a null lpTxt becomes NULL, as on group
    // rows without a printed number. The two measured values are the same for all rows, so the
    // verdict passed in decides, not the numbers.
    const auto row = [this](int kind, int lp, const char* lpTxt, int group, const char* circuit,
                         const char* result, const QVariant& description) {
        sql(QStringLiteral(
                "INSERT INTO m_values (p_id, struct_id, type_id, lp, lp_txt, isgroup, ref1, circuit, "
                "result, description, value1, value2) VALUES (:p, :b, :k, :lp, :t, :g, 1, :c, :r, :d, "
                "300, 500)"),
            { { "p", protId }, { "b", buildingId }, { "k", kind }, { "lp", lp },
                { "t", lpTxt ? QVariant(QString::fromLatin1(lpTxt)) : QVariant() }, { "g", group },
                { "c", QString::fromUtf8(circuit) }, { "r", QString::fromUtf8(result) },
                { "d", description } });
    };
    // The failing room: listed by its name without "Lp:", as it has no number, and without the
    // norm's text, which is not a remark.
    row(8, 10000, nullptr, 1, "Sala 12", "Nie",
        QStringLiteral("Biura: pisanie, czytanie, przetwarzanie danych"));
    // A point without verdict or remark, which gives no line of its own.
    row(8, 20000, "1", 0, "Punkt 1", "", QVariant());
    // A room that passed, with a text in description. In a row of another kind that text would be
    // a remark and would be listed; here it must not be.
    row(8, 30000, nullptr, 1, "Korytarz", "Tak", QStringLiteral("Korytarze"));
    sql(QStringLiteral("UPDATE m_values SET result = 'Nie' WHERE circuit = 'Obwód 3'"));
    auto form = open();
    ASSERT_TRUE(form->Opened());
    const QString kind4 = one(QStringLiteral("SELECT description FROM p_kind WHERE id = 4"));
    const QString kind8 = one(QStringLiteral("SELECT description FROM p_kind WHERE id = 8"));
    // Line ends are a single \n here, because the text is read back from the editor and not from
    // NotesFromMeas, which returns \r\n. Kind 4 comes before kind 8 under the same building
    // heading.
    const QString expected = QStringLiteral("Uwagi do pomiarów:\n\nBudynek A\n\n") + kind4
        + QStringLiteral("\n   Lp: 3, L3, Obwód 3, ocena końcowa: Nie\n") + kind8
        + QStringLiteral("\n   Sala 12, ocena końcowa: Nie");

    form->NotesFromMeasAction->trigger();
    // Searched as a part, so other text in the notes does not disturb the check.
    EXPECT_TRUE(form->NotesEditor->toPlainText().contains(expected))
        << form->NotesEditor->toPlainText().toStdString();
    EXPECT_FALSE(form->NotesEditor->toPlainText().contains(QStringLiteral("Korytarz")));
    form->show();
    form->CategoryPanelExpand(2);
    SaveFormPicture(*form, QStringLiteral("editor_notes_lighting_room"));
    // The list is the protocol's notes once saved.
    ASSERT_TRUE(form->SaveProtocol());
    // The old form gives up its lock before the new one opens; what the new one shows can then
    // only come from the database.
    form.reset();
    form = open();
    ASSERT_TRUE(form->Opened());
    form->CategoryPanelExpand(2);
    EXPECT_TRUE(form->NotesEditor->toPlainText().contains(expected))
        << form->NotesEditor->toPlainText().toStdString();
}

VORLIX_ON_BOTH_DIALECTS(MeasNotesTest);
