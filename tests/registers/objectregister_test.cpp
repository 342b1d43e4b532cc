// The register's rules without windows: address, dates, defaults, the
// object's name, search, copies, deletes and type change.

#include "openmoduletest.h"
#include "registers/objectregister.h"

using namespace vorlix;
using namespace vorlix::test;

namespace
{

TEST(ObjectRegisterRules, AddressJoinsOnlyWhatFollowsAStreet)
{
    struct Case {
        const char* street;
        const char* zip;
        const char* post;
        const char* address;
    };
    // The address hangs on the street: without one it stays empty, even when zip and post are
    // known. The comma belongs to the zip, so "Długa 5" and "Warszawa" alone are joined by a
    // space.
    const Case cases[] = {
        { "Długa 5", "00-001", "Warszawa", "Długa 5, 00-001 Warszawa" },
        { "", "00-001", "Warszawa", "" },
        { "Długa 5", "", "Warszawa", "Długa 5 Warszawa" },
        { "Długa 5", "00-001", "", "Długa 5, 00-001" },
        { "Długa 5", "", "", "Długa 5" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComposeAddress(QString::fromUtf8(c.street), QString::fromUtf8(c.zip), QString::fromUtf8(c.post)),
            QString::fromUtf8(c.address))
            << c.street << "|" << c.zip << "|" << c.post;
}

TEST(ObjectRegisterRules, NextTestDateStaysInsideShortMonths)
{
    // The interval is counted in months, and a day the target month lacks becomes its last day. 31
    // January plus one month is 29 February in 2024 but 28 February in 2023.
    EXPECT_EQ(ObjectNextTestDate(QDate(2024, 1, 31), 1), QDate(2024, 2, 29));
    EXPECT_EQ(ObjectNextTestDate(QDate(2023, 1, 31), 1), QDate(2023, 2, 28));
    // 60 months lead from the leap day to February 2029, which has 28 days.
    EXPECT_EQ(ObjectNextTestDate(QDate(2024, 2, 29), 60), QDate(2029, 2, 28));
    EXPECT_EQ(ObjectNextTestDate(QDate(2024, 5, 15), 12), QDate(2025, 5, 15));
}

TEST(ObjectRegisterRules, DisplayTextNamesTheObjectByItsType)
{
    // A dataset in memory is enough for this rule. Its fields must be added before
    // CreateDataSet(), which makes it ready for rows.
    DataSet objects;
    for (const char* name : { "description", "address", "serial_number", "id_txt" })
        objects.AddField(QString::fromLatin1(name), FieldType::Text, 128);
    objects.AddField(QStringLiteral("type"), FieldType::Integer);
    objects.CreateDataSet();
    struct Case {
        int type;
        const char* description;
        const char* address;
        const char* serial;
        const char* code;
        const char* text;
    };
    // The type picks the middle part: the address for type 0, the serial number for 1 and 2,
    // nothing for 3. An empty part drops out together with its comma, so "Trafo" without a code
    // gives "Trafo, T9".
    const Case cases[] = {
        { 0, "Hala", "Kraków", "S1", "E1", "Hala, Kraków, E1" },
        { 1, "Wiertarka", "Kraków", "S1", "E2", "Wiertarka, S1, E2" },
        { 2, "Trafo", "", "T9", "", "Trafo, T9" },
        { 3, "Prasa", "Kraków", "S1", "E4", "Prasa, E4" },
        { 0, "", "Kraków", "", "E5", "Kraków, E5" },
    };
    for (const Case& c : cases) {
        // The rows pile up in one dataset. ObjectDisplayText reads the current row, which after
        // Post() is still the one just added.
        ASSERT_TRUE(objects.Append());
        objects.FieldByName(QStringLiteral("type")).SetValue(c.type);
        objects.FieldByName(QStringLiteral("description")).SetValue(QString::fromUtf8(c.description));
        objects.FieldByName(QStringLiteral("address")).SetValue(QString::fromUtf8(c.address));
        objects.FieldByName(QStringLiteral("serial_number")).SetValue(QString::fromUtf8(c.serial));
        objects.FieldByName(QStringLiteral("id_txt")).SetValue(QString::fromUtf8(c.code));
        ASSERT_TRUE(objects.Post());
        EXPECT_EQ(ObjectDisplayText(objects), QString::fromUtf8(c.text)) << c.type;
    }
}

TEST(ObjectRegisterRules, SearchFindsTextsWithQuotesAndTheRoomColumn)
{
    DataSet objects;
    // The columns are made from the same list that is searched below, so the filter cannot name a
    // field this dataset lacks.
    for (const QString& name : ObjectSearchFields())
        objects.AddField(name, FieldType::Text, 64);
    objects.CreateDataSet();
    const QStringList rooms { QStringLiteral("Pokój 12"), QStringLiteral("Hala O'Neil"), QStringLiteral("Biuro") };
    for (const QString& room : rooms) {
        objects.Append();
        objects.FieldByName(QStringLiteral("voltage")).SetValue(room);
        objects.Post();
    }
    // The quote is part of the searched text and letter case is ignored, so "o'n" finds "Hala
    // O'Neil".
    SetSearchFilter(objects, ObjectSearchFields(), QStringLiteral("o'n"));
    // RecordCount() counts the rows the filter lets through. With one left, that row is also the
    // current one, which the next check reads.
    ASSERT_EQ(objects.RecordCount(), 1);
    EXPECT_EQ(objects.FieldByName(QStringLiteral("voltage")).AsString(), rooms[1]);
    SetSearchFilter(objects, ObjectSearchFields(), QStringLiteral("pokój"));
    EXPECT_EQ(objects.RecordCount(), 1);
    // An empty search text removes the filter instead of looking for empty fields, so the three
    // rows are back.
    SetSearchFilter(objects, ObjectSearchFields(), QString());
    EXPECT_EQ(objects.RecordCount(), 3);
}

// Gives the tests short ways to store customers and objects by plain SQL and to open the module's
// datasets on them. Each test adds the rows it needs.
class ObjectRegisterTest : public OpenModuleTest
{
protected:
    void SetUp() override
    {
        OpenModuleTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // These pointers belong to the module and are just borrowed. They stay null when the base
        // SetUp failed or skipped.
        customers = module->customers_sql;
        objects = module->objects_sql;
    }
    int count(const QString& sql) { return value(sql).toInt(); }
    // A stored customer; its id.
    int addCustomer(const QString& code, const QString& firm)
    {
        exec(QStringLiteral("INSERT INTO customers (id_txt, firm) VALUES (:C, :F)"),
            { { QStringLiteral("C"), code }, { QStringLiteral("F"), firm } });
        // The new row is found by the highest id, which holds as long as ids grow and nothing else
        // inserts in between.
        return value(QStringLiteral("SELECT MAX(id) FROM customers")).toInt();
    }
    int addObject(int customerId, const QString& code, int type)
    {
        // :C is used twice, so the description equals the code.
        exec(QStringLiteral("INSERT INTO objects (customer_id, id_txt, type, description) VALUES (:K, :C, :T, :C)"),
            { { QStringLiteral("K"), customerId }, { QStringLiteral("C"), code }, { QStringLiteral("T"), type } });
        return value(QStringLiteral("SELECT MAX(id) FROM objects")).toInt();
    }
    void openOn(int customerId, int type)
    {
        // The type must be set before the customers are opened, because the objects are opened
        // along with them. That is why objects is not opened here but only checked to be active.
        objects->SetParam(QStringLiteral("TYPE"), type);
        ASSERT_TRUE(customers->Open());
        ASSERT_TRUE(customers->Locate(QStringLiteral("id"), customerId));
        ASSERT_TRUE(objects->Active());
    }
    SqlDataSet* customers = nullptr;
    SqlDataSet* objects = nullptr;
};

TEST_P(ObjectRegisterTest, NewRowsGetTheFirstCodesAndTheirTypesDefaults)
{
    ASSERT_TRUE(customers->Open());
    // Append() already fills in the code; the test has set no field yet.
    ASSERT_TRUE(customers->Append());
    EXPECT_EQ(customers->FieldByName(QStringLiteral("id_txt")).AsString(), QStringLiteral("Z000001"));
    customers->FieldByName(QStringLiteral("firm")).SetValue(QStringLiteral("Firma"));
    ASSERT_TRUE(StoreChanges(*customers));
    const int customerId = customers->FieldByName(QStringLiteral("id")).AsInteger();
    ASSERT_GT(customerId, 0);
    // Placed on the stored customer again by its id, since new objects take their customer_id from
    // the current customer.
    ASSERT_TRUE(customers->Locate(QStringLiteral("id"), customerId));

    const QDate today(2024, 1, 31);
    struct Case {
        int type;
        int interval;
        QDate next;
    };
    // Each type has its own interval in months: 60 for type 0, 1 for type 1 and 12 for types 2 and
    // 3. From 31 January 2024 the single month ends on 29 February, the last day of that month.
    const Case cases[] = { { 0, 60, QDate(2029, 1, 31) }, { 1, 1, QDate(2024, 2, 29) }, { 2, 12, QDate(2025, 1, 31) },
        { 3, 12, QDate(2025, 1, 31) } };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(objects->Append());
        // The codes run on across the types, E000001 to E000004: there is one series for the
        // objects, not one for each tab.
        EXPECT_EQ(objects->FieldByName(QStringLiteral("id_txt")).AsString(), QStringLiteral("E00000%1").arg(++n));
        EXPECT_EQ(objects->FieldByName(QStringLiteral("customer_id")).AsInteger(), customerId);
        // The defaults are written into the row Append() has just begun, so they come after it and
        // before the changes are stored.
        SetNewObjectDefaults(*objects, c.type, today);
        ASSERT_TRUE(StoreChanges(*objects));
        const QString id = objects->FieldByName(QStringLiteral("id")).AsString();
        EXPECT_EQ(count(QStringLiteral("SELECT type FROM objects WHERE id = ") + id), c.type);
        EXPECT_EQ(count(QStringLiteral("SELECT test_interval FROM objects WHERE id = ") + id), c.interval);
        EXPECT_EQ(objects->FieldByName(QStringLiteral("test_nextdate")).AsDateTime().date(), c.next);
    }
    // One object of type 1 was stored above, so a query by type is enough to find it.
    EXPECT_EQ(value(QStringLiteral("SELECT benning_sequence FROM objects WHERE type = 1")),
        QStringLiteral("19005463001"));
    EXPECT_EQ(value(QStringLiteral("SELECT test_stadard FROM objects WHERE type = 1")), QStringLiteral("VDE 0701-0702"));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT line_cross FROM objects WHERE type = 1")).toDouble(), 1.5);
}

TEST_P(ObjectRegisterTest, CopiesTakeTheNextCodeOfTheCopiedSeries)
{
    struct Case {
        QString code;
        QString copy;
    };
    // A number at the end counts up and keeps its width, Z000009 to Z000010; a code without one
    // gets a 1 added, ABC to ABC1. The objects below follow suit with G7 to G8 and E000009 to
    // E000010.
    const Case cases[] = { { QStringLiteral("Z000009"), QStringLiteral("Z000010") },
        { QStringLiteral("ABC"), QStringLiteral("ABC1") } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const int id = addCustomer(c.code, QStringLiteral("Firma ") + c.code);
        const int objectId = addObject(id, c.code == QLatin1String("ABC") ? QStringLiteral("G7") : QStringLiteral("E000009"), 1);
        // The rows were inserted by plain SQL behind the dataset's back, so it is closed and
        // opened again to read them.
        customers->Close();
        openOn(id, 1);
        ASSERT_TRUE(CopyCurrentCustomer(*module));
        // The copy is already stored, as the queries below show, and is at the same time open for
        // editing, ready for its dialog.
        EXPECT_EQ(customers->State(), DataSetState::Edit);
        const int copyId = customers->FieldByName(QStringLiteral("id")).AsInteger();
        EXPECT_NE(copyId, id);
        EXPECT_EQ(value(QStringLiteral("SELECT id_txt FROM customers WHERE id = %1").arg(copyId)), c.copy);
        EXPECT_EQ(value(QStringLiteral("SELECT firm FROM customers WHERE id = %1").arg(copyId)),
            QStringLiteral("Firma ") + c.code);
        // The customer's objects stay with it.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM objects WHERE customer_id = %1").arg(copyId)), 0);
        // Ends the edit on the copy before moving back to the original. The object is copied from
        // there, so its copy is expected under the original customer.
        customers->Cancel();

        ASSERT_TRUE(customers->Locate(QStringLiteral("id"), id));
        ASSERT_TRUE(objects->Locate(QStringLiteral("id"), objectId));
        ASSERT_TRUE(CopyCurrentObject(*module));
        const int objectCopy = objects->FieldByName(QStringLiteral("id")).AsInteger();
        objects->Cancel();
        // Read after the Cancel() above: the copied object was stored by the copying itself and
        // survives the cancelled edit.
        EXPECT_EQ(value(QStringLiteral("SELECT customer_id FROM objects WHERE id = %1").arg(objectCopy)).toInt(), id);
        EXPECT_EQ(value(QStringLiteral("SELECT type FROM objects WHERE id = %1").arg(objectCopy)).toInt(), 1);
        EXPECT_EQ(value(QStringLiteral("SELECT id_txt FROM objects WHERE id = %1").arg(objectCopy)),
            c.code == QLatin1String("ABC") ? QStringLiteral("G8") : QStringLiteral("E000010"));
    }
}

TEST_P(ObjectRegisterTest, DeletesAreRefusedWhileRowsUseTheRecord)
{
    // Three customers for three outcomes: one named in a protocol, one that has objects, and one
    // that nothing refers to.
    const int used = addCustomer(QStringLiteral("Z1"), QStringLiteral("Z protokołem"));
    const int owner = addCustomer(QStringLiteral("Z2"), QStringLiteral("Z obiektem"));
    const int empty = addCustomer(QStringLiteral("Z3"), QStringLiteral("Pusty"));
    const int busy = addObject(owner, QStringLiteral("E1"), 0);
    const int free1 = addObject(owner, QStringLiteral("E2"), 0);
    const int free2 = addObject(owner, QStringLiteral("E3"), 0);
    // The last two arguments continue the column list and the value list of the insert, which is
    // why each starts with a comma.
    addProtocol(QStringLiteral("7"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QStringLiteral(", customer_id"),
        QStringLiteral(", %1").arg(used));
    addProtocol(QStringLiteral("8"), QDateTime(QDate(2024, 3, 2), QTime(0, 0)), QStringLiteral(", object_id"),
        QStringLiteral(", %1").arg(busy));
    openOn(used, 0);

    // The question comes first and the reason for the refusal second. A Yes alone does not delete:
    // the call returns false and the message lists the protocol by number and date.
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczonego zleceniodawcę?"), Prompt::Yes)
        .expectAsk(QStringLiteral("Istnieją protokoły z wykorzystaniem tego zleceniodawcy!\nLiczba protokołów: 1\n\n"
                                  " - protokół nr 7, z dnia: 01.03.2024\n\nAby usunąć zleceniodawcę"),
            Prompt::Ok);
    EXPECT_FALSE(DeleteCurrentCustomer(*module));
    ASSERT_TRUE(customers->Locate(QStringLiteral("id"), owner));
    // No protocol names this customer, so the refusal comes from the objects, all three of them
    // counted.
    prompt.expectAsk(QStringLiteral("zleceniodawcę?"), Prompt::Yes)
        .expectAsk(QStringLiteral("Dla tego użytkownika są zdefiniowane obiekty!\nLiczba obiektów: 3\nAby skasować"),
            Prompt::Ok);
    EXPECT_FALSE(DeleteCurrentCustomer(*module));

    // Several objects at once: the one in a protocol is refused, the others go.
    prompt.expectNotice(QStringLiteral("Istnieją protokoły z wykorzystaniem tego obiektu!\nLiczba protokołów: 1\n\n"
                                       " - protokół nr 8, z dnia: 02.03.2024\n\nAby skasować ten obiekt"));
    // The object in use stands between the two free ones, so going on after a refusal is tested as
    // well. The result is the number deleted, 2 of 3.
    EXPECT_EQ(DeleteObjects(*module, { free1, busy, free2 }), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM objects")), 1);
    // Deleting several objects must not leave confirmations switched off for what the user does
    // next.
    EXPECT_FALSE(module->NoConfirm);

    ASSERT_TRUE(customers->Locate(QStringLiteral("id"), empty));
    prompt.expectAsk(QStringLiteral("zleceniodawcę?"), Prompt::Yes);
    EXPECT_TRUE(DeleteCurrentCustomer(*module));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customers WHERE id = %1").arg(empty)), 0);
}

TEST_P(ObjectRegisterTest, TypeChangeMovesObjectsToAnotherTab)
{
    const int owner = addCustomer(QStringLiteral("Z1"), QStringLiteral("Firma"));
    QList<int> moved;
    for (const char* code : { "E1", "E2", "E3" })
        moved << addObject(owner, QString::fromLatin1(code), 0);
    const int stays = addObject(owner, QStringLiteral("E4"), 0);
    openOn(owner, 0);
    ASSERT_EQ(objects->RecordCount(), 4);
    // The result is the number of objects changed. The list is read again afterwards, so of its
    // four rows the one left out of the change remains.
    EXPECT_EQ(ChangeObjectsType(*module, moved, ObjectType::Transformer), 3);
    EXPECT_EQ(objects->RecordCount(), 1);
    EXPECT_EQ(objects->FieldByName(QStringLiteral("id")).AsInteger(), stays);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM objects WHERE type = 2")), 3);
    // Type 7 is none of the types 0 to 3 used here, so nothing is changed and the count is 0.
    EXPECT_EQ(ChangeObjectsType(*module, { stays }, 7), 0);
}

TEST_P(ObjectRegisterTest, CustomerCodeIsTakenOnlyByAnotherRow)
{
    const int first = addCustomer(QStringLiteral("Z000001"), QStringLiteral("A"));
    const int second = addCustomer(QStringLiteral("Z000002"), QStringLiteral("B"));
    // The last argument is the id of the row being edited. Its own code does not count as taken,
    // so a customer can be stored again under the code it has.
    EXPECT_TRUE(CustomerCodeTaken(*module, QStringLiteral("Z000001"), second));
    EXPECT_FALSE(CustomerCodeTaken(*module, QStringLiteral("Z000001"), first));
    // A null id stands for a row not stored yet: there is no own row to leave out, so any match
    // counts.
    EXPECT_TRUE(CustomerCodeTaken(*module, QStringLiteral("Z000002"), QVariant()));
    // Codes are compared with letter case: Z000002 belongs to another customer, yet z000002 is
    // free. Running on both dialects checks that the two databases agree on this.
    EXPECT_FALSE(CustomerCodeTaken(*module, QStringLiteral("z000002"), first));
}

VORLIX_ON_BOTH_DIALECTS(ObjectRegisterTest);

} // namespace
