// The result grid takes the next keys where the user is: after "Zapisz" or
// Ctrl+S, and after a click on a cell already selected (a row of new points
// among them) followed at once by keys. Each read back from the database.

#include "editor/ui/protstructform.h"
#include "editorgridtest.h"
#include "protocol/structtree.h"
#include "scriptedprompt.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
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

VORLIX_ON_BOTH_DIALECTS(GridKeysTest);
