// The result grid takes the next keys where the user is: after "Zapisz" or
// Ctrl+S, and after a click on a cell already selected (a row of new points
// among them) followed at once by keys. Each read back from the database.

#include "editor/ui/oswobldlg.h"
#include "editor/ui/protstructform.h"
#include "editorgridtest.h"
#include "protocol/structtree.h"
#include "scriptedprompt.h"
#include "testclock.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class GridKeysTest : public EditorGridTest
{
protected:
    void SetUp() override
    {
        EditorGridTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Enough rows to scroll in a small window.
        for (int i = 4; i <= 30; ++i)
            sql(QStringLiteral(
                    "INSERT INTO m_values (p_id, struct_id, type_id, lp, lp_txt, isgroup, circuit, "
                    "result) VALUES (:p, :b, 4, :lp, :txt, 0, :c, 'Brak')"),
                { { "p", protId }, { "b", buildingId }, { "lp", i * 10000 }, { "txt", QString::number(i) },
                    { "c", QStringLiteral("Obwód %1").arg(i) } });
        sql(QStringLiteral("UPDATE m_values SET value3 = 1.2 WHERE p_id = :p AND type_id = 4 AND lp = 20000"),
            { { "p", protId } });
        // An owner, so that a save asks nothing.
        sql(QStringLiteral("UPDATE prot SET customer_id = :c, object_id = :o WHERE id = :p"),
            { { "c", customerId }, { "o", objectId }, { "p", protId } });
        openEditor({ 1000, 600 });
        QApplication::setActiveWindow(form.get());
        for (StructItem* item : form->StructForm->Tree()->Items())
            if (item->Node && item->Node->Id == tableId)
                form->StructForm->Tree()->Select(item);
        ASSERT_GT(grid->gridModel()->rowCount(), 20);
    }
    // Where keys typed now go: the open cell editor, else the grid.
    QWidget* keys() const
    {
        QWidget* editor = grid->indexWidget(grid->currentIndex());
        return editor ? editor : grid;
    }
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(keys(), c.toLatin1());
    }
    QString stored(int lp, const char* field)
    {
        return one(QStringLiteral("SELECT %1 FROM m_values WHERE p_id = :p AND type_id = 4 AND lp = :lp")
                       .arg(QLatin1String(field)),
            { { "p", protId }, { "lp", lp } });
    }
    void save()
    {
        QTest::mouseClick(form->ActionToolBar1->widgetForAction(form->ProtEditSaveAction), Qt::LeftButton);
    }
    ScriptedPrompt prompt;
};

} // namespace

TEST_P(GridKeysTest, AfterASaveTheNextKeysGoWhereTheUserWas)
{
    const struct {
        const char* name;
        std::function<void()> save;
    } saves[] = {
        { "Zapisz", [this] { save(); } },
        { "Ctrl+S", [this] { QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier); } },
    };
    int row = 14;
    for (const auto& s : saves) {
        SCOPED_TRACE(s.name);
        ++row;
        grid->setFocus();
        const QModelIndex at = cell(row, "value3");
        grid->setCurrentIndex(at);
        grid->selectionModel()->select(
            QItemSelection(cell(row, "circuit"), at), QItemSelectionModel::ClearAndSelect);
        static_cast<QAbstractItemView*>(grid)->scrollTo(at, QAbstractItemView::PositionAtCenter);
        const int scroll = grid->verticalScrollBar()->value();
        ASSERT_GT(scroll, 0);
        const int selected = grid->selectionModel()->selectedIndexes().size();
        s.save();
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->currentIndex().row(), row);
        EXPECT_EQ(grid->currentIndex().column(), col("value3"));
        EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), selected);
        EXPECT_EQ(grid->verticalScrollBar()->value(), scroll);
        type(QStringLiteral("4,5"));
        QTest::keyClick(keys(), Qt::Key_Return);
        save();
        EXPECT_EQ(stored((row + 1) * 10000, "value3"), QStringLiteral("4.5"));
    }
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(GridKeysTest, KeysRightAfterAClickOnASelectedCellAreKept)
{
    // The current cell clicked again, then F2, End and keys at once.
    grid->setFocus();
    const QModelIndex reading = cell(1, "value3");
    grid->setCurrentIndex(reading);
    const QString before = reading.data().toString();
    ASSERT_EQ(before, QStringLiteral("1,2"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(reading).center());
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_NE(keys(), grid) << "F2 opened no cell editor";
    QTest::keyClick(keys(), Qt::Key_End);
    type(QStringLiteral("5"));
    QTest::keyClick(keys(), Qt::Key_Return);

    // Rows just added stay selected, as "Dodaj punkty pomiarowe" leaves them: a click on a
    // cell of each, a value and Enter.
    grid->selectionModel()->select(QItemSelection(grid->gridModel()->index(3, 0),
                                       grid->gridModel()->index(5, grid->gridModel()->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
    for (int row = 3; row <= 5; ++row) {
        const QModelIndex at = cell(row, "value3");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
        ASSERT_EQ(grid->currentIndex(), at);
        type(QStringLiteral("50,%1").arg(row));
        QTest::keyClick(keys(), Qt::Key_Return);
    }
    save();
    EXPECT_EQ(stored(20000, "value3"), QStringLiteral("1.25"));
    for (int row = 3; row <= 5; ++row)
        EXPECT_EQ(stored((row + 1) * 10000, "value3"), QStringLiteral("50.%1").arg(row));
}

// Ctrl+V in an open cell: one value goes into the cell's text, rows paste as rows, as with the
// cell closed.
TEST_P(GridKeysTest, CtrlVInAnOpenCellPastesAValueAsTextAndRowsAsRows)
{
    grid->setFocus();
    const QModelIndex reading = cell(2, "value3");
    grid->setCurrentIndex(reading);
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_NE(keys(), grid) << "F2 opened no cell editor";
    QTest::keyClick(keys(), Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("7,5"));
    QTest::keyClick(keys(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_NE(keys(), grid) << "a single value closed the cell";
    EXPECT_EQ(qobject_cast<QLineEdit*>(keys())->text(), QStringLiteral("7,5"));
    QTest::keyClick(keys(), Qt::Key_Return);
    // The delegate commits an Enter once back in the event loop.
    ASSERT_TRUE(WaitUntil([&] { return keys() == grid; }, 10000));
    EXPECT_EQ(reading.data().toString(), QStringLiteral("7,5"));

    const struct {
        const char* name;
        bool open;
    } pastes[] = { { "cell closed", false }, { "cell open", true } };
    QStringList added;
    for (const auto& p : pastes) {
        SCOPED_TRACE(p.name);
        const int count = grid->gridModel()->rowCount();
        grid->setFocus();
        grid->selectionModel()->clearSelection();
        const QModelIndex last = cell(count - 1, "value3");
        grid->setCurrentIndex(last);
        const QString before = last.data().toString();
        if (p.open) {
            ASSERT_FALSE(grid->gridModel()->column(last.column()).ellipsis);
            QTest::keyClick(grid, Qt::Key_F2);
            ASSERT_NE(keys(), grid) << "F2 opened no cell editor";
            QTest::keyClicks(keys(), QStringLiteral("9"));
        }
        QApplication::clipboard()->setText(QStringLiteral("2,88\t3,5\r\n4,25\t1\r\n"));
        QTest::keyClick(keys(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(grid->gridModel()->rowCount(), count + 2);
        EXPECT_EQ(keys(), grid) << "the cell stayed open";
        // The half-typed text gives way, the rows take the clipboard.
        EXPECT_EQ(last.data().toString(), before);
        QStringList values;
        for (int row : { count, count + 1 })
            values << text(row, "value3") + QLatin1Char('|') + text(row, "value4");
        added << values.join(QLatin1Char(' '));
    }
    EXPECT_EQ(added[0], QStringLiteral("2,88|3,5 4,25|1"));
    EXPECT_EQ(added[1], added[0]);
    save();
    EXPECT_EQ(stored(30000, "value3"), QStringLiteral("7.5"));
    EXPECT_TRUE(prompt.allConsumed());
}

// "Dodaj punkty pomiarowe" on a new lighting table leaves its three points selected; E of each
// takes a click, a value and Enter.
TEST_P(GridKeysTest, NewLightingPointsTakeWhatIsTyped)
{
    const int node = form->ProtData->AddStructNode(QStringLiteral("L"), 8, rootId, 1000, 0, 0, 0);
    ASSERT_GT(node, 0);
    ASSERT_TRUE(form->ProtData->prot_struct_client->Locate("id", node));
    table
        = std::make_unique<TResultTable>(MeasKind(8), 2, 0, true, module->Connection(), TableTitleSource {});
    form->ShowResultTable(table.get());
    actions->ExecDialog = [](QDialog* d) {
        auto* lighting = qobject_cast<TOSWOblDlg*>(d);
        if (!lighting)
            return int(QDialog::Rejected);
        lighting->TypeCombo->setCurrentIndex(1);
        lighting->PointsLabeledEdit->setValue(3);
        lighting->AddPointsCheckBox->setChecked(true);
        lighting->RequiredE = 200;
        return int(QDialog::Accepted);
    };
    actions->OSWEditAction->trigger();
    actions->ExecDialog = nullptr;
    ASSERT_EQ(column("isgroup"), (QStringList { "1", "0", "0", "0" }));
    ASSERT_EQ(grid->selectionModel()->selectedRows().size(), 4); // the group and its points
    const QStringList circuits = column("circuit");
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        const QModelIndex at = cell(row, "value1");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
        ASSERT_EQ(grid->currentIndex(), at);
        type(QStringLiteral("50,%1").arg(row + 4));
        QTest::keyClick(keys(), Qt::Key_Return);
        ASSERT_TRUE(WaitUntil([&] { return keys() == grid; }, 10000));
        EXPECT_EQ(at.data().toString(), QStringLiteral("50,%1").arg(row + 4));
    }
    save();
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(one("SELECT value1 FROM m_values WHERE p_id = :p AND type_id = 8 AND circuit = :c",
                      { { "p", protId }, { "c", circuits[row] } }),
            QStringLiteral("50.%1").arg(row + 4));
}

VORLIX_ON_BOTH_DIALECTS(GridKeysTest);
