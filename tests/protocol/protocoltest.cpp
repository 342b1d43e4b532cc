/*
 * Seeds one protocol with its customer, objects and catalogues, and opens modules and protocols on
 * it. SetUp connects the module first, then inserts by plain SQL from the customer down, since
 * later rows refer to the ids of earlier ones; the ids that tests need land in the fixture's
 * members. openProtocol works on the module SetUp left behind, while connectModule gives a further
 * one for a second session. Tests expect the seeded numbers and texts literally, so a change here
 * reaches them too.
 */
#include "protocoltest.h"

namespace vorlix::test
{

namespace
{

    QDateTime day(int y, int m, int d)
    {
        return QDateTime(QDate(y, m, d), QTime(0, 0));
    }

} // namespace

void ProtocolTest::SetUp()
{
    ModuleTest::SetUp();
    // A skip or fatal failure in the base's SetUp returns from that function alone, so it has to
    // be asked for here; otherwise seeding would go on without a database.
    if (IsSkipped() || HasFatalFailure())
        return;
    module = connectModule();
    ASSERT_TRUE(module && module->Connected());

    customerId
        = sql(QStringLiteral("INSERT INTO customers (firm, address, id_txt) VALUES ('Zakład Energetyczny', "
                             "'ul. Długa 5, Opole', 'Z000001') RETURNING id"))
              .toInt();
    objectId
        = sql(QStringLiteral("INSERT INTO objects (customer_id, description, type, address, voltage, id_txt, "
                             "test_interval) VALUES (:c, 'Hala produkcyjna', 0, 'ul. Polna 1', '230/400', "
                             "'E000001', 12) RETURNING id"),
            { { "c", customerId } })
              .toInt();
    // In contrast to the hall above, this object has no address or voltage and an interval of 0,
    // so tests can see what the header shows instead and that the next date stays as it was.
    applianceId
        = sql(QStringLiteral("INSERT INTO objects (customer_id, description, type, id_txt, serial_number, "
                             "appliance_class, test_interval) VALUES (:c, 'Wiertarka', 1, 'E000002', "
                             "'SN-77', 'II', 0) RETURNING id"),
            { { "c", customerId } })
              .toInt();
    const int meter
        = sql(QStringLiteral("INSERT INTO meters (description, type, serial, leg_doc, leg_print, "
                             "add2newprot, notactive) VALUES ('Miernik izolacji', 'MIC-10', 'A100', "
                             "'Świadectwo 12/2023', 1, 1, 0) RETURNING id"))
              .toInt();
    // leg_print and notactive are left to the schema here. The next meter is flagged for new
    // protocols but inactive, so adding the default meters has to pass it over.
    sql(QStringLiteral("INSERT INTO meters (description, type, serial, add2newprot) VALUES ('Miernik pętli', "
                       "'MZC-20', 'B200', 1)"));
    sql(QStringLiteral(
        "INSERT INTO meters (description, type, serial, add2newprot, notactive) VALUES ('Stary', "
        "'X', 'C300', 1, 1)"));
    const int user
        = sql(QStringLiteral("INSERT INTO users (firstname, lastname, func, leg_no, add2newprot, "
                             "notactive) VALUES ('Jan', 'Kowalski', 'Pomiary', 'E/123', 1, 0) RETURNING id"))
              .toInt();

    const QDateTime printDate = day(2024, 3, 5);
    // No customer or object is set, so tests start with an unassigned header. number_sort is
    // calculated by the module, which has to exist by now.
    protId = sql(
        QStringLiteral("INSERT INTO prot (number_text, print_date, number_sort, kind_id, kind_filter, "
                       "type_id, net_id, voltage_uo, voltage_ul, voltage_uff, meas_date, meas_temp, "
                       "next_date, earth_kr, printed, status_id) VALUES ('7', :pd, :ns, 1, 4, 1, 2, 230, "
                       "50, 400, :md, 20, :nd, 1.0, 0, 1) RETURNING id"),
        { { "pd", printDate }, { "ns", module->CalcNumberSort(QStringLiteral("7"), printDate) },
            { "md", day(2024, 3, 15) }, { "nd", day(2029, 3, 15) } })
                 .toInt();
    const QVariantMap p { { "p", protId } };
    rootId
        = sql(QStringLiteral("INSERT INTO prot_struct (prot_id, type, description, sort) VALUES (:p, 1000, "
                             "'Wyniki pomiarów', 1) RETURNING id"),
            p)
              .toInt();
    buildingId = sql(
        QStringLiteral("INSERT INTO prot_struct (prot_id, type, description, parent_node_id, "
                       "parent_node_type, sort) VALUES (:p, 1001, 'Budynek A', :r, 1000, 2) RETURNING id"),
        { { "p", protId }, { "r", rootId } })
                     .toInt();
    tableId = sql(QStringLiteral("INSERT INTO prot_struct (prot_id, type, description, parent_node_id, "
                                 "parent_node_type, sort) VALUES (:p, 4, 'SWZ', :b, 1001, 3) RETURNING id"),
        { { "p", protId }, { "b", buildingId } })
                  .toInt();
    sql(QStringLiteral(
            "INSERT INTO prot_struct (prot_id, type, description, parent_node_id, parent_node_type, "
            "sort) VALUES (:p, 5, 'RCD', :r, 1000, 4)"),
        { { "p", protId }, { "r", rootId } });
    // node_id repeats the row's own id, which isn't known until the insert has run, hence the
    // second step.
    sql(QStringLiteral("UPDATE prot_struct SET node_id = id WHERE prot_id = :p"), p);
    sql(QStringLiteral("UPDATE prot SET node_filter = :b WHERE id = :p"),
        { { "p", protId }, { "b", buildingId } });
    // struct_id is the building, the parent of the SWZ table, and not the table itself, matching
    // the node_filter set above. For i = 2 the row has lp 20000, text "2", circuit "Obwód 2",
    // symbol "L2" and value1 1.0.
    for (int i = 1; i <= 3; ++i)
        sql(QStringLiteral(
                "INSERT INTO m_values (p_id, struct_id, type_id, lp, lp_txt, isgroup, circuit, symbol, "
                "result, value1) VALUES (:p, :b, 4, :lp, :txt, 0, :c, :s, 'Brak', :v)"),
            { { "p", protId }, { "b", buildingId }, { "lp", i * 10000 }, { "txt", QString::number(i) },
                { "c", QStringLiteral("Obwód %1").arg(i) }, { "s", QStringLiteral("L%1").arg(i) },
                { "v", 0.5 * i } });
    // No struct_id, as the RCD table hangs directly under the root.
    sql(QStringLiteral(
            "INSERT INTO m_values (p_id, type_id, lp, lp_txt, isgroup, circuit, result) VALUES (:p, 5, "
            "10000, '1', 0, 'Wyłącznik RCD', 'Brak')"),
        p);
    sql(QStringLiteral(
            "INSERT INTO p_meters (p_id, meter_id, sort, p_leg_print, p_type, p_description, p_serial) "
            "VALUES (:p, :m, 1, 1, 'MIC-10', 'Miernik izolacji', 'A100')"),
        { { "p", protId }, { "m", meter } });
    sql(QStringLiteral(
            "INSERT INTO p_users (p_id, user_id, sort, user_func, p_firstname, p_lastname) VALUES (:p, "
            ":u, 1, 'Pomiary', 'Jan', 'Kowalski')"),
        { { "p", protId }, { "u", user } });
    sql(QStringLiteral(
            "INSERT INTO p_nextdates (p_id, sort, description, next_date, noprint, noalarm) VALUES (:p, "
            "1, 'Nie później niż', :d, 0, 0)"),
        { { "p", protId }, { "d", day(2029, 3, 15) } });
    sql(QStringLiteral(
            "INSERT INTO documents (prot_id, type_id, sort, description, noprint) VALUES (:p, 0, 1, "
            "'Schemat', 0)"),
        p);
}

// A failed step is recorded but the module is returned all the same, as a function with a result
// can't use ASSERT. The connection has to be open before the session starts in it.
std::unique_ptr<TDataProt> ProtocolTest::connectModule()
{
    auto m = std::make_unique<TDataProt>(settings);
    EXPECT_TRUE(openConnection(*m));
    EXPECT_TRUE(m->StartSession());
    EXPECT_TRUE(m->LoadTableTitles());
    return m;
}

// A negative id stands for the seeded protocol. The copy belongs to the fixture's own module, so a
// test that needs another session builds its TPData on that session's module. The pointer is set
// even when opening fails; the failure shows through the EXPECT.
std::unique_ptr<TPData> ProtocolTest::openProtocol(int id)
{
    auto data = std::make_unique<TPData>(*module, settings);
    data->ProtId = id < 0 ? protId : id;
    EXPECT_TRUE(data->OpenProtocol(true));
    return data;
}

QStringList ProtocolTest::protocolRows()
{
    return tableRows(
        { "prot", "prot_struct", "m_values", "p_meters", "p_users", "p_nextdates", "documents" });
}

} // namespace vorlix::test
