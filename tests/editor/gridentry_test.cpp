// Entering readings and header values in the protocol editor on a
// protocol's real modules: Enter moves on from the cell it was pressed in,
// whatever the verdict did; a header value the rows read brings the rows
// and the printout to it; rows copied as text paste back into their columns.

#include "editorgridtest.h"
#include "formcheck.h"
#include "printout/printoutrunner.h"
#include "programoutput.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class GridEntryTest : public EditorGridTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        settings.MeasGridsStrechMode = false;
        const int device = sql(QStringLiteral("INSERT INTO protections (description, type, \"in\") VALUES "
                                              "('S301 B16', 0, 16) RETURNING id"))
                               .toInt();
        sql(QStringLiteral("INSERT INTO protections_ia (protection_id, \"in\", t_04) VALUES (:d, 16, 80)"),
            { { "d", device } });
        sql(QStringLiteral("UPDATE prot SET wspwk = 1 WHERE id = :p"), { { "p", protId } });
        for (int i = 4; i <= 9; ++i)
            sql(QStringLiteral(
                    "INSERT INTO m_values (p_id, struct_id, type_id, lp, lp_txt, isgroup, circuit, result) "
                    "VALUES (:p, :b, 4, :lp, :txt, 0, :c, 'Brak')"),
                { { "p", protId }, { "b", buildingId }, { "lp", i * 10000 }, { "txt", QString::number(i) },
                    { "c", QStringLiteral("Obwód %1").arg(i) } });
        sql(QStringLiteral("UPDATE m_values SET string1 = 'S301 B16', ref1 = :d, vinteger1 = 0, value1 = 16, "
                           "value5 = 230, value6 = 0.4, value3 = 0.5 WHERE type_id = 4"),
            { { "d", device } });
        insulationId
            = sql(QStringLiteral("INSERT INTO prot_struct (prot_id, type, description, parent_node_id, "
                                 "parent_node_type, node_id, sort) VALUES (:p, 3, 'RI', :r, 1000, 0, 5) "
                                 "RETURNING id"),
                { { "p", protId }, { "r", rootId } })
                  .toInt();
        sql(QStringLiteral("UPDATE prot_struct SET node_id = id WHERE id = :i"), { { "i", insulationId } });
        for (int i = 1; i <= 3; ++i)
            sql(QStringLiteral(
                    "INSERT INTO m_values (p_id, type_id, lp, lp_txt, isgroup, circuit, result, value11) "
                    "VALUES (:p, 3, :lp, :txt, 0, :c, 'Tak', 1)"),
                { { "p", protId }, { "lp", i * 10000 }, { "txt", QString::number(i) },
                    { "c", QStringLiteral("Obwód %1").arg(i) } });
        // Narrow, so that the grid scrolls sideways.
        openEditor({ 700, 700 });
        QApplication::setActiveWindow(form.get());
    }
    void show(int kind, int node) { showTable(node, kind); }
    // Keys as a user types them: to whatever has the focus.
    void type(const QString& keys)
    {
        for (QChar k : keys) {
            QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
            QTest::keyClick(to, k.toLatin1());
        }
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
        QTest::keyClick(to, Qt::Key_Return);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }

    int insulationId = -1;
};

} // namespace

TEST_P(GridEntryTest, EnterAfterAVerdictChangeMovesOnFromItsCell)
{
    show(4, tableId);
    ASSERT_EQ(grid->gridModel()->rowCount(), 9);
    form->GridActions->TableRecalcActionExecute();
    const auto result
        = [this](int row) { return rows->ValueAt(row, rows->FieldByName("result").Index()).toString(); };
    const auto value
        = [this](int row, const char* field) { return rows->ValueAt(row, rows->FieldByName(field).Index()); };
    grid->setFocus();
    grid->setCurrentIndex(cell(6, "value3"));
    static_cast<QTableView*>(grid)->scrollTo(cell(6, "value3"));
    const int scrolled = grid->horizontalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    EXPECT_EQ(result(6), "Tak");
    // Zsz 5 Ω is above the 2,88 Ω asked for: the verdict turns, Enter goes on to Zs of the same row.
    type(QStringLiteral("5"));
    EXPECT_EQ(value(6, "value3").toDouble(), 5.0);
    EXPECT_EQ(result(6), "Nie");
    EXPECT_EQ(grid->currentIndex(), cell(6, "value4"));
    EXPECT_GE(grid->horizontalScrollBar()->value(), scrolled);
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())));
    SaveFormPicture(*form, QStringLiteral("grid_enter_after_verdict"));
    // The next reading, one row down, lands where it is typed and turns the verdict back.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->currentIndex(), cell(7, "value3"));
    type(QStringLiteral("9"));
    EXPECT_EQ(result(7), "Nie");
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->currentIndex(), cell(6, "value3"));
    type(QStringLiteral("0,6"));
    EXPECT_EQ(value(6, "value3").toDouble(), 0.6);
    EXPECT_EQ(result(6), "Tak");
    EXPECT_EQ(value(7, "value3").toDouble(), 9.0);

    // Readings typed along a row: each Enter moves on to the next column, where the next value lands.
    show(3, insulationId);
    ASSERT_EQ(grid->gridModel()->rowCount(), 3);
    grid->setFocus();
    grid->setCurrentIndex(cell(1, "value1"));
    type(QStringLiteral("0,5"));
    EXPECT_EQ(result(1), "Nie");
    EXPECT_EQ(grid->currentIndex(), cell(1, "value2"));
    type(QStringLiteral("500"));
    EXPECT_EQ(value(1, "value2").toDouble(), 500.0);
    EXPECT_EQ(grid->currentIndex(), cell(1, "value3"));
    type(QStringLiteral("2"));
    EXPECT_EQ(value(1, "value3").toDouble(), 2.0);
    EXPECT_EQ(grid->currentIndex(), cell(1, "value4"));
}

// "Wk:" set to 1,5 in the condition bar: every row's limit and verdict follow at once, the grid
// keeps its place, and the printout prints the new limits.
TEST_P(GridEntryTest, AWkChangeBringsEveryRowAndThePrintoutToTheNewLimit)
{
    show(4, tableId);
    form->GridActions->TableRecalcActionExecute();
    ASSERT_TRUE(grid->gridModel()->setData(cell(7, "value3"), QStringLiteral("3,5")));
    const auto column = [this](const char* field) {
        QStringList texts;
        for (int r = 0; r < grid->gridModel()->rowCount(); ++r)
            texts << cell(r, field).data().toString();
        return texts;
    };
    const auto all = [](const char* text) { return QStringList(9, QString::fromUtf8(text)); };
    ASSERT_EQ(column("value4"), all("2,88"));
    ASSERT_EQ(cell(7, "result").data().toString(), "Nie");
    ASSERT_TRUE(form->SaveProtocol());
    grid->setCurrentIndex(cell(7, "value3"));
    static_cast<QTableView*>(grid)->scrollTo(cell(7, "value3"));
    const int scrolled = grid->horizontalScrollBar()->value();

    ASSERT_TRUE(form->ProtWKPanel->isVisible());
    QLineEdit* wk = form->ProtWKPanel->findChild<QComboBox*>()->lineEdit();
    wk->setFocus();
    wk->selectAll();
    QTest::keyClicks(wk, QStringLiteral("1,5"));
    QTest::keyClick(wk, Qt::Key_Tab);
    EXPECT_EQ(column("value4"), all("4,31"));
    EXPECT_EQ(column("result"), all("Tak"));
    EXPECT_EQ(grid->currentIndex(), cell(7, "value3"));
    EXPECT_EQ(grid->horizontalScrollBar()->value(), scrolled);
    SaveFormPicture(*form, QStringLiteral("grid_wk_followed"));
    // A row typed afterwards takes the same limit as its neighbours.
    ASSERT_TRUE(grid->gridModel()->setData(cell(8, "value3"), QStringLiteral("4,5")));
    EXPECT_EQ(cell(8, "value4").data().toString(), "4,31");
    EXPECT_EQ(cell(8, "result").data().toString(), "Nie");

    form->ProtEditSaveAction->trigger();
    EXPECT_FALSE(form->ProtData->HasUnsavedChanges());
    EXPECT_EQ(one(QStringLiteral("SELECT count(*) FROM m_values WHERE type_id = 4 AND value4 = 4.31")), "9");
    // Kept in VORLIX_PRINTOUT_OUT when that is set, for a person to look at.
    const QString out = qEnvironmentVariable("VORLIX_PRINTOUT_OUT");
    const QString pdf = QDir(out.isEmpty() ? m_dir.path() : out).filePath(QStringLiteral("wk.pdf"));
    QString error;
    ASSERT_TRUE(printout::PrintoutRunner(*module, settings).Export(protId, pdf, &error))
        << error.toStdString();
    const QString text
        = ProgramText(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    EXPECT_EQ(text.count(QStringLiteral("4,31")), 9) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("2,88"))) << text.toStdString();
}

// The program's own text copy of rows (the Symbol column first), pasted as plain text with the
// focus on "Obwód lub urządzenie", as from a spreadsheet: each value lands in its own column.
TEST_P(GridEntryTest, RowsCopiedAsTextPasteBackIntoTheirColumns)
{
    const auto shownFields = [this] {
        QStringList fields;
        for (int c = 0; c < grid->gridModel()->columnCount(); ++c)
            if (!grid->isColumnHidden(c) && grid->gridModel()->column(c).field != QLatin1String("lp_txt"))
                fields << grid->gridModel()->column(c).field;
        return fields;
    };
    const auto rowTexts = [&](int row) {
        QStringList texts;
        for (const QString& field : shownFields())
            texts << cell(row, field.toLatin1().constData()).data().toString();
        return texts;
    };
    const struct {
        int kind;
        int node;
        std::vector<std::pair<const char*, const char*>> typed; // into rows 0 and 1
    } tables[] = {
        { 4, tableId, { { "symbol", "L1" }, { "value3", "0,5" } } },
        { 3, insulationId,
            { { "symbol", "R1" }, { "value1", "120" }, { "value2", "0,4" }, { "value4", "250" } } },
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.kind);
        show(t.kind, t.node);
        if (!form->GridActions->MeasSymbolAct->isChecked())
            form->GridActions->MeasSymbolAct->trigger();
        ASSERT_EQ(shownFields().first(), "symbol");
        for (int row : { 0, 1 })
            for (const auto& [field, text] : t.typed)
                ASSERT_TRUE(grid->gridModel()->setData(cell(row, field), QString::fromUtf8(text)));
        ASSERT_TRUE(grid->gridModel()->setData(cell(1, "symbol"), QStringLiteral("X2")));
        form->GridActions->TableRecalcActionExecute();
        const int count = grid->gridModel()->rowCount();
        const QList<QStringList> copied { rowTexts(0), rowTexts(1) };
        ASSERT_EQ(copied[1].first(), "X2");

        grid->setFocus();
        grid->setCurrentIndex(cell(0, "circuit"));
        grid->selectionModel()->select(cell(1, "circuit"), QItemSelectionModel::Select);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        const QString text = QApplication::clipboard()->text();
        ASSERT_EQ(text.count(QStringLiteral("\r\n")), 2) << text.toStdString();
        // Text alone, as a spreadsheet gives it back.
        QApplication::clipboard()->setText(text);
        grid->selectionModel()->clearSelection();
        grid->setCurrentIndex(cell(count - 1, "circuit"));
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(grid->gridModel()->rowCount(), count + 2);
        EXPECT_EQ(rowTexts(count), copied[0]);
        EXPECT_EQ(rowTexts(count + 1), copied[1]);
        SaveFormPicture(*form, QStringLiteral("grid_paste_kind%1").arg(t.kind));
    }

    // A shorter line fills from the focused column on, and a number never becomes a verdict.
    show(4, tableId);
    const int count = grid->gridModel()->rowCount();
    grid->selectionModel()->clearSelection();
    grid->setCurrentIndex(cell(count - 1, "value4"));
    QApplication::clipboard()->setText(QStringLiteral("2,88\t2,88\r\n"));
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(grid->gridModel()->rowCount(), count + 1);
    EXPECT_EQ(cell(count, "value4").data().toString(), "2,88");
    EXPECT_NE(cell(count, "result").data().toString(), "2,88");

    // What was pasted is the protocol's once saved.
    ASSERT_TRUE(form->SaveProtocol());
    EXPECT_EQ(one(QStringLiteral("SELECT count(*) FROM m_values WHERE symbol = 'X2'")), "4");
    EXPECT_EQ(one(QStringLiteral("SELECT count(*) FROM m_values WHERE result = '2,88'")), "0");
}

VORLIX_ON_BOTH_DIALECTS(GridEntryTest);
