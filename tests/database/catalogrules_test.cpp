// Rules of the shared catalogue datasets: defaults of new rows, delete guards
// that list the protocols using a record, and detail refreshes.

#include "openmoduletest.h"

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Checks what the module's datasets do when a record is deleted or appended, on both dialects. The
// delete tests write rows with plain SQL, put a dataset on one of them with openAt, queue the
// expected questions and notices on prompt, and then call Delete. The answers have to be queued
// before the call, because the dialogs come up inside it. The last test appends instead and reads
// the defaults from the new row before anything else touches it. Results are read back with SQL as
// well as from the dataset, so cached and stored state are both covered.
class CatalogueRulesTest : public OpenModuleTest
{
protected:
    // Delete works on the current record, so a test comes through here first. It returns void
    // because ASSERT_TRUE needs that; a failed assertion leaves this helper, not the calling test.
    void openAt(SqlDataSet& ds, int id)
    {
        ASSERT_TRUE(ds.Open()) << ds.LastError().toStdString();
        ASSERT_TRUE(ds.Locate(QStringLiteral("id"), id));
    }
};

TEST_P(CatalogueRulesTest, PerformerInUseIsListedAndMadeInactiveOnYes)
{
    exec(QStringLiteral(
        "INSERT INTO users (id, lastname, add2newprot, notactive) VALUES (7, 'Kowalski', 1, 0)"));
    // Twelve protocols are two more than the message lists. Number and day run together (protocol
    // 3 is dated 03.03.2024), so the text shows which ones were picked.
    for (int i = 1; i <= 12; ++i) {
        const int prot = addProtocol(QString::number(i), QDateTime(QDate(2024, 3, i), QTime(10, 0)));
        exec(QStringLiteral("INSERT INTO p_users (p_id, user_id) VALUES (:P, 7)"),
            { { QStringLiteral("P"), prot } });
    }
    openAt(*module->users_sql, 7);
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczongo pomiarowca?"), Prompt::Yes);
    prompt.expectAsk(QStringLiteral("Liczba protokołów: 12\n"), Prompt::Yes);
    // False although both questions were answered Yes: the second Yes makes the user inactive, and
    // the record stays.
    EXPECT_FALSE(module->users_sql->Delete());

    const QString message = prompt.log().value(1);
    EXPECT_TRUE(
        message.startsWith(QStringLiteral("Istnieją protokoły z wykorzystaniem tego Użytkownika!\n"
                                          "Liczba protokołów: 12\n\n - protokół nr 1, z dnia: 01.03.2024\n")))
        << message.toStdString();
    // Ten lines against a stated total of 12: the total counts the protocols, the list is cut.
    EXPECT_EQ(message.count(QStringLiteral("\n - protokół nr ")), 10);
    // The list ends with the tenth protocol. Sorted by number as text it would run 1, 10, 11, 12,
    // 2 and so on, and end with 7.
    EXPECT_TRUE(message.endsWith(QStringLiteral(", z dnia: 10.03.2024\n\nAby skasować Użytkownika, nie może "
                                                "on występować w żadnym protokole! Czy mimo to "
                                                "chcesz usunąć użytkownika?")))
        << message.toStdString();
    // Both flags started the other way round (0 and 1), and the test calls no ApplyUpdates, so
    // Delete itself has to bring them to the table.
    EXPECT_EQ(value(QStringLiteral("SELECT notactive FROM users WHERE id = 7")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT add2newprot FROM users WHERE id = 7")), QStringLiteral("0"));
}

TEST_P(CatalogueRulesTest, MeterInUseStaysUnchangedOnNo)
{
    exec(QStringLiteral("INSERT INTO meters (id, type, notactive) VALUES (3, 'MPI', 0)"));
    const int prot = addProtocol(QStringLiteral("5/2024"), QDateTime(QDate(2024, 1, 2), QTime(8, 0)));
    exec(QStringLiteral("INSERT INTO p_meters (p_id, meter_id) VALUES (:P, 3)"),
        { { QStringLiteral("P"), prot } });
    openAt(*module->meters_sql, 3);
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczony miernik?"), Prompt::Yes);
    prompt.expectAsk(
        QStringLiteral("Liczba protokołów: 1\n\n - protokół nr 5/2024, z dnia: 02.01.2024"), Prompt::No);
    EXPECT_FALSE(module->meters_sql->Delete());
    // The table alone would not show a change still waiting in the dataset, which a later
    // ApplyUpdates could write.
    EXPECT_EQ(module->meters_sql->ChangeCount(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT notactive FROM meters WHERE id = 3")), QStringLiteral("0"));
}

TEST_P(CatalogueRulesTest, StandardTypesAndUsedRecordsAreRefused)
{
    // Type 2 is not inserted here; it comes with the database. The refusal follows the delete
    // question, so both are queued in that order.
    openAt(*module->p_type_sql, 2);
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczony rodzaj protokołu?"), Prompt::Yes);
    prompt.expectNotice(QStringLiteral("Nie możesz usunąć standardowych rodzajów protokołów"));
    EXPECT_FALSE(module->p_type_sql->Delete());

    exec(QStringLiteral("INSERT INTO p_type (id, description) VALUES (4, 'własny')"));
    openAt(*module->p_type_sql, 4);
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczony rodzaj protokołu?"), Prompt::Yes);
    EXPECT_TRUE(module->p_type_sql->Delete());
    // The row is counted after ApplyUpdates, which carries the dataset's pending delete to the
    // table.
    ASSERT_TRUE(module->p_type_sql->ApplyUpdates());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM p_type WHERE id = 4")), QStringLiteral("0"));

    // A customer without protocols but with objects.
    exec(QStringLiteral("INSERT INTO customers (id, id_txt) VALUES (9, 'Z000009')"));
    exec(QStringLiteral("INSERT INTO objects (customer_id, id_txt, type) VALUES (9, 'E1', 0), (9, 'E2', 0)"));
    openAt(*module->customers_sql, 9);
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczonego zleceniodawcę?"), Prompt::Yes);
    prompt.expectAsk(
        QStringLiteral("Dla tego użytkownika są zdefiniowane obiekty!\nLiczba obiektów: 2\n"), Prompt::Ok);
    EXPECT_FALSE(module->customers_sql->Delete());
}

TEST_P(CatalogueRulesTest, NoConfirmSkipsTheQuestionButNeverTheUsageCheck)
{
    exec(QStringLiteral("INSERT INTO customers (id, id_txt) VALUES (9, 'Z000009')"));
    exec(QStringLiteral(
        "INSERT INTO objects (id, customer_id, id_txt, type) VALUES (31, 9, 'E1', 0), (32, 9, 'E2', 0)"));
    // The last two arguments extend the column list and the value list of the INSERT, hence their
    // leading commas. The protocol uses object 31 and leaves 32 free.
    addProtocol(QStringLiteral("8"), QDateTime(QDate(2024, 5, 6), QTime(9, 0)), QStringLiteral(", object_id"),
        QStringLiteral(", 31"));
    // Set before openAt, because the dataset needs the customer when it opens; both objects belong
    // to customer 9.
    module->objects_sql->SetParam(QStringLiteral("CUSTID"), 9);
    module->NoConfirm = true;
    openAt(*module->objects_sql, 31);
    prompt.expectNotice(
        QStringLiteral("Istnieją protokoły z wykorzystaniem tego obiektu!\nLiczba protokołów: 1\n"));
    EXPECT_FALSE(module->objects_sql->Delete());
    // Object 32 has no protocol, so it goes without any dialog, while 31 was refused under the
    // same NoConfirm.
    ASSERT_TRUE(module->objects_sql->Locate(QStringLiteral("id"), 32));
    EXPECT_TRUE(module->objects_sql->Delete());

    // A usage check that cannot be made refuses the delete.
    module->NoConfirm = false;
    exec(QStringLiteral("INSERT INTO meters (id, type) VALUES (4, 'MPI')"));
    openAt(*module->meters_sql, 4);
    // Dropped after the dataset is open and placed, so that what fails is the usage check inside
    // Delete. Meter 4 is in no protocol: a working check would have let it go.
    exec(QStringLiteral("DROP TABLE p_meters"));
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczony miernik?"), Prompt::Yes);
    prompt.expectNotice(QStringLiteral("p_meters"));
    EXPECT_FALSE(module->meters_sql->Delete());
}

TEST_P(CatalogueRulesTest, NewRowsGetTheirDefaults)
{
    SqlDataSet& customers = *module->customers_sql;
    SqlDataSet& objects = *module->objects_sql;
    ASSERT_TRUE(customers.Open());
    ASSERT_TRUE(customers.Append());
    EXPECT_EQ(customers.FieldByName(QStringLiteral("id_txt")).AsString(), QStringLiteral("Z000001"));
    ASSERT_TRUE(customers.ApplyUpdates());
    customers.First(); // the objects follow the customer
    // The test never opens objects itself; being on a customer record has to do it.
    ASSERT_TRUE(objects.Active());
    ASSERT_TRUE(objects.Append());
    EXPECT_EQ(objects.FieldByName(QStringLiteral("id_txt")).AsString(), QStringLiteral("E000001"));
    EXPECT_EQ(objects.FieldByName(QStringLiteral("customer_id")).AsInteger(),
        customers.FieldByName(QStringLiteral("id")).AsInteger());
    EXPECT_EQ(objects.FieldByName(QStringLiteral("type")).AsString(), QStringLiteral("0"));

    // A new device is stored at once; its trip points count up from 16 and start again after a move.
    SqlDataSet& devices = *module->protections_sql;
    SqlDataSet& trips = *module->protectionschar_sql;
    ASSERT_TRUE(devices.Open());
    ASSERT_TRUE(devices.Append());
    const QString id = devices.FieldByName(QStringLiteral("id")).AsString();
    // The key must be known right after Append, since the default description contains it: id 5
    // gives "_Zab nr 5".
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(devices.FieldByName(QStringLiteral("description")).AsString(), QStringLiteral("_Zab nr ") + id);
    ASSERT_TRUE(devices.Post());
    // The first point is posted but not yet applied when the second is appended, so 17 cannot come
    // from the stored rows.
    for (const char* expected : { "16", "17" }) {
        ASSERT_TRUE(trips.Append());
        EXPECT_EQ(trips.FieldByName(QStringLiteral("in")).AsString(), QLatin1String(expected));
        EXPECT_EQ(trips.FieldByName(QStringLiteral("protection_id")).AsString(), id);
        ASSERT_TRUE(trips.Post());
    }
    ASSERT_TRUE(trips.ApplyUpdates());
    devices.First();
    devices.Locate(QStringLiteral("id"), id.toInt());
    ASSERT_TRUE(trips.Append());
    // 16 again, although 16 and 17 are already stored for this device. Cancel then drops the row,
    // which keeps the final count at 2.
    EXPECT_EQ(trips.FieldByName(QStringLiteral("in")).AsString(), QStringLiteral("16"));
    trips.Cancel();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM protections_ia WHERE protection_id = ") + id),
        QStringLiteral("2"));
}

VORLIX_ON_BOTH_DIALECTS(CatalogueRulesTest);

} // namespace
