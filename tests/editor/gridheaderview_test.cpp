#include "shell/ui/gridheaderview.h"

#include <QApplication>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

struct Title {
    const char* header;
    const char* caption;
    const char* font = "Arial";
};

// A table whose columns carry the given titles, shown with the header view.
struct HeaderFixture {
    explicit HeaderFixture(std::initializer_list<Title> titles)
    {
        model.setColumnCount(int(titles.size()));
        model.setRowCount(2);
        int c = 0;
        for (const Title& t : titles) {
            model.setHeaderData(c, Qt::Horizontal, QString::fromUtf8(t.caption), Qt::DisplayRole);
            model.setHeaderData(c, Qt::Horizontal, QString::fromUtf8(t.header), GridHeaderView::HeaderRole);
            model.setHeaderData(c, Qt::Horizontal, QFont(QString::fromLatin1(t.font)), Qt::FontRole);
            ++c;
        }
        view.setHorizontalHeader(header);
        view.setModel(&model);
        view.resize(900, 200);
    }

    // "row:span:first-last:text" per cell; captions marked with a leading "=".
    std::string layout() const
    {
        QStringList out;
        for (const GridHeaderView::Cell& c : header->cells())
            out << QStringLiteral("%1%2:%3:%4-%5:%6")
                       .arg(c.caption ? QStringLiteral("=") : QString())
                       .arg(c.row)
                       .arg(c.rowSpan)
                       .arg(c.firstVisual)
                       .arg(c.lastVisual)
                       .arg(c.text);
        return out.join(QStringLiteral(" ")).toStdString();
    }

    QStandardItemModel model;
    QTableView view;
    GridHeaderView* header = new GridHeaderView(&view);
};

} // namespace

TEST(GridHeaderView, EqualHeaderRowsFromTheTopMergeAcrossAdjacentColumns)
{
    struct Case {
        const char* name;
        std::initializer_list<Title> titles;
        std::vector<int> hidden;
        const char* cells;
    };
    const Case cases[] = {
        { "groups of two rows",
            { { "", "Obwód" }, { "A|x", "1" }, { "A|x", "2" }, { "A|y", "3" }, { "B|y", "4" } }, {},
            "0:1:1-3:A 0:1:4-4:B 1:1:1-2:x 1:1:3-3:y 1:1:4-4:y =0:3:0-0:Obwód =2:1:1-1:1 =2:1:2-2:2 "
            "=2:1:3-3:3 "
            "=2:1:4-4:4" },
        { "a shallower column ends the group row but joins on top",
            { { "RCD|In", "mA" }, { "RCD|T", "ms" }, { "RCD", "Przycisk\nTest" }, { "Zs", "Ω" } }, {},
            "0:1:0-2:RCD 0:1:3-3:Zs 1:1:0-0:In 1:1:1-1:T =2:1:0-0:mA =2:1:1-1:ms =1:2:2-2:Przycisk\nTest "
            "=1:2:3-3:Ω" },
        { "a hidden column between equal headers keeps them adjacent",
            { { "G", "a" }, { "H", "b" }, { "G", "c" } }, { 1 }, "0:1:0-2:G =1:1:0-0:a =1:1:2-2:c" },
        { "equal lower rows under different groups stay apart",
            { { "A|Tłumienność", "F" }, { "B|Tłumienność", "Limit" } }, {},
            "0:1:0-0:A 0:1:1-1:B 1:1:0-0:Tłumienność 1:1:1-1:Tłumienność =2:1:0-0:F =2:1:1-1:Limit" },
        { "no headers at all", { { "", "Lp" }, { "", "Symbol" } }, {}, "=0:1:0-0:Lp =0:1:1-1:Symbol" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeaderFixture f(c.titles);
        for (int h : c.hidden)
            f.view.setColumnHidden(h, true);
        EXPECT_EQ(f.layout(), c.cells);
    }
}

TEST(GridHeaderView, SymbolCaptionsReadAsGreekLettersAndRowsSetTheHeight)
{
    HeaderFixture oneRow({ { "Rz", "[MW]", "Symbol" }, { "L", "[MW]" }, { "", "W" } });
    // The face draws M as the Greek capital mu, which looks the same: it stays the Latin M.
    EXPECT_EQ(oneRow.header->shownCaption(0).toStdString(), "[M\u03A9]");
    EXPECT_EQ(oneRow.header->shownCaption(1).toStdString(), "[MW]");
    EXPECT_EQ(oneRow.header->shownCaption(2).toStdString(), "W");

    HeaderFixture twoRows({ { "Grupa|Rz", "[W]", "Symbol" }, { "Grupa|Rw", "[W]", "Symbol" } });
    EXPECT_EQ(twoRows.layout(), "0:1:0-1:Grupa 1:1:0-0:Rz 1:1:1-1:Rw =2:1:0-0:[Ω] =2:1:1-1:[Ω]");
    EXPECT_GT(twoRows.header->sizeHint().height(), oneRow.header->sizeHint().height());

    // A two-line caption makes its row taller.
    HeaderFixture twoLines({ { "Rz", "Przycisk\nTest" } });
    EXPECT_GT(twoLines.header->sizeHint().height(), oneRow.header->sizeHint().height());
}

TEST(GridHeaderView, HintsOfHeaderRowsAndCaption)
{
    HeaderFixture f({ { "Zabezpieczenie|In", "[A]" } });
    f.model.setHeaderData(
        0, Qt::Horizontal, QStringLiteral("Ochrona|Prąd znamionowy"), GridHeaderView::HeaderHintRole);
    f.model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Prąd znamionowy"), Qt::ToolTipRole);
    f.view.show();
    QWidget* viewport = f.header->viewport();
    const int height = f.header->height();
    const QStringList expected { "Ochrona", "Prąd znamionowy", "Prąd znamionowy" };
    // Top row, second row, caption at the bottom.
    const int ys[] = { 3, height / 2, height - 3 };
    for (int i = 0; i < 3; ++i) {
        QHelpEvent help(QEvent::ToolTip, QPoint(10, ys[i]), viewport->mapToGlobal(QPoint(10, ys[i])));
        QApplication::sendEvent(viewport, &help);
        EXPECT_EQ(QToolTip::text().toStdString(), expected[i].toStdString()) << i;
    }
}
