// The customers and objects page, its editors and the picker on a real
// database file: drawing, codes, duplicate codes, dates, owner change,
// picker choice and import.

#include "database/damagedfile.h"
#include "database/protlistfilter.h"
#include "formcheck.h"
#include "formlanguages.h"
#include "openmoduletest.h"
#include "pgserver.h"
#include "registers/ui/customereditdlg.h"
#include "registers/ui/objecteditdlg.h"
#include "registers/ui/objectlistform.h"
#include "registers/ui/objectselectform.h"
#include "shell/messages.h"
#include "shell/ui/gridheaderview.h"
#include "sqlitedamage.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Runs the forms on a module opened by the base fixture, over two customers and three objects. The
// tests name these rows by id, so a change to them moves row counts, display texts and dates in
// many places.
class ObjectFormsTest : public OpenModuleTest
{
protected:
    void SetUp() override
    {
        OpenModuleTest::SetUp();
        // A fatal failure or skip in the base SetUp only returns from that function, so it is
        // looked up here before a module that may not be open is used.
        if (IsSkipped() || HasFailure())
            return;
        // Customer 2 has no zip, so the tests that fill one in can watch the address being
        // composed anew.
        exec(QStringLiteral("INSERT INTO customers (id, id_txt, firm, street, post, phone) VALUES "
                            "(1, 'Z000001', 'Zakład Energetyczny', 'Długa 5', 'Kraków', '12 345 67 89'), "
                            "(2, 'Z000002', 'Biuro Projektowe', 'Polna 1', 'Łódź', '')"));
        // Customer 1 owns one object of type 0 and one of type 1, which gives each of those tabs
        // exactly one row. For object 11 the voltage column holds a room, "Pokój 3". The dates are
        // one month apart, with 31 January shortened to 29 February.
        exec(QStringLiteral("INSERT INTO objects (id, customer_id, type, id_txt, description, address, voltage, "
                            "serial_number, test_date, test_nextdate) VALUES "
                            "(10, 1, 0, 'E000001', 'Hala produkcyjna', 'Kraków', '230/400 V', '', :D, :N), "
                            "(11, 1, 1, 'E000002', 'Wiertarka', 'Magazyn', 'Pokój 3', 'SN-77', :D, :N), "
                            "(12, 2, 0, 'E000003', 'Biurowiec', 'Łódź', '230 V', '', :D, :N)"),
            { { QStringLiteral("D"), QDateTime(QDate(2024, 1, 31), QTime(0, 0)) },
                { QStringLiteral("N"), QDateTime(QDate(2024, 2, 29), QTime(0, 0)) } });
    }
    void render(QWidget& form, const QString& name)
    {
        // Pictures are written just when the environment variable names a directory; without it
        // the call does nothing, and no test result depends on it.
        if (const QString dir = qEnvironmentVariable("VORLIX_SHOTS"); !dir.isEmpty())
            form.grab().save(QDir(dir).filePath(name));
    }
    QString stored(const QString& sql) { return value(sql); }
};

TEST_P(ObjectFormsTest, PageShowsCustomersAndTheObjectsOfEachTab)
{
    // The remembered ids must be set before the page is built, because the page picks its starting
    // customer, tab and object from them.
    module->LastCustomerId = 1;
    module->LastObjectId = 11;
    TObjectListForm page(*module, settings, nullptr, 0);
    // The remembered object is a portable appliance: its tab comes up.
    EXPECT_EQ(page.ObjectType, 1);
    EXPECT_EQ(page.ObjectsPageControl->currentIndex(), 1);
    EXPECT_EQ(module->objects_sql->FieldByName(QStringLiteral("id")).AsInteger(), 11);
    EXPECT_EQ(page.ObjectDisplayText(), QStringLiteral("Wiertarka, SN-77, E000002"));
    EXPECT_TRUE(FormIsClean(page, { 1000, 640 }));
    render(page, QStringLiteral("objectlistform-portable.png"));
    SaveFormPicture(page, QStringLiteral("customers and objects page, portable appliances"));
    // The export to testers' databases is shown, greyed out, until the tester exchange.
    EXPECT_TRUE(page.ExportBtn->isVisible());
    EXPECT_FALSE(page.ExportBtn->isEnabled());
    EXPECT_FALSE(page.ObjectsExportAction->isEnabled());

    // The firm's place and its contacts under one title each.
    auto* header = qobject_cast<GridHeaderView*>(page.MasterCustGrid->horizontalHeader());
    ASSERT_TRUE(header);
    QStringList captions, groups;
    // Both header rows are put into one form, text@first-last in visual columns. "Kontakt@4-6"
    // therefore says that the title spans the captions at 4, 5 and 6, while a caption covers a
    // single column such as "Fax@5-5".
    for (const GridHeaderView::Cell& cell : header->cells())
        (cell.caption ? captions : groups)
            << cell.text + QStringLiteral("@%1-%2").arg(cell.firstVisual).arg(cell.lastVisual);
    EXPECT_EQ(
        groups, QStringList({ QStringLiteral("Lokalizacja firmy@2-3"), QStringLiteral("Kontakt@4-6") }));
    EXPECT_EQ(captions,
        QStringList({ QStringLiteral("ID@0-0"), QStringLiteral("Nazwa firmy@1-1"),
            QStringLiteral("Miejscowość@2-2"), QStringLiteral("Ulica@3-3"), QStringLiteral("Telefon@4-4"), QStringLiteral("Fax@5-5"),
            QStringLiteral("E-mail@6-6") }));

    // The tab index is the object type. On tab 0 customer 1 has object 10 alone, hence one row,
    // while the customer grid keeps both customers.
    page.ObjectsPageControl->setCurrentIndex(0);
    EXPECT_EQ(page.ObjectType, 0);
    EXPECT_FALSE(page.ExportBtn->isVisible());
    EXPECT_EQ(page.CurrentObjectGrid()->model()->rowCount(), 1);
    EXPECT_EQ(page.MasterCustGrid->model()->rowCount(), 2);
    render(page, QStringLiteral("objectlistform.png"));

    // The search of the room column, with a quote that is only a letter.
    page.ObjSearchAct->setChecked(true);
    page.ObjectsPageControl->setCurrentIndex(1);
    // The lower-case text has to find "Pokój 3", so letter case does not count, the Polish ó
    // included. The match comes from the voltage column of object 11.
    page.ObjSearchEdit->setText(QStringLiteral("pokój"));
    EXPECT_EQ(module->objects_sql->RecordCount(), 1);
    // No object holds this text, so the right answer is an empty list. A quote taken as the end of
    // a string would break the filter instead.
    page.ObjSearchEdit->setText(QStringLiteral("x'y"));
    EXPECT_EQ(module->objects_sql->RecordCount(), 0);
    // Switching the search off must drop the filter along with the panel; otherwise the list would
    // stay empty with nothing on screen to explain it.
    page.ObjSearchAct->setChecked(false);
    EXPECT_EQ(module->objects_sql->RecordCount(), 1);
    EXPECT_FALSE(page.ObjSearchPanel->isVisible());

    // The page went to tab 0 and back in between, so this also checks that object 11 is current
    // again after the round trip.
    page.RememberCurrent();
    EXPECT_EQ(module->LastCustomerId, 1);
    EXPECT_EQ(module->LastObjectId, 11);

    // The protocols of the object: the list's filters point at it alone.
    settings.FilterDate = QStringLiteral("date:2023-12-31;2024-12-31");
    // The date range set above has to be cleared, since a protocol of this object outside the
    // range would stay hidden. The customer filter carries both ids, customer 1 and object 11.
    page.FindProtocols();
    EXPECT_TRUE(settings.FilterDate.isEmpty());
    EXPECT_EQ(settings.FilterCustomer, ProtListFilter::CustomerText(1, 11));
    EXPECT_EQ(settings.FilterCustomerText, QStringLiteral("Obiekt: Wiertarka"));
    EXPECT_TRUE(settings.FilterIsActive);
}

TEST_P(ObjectFormsTest, ADamagedPageOfCustomersIsToldWhenThePageOpens)
{
    // Ids 3 to 800 add 798 rows to the two of the fixture, enough for the table to spread over
    // several pages and have a leaf in the middle to spoil.
    exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 800)"
        " INSERT INTO customers (id, id_txt, firm) SELECT i, printf('Z%06d', i), 'Firma ' || i FROM n"));
    // The name is read first because the next line lets go of the handle it comes from. Both the
    // fixture's handle and the module's connection are released before the file is changed
    // underneath them.
    const QString file = db.databaseName();
    db = QSqlDatabase();
    module->CloseConnection();
    {
        // The map lives in its own block, so it is gone before the module opens the file again.
        const SqliteFileMap map(file);
        ASSERT_TRUE(map.SpoilPageHeader(map.MiddleLeaf(QStringLiteral("customers"))));
    }
    // Opening still succeeds with a spoiled leaf of customers. The damage comes to light when the
    // page reads the rows, which is why the notice is expected from the page's constructor.
    ASSERT_TRUE(module->OpenConnection(0, file, {}, {}, {}));
    prompt.expectNotice(DamagedFile::Text(LoadStr(91757)));
    TObjectListForm page(*module, settings, nullptr, 0);
    // One notice, not one per failed read. Its last line is SQLite's own message, kept below the
    // explaining text.
    ASSERT_EQ(prompt.log().size(), 1);
    EXPECT_TRUE(prompt.log().front().endsWith(QStringLiteral("\ndatabase disk image is malformed")))
        << prompt.log().front().toStdString();
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ObjectFormsTest, PageDeletesAndChangesTypeOfTheSelectedObjects)
{
    // A second object of type 0 makes the selection plural: objects 10 and 13 are on the tab,
    // object 11 is on another.
    exec(QStringLiteral("INSERT INTO objects (id, customer_id, type, id_txt) VALUES (13, 1, 0, 'E000004')"));
    module->LastCustomerId = 1;
    module->LastObjectId = 10;
    TObjectListForm page(*module, settings, nullptr, 0);
    page.show();
    page.ObjSelectAll();
    // The answer must be queued before the call that asks. Type 3 is the answer, so both objects
    // leave tab 0 and its grid ends up empty.
    prompt.expectChoose(QStringLiteral("Wybierz docelowy typ obiektu"), 3);
    page.ObjectChangeType();
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM objects WHERE type = 3")).toInt(), 2);
    EXPECT_EQ(page.CurrentObjectGrid()->model()->rowCount(), 0);

    // Tab 3 now shows the two objects just moved, and these are what the deletion below works on.
    page.ObjectsPageControl->setCurrentIndex(3);
    page.ObjSelectAll();
    // The first answer is Cancel and the second Ok, with no new selection between them, so a
    // cancelled deletion has to leave the selection as it was. Of customer 1's three objects only
    // number 11 remains.
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczone obiekty"), Prompt::Cancel);
    page.ObjectDelete();
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczone obiekty"), Prompt::Ok);
    page.ObjectDelete();
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM objects WHERE customer_id = 1")).toInt(), 1);
}

TEST_P(ObjectFormsTest, CustomerEditorRefusesAnEmptyNameAndAnotherCustomersCode)
{
    // The dialog works on the module's current record, so the dataset is opened, placed on the row
    // and put into edit state before the dialog is built.
    ASSERT_TRUE(module->customers_sql->Open());
    ASSERT_TRUE(module->customers_sql->Locate(QStringLiteral("id"), 2));
    ASSERT_TRUE(module->customers_sql->Edit());
    TCustomerEditDlg dialog(*module);
    dialog.show();
    EXPECT_EQ(dialog.FirmEdit->text(), QStringLiteral("Biuro Projektowe"));
    EXPECT_TRUE(FormIsClean(dialog));
    render(dialog, QStringLiteral("customereditdlg.png"));

    dialog.FirmEdit->clear();
    // accept() reports the empty name and keeps the window open, so the user can correct the entry
    // instead of losing it.
    prompt.expectNotice(QStringLiteral("Nazwa nie może pozostać puste"));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());

    dialog.FirmEdit->setText(QStringLiteral("Biuro Nowe"));
    // The code belongs to customer 1 while customer 2 is being edited. The name is valid by now,
    // so the refusal can come from the code alone.
    dialog.IdTxtEdit->setText(QStringLiteral("Z000001"));
    prompt.expectNotice(QStringLiteral("Zleceniodawca o identyfikatorze już istnieje"));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    // Nothing was stored before the check.
    EXPECT_EQ(stored(QStringLiteral("SELECT firm FROM customers WHERE id = 2")), QStringLiteral("Biuro Projektowe"));

    // A free code lets the same dialog through after two refusals. The address was not typed: it
    // is composed from street, zip and post, here "Polna 1", "90-001" and "Łódź".
    dialog.IdTxtEdit->setText(QStringLiteral("Z000099"));
    dialog.ZipEdit->setText(QStringLiteral("90-001"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored(QStringLiteral("SELECT id_txt FROM customers WHERE id = 2")), QStringLiteral("Z000099"));
    EXPECT_EQ(stored(QStringLiteral("SELECT address FROM customers WHERE id = 2")), QStringLiteral("Polna 1, 90-001 Łódź"));
}

// On both dialects: the server counts the column's length itself.
using CustomerTextTest = ObjectFormsTest;

TEST_P(CustomerTextTest, CustomerEditorTakesWhatItsColumnsHoldCountedInCharacters)
{
    ASSERT_TRUE(module->customers_sql->Open());
    ASSERT_TRUE(module->customers_sql->Locate(QStringLiteral("id"), 2));
    ASSERT_TRUE(module->customers_sql->Edit());
    TCustomerEditDlg dialog(*module);
    dialog.show();
    // Each text fills its column, the last character beyond the basic plane (two UTF-16 units).
    const QString e = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Pointers to members let one loop drive three editors. The fitting texts are 6, 32 and 128
    // characters long, which is 7, 33 and 129 UTF-16 units, so a limit counted in units would
    // wrongly refuse them.
    const struct {
        QLineEdit* TCustomerEditDlg::*edit;
        const char* column;
        QString fitting;
    } fields[] = {
        { &TCustomerEditDlg::ZipEdit, "zip", QStringLiteral("90-00") + e },
        { &TCustomerEditDlg::IdTxtEdit, "id_txt", QString(31, QLatin1Char('Z')) + e },
        { &TCustomerEditDlg::FirmEdit, "firm", QString(127, QLatin1Char('F')) + e },
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.column);
        QLineEdit* edit = dialog.*f.edit;
        const QString before = edit->text();
        // One character too many: the paste must be refused as a whole. Cutting it to the limit
        // would store something the user did not enter, perhaps ending in half a surrogate pair.
        QApplication::clipboard()->setText(f.fitting + QLatin1Char('X'));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), before);
        QApplication::clipboard()->setText(f.fitting);
        // Nothing is selected again here, so the refused paste must have left the selection
        // standing. Otherwise this text would be added to the old one instead of replacing it.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), f.fitting);
        // The column is full now, so a typed letter has to be turned away just as a pasted one is.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral("x"));
        EXPECT_EQ(edit->text(), f.fitting);
    }
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Reading the columns back shows that the database took the full length too, without
    // shortening it or splitting the last character.
    for (const auto& f : fields)
        EXPECT_EQ(
            stored(QStringLiteral("SELECT %1 FROM customers WHERE id = 2").arg(QLatin1String(f.column))),
            f.fitting)
            << f.column;
}

TEST_P(ObjectFormsTest, ObjectEditorKeepsTheNextDateInStep)
{
    // objects_sql is not opened here: opening the customers and moving to one of them brings in
    // that customer's objects, so the customer must be located first.
    ASSERT_TRUE(module->customers_sql->Open());
    ASSERT_TRUE(module->customers_sql->Locate(QStringLiteral("id"), 1));
    ASSERT_TRUE(module->objects_sql->Locate(QStringLiteral("id"), 10));
    ASSERT_TRUE(module->objects_sql->Edit());
    TObjectEditDlg dialog(*module);
    dialog.show();
    EXPECT_EQ(dialog.DetailPages->currentIndex(), 0);
    EXPECT_TRUE(FormIsClean(dialog));
    render(dialog, QStringLiteral("objecteditdlg.png"));
    // The next date is derived from the test date and the interval, so the user may look at it but
    // not type into it.
    EXPECT_TRUE(dialog.NextDateEdit->isReadOnly());

    struct Case {
        const char* interval;
        QDate next;
    };
    // Each result is counted from the test date, 31 January 2024, not from the next date shown
    // before. Going on from 29 February would give 28 February 2025 for one year, where 31 January
    // 2025 is expected.
    const Case cases[] = { { "1 miesiąc", QDate(2024, 2, 29) }, { "1 rok", QDate(2025, 1, 31) },
        { "5 lat", QDate(2029, 1, 31) } };
    for (const Case& c : cases) {
        dialog.IntervalCombo->setCurrentIndex(dialog.IntervalCombo->findText(QString::fromUtf8(c.interval)));
        EXPECT_EQ(dialog.NextDateEdit->date(), c.next) << c.interval;
    }
    // The interval is still five years from the last case, so moving the test date alone must
    // carry the next date to 10 March 2029.
    dialog.TestDateEdit->setDate(QDate(2024, 3, 10));
    EXPECT_EQ(dialog.NextDateEdit->date(), QDate(2029, 3, 10));
    dialog.accept();
    // The interval is stored in months: "5 lat" becomes 5 * 12 = 60.
    EXPECT_EQ(stored(QStringLiteral("SELECT test_interval FROM objects WHERE id = 10")).toInt(), 60);
    EXPECT_TRUE(stored(QStringLiteral("SELECT test_nextdate FROM objects WHERE id = 10")).startsWith("2029-03-10"));
}

TEST_P(ObjectFormsTest, OwnerChangeIsStoredByOkOnly)
{
    ASSERT_TRUE(module->customers_sql->Open());
    ASSERT_TRUE(module->customers_sql->Locate(QStringLiteral("id"), 1));
    // The object type is a parameter of the query, so the dataset is closed, given the new value
    // and opened again. Object 11 has type 1 and could not be located among those of type 0.
    module->objects_sql->Close();
    module->objects_sql->SetParam(QStringLiteral("TYPE"), 1);
    ASSERT_TRUE(module->objects_sql->Open());
    ASSERT_TRUE(module->objects_sql->Locate(QStringLiteral("id"), 11));
    // The cancelled round comes first and must leave customer 1 as the owner; the confirmed one
    // then moves the object to customer 2. In the other order the cancelled round would start from
    // an object already moved.
    for (const bool ok : { false, true }) {
        SCOPED_TRACE(ok);
        ASSERT_TRUE(module->objects_sql->Edit());
        TObjectEditDlg dialog(*module);
        dialog.show();
        dialog.PageControl->setCurrentIndex(1);
        EXPECT_EQ(dialog.DetailPages->currentIndex(), 1);
        // On this page the editor bound to the voltage column shows the room.
        EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.Editor(QStringLiteral("voltage")))->text(), QStringLiteral("Pokój 3"));
        // ChangeOwner works in two steps: the first call shows the list of customers, the second
        // takes over the row chosen in it.
        dialog.ChangeOwner();
        ASSERT_TRUE(dialog.CustomerList->isVisible());
        if (ok) {
            EXPECT_TRUE(FormIsClean(dialog));
            render(dialog, QStringLiteral("objecteditdlg-owner.png"));
        }
        dialog.CustomerList->setCurrentRow(0); // "Biuro Projektowe" sorts first
        dialog.ChangeOwner();
        // The dialog already reports the new owner here, in both rounds, although nothing is
        // stored until accept().
        EXPECT_EQ(dialog.OwnerId(), 2);
        if (ok) {
            dialog.accept();
        } else {
            dialog.reject();
            // Ends the edit begun at the top of the loop, so the next round's Edit() starts from
            // the stored row.
            module->objects_sql->Cancel();
        }
        EXPECT_EQ(stored(QStringLiteral("SELECT customer_id FROM objects WHERE id = 11")).toInt(), ok ? 2 : 1);
    }
    // The page follows the object to its new customer.
    EXPECT_EQ(module->customers_sql->FieldByName(QStringLiteral("id")).AsInteger(), 2);
    // Object 11 has to stay current although it now hangs under another customer; a page that kept
    // to customer 1 would no longer list it.
    EXPECT_EQ(module->objects_sql->FieldByName(QStringLiteral("id")).AsInteger(), 11);
}

TEST_P(ObjectFormsTest, PickerReturnsTheChosenObject)
{
    TObjectSelectForm picker(*module, settings);
    // Given before the picker is shown, so that customer 1 and the tab of object 10 are in front
    // and the click below meets that object's row.
    picker.SetCurrentObject(1, 10);
    picker.show();
    EXPECT_TRUE(FormIsClean(picker));
    render(picker, QStringLiteral("objectselectform.png"));
    // A double click on an object confirms the picker.
    QTableView* grid = picker.ListForm->CurrentObjectGrid();
    // visualRect answers in viewport coordinates, so the click has to go to the viewport and not
    // to the table itself.
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    // Waits with the event loop running, since the window may close a moment after the click and
    // not within it.
    QTRY_VERIFY(!picker.isVisible());
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.CustomerId, 1);
    EXPECT_EQ(picker.ObjectId, 10);
    EXPECT_EQ(picker.ObjectText, QStringLiteral("Hala produkcyjna, Kraków, E000001"));
    // The choice is remembered in the module as well as in the picker's own fields.
    EXPECT_EQ(module->LastObjectId, 10);
}

TEST_P(ObjectFormsTest, PageInsertsAndImportsCustomers)
{
    // Objects go first because their customer_id points at the customers. With both tables empty
    // the numbering starts again, which the code expected below relies on.
    exec(QStringLiteral("DELETE FROM objects"));
    exec(QStringLiteral("DELETE FROM customers"));
    TObjectListForm page(*module, settings, nullptr, 0);
    // A new customer gets the first code; the editor's cancel drops it.
    QTimer::singleShot(0, [] {
        // This runs from the event loop of the modal editor: CustomerInsert() does not return
        // while the editor is open, so the timer had to be queued before that call.
        auto* dialog = qobject_cast<TCustomerEditDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->IdTxtEdit->text(), QStringLiteral("Z000001"));
        dialog->reject();
    });
    page.CustomerInsert();
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM customers")).toInt(), 0);

    QTemporaryDir dir;
    // Each heading is a table and a column joined by two underscores, so a single line feeds both
    // a customer and one of that customer's objects.
    const QString header = QStringLiteral(
        "customers__id_txt;customers__firm;customers__post;objects__id_txt;objects__description\n");
    // The rows differ in their codes alone. Firm and description are equal, so the counts at the
    // end reach 2 only if both encodings were turned into the same letters.
    const QString utf8Row = QStringLiteral("Z000001;Zakład Łódź;Łódź;E000010;Rozdzielnia główna\n");
    const QString cp1250Row = QStringLiteral("Z000002;Zakład Łódź;Łódź;E000011;Rozdzielnia główna\n");
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = { { "utf8.csv", (header + utf8Row).toUtf8() },
        { "cp1250.csv", QStringEncoder("windows-1250")(header + cp1250Row) } };
    for (const Case& c : cases) {
        QFile file(dir.filePath(QString::fromLatin1(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing writes out what is still buffered; the import opens the file by its name and
        // must find it complete.
        file.close();
        // The path is the answer to the page's question for a file. Notices are let through
        // because this test judges the import by the stored rows.
        prompt.expectInput(file.fileName());
        prompt.allowNotices(true);
        page.ObjectsImport();
    }
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM customers WHERE firm = 'Zakład Łódź'")).toInt(), 2);
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM objects WHERE description = 'Rozdzielnia główna'")).toInt(), 2);
    EXPECT_EQ(page.MasterCustGrid->model()->rowCount(), 2);
}

TEST_P(ObjectFormsTest, PageInEnglishAndGerman)
{
    // The page is built anew inside the callback, so its texts are made while that language is in
    // force.
    ForEachTranslation([&](const char* language) {
        TObjectListForm page(*module, settings, nullptr, 0);
        EXPECT_EQ(page.ObjectsPageControl->tabText(1),
            InLanguage(language, "Portable appliances", "Ortsveränderliche Geräte"));
        EXPECT_TRUE(FormIsClean(page, { 1000, 640 }));
        // A Polish text left on the page points to a string without a translation; the texts
        // themselves are printed to show which. Actions are searched separately.
        EXPECT_TRUE(PolishTextsIn(page).isEmpty())
            << PolishTextsIn(page).join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(PolishActionTextsIn(page).isEmpty())
            << PolishActionTextsIn(page).join(QLatin1Char('\n')).toStdString();
        SaveFormPicture(page, QStringLiteral("customers and objects page, %1").arg(QLatin1String(language)));
    });
}

// Two inspectors with the same customer or object open: Jan stores his
// changes first; Anna, whose dialog was open before, is told and shown his
// values before anything of hers is written, and the record that results
// holds both and a derived column made from what is stored.
class TwoInspectorsTest : public ObjectFormsTest
{
protected:
    // Opens a further module with its own connection to the database under test, so the two sides
    // share stored data but no dataset state. A file is reached by its name, a server database by
    // host, user and name.
    std::unique_ptr<TDataProt> secondCopy()
    {
        const QSqlDatabase db = module->Connection();
        TestDatabase where;
        where.dialect = dialect();
        if (dialect() == Dialect::File) {
            where.file = db.databaseName();
        } else {
            where.host = PgServer::instance()->host();
            where.user = PgServer::instance()->user();
            where.database = db.databaseName();
        }
        auto copy = makeModule();
        // EXPECT, since a fatal assertion of GoogleTest can be used only in functions returning
        // void.
        EXPECT_TRUE(open(*copy, where));
        return copy;
    }
    // The copy's customer 1 (and object) made ready for its dialog, as the page does.
    static void editCustomer(TDataProt& copy)
    {
        // A fatal failure in here ends the helper, not the calling test. On success the record is
        // left in edit state, as the dialogs need it.
        ASSERT_TRUE(copy.customers_sql->Open());
        ASSERT_TRUE(copy.customers_sql->Locate(QStringLiteral("id"), 1));
        ASSERT_TRUE(copy.customers_sql->Edit());
    }
};

TEST_P(TwoInspectorsTest, AnOverlappingCustomerEditIsToldAndLeavesAConsistentRecord)
{
    // Anna's dialog must load its values before Jan stores his; opened later, it would start from
    // his values and there would be nothing to report.
    auto anna = secondCopy();
    editCustomer(*anna);
    TCustomerEditDlg annas(*anna);
    annas.show();

    editCustomer(*module);
    {
        TCustomerEditDlg jans(*module);
        jans.show();
        jans.FirmEdit->setText(QStringLiteral("Zakład Energetyczny SA"));
        jans.StreetEdit->setText(QStringLiteral("ul. Polna 5"));
        jans.PostEdit->setText(QStringLiteral("Łódź"));
        // Jan's side has to be accepted within this block, because his dialog is gone before Anna
        // confirms hers.
        jans.accept();
        ASSERT_EQ(jans.result(), QDialog::Accepted);
    }
    // Without a zip there is no comma: the street is followed directly by the post.
    EXPECT_EQ(stored(QStringLiteral("SELECT address FROM customers WHERE id = 1")),
        QStringLiteral("ul. Polna 5 Łódź"));

    // Anna changed only the code: she is told, sees Jan's values, and nothing of hers is written yet.
    annas.ZipEdit->setText(QStringLiteral("90-001"));
    prompt.expectNotice(
        QStringLiteral("Zleceniodawcę zmienił w międzyczasie inny użytkownik. Okno pokazuje teraz "
                       "zapisane wartości:\n - Nazwa: „Zakład Energetyczny SA”"));
    annas.accept();
    EXPECT_TRUE(annas.isVisible());
    // The address is listed too, although Jan did not type it, because his changes altered the
    // stored column.
    EXPECT_TRUE(prompt.log().last().contains(QStringLiteral(" - Adres: „ul. Polna 5 Łódź”")))
        << prompt.log().last().toStdString();
    // The merge goes field by field: name and street come from Jan, the zip stays as Anna typed
    // it, and the address is composed from the mixture.
    EXPECT_EQ(annas.FirmEdit->text(), QStringLiteral("Zakład Energetyczny SA"));
    EXPECT_EQ(annas.StreetEdit->text(), QStringLiteral("ul. Polna 5"));
    EXPECT_EQ(annas.ZipEdit->text(), QStringLiteral("90-001"));
    EXPECT_EQ(annas.AddressEdit->text(), QStringLiteral("ul. Polna 5, 90-001 Łódź"));
    // The first accept() only informed her, so the database must still have no zip.
    EXPECT_EQ(stored(QStringLiteral("SELECT zip FROM customers WHERE id = 1")), QString());

    // Nothing changed in the database since she was told, so confirming a second time stores the
    // record.
    annas.accept();
    EXPECT_EQ(annas.result(), QDialog::Accepted);
    // In SQL a joined text becomes null as soon as one part is null, so this single comparison
    // also shows that no column was left unset.
    EXPECT_EQ(
        stored(QStringLiteral("SELECT firm || '|' || street || '|' || zip || '|' || post || '|' || address "
                              "FROM customers WHERE id = 1")),
        QStringLiteral("Zakład Energetyczny SA|ul. Polna 5|90-001|Łódź|ul. Polna 5, 90-001 Łódź"));
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(TwoInspectorsTest, AnOverlappingObjectEditKeepsTheNextDateInStepWithWhatIsStored)
{
    auto anna = secondCopy();
    editCustomer(*anna);
    ASSERT_TRUE(anna->objects_sql->Locate(QStringLiteral("id"), 10));
    ASSERT_TRUE(anna->objects_sql->Edit());
    TObjectEditDlg annas(*anna);
    annas.show();

    editCustomer(*module);
    ASSERT_TRUE(module->objects_sql->Locate(QStringLiteral("id"), 10));
    ASSERT_TRUE(module->objects_sql->Edit());
    {
        TObjectEditDlg jans(*module);
        jans.show();
        // Jan changes the test date and Anna the interval. Each would compute a next date from
        // half of the truth, which is the clash this test is about.
        jans.TestDateEdit->setDate(QDate(2024, 6, 15));
        jans.accept();
        ASSERT_EQ(jans.result(), QDialog::Accepted);
    }
    // Anna makes it yearly: her next date from Jan's test date, once she saw it.
    annas.IntervalCombo->setCurrentIndex(annas.IntervalCombo->findText(QStringLiteral("1 rok")));
    prompt.expectNotice(QStringLiteral("Obiekt zmienił w międzyczasie inny użytkownik."));
    annas.accept();
    // The expected date text is taken from Anna's editor, so the check holds for whatever display
    // format the editor uses.
    EXPECT_TRUE(
        prompt.log().last().contains(QStringLiteral(" - Data badania: „%1”").arg(annas.TestDateEdit->text())))
        << prompt.log().last().toStdString();
    EXPECT_TRUE(prompt.log().last().contains(QStringLiteral(" - Data następnego badania: „")))
        << prompt.log().last().toStdString();
    // Jan's 15 June 2024 plus Anna's twelve months gives 15 June 2025. From the date her dialog
    // opened with, 31 January 2024, it would have been 31 January 2025.
    EXPECT_EQ(annas.TestDateEdit->date(), QDate(2024, 6, 15));
    EXPECT_EQ(annas.NextDateEdit->date(), QDate(2025, 6, 15));
    annas.accept();
    EXPECT_EQ(annas.result(), QDialog::Accepted);
    EXPECT_EQ(stored(QStringLiteral("SELECT test_interval FROM objects WHERE id = 10")).toInt(), 12);
    // The three stored columns must agree with each other: the test date plus 12 months is the
    // next date.
    EXPECT_TRUE(
        stored(QStringLiteral("SELECT test_date FROM objects WHERE id = 10")).startsWith("2024-06-15"));
    EXPECT_TRUE(
        stored(QStringLiteral("SELECT test_nextdate FROM objects WHERE id = 10")).startsWith("2025-06-15"));
    EXPECT_TRUE(prompt.allConsumed());
}

INSTANTIATE_TEST_SUITE_P(File, ObjectFormsTest, ::testing::Values(Dialect::File), DialectName);
// CustomerTextTest is another name for the same fixture class. GoogleTest groups tests by the name
// written in TEST_P, so this one can run on both dialects while the remaining form tests run on
// the file alone.
VORLIX_ON_BOTH_DIALECTS(CustomerTextTest);
VORLIX_ON_BOTH_DIALECTS(TwoInspectorsTest);

} // namespace
