// The protocol list page on both dialects: search, title-click sort,
// archive view, totals, opening the editor, and its picture.

#include "database/damagedfile.h"
#include "formcheck.h"
#include "protlisttestsupport.h"
#include "sqlitedamage.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Works the list page as a user would, with keys, title clicks and toolbar actions, and checks the
// rows, the totals text and the settings the page writes. Records and locks are stored before
// show(), and later steps go on from the state left by earlier ones: search text, archive view and
// sort order all shape the same list. The last test spoils a database file on disk and reopens it,
// so it runs on the file dialect alone.
class ProtListFormTest : public ProtListPageTest
{
protected:
    // Clicks the middle of the title, away from the edges that start a resize: a section at 100
    // that is 60 wide is hit at x = 130. The event goes to the viewport, which takes a header's
    // mouse input. The column must be visible.
    void clickTitle(int column)
    {
        QHeaderView* titles = page->ProtGrid->horizontalHeader();
        const QPoint at(titles->sectionViewportPosition(column) + titles->sectionSize(column) / 2, titles->height() / 2);
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, at);
    }
    QString totals() const { return page->TotalsLabel->text(); }
};

TEST_P(ProtListFormTest, SearchArchiveAndTotals)
{
    // Protocol 4 is the near miss: with % and _ as wildcards, "50%" would also find its "Firma
    // 500" and "a_A" its "HalaxA".
    protocol(1, { { "customer_firm", "Firma 50% Kraków" } });
    protocol(2, { { "object_description", "Hala_A" } });
    protocol(3, { { "object_address", "Kraków" }, { "deleted", 1 } });
    protocol(4, { { "object_description", "HalaxA" }, { "customer_firm", "Firma 500" } });
    show();
    EXPECT_EQ(listed(), numbers({ 4, 2, 1 }));
    EXPECT_EQ(totals(), QStringLiteral(" 3 prot."));

    action("ProtSearchAct")->trigger();
    EXPECT_FALSE(page->ProtSearchPanel->isHidden());
    const struct {
        const char* text;
        QStringList found;
    } searches[] = {
        { "50%", numbers({ 1 }) }, // the wildcards are plain characters
        { "a_A", numbers({ 2 }) },
        { "kraków", numbers({ 1 }) }, // the archived one stays out
        { "O'Brien", {} },
        { "", numbers({ 4, 2, 1 }) },
    };
    for (const auto& s : searches) {
        page->ProtSearchEdit->setText(QString::fromUtf8(s.text));
        EXPECT_EQ(listed(), s.found) << s.text;
    }
    page->ProtSearchEdit->setText(QStringLiteral("zzz"));
    EXPECT_EQ(totals(), QStringLiteral(" 0 prot."));

    page->ProtSearchEdit->setText(QStringLiteral("Kraków"));
    action("ProtArchAct")->trigger();
    EXPECT_TRUE(settings.ShowArchived);
    // The search stays in force when the archive view goes on: 3 matches by its address, 1 by its
    // firm.
    EXPECT_EQ(listed(), numbers({ 3, 1 }));

    // Esc closes the search; the text stays for the next search of the run.
    QTest::keyClick(page->ProtSearchEdit, Qt::Key_Escape);
    EXPECT_TRUE(page->ProtSearchPanel->isHidden());
    EXPECT_FALSE(action("ProtSearchAct")->isChecked());
    EXPECT_EQ(listed(), numbers({ 4, 3, 2, 1 }));
    EXPECT_EQ(totals(), QStringLiteral(" 4 prot."));
    EXPECT_EQ(settings.ListSearchText, QStringLiteral("Kraków"));
}

TEST_P(ProtListFormTest, TitleClicksSortAndKeepTheSelection)
{
    // Ids and names sort in opposite ways, which shows what the author column goes by: by id,
    // protocols 2 and 3 (101) come before 1 (109); by name, Adamski's protocol 1 would come first.
    exec(QStringLiteral("INSERT INTO users (id, lastname) VALUES (101, 'Zieliński')"));
    exec(QStringLiteral("INSERT INTO users (id, lastname) VALUES (109, 'Adamski')"));
    protocol(1, { { "user_createdby_id", 109 }, { "print_date", day(2024, 3, 1) }, { "object_address", "B" } });
    protocol(2, { { "user_createdby_id", 101 }, { "print_date", day(2024, 1, 1) }, { "object_address", "C" } });
    protocol(3, { { "user_createdby_id", 101 }, { "print_date", day(2024, 2, 1) }, { "object_address", "A" } });
    settings.LoginMode = 0; // "Autor" is shown only with logins on
    show();
    EXPECT_FALSE(page->ProtGrid->isColumnHidden(TProtListModel::ColumnIndex(QStringLiteral("user_lastname"))));
    QHeaderView* titles = page->ProtGrid->horizontalHeader();
    EXPECT_EQ(titles->sortIndicatorSection(), 0);
    EXPECT_EQ(titles->sortIndicatorOrder(), Qt::DescendingOrder);
    page->ProtGrid->selectRow(1); // protocol 2

    const int number = TProtListModel::ColumnIndex(QStringLiteral("number_calc"));
    const int date = TProtListModel::ColumnIndex(QStringLiteral("print_date"));
    const int author = TProtListModel::ColumnIndex(QStringLiteral("user_lastname"));
    const int place = TProtListModel::ColumnIndex(QStringLiteral("object_address"));
    // Each case starts from the sort left by the one before: a second click on a title turns the
    // order round, a click on another title starts ascending.
    const struct {
        int column;
        const char* order;
        QStringList rows;
        Qt::SortOrder marker;
    } clicks[] = {
        // The default order marks "Numer" descending: the first click turns it ascending.
        { number, "number_sort ASC, customer_firm, object_description", numbers({ 1, 2, 3 }), Qt::AscendingOrder },
        { number, "number_sort DESC, customer_firm, object_description", numbers({ 3, 2, 1 }), Qt::DescendingOrder },
        { date, "print_date ASC, number_sort ASC", numbers({ 2, 3, 1 }), Qt::AscendingOrder },
        { date, "print_date DESC, number_sort DESC", numbers({ 1, 3, 2 }), Qt::DescendingOrder },
        // By the creator's id, not the name shown.
        { author, "user_createdby_id ASC, number_sort ASC", numbers({ 2, 3, 1 }), Qt::AscendingOrder },
        { place, "object_address ASC", numbers({ 3, 1, 2 }), Qt::AscendingOrder },
    };
    for (const auto& c : clicks) {
        clickTitle(c.column);
        EXPECT_EQ(settings.ProtListSortFilter, QLatin1String(c.order));
        EXPECT_EQ(listed(), c.rows) << c.order;
        EXPECT_EQ(titles->sortIndicatorSection(), c.column) << c.order;
        EXPECT_EQ(titles->sortIndicatorOrder(), c.marker) << c.order;
        // Read again after each click, as protocol 2 moves: row 1 by number, row 0 by date
        // ascending, row 2 by date descending.
        const QModelIndexList selected = page->ProtGrid->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1) << c.order;
        EXPECT_EQ(listed().at(selected.first().row()), QStringLiteral("2")) << c.order;
    }
}

TEST_P(ProtListFormTest, EnterOpensTheEditorUnlessAnotherSessionHasTheProtocol)
{
    const int first = protocol(1);
    const int second = protocol(2);
    // Two sessions on two connections: the module's own, and another that locks protocol 1 before
    // the page is shown. LockRecord() gives 0 when the lock is taken.
    module->Sessions = std::make_unique<TSessions>(dialect() == Dialect::Server, db.connectionName());
    ASSERT_TRUE(module->Sessions->OpenSession(QStringLiteral("tu")));
    QSqlDatabase other = secondConnection();
    TSessions elsewhere(dialect() == Dialect::Server, other.connectionName());
    ASSERT_TRUE(elsewhere.OpenSession(QStringLiteral("biuro")));
    ASSERT_EQ(elsewhere.LockRecord(QStringLiteral("prot"), first), 0);

    show();
    page->ProtGrid->setFocus();
    page->ProtGrid->setCurrentIndex(page->Model->index(0, 0)); // protocol 2
    QTest::keyClick(page->ProtGrid, Qt::Key_Return);
    ASSERT_EQ(app.opened.size(), 1);
    EXPECT_EQ(app.opened.first(), qMakePair(0, second));

    page->ProtGrid->setCurrentIndex(page->Model->index(1, 0)); // protocol 1, locked
    emit page->ProtGrid->doubleClicked(page->Model->index(1, 0));
    // Still the one editor opened by Return; the refused protocol adds a notice instead.
    EXPECT_EQ(app.opened.size(), 1);
    ASSERT_EQ(app.notices.size(), 1);
    EXPECT_TRUE(app.notices.first().startsWith(QStringLiteral("Protokół jest edytowany przez ")));
    EXPECT_TRUE(app.notices.first().contains(QStringLiteral("biuro"))) << app.notices.first().toStdString();

    // The page remembers the protocol for the next page object.
    page->close();
    // The current row is what counts, not the last protocol opened: the editor was refused for
    // this one.
    EXPECT_EQ(settings.ProtListLastID, first);
    EXPECT_EQ(module->CurrentProtocolId, first);
}

TEST_P(ProtListFormTest, PictureWithFiftyProtocols)
{
    exec(QStringLiteral("INSERT INTO users (id, lastname) VALUES (101, 'Zieliński')"));
    const char* firms[] = { "Zakład Energetyczny Północ", "Spółdzielnia Mieszkaniowa Zorza",
        "Szkoła Podstawowa nr 4", "Przychodnia Zdrowia" };
    // The remainders keep the values in range: n % 4 fits the four firms, and 1 + n % 28 is a day
    // found in every month. Each seventh protocol is archived, so the total of 50 below needs the
    // archive view.
    for (int n = 1; n <= 50; ++n)
        protocol(n, { { "customer_firm", firms[n % 4] }, { "object_description", QStringLiteral("Budynek %1").arg(n) },
            { "object_address", QStringLiteral("ul. Lipowa %1, Gdańsk").arg(n) }, { "kind_id", 2 + n % 5 },
            { "status_id", 1 + n % 3 }, { "printed", n % 2 }, { "deleted", n % 7 == 0 ? 1 : 0 },
            { "user_createdby_id", 101 }, { "print_date", day(2024, 1 + n % 12, 1 + n % 28) } });
    settings.LoginMode = 0;
    show();
    action("ProtArchAct")->trigger();
    action("ProtFilterAct")->trigger();
    page->ProtGrid->selectRow(2);
    EXPECT_EQ(page->TotalsLabel->text(), QStringLiteral(" 50 prot."));
    EXPECT_TRUE(test::FormIsClean(*page, page->size()));
    // Both dialects would write the same file name, so only one saves the picture.
    if (dialect() == Dialect::File) {
        EXPECT_TRUE(page->grab().save(QStringLiteral(VORLIX_PNG_DIR "/protlistform.png")));
    }
}

VORLIX_ON_BOTH_DIALECTS(ProtListFormTest);

using DamagedListTest = ProtListFormTest;

TEST_P(DamagedListTest, APageOfProtocolsLostToADamagedFileLeavesTheOthersListedAndTheReasonShown)
{
    exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
        " INSERT INTO prot (number_text, number_sort, print_date, customer_firm, object_description)"
        " SELECT i, i, '2024-01-01 00:00:00', 'Spółdzielnia Mieszkaniowa Zorza', 'Budynek ' || i"
        " FROM n"));
    // The name is taken before db is emptied. The connection is closed before the file is spoilt,
    // so the damage is met when the file is opened and read anew.
    const QString file = db.databaseName();
    db = QSqlDatabase();
    module->CloseConnection();
    const SqliteFileMap map(file);
    const int leaf = map.MiddleLeaf(QStringLiteral("prot"));
    // Counted while the page can still be read. A cell on an SQLite table leaf is one row, so a
    // leaf of 25 cells would leave 375 protocols listed.
    const int lost = int(map.Cells(leaf).size());
    ASSERT_GT(lost, 0);
    ASSERT_TRUE(map.SpoilPageHeader(leaf));
    ASSERT_TRUE(module->OpenConnection(0, file, {}, {}, {}));

    ScriptedPrompt prompt;
    // Expected before show(), where the list is first read and the box comes up.
    prompt.expectNotice(DamagedFile::ListNotWhole(true));
    show();
    EXPECT_EQ(page->Model->rowCount(), 400 - lost);
    EXPECT_EQ(page->TotalsLabel->text(), QStringLiteral(" %1 prot.").arg(400 - lost));
    EXPECT_FALSE(page->DamageLabel->isHidden());
    // The label carries the box's text with the blank lines closed up.
    EXPECT_EQ(page->DamageLabel->text(),
        DamagedFile::ListNotWhole(true).replace(QStringLiteral("\n\n"), QStringLiteral("\n")));
    // Searching goes on over what can be read, without another box.
    action("ProtSearchAct")->trigger();
    page->ProtSearchEdit->setText(QStringLiteral("Budynek 39"));
    // The rows went in by rising number, so 39 and 390 to 399 lie near the ends of the table, away
    // from the spoilt middle page, and all eleven are found.
    EXPECT_EQ(sortedListed(), numbers({ 39, 390, 391, 392, 393, 394, 395, 396, 397, 398, 399 }));
    EXPECT_FALSE(page->DamageLabel->isHidden());
    EXPECT_EQ(prompt.log().size(), 1);
    EXPECT_TRUE(test::FormIsClean(*page, page->size()));
    EXPECT_TRUE(page->grab().save(QStringLiteral(VORLIX_PNG_DIR "/protlistdamaged.png")));
}

// The alias gives this test a suite name of its own, so it can be instantiated for the file
// dialect without the server one.
INSTANTIATE_TEST_SUITE_P(File, DamagedListTest, ::testing::Values(Dialect::File), DialectName);

} // namespace
