// The protective-device picker on a protocol's real modules, reached as the
// user reaches it: a double-click in the editor's result grid with three
// rows selected. The choice is written into every selected row and their
// verdicts follow; a cancelled choice writes nothing but is remembered.

#include "base/decimaltext.h"
#include "catalogues/ui/protectionsdlg.h"
#include "editor/ui/editorservices.h"
#include "editor/ui/measgridactions.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/resultgrid.h"
#include "editor/ui/resultgridmodel.h"
#include "formcheck.h"
#include "modal.h"
#include "protocoltest.h"
#include "verdicts/resulttable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Builds a real editor form over the test protocol and one picker that lives as long as the test.
// A test makes its rows with threeRows(), registers its answer with onPicker() and only then calls
// open(), since the dialog has been shown and answered by the time open() returns. The rows are
// then read back through values().
class ProtectionsDlgTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        // The base SetUp may have skipped or failed, and then there is no protocol to build the
        // form on.
        if (IsSkipped() || HasFatalFailure())
            return;
        mcb = sql(
            QStringLiteral("INSERT INTO protections (description, type, manufacturer) VALUES ('S301 B16', 0, "
                           "'ABB') RETURNING id"))
                  .toInt();
        // This id is not kept: a test below counts on it being mcb + 1, so the insert has to come
        // directly after that of S301 B16.
        sql(QStringLiteral("INSERT INTO protections (description, type, manufacturer) VALUES ('S301 C16', 0, "
                           "'Eti')"));
        rcd = sql(QStringLiteral("INSERT INTO protections (description, type, manufacturer) VALUES ('P302 "
                                 "30mA', 1, 'Legrand') RETURNING id"))
                  .toInt();
        // Only S301 B16 gets a characteristic: the first number fills the times from t_01 to t_1,
        // the second t_4 and t_5. At 16 A that is 80 up to t_1 and 64 beyond.
        for (const auto& [in, t04, t5] :
            { std::tuple { 10.0, 50.0, 40.0 }, { 16.0, 80.0, 64.0 }, { 0.5, 2.5, 1.9 } })
            sql(QStringLiteral(
                    "INSERT INTO protections_ia (protection_id, \"in\", t_01, t_02, t_04, t_1, t_4, "
                    "t_5) VALUES (:p, :i, :a, :a, :a, :a, :b, :b)"),
                { { "p", mcb }, { "i", in }, { "a", t04 }, { "b", t5 } });
        // Each table starts empty.
        sql(QStringLiteral("DELETE FROM m_values"));
        settings.AppendMeas = 1;
        settings.AutoLpCalculate = true;
        form = std::make_unique<TProtEditForm>(nullptr, protId, *module, settings);
        form->resize(1200, 800);
        ASSERT_TRUE(form->Opened());
        form->show();
        picker = std::make_unique<TProtectionsDlg>(*module, form.get());
        // The factory hands out the same picker at each call, so what it remembers in Choice
        // passes from one opening to the next, and tests can set it up before or inspect it after
        // the dialog closes.
        form->GridActions->PickerFactory = [this](QWidget*) { return picker.get(); };
        grid = form->UniDBGrid;
        // Borrowed from the form's data, like the grid above; neither pointer may be used once the
        // form is gone.
        rows = form->ProtData->m_values_client;
    }
    void TearDown() override
    {
        // The picker goes before the form it was built on, and both go before the base class takes
        // down what they work with.
        picker.reset();
        form.reset();
        ProtocolTest::TearDown();
    }
    // A new table of the kind with three rows, all selected.
    void threeRows(int kind)
    {
        const int node = form->ProtData->AddStructNode(QStringLiteral("T"), kind, rootId, 1000, 0, 0, 0);
        ASSERT_GT(node, 0);
        // The structure data has to stand on the new node before its table is shown.
        ASSERT_TRUE(form->ProtData->prot_struct_client->Locate("id", node));
        table = std::make_unique<TResultTable>(
            MeasKind(kind), 2, 0, true, module->Connection(), TableTitleSource {});
        // The fixture keeps ownership of the table; the form receives a bare pointer.
        form->ShowResultTable(table.get());
        for (int i = 0; i < 3; ++i) {
            // Each insert is posted before the next one, so three stored rows are there to be
            // counted and selected.
            form->GridActions->MeasInsertMeasDownActExecute();
            ASSERT_TRUE(rows->Post());
        }
        ASSERT_EQ(rows->RecordCount(), 3);
    }
    // Hidden columns are passed over because they cannot be double-clicked. With no visible column
    // for the field the result is -1, which open() turns into a failure.
    int col(const char* field) const
    {
        for (int c = 0; c < grid->gridModel()->columnCount(); ++c)
            if (grid->gridModel()->column(c).field == QLatin1String(field) && !grid->isColumnHidden(c))
                return c;
        return -1;
    }
    // Double-click on the column with every row selected.
    void open(const char* field)
    {
        const int c = col(field);
        ASSERT_GE(c, 0) << field;
        const QModelIndex index = grid->gridModel()->index(0, c);
        // Making a cell current resets the selection, so this comes first and the three rows are
        // added to it afterwards. The range ends at row 2, which is why threeRows() has to run
        // before.
        grid->setCurrentIndex(index);
        grid->selectionModel()->select(
            QItemSelection(index, grid->gridModel()->index(2, c)), QItemSelectionModel::Select);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }
    QStringList values(const char* field)
    {
        QStringList out;
        const int f = rows->FieldByName(field).Index();
        for (int r = 0; r < rows->RecordCount(); ++r) {
            // Read by row number, so no row has to be made current first. An empty field comes out
            // as "-", distinct from "0".
            const QVariant v = rows->ValueAt(r, f);
            out << (v.isValid() ? v.toString() : QStringLiteral("-"));
        }
        return out;
    }
    static void pickRow(QTableView* view, const char* field, double value)
    {
        auto* model = view->model();
        // The number is looked for in the first column; the field name serves only the failure
        // message. Texts are read as typed numbers and compared with a tolerance, so "0,4" and 0.4
        // would both do. A text that is no number counts as -1 and so never matches the positive
        // values sought here.
        for (int r = 0; r < model->rowCount(); ++r)
            if (qAbs(ReadTypedNumber(model->index(r, 0).data(Qt::EditRole).toString()).value_or(-1) - value)
                < 1e-9) {
                // Making the row current also scrolls it into view, so its rectangle lies inside
                // the viewport when the click is sent. The click itself runs whatever the dialog
                // ties to the mouse.
                view->setCurrentIndex(model->index(r, 0));
                QTest::mouseClick(
                    view->viewport(), Qt::LeftButton, {}, view->visualRect(model->index(r, 0)).center());
                return;
            }
        ADD_FAILURE() << "no row " << field << " = " << value;
    }
    static QStringList three(const QString& v) { return { v, v, v }; }
    // Answers the picker; a failed check inside still closes it.
    static void onPicker(std::function<void(TProtectionsDlg&)> f)
    {
        // The answer is captured by value, because it runs later, after onPicker() has returned.
        OnModal<TProtectionsDlg>([f](TProtectionsDlg& d) {
            f(d);
            // A failed ASSERT in the answer returns before its button click, and the open dialog
            // would then block the test. The code 2 is neither Accepted (1) nor Rejected (0).
            if (d.isVisible())
                d.done(2);
        });
    }

    int mcb = -1;
    int rcd = -1;
    std::unique_ptr<TProtEditForm> form;
    std::unique_ptr<TResultTable> table;
    std::unique_ptr<TProtectionsDlg> picker;
    TResultGrid* grid = nullptr;
    SqlDataSet* rows = nullptr;
};

TEST_P(ProtectionsDlgTest, OvercurrentDeviceGoesIntoEverySelectedRowWithItsIa)
{
    // Both rounds share one picker, so the second starts from what the first left remembered; the
    // answer therefore sets the tab, the text and both grids anew.
    for (int kind : { 4, 31 }) {
        SCOPED_TRACE(kind);
        threeRows(kind);
        bool shown = false;
        onPicker([&](TProtectionsDlg& d) {
            shown = true;
            EXPECT_TRUE(d.ProtTabControl->isVisible());
            d.ProtTabControl->setCurrentIndex(0);
            // Typed in lower case and cut short, yet it has to lead to S301 B16; "s301" alone
            // would fit the C16 as well.
            d.ProtectionsEdit->setText(QStringLiteral("s301 b"));
            pickRow(d.InGrid, "in", 16);
            pickRow(d.TaGrid, "ta", 0.4);
            d.OkBtn->click();
        });
        open("string1");
        ASSERT_TRUE(shown);
        EXPECT_EQ(values("string1"), three("S301 B16"));
        // The row stores the device twice, as text in string1 and as its id in ref1, with the
        // device type beside them in vinteger1.
        EXPECT_EQ(values("ref1"), three(QString::number(mcb)));
        EXPECT_EQ(values("vinteger1"), three("0"));
        EXPECT_EQ(values("value1"), three("16"));
        EXPECT_EQ(values("value6"), three("0.4"));
        // TN-S: U0 for kind 4, the phase-to-phase voltage for kind 31.
        EXPECT_EQ(values("value5"), three(kind == 4 ? "230" : "400"));
        // Ia from the device's characteristic at In 16 and 0.4 s.
        EXPECT_EQ(values("value2"), three("80"));
    }
}

TEST_P(ProtectionsDlgTest, RcdAndOtherKindsGetTheirMappedFields)
{
    struct Case {
        int kind;
        // The column to double-click: the way into the picker differs from kind to kind.
        const char* column;
        int tab;
        const char* device;
        // The rated current to pick, or 0 to leave the current grid alone and skip the check of
        // value1.
        double in;
    } cases[] = {
        { 4, "string1", 1, "P302", 100 },
        { 5, "value1", 1, "P302", 300 },
        { 11, "value5", 0, "S301 C", 0 },
        { 34, "string1", 0, "S301 B", 10 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        threeRows(c.kind);
        // Read before the picker opens, so that kind 11 can be shown to keep its time.
        const QStringList time = values("value6");
        bool shown = false;
        onPicker([&](TProtectionsDlg& d) {
            shown = true;
            // Only the disconnection kinds choose the device type.
            EXPECT_EQ(d.ProtTabControl->isVisible(), c.kind == 4);
            if (c.kind != 4) {
                // Where the tabs are hidden the user cannot switch, so the kind itself must have
                // put the picker on the right tab already.
                EXPECT_EQ(d.ProtTabControl->currentIndex(), c.tab);
            }
            EXPECT_EQ(d.TimeHeaderPanel->isVisible(), c.kind == 4 || c.kind == 11);
            d.ProtTabControl->setCurrentIndex(c.tab);
            d.ProtectionsEdit->setText(QString::fromLatin1(c.device));
            if (c.in > 0)
                pickRow(d.InGrid, "in", c.in);
            // The disconnection parameters of an RCD, needed for kind 4 alone in this list.
            if (c.kind == 4) {
                d.RCDTypeComboBox->setCurrentIndex(1);
                d.RCDUlComboBox->setCurrentText(QStringLiteral("25"));
                pickRow(d.TaGrid, "ta", 0.2);
                // The multiple of the table, not one typed by hand.
                if (d.RCDIaCheckBox->isChecked())
                    d.RCDIaCheckBox->click();
            }
            if (c.kind == 11) {
                d.ManualZsCheckBox->click();
                // Typed with a decimal comma; it has to arrive in value5 as the number 1.25.
                d.ManualZsEdit->setText(QStringLiteral("1,25"));
            }
            d.OkBtn->click();
        });
        open(c.column);
        ASSERT_TRUE(shown);
        const bool isRcd = c.tab == 1;
        // S301 C16 was inserted right after S301 B16, hence mcb + 1.
        EXPECT_EQ(values("ref1"), three(QString::number(isRcd ? rcd : (c.kind == 11 ? mcb + 1 : mcb))));
        EXPECT_EQ(values("vinteger1"), three(isRcd ? "1" : "0"));
        if (c.in > 0) {
            EXPECT_EQ(values("value1"), three(QString::number(c.in)));
        }
        if (c.kind == 4) {
            // With an RCD value5 takes the 25 chosen in RCDUlComboBox, where an overcurrent device
            // of the same kind gets the 230 of the network.
            EXPECT_EQ(values("value5"), three("25"));
            EXPECT_EQ(values("value12"), three("1"));
            // Type A at 0.2 s: k = 4, so Ia = 4 x 100 mA.
            EXPECT_EQ(values("value10"), three("4"));
            // In amperes, while value1 keeps the rated current in milliamperes: 4 x 100 mA = 400
            // mA = 0.4 A.
            EXPECT_EQ(values("value2"), three("0.4"));
            EXPECT_EQ(values("value13"), three("-"));
        }
        if (c.kind == 11) {
            EXPECT_EQ(values("value5"), three("1.25"));
            // Records that the value was entered by hand through ManualZsCheckBox.
            EXPECT_EQ(values("vinteger2"), three("1"));
            EXPECT_EQ(values("value6"), time);
        }
    }
}

TEST_P(ProtectionsDlgTest, CancelWritesNothingButIsRemembered)
{
    threeRows(4);
    // Two fields the picker would fill, joined into one list so that a single comparison covers
    // all three rows.
    const QStringList before = values("string1") + values("value1");
    onPicker([](TProtectionsDlg& d) {
        // The very first use opens on the overcurrent tab, 16 A.
        EXPECT_EQ(d.ProtTabControl->currentIndex(), 0);
        d.ProtTabControl->setCurrentIndex(1);
        d.ProtectionsEdit->setText(QStringLiteral("P302"));
        pickRow(d.InGrid, "in", 300);
        d.CancelBtn->click();
    });
    open("string1");
    EXPECT_EQ(values("string1") + values("value1"), before);
    // Read from the picker after it has closed, which works because closing the dialog does not
    // destroy it.
    EXPECT_EQ(picker->Choice.LastDeviceType, 1);
    EXPECT_EQ(picker->Choice.LastRcdIn, 300);
    // The full description of the device found, not the "P302" that was typed.
    EXPECT_EQ(picker->Choice.LastRcdDescription, QStringLiteral("P302 30mA"));

    // The next empty row opens where the last choice left off.
    bool shown = false;
    // The rows are still empty after the cancel, so nothing in them can override the remembered
    // choice.
    onPicker([&](TProtectionsDlg& d) {
        shown = true;
        EXPECT_EQ(d.ProtTabControl->currentIndex(), 1);
        EXPECT_EQ(d.ProtectionsEdit->text(), QStringLiteral("P302 30mA"));
        EXPECT_EQ(d.InGrid->currentIndex().data(Qt::EditRole).toString(), "300");
        d.CancelBtn->click();
    });
    open("string1");
    EXPECT_TRUE(shown);
}

TEST_P(ProtectionsDlgTest, RowsOwnRcdAndCurrentArePreselected)
{
    threeRows(5);
    for (int r = 0; r < 3; ++r) {
        // Record numbers start at 1, unlike the row numbers used by values().
        rows->SetRecNo(r + 1);
        rows->Edit();
        // The three fields are filled as an earlier choice would have left them. With 100 in
        // value1, the preselected current must come from the row itself.
        rows->FieldByName("ref1").SetValue(rcd);
        rows->FieldByName("string1").SetValue(QStringLiteral("P302 30mA"));
        rows->FieldByName("value1").SetValue(100);
        ASSERT_TRUE(rows->Post());
    }
    bool shown = false;
    onPicker([&](TProtectionsDlg& d) {
        shown = true;
        EXPECT_EQ(d.InGrid->currentIndex().data(Qt::EditRole).toString(), "100");
        // The current cell may be in any column, so the description is fetched from the first
        // column of its row.
        EXPECT_EQ(d.ProtectionsDBGrid->currentIndex().siblingAtColumn(0).data().toString(),
            QStringLiteral("P302 30mA"));
        // Confirmed without touching anything: had the picker opened on another current, that one
        // would now replace the 100 in each row.
        d.OkBtn->click();
    });
    open("value1");
    ASSERT_TRUE(shown);
    EXPECT_EQ(values("value1"), three("100"));
}

TEST_P(ProtectionsDlgTest, WarningShowsAsMouseHintAndRedTimeHeader)
{
    threeRows(4);
    bool shown = false;
    onPicker([&](TProtectionsDlg& d) {
        shown = true;
        d.ProtectionsEdit->setText(QStringLiteral("S301 B"));
        pickRow(d.InGrid, "in", 16);
        // At 16 A, within the 32 A named in the hint, a time of 1 s brings up the warning; 0.4 s,
        // picked at the end, clears it.
        pickRow(d.TaGrid, "ta", 1);
        // The result is false while a warning stands.
        EXPECT_FALSE(d.UpdateTimeHint());
        EXPECT_TRUE(d.MouseHintActive);
        EXPECT_TRUE(d.MouseHint->text().startsWith(QStringLiteral("<b>Uwaga!</b><br>")));
        EXPECT_TRUE(d.MouseHint->text().contains(QStringLiteral("nieprzekraczającym 32A")));
        EXPECT_TRUE(d.TimeHeaderPanel->styleSheet().contains(QStringLiteral("red")));
        // Right-below the pointer while it is over the dialog, hidden elsewhere.
        const QPoint inside = d.frameGeometry().center();
        // Called with a point of the test's own choosing, so the result does not depend on where
        // the real mouse pointer is.
        d.PlaceMouseHint(inside);
        EXPECT_TRUE(d.MouseHint->isVisible());
        EXPECT_EQ(d.MouseHint->pos(), inside + QPoint(20, 20));
        EXPECT_EQ(d.MouseHint->width(), 400);
        // 50 pixels beyond the bottom right corner, clearly outside the dialog frame.
        d.PlaceMouseHint(d.frameGeometry().bottomRight() + QPoint(50, 50));
        EXPECT_FALSE(d.MouseHint->isVisible());
        // Brought back for the pictures below, and so that its disappearance after the change of
        // time can be seen.
        d.PlaceMouseHint(inside);
        EXPECT_TRUE(FormIsClean(d));
        // Creates missing parent folders too. The pictures are a by-product: the results of
        // creating the folder and of the two direct saves are not checked.
        QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
        d.grab().save(QStringLiteral(VORLIX_PICTURES_DIR "/protectionsdlg-warning.png"));
        SaveFormPicture(d, QStringLiteral("protectionsdlg-warning"));
        d.MouseHint->grab().save(QStringLiteral(VORLIX_PICTURES_DIR "/protectionsdlg-hint.png"));
        pickRow(d.TaGrid, "ta", 0.4);
        EXPECT_FALSE(d.MouseHintActive);
        EXPECT_FALSE(d.MouseHint->isVisible());
        EXPECT_TRUE(d.TimeHeaderPanel->styleSheet().isEmpty());
        d.CancelBtn->click();
    });
    open("string1");
    EXPECT_TRUE(shown);
}

TEST_P(ProtectionsDlgTest, ArrowKeysWalkTheControlsAndPanelsShowTheFocus)
{
    threeRows(4);
    bool shown = false;
    onPicker([&](TProtectionsDlg& d) {
        shown = true;
        // The expected colours come from the dialog's own palette, so the check holds under any
        // colour scheme.
        const QColor face = d.palette().color(QPalette::Button);
        const QColor info = d.palette().color(QPalette::ToolTipBase);
        // The overcurrent tab: the RCD parameters between the two grids are hidden.
        struct Case {
            QWidget* from;
            Qt::Key key;
            QWidget* to;
        };
        const Case cases[] = { { d.ProtectionsDBGrid, Qt::Key_Right, d.FilterComboBox },
            { d.ProtectionsDBGrid, Qt::Key_Left, d.ProtectionsEdit },
            { d.InGrid, Qt::Key_Left, d.FilterComboBox }, { d.InGrid, Qt::Key_Right, d.TaGrid },
            { d.TaGrid, Qt::Key_Left, d.InGrid } };
        for (const Case& c : cases) {
            const std::string name
                = c.from->objectName().toStdString() + (c.key == Qt::Key_Left ? " left" : " right");
            c.from->setFocus();
            // Lets the focus change and the recolouring that follows it take effect before they
            // are checked.
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), c.from) << name;
            // The panel holding the focus stands out; the others keep the button face.
            for (QWidget* panel : { static_cast<QWidget*>(d.ProtectionsPanel),
                     static_cast<QWidget*>(d.InLMDHeaderPanel), static_cast<QWidget*>(d.TimeHeaderPanel) })
                EXPECT_EQ(panel->palette().color(QPalette::Window), panel->isAncestorOf(c.from) ? info : face)
                    << name << " " << panel->objectName().toStdString();
            // Sent only after the colours are checked, because the key moves the focus to another
            // control.
            QTest::keyClick(c.from, c.key);
            EXPECT_EQ(QApplication::focusWidget(), c.to) << name;
        }
        d.CancelBtn->click();
    });
    open("string1");
    EXPECT_TRUE(shown);
}

TEST_P(ProtectionsDlgTest, DownloadButtonHandsOverKeepsThePickerOpenAndWritesNothing)
{
    threeRows(34);
    int downloads = 0;
    // Only counts the calls, so no network is involved. The counter is captured by reference and
    // is valid just for the length of this test.
    picker->OnDownload = [&] { ++downloads; };
    bool shown = false;
    onPicker([&](TProtectionsDlg& d) {
        shown = true;
        d.ProtectionsEdit->setText(QStringLiteral("S301 C"));
        d.DownloadBtn->click();
        // A failed download (offline) leaves the user in the picker, the typed text kept.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.ProtectionsEdit->text(), QStringLiteral("S301 C"));
        d.CancelBtn->click();
    });
    open("string1");
    EXPECT_TRUE(shown);
    EXPECT_EQ(downloads, 1);
    // The text had already narrowed the list to a device, but without OK nothing of it reaches the
    // rows.
    EXPECT_EQ(values("string1"), three(QStringLiteral("-")));
}

TEST_P(ProtectionsDlgTest, ProgramsPickerServesEveryEditor)
{
    // As the program installs it: one picker for the whole run.
    form->GridActions->PickerFactory = nullptr;
    // With the factory of its own cleared, the grid has to fall back on this service, which is
    // shared by all editors in the process.
    auto& service = EditorServices::current().DevicePicker;
    service = [this](QWidget*) { return picker.get(); };
    struct Restore {
        std::function<ProtectionPicker*(QWidget*)>& s;
        // The service outlives the test while its lambda points into the fixture, so it is cleared
        // on every way out, a failed ASSERT included.
        ~Restore() { s = nullptr; }
    } restore { service };
    threeRows(34);
    bool shown = false;
    onPicker([&](TProtectionsDlg& d) {
        shown = true;
        d.ProtectionsEdit->setText(QStringLiteral("S301 C"));
        // No rated current is picked: S301 C16 has no points in the catalogue, and its description
        // is still written into the rows.
        d.OkBtn->click();
    });
    open("string1");
    EXPECT_TRUE(shown);
    EXPECT_EQ(values("string1"), three("S301 C16"));
}

// Tests written with TEST_P run only once their suite is instantiated with parameters.
VORLIX_ON_BOTH_DIALECTS(ProtectionsDlgTest);

} // namespace
