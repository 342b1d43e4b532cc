// The result grid built from the layouts: on a protocol's real result rows,
// the cell editors each column asks for, the stretch mode, and pictures of
// grids whose group titles span several columns.

#include "base/dataset/dataset.h"
#include "base/dataset/datasetmodel.h"
#include "editor/ui/griddelegates.h"
#include "shell/ui/gridheaderview.h"
#include "editor/ui/resultgrid.h"
#include "editor/ui/resultgridmodel.h"
#include "protocoltest.h"
#include "verdicts/resulttable.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include "formcheck.h"

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// The visible captions of the grid, left to right.
QStringList captions(const TResultGrid& grid)
{
    // Goes by logical index, which equals the order on screen as long as no section has been
    // moved.
    QStringList out;
    for (int c = 0; c < grid.gridModel()->columnCount(); ++c)
        if (!grid.isColumnHidden(c))
            out << grid.gridModel()->headerData(c, Qt::Horizontal).toString();
    return out;
}

// Finds a grid column by field name. Several columns may show the same field, and then the header
// picks one; without a header the first match wins. A miss gives -1, which makes an invalid index.
int columnOf(const TResultGrid& grid, const QString& field, const QString& header = {})
{
    for (int c = 0; c < grid.gridModel()->columnCount(); ++c) {
        const GridColumn& col = grid.gridModel()->column(c);
        if (col.field == field && (header.isEmpty() || col.header == header))
            return c;
    }
    return -1;
}

class GridOnProtocol : public ProtocolTest
{
};

} // namespace

TEST_P(GridOnProtocol, ColumnsShowAndEditTheResultRows)
{
    std::unique_ptr<TPData> data = openProtocol();
    ASSERT_TRUE(data);
    // Selecting the SWZ table node filters the rows to it.
    ASSERT_TRUE(data->prot_struct_client->Locate("id", tableId));
    // Declared before the grid, so it is destroyed after it and the grid does not outlive its
    // source model.
    DataSetModel rows(data->m_values_client);
    TResultGrid grid;
    grid.setSourceModel(&rows);
    grid.resize(1000, 300);

    TResultTable swz(4, 2, 0, true, module->Connection(), {});
    swz.SetupGrid(grid, settings);
    EXPECT_EQ(captions(grid).join(QLatin1Char(',')),
        "lp.,Symbol,Obwód lub urządzenie,Typ zabezpieczenia,[A, RCD mA],[A],[s],[W],[W],Tak/Nie");
    EXPECT_EQ(grid.FixedColumns(), 1);

    ResultGridModel& model = *grid.gridModel();
    // The row is found by its circuit, so the test does not depend on the sort order. With no
    // match the -1 stops the test at the assertion below.
    const int row = [&] {
        for (int r = 0; r < model.rowCount(); ++r) {
            if (model.index(r, columnOf(grid, "circuit")).data().toString() == QStringLiteral("Obwód 2"))
                return r;
        }
        return -1;
    }();
    ASSERT_GE(row, 0);
    EXPECT_EQ(model.index(row, columnOf(grid, "symbol")).data().toString(), "L2");

    // A computed or picked value is read-only and tinted; a measured one is edited into the row.
    const QModelIndex zs = model.index(row, columnOf(grid, "value4", "Zs"));
    EXPECT_FALSE(zs.flags() & Qt::ItemIsEditable);
    EXPECT_EQ(zs.data(Qt::BackgroundRole).value<QColor>(), ResultGridModel::ReadOnlyColor);
    // The model itself refuses the write, so a read-only cell is protected even when no editor is
    // involved.
    EXPECT_FALSE(model.setData(zs, 3.0));
    const QModelIndex zsz = model.index(row, columnOf(grid, "value3", "Zsz"));
    EXPECT_TRUE(zsz.flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(model.setData(zsz, 0.42));
    EXPECT_DOUBLE_EQ(data->m_values_client->FieldByName("value3").AsFloat(), 0.42);
    // The write must land in the row that was edited: the dataset now stands on "Obwód 2",
    // wherever it stood before.
    EXPECT_EQ(data->m_values_client->FieldByName("circuit").AsString(), "Obwód 2");

    // The RCD layout on the same rows: the selective check box stores 1 and 0.
    TResultTable rcd(5, 2, 0, false, module->Connection(), {});
    // Setting up another table on the same grid replaces its columns, so column numbers found
    // earlier no longer hold and are looked up again below.
    rcd.SetupGrid(grid, settings);
    EXPECT_TRUE(grid.isColumnHidden(columnOf(grid, "symbol")));
    // The hidden column leaves no untitled gap: the circuit follows lp. at once.
    const int lp = columnOf(grid, "lp_txt");
    EXPECT_EQ(grid.horizontalHeader()->sectionPosition(columnOf(grid, "circuit")),
        grid.horizontalHeader()->sectionPosition(lp) + grid.horizontalHeader()->sectionSize(lp));
    const int selective = columnOf(grid, "value8");
    // The cast gives null for any other kind of delegate, so the assertion also proves that the
    // column uses a check box.
    auto* box = qobject_cast<GridCheckBoxDelegate*>(grid.delegateOf(selective));
    ASSERT_NE(box, nullptr);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QModelIndex cell = model.index(row, selective);
    // A click on the cell toggles the box without opening an editor. The sequence expects the box
    // to start unchecked: the first click stores 1.0, the second 0.0.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
    EXPECT_TRUE(box->isChecked(cell));
    EXPECT_DOUBLE_EQ(data->m_values_client->FieldByName("value8").AsFloat(), 1.0);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
    EXPECT_FALSE(box->isChecked(cell));
    EXPECT_DOUBLE_EQ(data->m_values_client->FieldByName("value8").AsFloat(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(File, GridOnProtocol, ::testing::Values(Dialect::File), DialectName);

namespace
{

// A few rows of free fields for the widget-level tests and the pictures.
struct SampleRows {
    // Builds four rows over 24 columns: the four named fields, value1 to value16 and string1 to
    // string4. The field names become the header texts, by which column() finds them.
    SampleRows()
    {
        const QStringList fields { "lp_txt", "symbol", "circuit", "result" };
        QStringList all = fields;
        for (int i = 1; i <= 16; ++i)
            all << QStringLiteral("value%1").arg(i);
        for (int i = 1; i <= 4; ++i)
            all << QStringLiteral("string%1").arg(i);
        // The columns must exist first, because QStandardItemModel ignores header data for a
        // section it does not have.
        model.setColumnCount(int(all.size()));
        for (int c = 0; c < all.size(); ++c)
            model.setHeaderData(c, Qt::Horizontal, all[c]);
        for (int r = 0; r < 4; ++r) {
            QList<QStandardItem*> items;
            for (const QString& f : all) {
                // Number cells hold the field's number plus a tenth per row, so value5 in the
                // third row reads 5.30 and a mixed-up cell shows. Fields without a branch, such as
                // symbol and the string columns, stay empty.
                QString v;
                if (f == QLatin1String("lp_txt"))
                    v = QString::number(r + 1);
                else if (f == QLatin1String("circuit"))
                    v = QStringLiteral("Gniazdo %1").arg(r + 1);
                else if (f == QLatin1String("result"))
                    v = QStringLiteral("Tak");
                else if (f.startsWith(QLatin1String("value")))
                    v = QString::number(0.1 * (r + 1) + f.mid(5).toInt(), 'f', 2);
                items << new QStandardItem(v);
            }
            model.appendRow(items);
        }
    }
    // Gives the column in the source model. The grid numbers its columns by layout, so a check on
    // stored data needs this one and not columnOf.
    int column(const char* field) const
    {
        for (int c = 0; c < model.columnCount(); ++c)
            if (model.headerData(c, Qt::Horizontal).toString() == QLatin1String(field))
                return c;
        return -1;
    }
    QStandardItemModel model;
};

} // namespace

TEST(ResultGrid, CellEditorsOfTheColumns)
{
    SampleRows rows;
    // The menus are handed to the grid as pointers, so they are declared before it and outlive it.
    QMenu resultMenu, krMenu, rdopMenu;
    resultMenu.addAction(QStringLiteral("Nie dotyczy"));
    krMenu.addAction(QStringLiteral("1,2"));
    TResultGrid grid;
    grid.setMenus(&resultMenu, &krMenu, &rdopMenu);
    grid.setSourceModel(&rows.model);
    grid.resize(1100, 300);
    TSettings settings;
    // The layout can be set up without a database: the connection passed here is an invalid one.
    TResultTable odgr(6, 2, 0, true, QSqlDatabase(), {});
    odgr.SetupGrid(grid, settings);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    ResultGridModel& model = *grid.gridModel();

    // The kr column drops its menu down as soon as it is entered.
    const QModelIndex kr = model.index(1, columnOf(grid, "value2"));
    grid.setCurrentIndex(kr);
    // Nothing but the change of current cell asks for the menu, and the wait allows up to two
    // seconds for it to open from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return krMenu.isVisible(); }, 2000));
    krMenu.hide();
    // indexWidget also returns an open editor, so this shows that closing the menu leaves the cell
    // in edit mode.
    EXPECT_NE(grid.indexWidget(kr), nullptr);

    // The verdict column offers its list and writes the chosen item.
    TResultTable pochr(11, 2, 0, true, QSqlDatabase(), {});
    pochr.SetupGrid(grid, settings);
    const QModelIndex conductor = model.index(0, columnOf(grid, "string3"));
    grid.setCurrentIndex(conductor);
    grid.edit(conductor);
    auto* combo = grid.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 3);
    combo->setCurrentIndex(2);
    // Moving to another cell closes the editor and commits the choice. Index 2 is the last of the
    // three items, and its text is what reaches the source model.
    grid.setCurrentIndex(model.index(0, 0));
    EXPECT_EQ(rows.model.item(0, rows.column("string3"))->text(), "Połączenie wyrównawcze");

    // The ellipsis button of the current cell reports its cell.
    const QModelIndex rd = model.index(2, columnOf(grid, "value5"));
    grid.setCurrentIndex(rd);
    // The spy starts after the cell became current, so it counts the clicks alone.
    QSignalSpy clicked(&grid, &TResultGrid::ellipsisClicked);
    const QRect button = GridCellDelegate::ellipsisRect(grid.visualRect(rd));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, button.center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toModelIndex(), rd);
    // A point four pixels inside the top left corner is in the same cell but off the button, so
    // the count stays at 1.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(rd).topLeft() + QPoint(4, 4));
    EXPECT_EQ(clicked.count(), 1);

    // The installation check's polarity box stores "Tak" and "Nie".
    TResultTable spr(34, 2, 0, true, QSqlDatabase(), {});
    spr.SetupGrid(grid, settings);
    const QModelIndex polarity = model.index(3, columnOf(grid, "string4"));
    // The string cells of the sample start empty, and empty counts as unchecked: the first click
    // gives "Tak", the second "Nie". Unlike the selective box of the RCD layout, this one stores
    // text and not 1 and 0.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(polarity).center());
    EXPECT_EQ(rows.model.item(3, rows.column("string4"))->text(), "Tak");
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(polarity).center());
    EXPECT_EQ(rows.model.item(3, rows.column("string4"))->text(), "Nie");
}

TEST(ResultGrid, WidthsFollowTheLimitsAndTheStretchMode)
{
    SampleRows rows;
    TResultGrid grid;
    grid.setSourceModel(&rows.model);
    grid.resize(1400, 300);
    // The grid is shown before the layout is set up, so that the stretched widths are worked out
    // from a real viewport width.
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    TSettings settings;
    TResultTable swz(4, 5, 0, true, QSqlDatabase(), {});

    swz.SetupGrid(grid, settings);
    EXPECT_FALSE(grid.StretchColumns());
    EXPECT_EQ(grid.columnWidth(0), 40);
    EXPECT_EQ(grid.columnWidth(columnOf(grid, "symbol")), 100); // base 64 held at the minimum 100
    EXPECT_EQ(grid.columnWidth(columnOf(grid, "circuit")), 200);

    grid.SetStretchColumns(true);
    // The layout is set up again after the mode is switched, and the widths below are read from
    // that second pass.
    swz.SetupGrid(grid, settings);
    EXPECT_TRUE(grid.StretchColumns());
    int total = 0;
    for (int c = 0; c < grid.gridModel()->columnCount(); ++c) {
        const GridColumn& col = grid.gridModel()->column(c);
        const int w = grid.columnWidth(c);
        total += w;
        // A limit of 0 means that the column has no such limit, so there is nothing to compare.
        if (col.widthMin > 0) {
            EXPECT_GE(w, col.widthMin) << c;
        }
        if (col.widthMax > 0) {
            EXPECT_LE(w, col.widthMax) << c;
        }
    }
    // The sum may miss the viewport width by up to 40 pixels, as columns held at their limits
    // cannot take up every remainder.
    EXPECT_NEAR(total, grid.viewport()->width(), 40);
    // A user's drag keeps within the limits too.
    grid.horizontalHeader()->resizeSection(0, 90);
    // The section was asked to be 90 wide and falls back to 40, the width the layout gave it.
    EXPECT_EQ(grid.columnWidth(0), 40);
}

TEST(ResultGrid, PicturesOfMergedGroupTitles)
{
    // One grid to draw: the layout's kind and net, the picture's file name, and the number of
    // columns its group title has to cover.
    struct Picture {
        const char* file;
        MeasKind kind;
        int netId;
        const char* group; // a title that must span several columns
        int span;
    };
    const Picture pictures[] = {
        { "grid-lan.png", 13, 2, "Zuzozad dla poszczególnych par przewodów", 6 },
        { "grid-swz-tn.png", 4, 2, "", 0 },
        { "grid-swz-it.png", 4, 5, "Pierwsze doziemienie", 3 },
        { "grid-spr.png", 34, 2, "RCD", 4 },
    };
    // Saving an image does not create folders, so the whole path is made beforehand.
    QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
    for (const Picture& p : pictures) {
        // Adds the picture's name to each failure inside the loop, as the checks are the same for
        // all four.
        SCOPED_TRACE(p.file);
        SampleRows rows;
        TResultGrid grid;
        grid.setSourceModel(&rows.model);
        grid.resize(p.kind == 4 ? 1150 : 1800, 230);
        TSettings settings;
        TResultTable table(p.kind, p.netId, 0, true, QSqlDatabase(), {});
        table.SetupGrid(grid, settings);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        // Makes a cell in the second row current, so the picture shows that state too.
        grid.setCurrentIndex(grid.gridModel()->index(1, 2));

        int span = 0;
        for (const GridHeaderView::Cell& cell : grid.gridHeader()->cells())
            if (!cell.caption && cell.text == QString::fromUtf8(p.group))
                span = cell.lastVisual - cell.firstVisual + 1;
        EXPECT_EQ(span, p.span);
        EXPECT_TRUE(FormIsClean(grid, grid.size()));
        EXPECT_TRUE(grid.grab().save(
            QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath(QString::fromLatin1(p.file))));
    }
}

TEST(ResultGrid, LpColumnStaysInPlaceWhenScrolledSideways)
{
    SampleRows rows;
    TResultGrid grid;
    grid.setSourceModel(&rows.model);
    // Kept narrow so that the columns do not fit. The assertion on the scroll bar confirms it, for
    // without scrolling the checks on the overlay would prove nothing.
    grid.resize(700, 230);
    TSettings settings;
    TResultTable lan(13, 2, 0, true, QSqlDatabase(), {});
    lan.SetupGrid(grid, settings);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    // Going to the last value brings the far right into view.
    const int last = columnOf(grid, "value10");
    grid.setCurrentIndex(grid.gridModel()->index(2, last));
    ASSERT_GT(grid.horizontalScrollBar()->value(), 0);
    // The column that stays in place is a separate view laid over the grid.
    QTableView* fixed = grid.fixedView();
    ASSERT_TRUE(fixed->isVisible());
    EXPECT_EQ(fixed->width(), 40);
    // With headers of different heights, the rows of the overlay would not line up with those of
    // the grid.
    EXPECT_EQ(fixed->horizontalHeader()->height(), grid.horizontalHeader()->height());
    // Row 2 is the third row, whose lp_txt is "3". The point lies two pixels below the row's top
    // edge, in viewport coordinates as indexAt expects.
    EXPECT_EQ(fixed->indexAt(QPoint(10, fixed->rowViewportPosition(2) + 2)).data().toString(), "3");
    EXPECT_TRUE(grid.grab().save(
        QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath(QStringLiteral("grid-lan-lp.png"))));

    // Back to the first data column: it is shown beside Lp, not under it.
    const QModelIndex circuit = grid.gridModel()->index(0, columnOf(grid, "circuit"));
    grid.setCurrentIndex(circuit);
    // The overlay covers the first 40 pixels, so a cell that starts further left would be partly
    // hidden although the grid counts it as visible.
    EXPECT_GE(grid.visualRect(circuit).left(), 40);

    // A layout without fixed columns hides the overlay.
    grid.SetFixedColumns(0);
    EXPECT_FALSE(fixed->isVisible());
}
