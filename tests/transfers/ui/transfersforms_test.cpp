// The imports register and the transfer viewer on the real modules of both
// dialects, and page 3 of the main window taking dropped and handed-over
// meter files.

#include "../transferstest.h"
#include "base/appservices.h"
#include "celltyping.h"
#include "base/dataset/datasetmodel.h"
#include "formcheck.h"
#include "formlanguages.h"
#include "shell/ui/appform.h"
#include "shell/ui/gridheaderview.h"
#include "shell/ui/headereddatasetmodel.h"
#include "shell/ui/pageparts.h"
#include "transfers/meterfileimport.h"
#include "transfers/ui/metrelindlg.h"
#include "transfers/ui/transfereditform.h"
#include "transfers/ui/transferslistform.h"
#include "testclock.h"
#include "transferstools.h"
#include "database/database.h"
#include "registers/ui/protlistform.h"
#include "registers/ui/protlistmodel.h"
#include "registers/ui/registerpages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Takes the place of the main window for a page tested alone: a request to open a page is written
// down and reported as done. An id of -1 asks for the register itself, any other id for that
// transfer.
class RecordingApp : public NullAppServices
{
public:
    bool OpenPage(int page, int id) override
    {
        opened << qMakePair(page, id);
        return true;
    }
    QList<QPair<int, int>> opened;
};

// Builds the register or the viewer directly on the store, without the real main window. Rows are
// put in with plain SQL, so a test has to close the store's dataset before a page opens it again.
class TransfersPageTest : public TransfersTest
{
protected:
    void SetUp() override
    {
        TransfersTest::SetUp();
        // A skip or fatal failure in the base SetUp does not stop this one, and without a module
        // there is nothing to build on.
        if (IsSkipped() || HasFatalFailure())
            return;
        import = std::make_unique<MeterFileImport>(*module, settings, *store);
    }
    void TearDown() override
    {
        // The list is the central widget of the host, which would delete it as its child, so the
        // list has to go before the host or it would be deleted twice. The pages also use the
        // import and the store, which therefore outlive them.
        list.reset();
        viewer.reset();
        host.reset();
        import.reset();
        TransfersTest::TearDown();
    }
    // The time grows by a day with the id, so a higher id is a newer transfer: id 1 falls on 2
    // January 2024 and id 20 on 21 January.
    void addTransfer(int id, int typeId = 3)
    {
        sql(QStringLiteral("INSERT INTO transfers (id, type_id, description, transfer_time) VALUES (:i, :t, :d, :w)"),
            { { "i", id }, { "t", typeId }, { "d", QStringLiteral("Transfer %1").arg(id) },
                { "w", QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addDays(id) } });
    }
    // A parent of -1 makes a root. A level of 0 is stored as NULL, so a root carries no numbers
    // and a board carries just the first. Returns the id the database gave, to be used as the
    // parent of deeper nodes.
    int addNode(int transfer, int parent, const QString& description, int level1 = 0, int level2 = 0)
    {
        return sql(QStringLiteral("INSERT INTO transfers_struct (transfer_id, parent_node_id, level1_num, "
                                  "level2_num, description) VALUES (:t, :p, :a, :b, :d) RETURNING id"),
            { { "t", transfer }, { "p", parent }, { "a", level1 ? QVariant(level1) : QVariant() },
                { "b", level2 ? QVariant(level2) : QVariant() }, { "d", description } })
            .toInt();
    }
    // A reading is tied to its node by the level numbers, not by the node's id: (1, 0) belongs to
    // the board numbered 1, (1, 2) to its second circuit. It starts with kind -1, so an assigned
    // kind shows up.
    int addReading(int transfer, const QString& description, int level1, int level2)
    {
        return sql(QStringLiteral("INSERT INTO transfers_values (transfer_id, type_id, description, Value_Zs, "
                                  "struct_level1_num, struct_level2_num) VALUES (:t, -1, :d, 0.5, :a, :b) "
                                  "RETURNING id"),
            { { "t", transfer }, { "d", description }, { "a", level1 }, { "b", level2 ? QVariant(level2) : QVariant() } })
            .toInt();
    }
    // The register in a window with the main menu's two page entries.
    TTransfersListForm& showList()
    {
        // The previous page must be gone before a new host replaces the old one, which would
        // otherwise delete the page as its child. Its destruction also stores the row and the line
        // count that the next page picks up.
        list.reset();
        host = std::make_unique<QMainWindow>();
        auto* bar = new QMenuBar(host.get());
        bar->setObjectName(QStringLiteral("ActionMainMenuBar"));
        // The tags are how the page's menu entries are found, here and in menuEntry; the titles
        // are placeholders that the page replaces.
        bar->addMenu(QStringLiteral("strona"))->menuAction()->setProperty("tag", 2001);
        bar->addMenu(QStringLiteral("import"))->menuAction()->setProperty("tag", 2002);
        host->setMenuBar(bar);
        list = std::make_unique<TTransfersListForm>(*module, settings, app, *store, *import);
        // From here on the host is the list's parent as well as the smart pointer its owner, which
        // is why every reset of the list comes before one of the host.
        host->setCentralWidget(list.get());
        host->resize(1000, 600);
        host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        return *list;
    }
    // Reads the values by row number through a const dataset, so the current row stays where it
    // is.
    QStringList column(DataSetModel* model, const char* field) const
    {
        QStringList texts;
        const DataSet* ds = model->dataSet();
        const int index = ds->FieldByName(QLatin1String(field)).Index();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << ds->ValueAt(row, index).toString();
        return texts;
    }
    // The page and the store share this dataset, so its current row is the row selected in the
    // grid.
    int currentId() const { return store->transfers->FieldByName(QStringLiteral("id")).AsInteger(); }
    QAction* menuEntry(int tag) const
    {
        for (QAction* entry : host->menuBar()->actions())
            if (entry->property("tag").toInt() == tag)
                return entry;
        return nullptr;
    }

    ScriptedPrompt prompt;
    RecordingApp app;
    std::unique_ptr<MeterFileImport> import;
    std::unique_ptr<QMainWindow> host;
    std::unique_ptr<TTransfersListForm> list;
    std::unique_ptr<TTransferEditForm> viewer;
};

// Follows the register through a whole visit: opening, menu, leaving and coming back, opening a
// transfer and deleting one. The later steps rely on transfer 17 being current since the middle of
// the test.
TEST_P(TransfersPageTest, RegisterListsNewestFirstKeepsItsRowAndKeys)
{
    for (int id = 1; id <= 20; ++id)
        addTransfer(id);
    // The rows were inserted behind the dataset's back; closing it makes the page read them when
    // it opens.
    store->transfers->Close();
    TTransfersListForm& page = showList();
    const QStringList ids = column(page.Model, "id");
    ASSERT_EQ(ids.size(), 20);
    EXPECT_EQ(ids.first(), "20");
    EXPECT_EQ(ids.last(), "1");

    // The menu entry of pages carries the register's five actions; the import entry goes.
    QAction* entry = menuEntry(2001);
    ASSERT_TRUE(entry && entry->menu());
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text(), QStringLiteral("Kartoteka transferów"));
    QStringList texts;
    for (QAction* a : entry->menu()->actions())
        texts << a->text();
    EXPECT_EQ(texts, QStringList({ "Z pliku...", "Z miernika...", "&Otwórz", "Przetwarzaj w protokół", "Usuń transfer" }));
    EXPECT_FALSE(menuEntry(2002)->isVisible());
    // The wizard's entries wait for their openers.
    EXPECT_FALSE(page.ImportMetersAct->isEnabled());
    EXPECT_FALSE(page.ImportMakeProtAct->isEnabled());
    // One opener adds 1 and the other 10, so the sum of 11 below proves one call of each and no
    // second call of either.
    int wizard = 0;
    page.OpenDownloadWizard = [&] { ++wizard; };
    page.OpenProtocolTarget = [&] { wizard += 10; };
    // The openers are set after the page was built, so the actions have to be evaluated again
    // before they become enabled.
    page.UpdateActions();
    EXPECT_TRUE(page.ImportMetersAct->isEnabled());
    QTest::keyClick(page.TransferGrid, Qt::Key_F9);
    page.ImportMetersAct->trigger();
    EXPECT_EQ(wizard, 11);

    // Left on transfer 17 with three lines per row: the next page comes back to both.
    page.TransferGrid->setCurrentIndex(page.Model->index(ids.indexOf("17"), 0));
    // With ids from 20 down to 1, transfer 17 sits in row 3. Choosing a row in the grid must move
    // the dataset along with it.
    EXPECT_EQ(currentId(), 17);
    SetGridLinesPerRow(page.TransferGrid, 3);
    // Destroying the page is what saves its state: the current id goes to the module, the lines
    // per row to the settings.
    list.reset();
    EXPECT_EQ(module->LastTransferId, 17);
    EXPECT_EQ(settings.GridListLinesCount, 3);
    // Moves the dataset off transfer 17, so that finding it current again can come just from the
    // remembered id.
    store->transfers->First();
    TTransfersListForm& again = showList();
    EXPECT_EQ(currentId(), 17);
    EXPECT_EQ(again.TransferGrid->currentIndex().row(), ids.indexOf("17"));
    EXPECT_EQ(again.TransferGrid->property("linesPerRow").toInt(), 3);

    EXPECT_TRUE(FormIsClean(again, again.size()));
    SaveFormPicture(again, QStringLiteral("imports register"));

    // Enter opens the viewer on the current transfer.
    QTest::keyClick(again.TransferGrid, Qt::Key_Return);
    ASSERT_EQ(app.opened.size(), 1);
    EXPECT_EQ(app.opened.first(), qMakePair(3, 17));

    // F8 asks; No keeps every row, Ctrl+F8 does nothing at all.
    addNode(17, -1, QStringLiteral("Pamięć"));
    addReading(17, QStringLiteral("Odczyt"), 1, 0);
    // Taken after the node and the reading were added, so the comparison covers all three tables.
    const QStringList before = allTransferRows();
    // Answers are queued before the key press, because the question is asked and answered while
    // the key event is still being handled.
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczony odczyt?"), Prompt::No);
    QTest::keyClick(again.TransferGrid, Qt::Key_F8);
    EXPECT_TRUE(prompt.allConsumed());
    QTest::keyClick(again.TransferGrid, Qt::Key_F8, Qt::ControlModifier);
    EXPECT_EQ(allTransferRows(), before);
    EXPECT_EQ(again.Model->rowCount(), 20);

    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczony odczyt?"), Prompt::Yes);
    QTest::keyClick(again.TransferGrid, Qt::Key_F8);
    // One row fewer in the grid, and the queries below make sure that the transfer took its nodes
    // and readings with it.
    EXPECT_EQ(again.Model->rowCount(), 19);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM transfers WHERE id = 17")), "0");
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM transfers_struct WHERE transfer_id = 17")), "0");
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM transfers_values WHERE transfer_id = 17")), "0");
}

// The delete fails halfway, in the table of nodes. The transfer, its node and its reading must all
// still be there afterwards, and the user gets one message, not one per table.
TEST_P(TransfersPageTest, RefusedDeleteIsToldOnceAndChangesNothing)
{
    addTransfer(1);
    addTransfer(2);
    // Transfer 2 gets the node because it is the newest and so the first in the list. SQLite's
    // trigger fires per deleted row, so without a node it would not fire at all.
    addNode(2, -1, QStringLiteral("Pamięć"));
    addReading(2, QStringLiteral("Odczyt"), 1, 0);
    store->transfers->Close();
    TTransfersListForm& page = showList();
    const QStringList before = allTransferRows();
    if (dialect() == Dialect::File)
        sql(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON transfers_struct BEGIN SELECT RAISE(ABORT, "
                           "'usuwanie zablokowane'); END"));
    else {
        sql(QStringLiteral("CREATE FUNCTION keep() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'usuwanie "
                           "zablokowane'; END $$ LANGUAGE plpgsql"));
        // Fires once per statement, even when the statement deletes no row.
        sql(QStringLiteral(
            "CREATE TRIGGER keep BEFORE DELETE ON transfers_struct FOR EACH STATEMENT EXECUTE FUNCTION keep()"));
    }
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć"), Prompt::Yes);
    prompt.expectNotice(QStringLiteral("Nie można usunąć transferu"));
    QTest::keyClick(page.TransferGrid, Qt::Key_F8);
    EXPECT_TRUE(prompt.allConsumed());
    // Counts the messages in the log, since a second notice on top of the expected one would be
    // just as wrong.
    EXPECT_EQ(prompt.log().filter(QStringLiteral("Nie można")).size(), 1);
    EXPECT_EQ(allTransferRows(), before);
    EXPECT_EQ(page.Model->rowCount(), 2);
}

// The lists of names and units belong together by position, so both lengths are checked. A type
// without raw titles, an unknown one such as -1 included, gives two empty lists.
TEST(RawValueTitles, ByTransferType)
{
    const struct {
        int type;
        int count;
        const char* first;
        const char* firstUnit;
        const char* last;
    } cases[] = {
        { 6, 9, "Unom", "V", "T3" },
        { 9, 20, "ta 0.5xIdn sin+", "ms", "Ia Pulse-" },
        { 10, 8, "Idn", "mA", "ta 1xIdn sin-" },
        { 103, 8, "U", "V", "ta 5xIdn sin-" },
        { 110, 2, "U", "V", "F" },
        { 201, 7, "U", "V", "a" },
        { 101, 0, "", "", "" },
        { 2, 0, "", "", "" },
        { -1, 0, "", "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const RawValueTitles t = RawValueTitlesOf(c.type);
        // Fatal on purpose: the calls to first and last further down are not allowed on an empty
        // list.
        ASSERT_EQ(t.names.size(), c.count);
        ASSERT_EQ(t.units.size(), c.count);
        // The empty lists are already checked by their size, and there is no first title to
        // compare.
        if (c.count == 0)
            continue;
        EXPECT_EQ(t.names.first(), QString::fromUtf8(c.first));
        EXPECT_EQ(t.units.first(), QString::fromUtf8(c.firstUnit));
        EXPECT_EQ(t.names.last(), QString::fromUtf8(c.last));
    }
    EXPECT_EQ(RawValueTitlesOf(116).units.at(5), QStringLiteral("kOhm*m"));
}

// The tree is Pamięć, Rozdzielnica, then two circuits. R1 has the numbers of the board, R2 those
// of the second circuit, and C1 to C3 those of the first, so choosing a node gives a known set of
// readings.
TEST_P(TransfersPageTest, ViewerNestsNodesFiltersAndAssignsKinds)
{
    addTransfer(5, 9);
    const int root = addNode(5, -1, QStringLiteral("Pamięć"));
    const int board = addNode(5, root, QStringLiteral("Rozdzielnica"), 1);
    const int circuit = addNode(5, board, QStringLiteral("Obwód"), 1, 1);
    addNode(5, board, QStringLiteral("Obwód 2"), 1, 2);
    QList<int> readings;
    readings << addReading(5, QStringLiteral("R1"), 1, 0) << addReading(5, QStringLiteral("R2"), 1, 2);
    for (const char* name : { "C1", "C2", "C3" })
        readings << addReading(5, QLatin1String(name), 1, 1);
    store->transfers->Close();
    store->OpenTransfers();
    // The viewer works on the store's current transfer, so the dataset is placed on it before the
    // viewer is built.
    ASSERT_TRUE(store->transfers->Locate(QStringLiteral("id"), 5));

    viewer = std::make_unique<TTransferEditForm>(*module, app, *store, 5);
    viewer->resize(1100, 600);
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
    QStandardItemModel& tree = *viewer->TreeModel;
    ASSERT_EQ(tree.rowCount(), 1);
    QStandardItem* top = tree.item(0);
    EXPECT_EQ(top->text(), QStringLiteral("Pamięć"));
    ASSERT_EQ(top->rowCount(), 1);
    EXPECT_EQ(top->child(0)->text(), QStringLiteral("Rozdzielnica"));
    ASSERT_EQ(top->child(0)->rowCount(), 2);
    EXPECT_EQ(top->child(0)->child(0)->text(), QStringLiteral("Obwód"));
    // The node's database id travels with the tree item, so two circuits with the same text could
    // still be told apart.
    EXPECT_EQ(top->child(0)->child(0)->data(TransferNodeIdRole).toInt(), circuit);
    EXPECT_TRUE(viewer->TransferValuesTree->isExpanded(tree.indexFromItem(top->child(0))));
    EXPECT_EQ(viewer->TransferValuesTree->currentIndex(), tree.indexFromItem(top));
    // The root is chosen at the start and shows all five readings, not just those numbered like
    // itself.
    EXPECT_EQ(viewer->Model->rowCount(), 5);

    // Type 9: twenty raw columns titled with their names and units, the rest hidden.
    const int raw = TTransferEditForm::FirstRawColumn;
    // The ordinary header text is the unit; the measured name comes under a role of its own, which
    // the header view uses.
    EXPECT_EQ(viewer->Model->headerData(raw, Qt::Horizontal).toString(), QStringLiteral("ms"));
    EXPECT_EQ(viewer->Model->headerData(raw, Qt::Horizontal, GridHeaderView::HeaderRole).toString(),
        QStringLiteral("ta 0.5xIdn sin+"));
    EXPECT_EQ(viewer->Model->headerData(raw + 19, Qt::Horizontal).toString(), QStringLiteral("mA"));
    // The pair of checks marks the border: twenty titles fill the offsets 0 to 19, so offset 20 is
    // the first hidden column.
    EXPECT_FALSE(viewer->TransferValuesGrid->isColumnHidden(raw + 19));
    EXPECT_TRUE(viewer->TransferValuesGrid->isColumnHidden(raw + 20));

    // A node shows only its own readings; the raw columns stay titled.
    viewer->TransferValuesTree->setCurrentIndex(tree.indexFromItem(top->child(0)->child(0)));
    EXPECT_EQ(column(viewer->Model, "description"), QStringList({ "C1", "C2", "C3" }));
    EXPECT_FALSE(viewer->TransferValuesGrid->isColumnHidden(raw + 19));
    EXPECT_TRUE(viewer->TransferValuesGrid->isColumnHidden(raw + 20));

    // The popup lists the kinds once however often it opens.
    viewer->PopupMenuPopup();
    // The first popup fills the menus. A second one that added the kinds again would raise this
    // count.
    const int entries = viewer->PopupMenu->actions().size();
    viewer->PopupMenuPopup();
    EXPECT_EQ(viewer->PopupMenu->actions().size(), entries);
    EXPECT_GT(entries, 3);
    EXPECT_GT(viewer->KindMenu->actions().size(), 3);

    // Three chosen readings get kind 5 and stay selected.
    viewer->TransferValuesGrid->selectAll();
    // The filter is still on the first circuit, so selecting everything takes C1 to C3 and leaves
    // out R1 and R2.
    viewer->ManualSetTypeClick(5, QStringLiteral("RCD"));
    EXPECT_EQ(rows(QStringLiteral("SELECT type_id, type_id_symbol FROM transfers_values WHERE transfer_id = 5 "
                                  "AND struct_level2_num = 1 ORDER BY id")),
        QStringList({ "5|RCD", "5|RCD", "5|RCD" }));
    // Counts over the whole table: a result of 3 shows that the readings hidden by the filter kept
    // their old kind.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM transfers_values WHERE type_id = 5")), "3");
    // Writing the kinds refreshes the rows, and the selection has to survive it so that another
    // kind can be given to the same readings.
    EXPECT_EQ(viewer->TransferValuesGrid->selectionModel()->selectedRows().size(), 3);

    // The description is written on leaving.
    viewer->Description->setPlainText(QStringLiteral("Rozdzielnica RG, piętro 1"));
    // Text set from code leaves the document unmodified, so the flag is raised by hand to make it
    // count as typed.
    viewer->Description->document()->setModified(true);
    EXPECT_TRUE(FormIsClean(*viewer, viewer->size()));
    SaveFormPicture(*viewer, QStringLiteral("transfer viewer"));
    viewer->close();
    EXPECT_EQ(one(QStringLiteral("SELECT description FROM transfers WHERE id = 5")),
        QStringLiteral("Rozdzielnica RG, piętro 1"));

    // Ctrl+W and Ctrl+F4 go back to the register.
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
    QTest::keyClick(viewer->TransferValuesGrid, Qt::Key_W, Qt::ControlModifier);
    QTest::keyClick(viewer->TransferValuesGrid, Qt::Key_F4, Qt::ControlModifier);
    // Both shortcuts ask for page 3 without a transfer, which is the register. The recording
    // application opens nothing, so the viewer is still there to take the second key.
    EXPECT_EQ(app.opened, (QList<QPair<int, int>>({ { 3, -1 }, { 3, -1 } })));

    // A type without raw titles hides all thirty.
    viewer.reset();
    // Type 101 has no raw titles, as the table test above shows. The old viewer is gone by now, so
    // the dataset can be closed and read again with the new row.
    addTransfer(6, 101);
    store->transfers->Close();
    store->OpenTransfers();
    ASSERT_TRUE(store->transfers->Locate(QStringLiteral("id"), 6));
    viewer = std::make_unique<TTransferEditForm>(*module, app, *store, 6);
    // Covers the offsets 0 to 29, the whole block of raw columns.
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(viewer->TransferValuesGrid->isColumnHidden(raw + i)) << i;
}

// Builds both pages anew for each translation and looks for texts that stayed Polish. Type 10 has
// eight raw titles, so translated pages are checked with column headers showing.
TEST_P(TransfersPageTest, BothPagesInEnglishAndGerman)
{
    addTransfer(1, 10);
    addNode(1, -1, QStringLiteral("Pamięć"));
    store->transfers->Close();
    ForEachTranslation([&](const char* language) {
        TTransfersListForm& page = showList();
        // InLanguage picks the English or the German text by the language of the current pass.
        EXPECT_EQ(page.ImportFileAct->text(), InLanguage(language, "From file...", "Aus Datei..."));
        EXPECT_EQ(menuEntry(2001)->text(), InLanguage(language, "Transfer register", "Transferkartei"));
        EXPECT_TRUE(FormIsClean(page, page.size()));
        EXPECT_TRUE(PolishTextsIn(page).isEmpty()) << PolishTextsIn(page).join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(PolishActionTextsIn(page).isEmpty())
            << PolishActionTextsIn(page).join(QLatin1Char('\n')).toStdString();
        SaveFormPicture(page, QStringLiteral("imports register, %1").arg(QLatin1String(language)));
        // Ends the register before the viewer is built on the same dataset.
        list.reset();

        // The register may have left another row current, so the transfer is found again.
        ASSERT_TRUE(store->transfers->Locate(QStringLiteral("id"), 1));
        TTransferEditForm edit(*module, app, *store, 1);
        edit.resize(1100, 600);
        EXPECT_TRUE(FormIsClean(edit, edit.size()));
        // The tree holds the meter's own names.
        const QStringList texts = PolishTextsIn(edit).filter(QRegularExpression(QStringLiteral("^(?!.*Pamięć)")));
        EXPECT_TRUE(texts.isEmpty()) << texts.join(QLatin1Char('\n')).toStdString();
        // Entries made from the database's kinds carry their descriptions.
        const QStringList actions = PolishActionTextsIn(edit).filter(QRegularExpression(QStringLiteral("^(?!: \\S+ - )")));
        EXPECT_TRUE(actions.isEmpty()) << actions.join(QLatin1Char('\n')).toStdString();
        SaveFormPicture(edit, QStringLiteral("transfer viewer, %1").arg(QLatin1String(language)));
    });
}

// The dialog is tried three ways: closed without importing, pointed at another file and imported,
// then shown in each translation. Closing must leave the tables exactly as they were.
TEST_P(TransfersPageTest, MetrelDialogShowsClosesAndImports)
{
    const QString path = QStringLiteral(VORLIX_TRANSFER_FIXTURES "/metrel.padfx");
    const QStringList before = allTransferRows();
    {
        TMetrelInDlg dialog(*store, settings);
        dialog.FileName = path;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import bazy Metrel ES Manager"));
        // The label is the description read from the file itself, so comparing it as a whole
        // checks the program, date, owner and meters in one go.
        EXPECT_EQ(dialog.InfoLabel->text(),
            "Plik bazy: " + path
                + "\nBaza utworzona przez: ES Manager 1.2\nData zapisu: 2024-03-05 10:20\nWłaściciel bazy: "
                  "Elektro Nowak\nMierniki: MI 3152/SN12345678, MI 3100/SN87654321");
        // Closing is not importing: the flag stays false, which is what a caller reads after the
        // dialog is gone.
        dialog.CloseButton->click();
        EXPECT_FALSE(dialog.Imported);
        EXPECT_EQ(allTransferRows(), before);
    }
    {
        // Another file chosen, then imported.
        TMetrelInDlg dialog(*store, settings);
        // A path that does not exist must not keep the dialog from showing; it names the file and
        // lets the user choose another.
        dialog.FileName = QStringLiteral("/nie/ma/takiego.padfx");
        dialog.show();
        EXPECT_TRUE(dialog.InfoLabel->text().contains(QStringLiteral("takiego.padfx")));
        // The file chooser's answer is queued before the click, because the chooser is answered
        // inside it.
        prompt.expectOpenFile(path, 0);
        dialog.OpenBtn->click();
        EXPECT_EQ(dialog.FileName, path);
        EXPECT_TRUE(dialog.InfoLabel->text().startsWith("Plik bazy: " + path));
        dialog.GoButton->click();
        EXPECT_TRUE(dialog.Imported);
    }
    // One row proves that the first dialog and the missing file stored nothing: the single
    // transfer comes from the click on the import button.
    EXPECT_EQ(rows(QStringLiteral("SELECT type_id FROM transfers")), QStringList({ "-1" }));
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM transfers_values")), QStringLiteral("2"));
    ForEachTranslation([&](const char* language) {
        TMetrelInDlg dialog(*store, settings);
        dialog.FileName = path;
        dialog.show();
        EXPECT_EQ(dialog.GoButton->text(), InLanguage(language, "Import", "Importieren"));
        EXPECT_TRUE(dialog.InfoLabel->text().startsWith(InLanguage(language, "Database file: ", "Datenbankdatei: ")));
        EXPECT_TRUE(FormIsClean(dialog));
        EXPECT_TRUE(PolishTextsIn(dialog).isEmpty()) << PolishTextsIn(dialog).join(QLatin1Char('\n')).toStdString();
        SaveFormPicture(dialog, QStringLiteral("metrel import, %1").arg(QLatin1String(language)));
    });
}

// A cell editor holds its text until it is committed, so leaving the page with the editor open
// could drop it. Each way out runs on a new window, and afterwards the database must hold the
// typed text.
TEST_P(TransfersPageTest, AReadingTypedWithoutEnterIsKeptByEveryWayOut)
{
    addTransfer(5, 9);
    const int root = addNode(5, -1, QStringLiteral("Pamięć"));
    addNode(5, root, QStringLiteral("Rozdzielnica"), 1);
    // R1 is kept by id, because it is the first row of the grid and the one typed into.
    const int reading = addReading(5, QStringLiteral("R1"), 1, 0);
    addReading(5, QStringLiteral("R2"), 1, 0);
    // Each action gets both the window and the viewer and uses the one it needs. The last two do
    // not leave the page, but they write to the same readings and so must commit the open editor
    // first.
    const struct {
        const char* name;
        std::function<void(TAppForm&, TTransferEditForm&)> run;
    } actions[] = {
        { "Zamknij", [](TAppForm&, TTransferEditForm& v) { v.ProtEditCloseAction->trigger(); } },
        { "Ctrl+F4",
            [](TAppForm&, TTransferEditForm&) {
                // While a cell is being edited the focus is in its editor, not in the grid, so the
                // shortcut has to work from there.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
            } },
        { "another page", [](TAppForm& w, TTransferEditForm&) { w.SectionItems->button(1)->click(); } },
        { "the main window's [X]", [](TAppForm& w, TTransferEditForm&) { w.close(); } },
        { "Przypisz do tabel", [](TAppForm&, TTransferEditForm& v) { v.AutoSetTypeAct->trigger(); } },
        { "a kind chosen",
            [](TAppForm&, TTransferEditForm& v) { v.ManualSetTypeClick(5, QStringLiteral("RCD")); } },
    };
    // The text carries the pass number ("Gniazdo 0", "Gniazdo 1" and so on), so a text saved by an
    // earlier pass cannot satisfy a later check.
    for (int n = 0; n < int(std::size(actions)); ++n) {
        SCOPED_TRACE(actions[n].name);
        // The pass before changed the readings and destroyed its window, so the dataset starts
        // afresh.
        store->transfers->Close();
        store->OpenTransfers();
        ASSERT_TRUE(store->transfers->Locate(QStringLiteral("id"), 5));
        TAppForm window { QStringList() };
        // The page belongs to the owner it is given, which is why the factory returns a plain
        // pointer and no test code deletes it.
        window.Pages().Register(3, true, [&](QWidget* owner, int id) -> QWidget* {
            return new TTransferEditForm(*module, window, *store, id, owner);
        });
        window.resize(1100, 700);
        window.show();
        // Being exposed is not enough here: the editor needs keyboard focus, and that takes an
        // active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QCoreApplication::processEvents();
        ASSERT_TRUE(window.OpenPage(3, 5));
        auto* viewer = qobject_cast<TTransferEditForm*>(window.CurrentPage());
        ASSERT_NE(viewer, nullptr);
        // "Opis pomiaru" of the first reading, F2, typed over, no Enter.
        const QModelIndex description
            = viewer->Model->index(0, viewer->Model->columnOf(QStringLiteral("description")));
        // TypeIntoCell returns the open editor. Null would mean that nothing was typed, and the
        // rest of the pass would prove nothing.
        ASSERT_NE(TypeIntoCell(*viewer->TransferValuesGrid, description, QStringLiteral("Gniazdo %1").arg(n)),
            nullptr);
        // After this call the viewer may be closed and the window too, so neither is touched
        // again.
        actions[n].run(window, *viewer);
        // Lets posted events run, such as a deferred page change, before the result is read.
        QCoreApplication::processEvents();
        // Asks the database rather than the dataset, since an edit kept just in memory would be
        // lost with the page.
        EXPECT_EQ(one(QStringLiteral("SELECT description FROM transfers_values WHERE id = :i"),
                      { { "i", reading } }),
            QStringLiteral("Gniazdo %1").arg(n));
    }
}

VORLIX_ON_BOTH_DIALECTS(TransfersPageTest);

// Page 3 of the main window on the real database module of a file database.
class TransfersInMainWindowTest : public TransfersTest
{
protected:
    // Starts the main window on the test's file database and returns once it is connected. Notices
    // are let through during the start alone; after that a notice has to be expected or allowed by
    // the test. Passing false leaves the window without the transfer tools.
    std::unique_ptr<TAppForm> shown(bool withTransfers)
    {
        auto form = std::make_unique<TAppForm>(QStringList { where.file });
        // Set before the window is shown, because the window makes its database module itself
        // while starting.
        form->SetDatabaseMaker([](TSettings& s) { return std::make_unique<TDataProt>(s); });
        if (withTransfers)
            InstallTransferTools(*form);
        form->resize(1100, 700);
        prompt.allowNotices(true);
        form->show();
        // The connection is made from the event loop after showing, so the test waits for it
        // instead of asking at once.
        EXPECT_TRUE(WaitUntil([&] { return form->DataProt() && form->DataProt()->Connected(); }));
        prompt.allowNotices(false);
        return form;
    }
    int count(const char* table) { return one(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(); }
    ScriptedPrompt prompt;
};

// Brings the same file in by two routes, handed over and dropped, then offers a file that is
// refused, and finally opens the last transfer from the register. The count of transfers goes 1, 2
// and stays at 2.
TEST_P(TransfersInMainWindowTest, DroppedAndHandedOverFilesBecomeTransfers)
{
    auto form = shown(true);
    prompt.allowNotices(true);
    ASSERT_TRUE(form->OpenPage(3, -1));
    auto* page = qobject_cast<TTransfersListForm*>(form->FindPageForm(QStringLiteral("TTransfersListForm")));
    ASSERT_NE(page, nullptr);

    // Handed over by a later start.
    form->HandOver({ TransferFixture("flukedms.csv") });
    // An import may open the page again, so the pointer is looked up anew after each one instead
    // of being kept.
    page = qobject_cast<TTransfersListForm*>(form->FindPageForm(QStringLiteral("TTransfersListForm")));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(count("transfers"), 1);
    const int first = one(QStringLiteral("SELECT MAX(id) FROM transfers")).toInt();
    const DataSet* listed = page->Model->dataSet();
    // The imported transfer is the current one, and as the newest it stands in the first row.
    EXPECT_EQ(listed->FieldByName(QStringLiteral("id")).AsInteger(), first);
    EXPECT_EQ(page->TransferGrid->currentIndex().row(), 0);

    // Dropped on the window.
    QMimeData mime;
    mime.setUrls({ QUrl::fromLocalFile(TransferFixture("flukedms.csv")) });
    // The enter event comes first, as in a real drag, since it is there that a window decides
    // whether it takes the data.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &enter);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &drop);
    EXPECT_TRUE(WaitUntil([&] { return count("transfers") >= 2; }));
    // The wait ends at two or more; the exact count then catches a drop that was imported twice.
    EXPECT_EQ(count("transfers"), 2);
    page = qobject_cast<TTransfersListForm*>(form->FindPageForm(QStringLiteral("TTransfersListForm")));
    ASSERT_NE(page, nullptr);
    const int second = one(QStringLiteral("SELECT MAX(id) FROM transfers")).toInt();
    EXPECT_EQ(page->Model->dataSet()->FieldByName(QStringLiteral("id")).AsInteger(), second);

    // A file refused at a short line: one message, nothing stored, the row stays.
    prompt.allowNotices(false);
    // Remembers the length of the log, so that the messages counted below are those of this import
    // alone.
    const qsizetype told = prompt.log().size();
    const QStringList before = allTransferRows();
    // Taken next to the full snapshot, so that a failure shows at once which table gained rows.
    const int tables[] = { count("transfers"), count("transfers_struct"), count("transfers_values") };
    prompt.expectNotice(QStringLiteral("kewapp_shortline.csv"));
    // The answer 0 means that no transfer was made.
    EXPECT_EQ(page->ImportFile(TransferFixture("kewapp_shortline.csv")), 0);
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_EQ(prompt.log().mid(told).filter(QStringLiteral("Nie zaimportowano")).size(), 1);
    EXPECT_EQ(allTransferRows(), before);
    EXPECT_EQ(count("transfers"), tables[0]);
    EXPECT_EQ(count("transfers_struct"), tables[1]);
    EXPECT_EQ(count("transfers_values"), tables[2]);
    // After a refusal the register stays on the transfer imported before, not on the first row or
    // on none.
    EXPECT_EQ(page->Model->dataSet()->FieldByName(QStringLiteral("id")).AsInteger(), second);

    // Opened from the register: the viewer on that transfer, closed back to the register.
    page->TranfersOpenAct->trigger();
    // The page change is carried out through the event loop, so pending events run before the
    // viewer is looked for.
    QCoreApplication::processEvents();
    auto* edit = qobject_cast<TTransferEditForm*>(form->FindPageForm(QStringLiteral("TTransferEditForm")));
    ASSERT_NE(edit, nullptr);
    // The label shows that the viewer opened on the current row of the register.
    EXPECT_EQ(edit->TransferIdLabel->text(), QString::number(second));
    EXPECT_GT(edit->Model->rowCount(), 0);
    edit->ProtEditCloseAction->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(form->FindPageForm(QStringLiteral("TTransfersListForm")), nullptr);
    form->SkipBackupOnExit = true;
}

// One dropped file becomes a transfer, the other goes straight on to protocols. The window
// therefore needs the protocol register as well, and a session in the database module.
TEST_P(TransfersInMainWindowTest, DroppedTesterFilesOfBothNewFormats)
{
    auto form = shown(true);
    InstallRegisterPages(*form);
    auto* database = dynamic_cast<TDataProt*>(form->DataProt());
    ASSERT_NE(database, nullptr);
    // A session is started just when the module has none yet.
    if (!database->Sessions) {
        ASSERT_TRUE(database->StartSession());
    }
    // Sends both drag events straight to the window and then runs the pending ones, so the import
    // is finished when the call returns.
    auto drop = [&](const char* name) {
        QMimeData mime;
        mime.setUrls({ QUrl::fromLocalFile(TransferFixture(name)) });
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &enter);
        QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &dropped);
        QCoreApplication::processEvents();
    };

    // A Macrotest archive: a transfer of type 101, current in the register.
    prompt.allowNotices(false);
    drop("macrotest.zst");
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM transfers WHERE type_id = 101")), "1");
    auto* page = qobject_cast<TTransfersListForm*>(form->FindPageForm(QStringLiteral("TTransfersListForm")));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Model->dataSet()->FieldByName(QStringLiteral("type_id")).AsInteger(), 101);
    // Opened from the register, the viewer shows every reading under the root.
    page->TranfersOpenAct->trigger();
    QCoreApplication::processEvents();
    auto* edit = qobject_cast<TTransferEditForm*>(form->FindPageForm(QStringLiteral("TTransferEditForm")));
    ASSERT_NE(edit, nullptr);
    // The viewer starts on the root of the tree, where the readings of every node are listed
    // together.
    EXPECT_EQ(edit->Model->rowCount(), 11);
    edit->ProtEditCloseAction->trigger();
    QCoreApplication::processEvents();

    // A PAT-10 file: three protocols, and the protocol list shows them selected.
    prompt.expectAsk(QStringLiteral("oddzielne protkoły"), Prompt::Yes);
    prompt.allowNotices(true); // the closing notice on the unreadable dates
    drop("pat10_three.txt");
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM prot WHERE kind_id = 22")), "3");
    auto* list = qobject_cast<TProtListForm*>(form->FindPageForm(QStringLiteral("TProtListForm")));
    ASSERT_NE(list, nullptr);
    // Collects the ids behind the selected rows, to compare them with the ids stored in the
    // database rather than with row positions.
    QStringList selected;
    for (const QModelIndex& index : list->ProtGrid->selectionModel()->selectedRows())
        selected << list->Model->dataSet()->ValueAt(index.row(), list->Model->dataSet()->FieldByName(QStringLiteral("id")).Index()).toString();
    selected.sort();
    EXPECT_EQ(selected, QStringList(rows(QStringLiteral("SELECT id FROM prot WHERE kind_id = 22 ORDER BY id"))));
    form->SkipBackupOnExit = true;
}

// With no register to take the file, the user has to hear that it was not imported, and no
// transfer may be stored.
TEST_P(TransfersInMainWindowTest, FileWithoutRegisterIsToldNotLost)
{
    auto form = shown(false);
    prompt.expectNotice(QStringLiteral("plik nie został zaimportowany"));
    form->OpenFile(TransferFixture("flukedms.csv"));
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_EQ(count("transfers"), 0);
    form->SkipBackupOnExit = true;
}

// A Metrel file is not imported at once: the drop opens the dialog, and the transfer appears after
// its import button is pressed.
TEST_P(TransfersInMainWindowTest, DroppedMetrelFileOpensTheDialog)
{
    auto form = shown(true);
    // The dialog is modal: "Importuj" is pressed once it shows.
    QString shownText;
    // A modal dialog runs its own event loop inside the drop, so the code after sendEvent waits
    // until it closes. The timer keeps firing in that inner loop and can press the button from
    // there.
    QTimer press;
    press.setInterval(20);
    QObject::connect(&press, &QTimer::timeout, [&] {
        // Until the dialog is up there is no such modal widget, and the tick does nothing.
        if (auto* dialog = qobject_cast<TMetrelInDlg*>(QApplication::activeModalWidget())) {
            // Copied before the click, because the dialog closes on import and its label goes with
            // it.
            shownText = dialog->InfoLabel->text();
            dialog->GoButton->click();
        }
    });
    press.start();
    QMimeData mime;
    mime.setUrls({ QUrl::fromLocalFile(TransferFixture("metrel.padfx")) });
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &enter);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &drop);
    EXPECT_TRUE(WaitUntil([&] { return count("transfers") >= 1; }));
    // Stopped before the checks, so that no further tick can act on a dialog.
    press.stop();
    EXPECT_TRUE(shownText.contains(QStringLiteral("Mierniki: MI 3152/SN12345678")));
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM transfers WHERE type_id = -1")), "1");
    auto* page = qobject_cast<TTransfersListForm*>(form->FindPageForm(QStringLiteral("TTransfersListForm")));
    ASSERT_NE(page, nullptr);
    // The register follows this import too: the new transfer, of type -1, is its current row.
    EXPECT_EQ(page->Model->dataSet()->FieldByName(QStringLiteral("type_id")).AsInteger(), -1);
    form->SkipBackupOnExit = true;
}

// Runs on the file database alone, because the window is started with the path of a database file.
INSTANTIATE_TEST_SUITE_P(File, TransfersInMainWindowTest, ::testing::Values(Dialect::File), DialectName);

} // namespace
