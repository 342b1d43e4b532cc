// A new protocol, the copy of a protocol with all its rows, the renumbering
// of a structure, and the deletion of a protocol.

#include "base/datetext.h"
#include "protocoltestsupport.h"

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Each pair is a table and its column holding the protocol's id, which is p_id in some tables and
// prot_id in others. The names go straight into SQL text. The header table prot is not listed and
// is counted separately.
const char* const ChildTables[][2]
    = { { "m_values", "p_id" }, { "prot_struct", "prot_id" }, { "p_meters", "p_id" }, { "p_users", "p_id" },
          { "p_nextdates", "p_id" }, { "documents", "prot_id" }, { "p_method", "p_id" } };

class ProtocolCopyTest : public ProtocolTest
{
protected:
    // A protocol of 2023-05-10 with a root 120, a building 121 holding table
    // 122, an older unnumbered floor 124 holding table 125, and one row of
    // every child table.
    int addSource()
    {
        // The header is marked printed and has a creator, so the copy test can tell which columns
        // are carried over (creator 4) and which are reset (printed becomes 0).
        const int id = addProtocol({ { "number_text", "5" }, { "print_date", day(2023, 5, 10) },
            { "printed", 1 }, { "customer_firm", "Zakład" }, { "user_createdby_id", 4 },
            { "decision", "Instalacja sprawna" } });
        // The ids are literals so that tests can name a node directly. Nodes 124 and 125 have no
        // node_id, and 125 points at its parent by the row id 124, so both ways of linking nodes
        // occur in one tree.
        const QString nodes = QStringLiteral(
            "INSERT INTO prot_struct (id, prot_id, node_id, parent_node_id, type, description) VALUES "
            "(120, :P, 120, NULL, 1000, 'Wyniki'), (121, :P, 121, 120, 1001, 'Budynek'),"
            " (122, :P, 122, 121, 4, 'SWZ'), (124, :P, NULL, 120, 1002, 'Piętro'), (125, :P, NULL, 124, 5, "
            "'RCD')");
        exec(nodes, { { "P", id } });
        // Two rows belong to the building 121, one to the floor 124 and one to no node. The copy
        // test expects the same split of 2, 1 and 1.
        exec(QStringLiteral("INSERT INTO m_values (p_id, lp, struct_id, value1, description) VALUES"
                            " (:P, 1, 121, 0.5, 'Gniazdo'), (:P, 2, 121, 0.7, 'Oświetlenie'),"
                            " (:P, 3, 124, 30, 'RCD'), (:P, 4, NULL, 1, 'Główny')"),
            { { "P", id } });
        exec(QStringLiteral("INSERT INTO p_meters (p_id, meter_id, p_serial) VALUES (:P, 2, 'MPI-530')"),
            { { "P", id } });
        exec(QStringLiteral("INSERT INTO p_users (p_id, user_id, p_lastname) VALUES (:P, 4, 'Nowak')"),
            { { "P", id } });
        // One date has a time of day and the other is NULL, so moving the dates is checked for
        // both cases.
        exec(QStringLiteral("INSERT INTO p_nextdates (p_id, next_date, description) VALUES"
                            " (:P, :D, 'Pomiary'), (:P, NULL, 'Oględziny')"),
            { { "P", id }, { "D", QDateTime(QDate(2025, 5, 10), QTime(8, 30)) } });
        exec(QStringLiteral("INSERT INTO documents (prot_id, description) VALUES (:P, 'Schemat')"),
            { { "P", id } });
        exec(QStringLiteral("INSERT INTO p_method (p_id, method_id) VALUES (:P, 3)"), { { "P", id } });
        return id;
    }
    // Row counts of every table a protocol owns, the header included.
    QList<int> counts()
    {
        // Whole tables are counted, not one protocol's rows, so leftovers of a half-made copy
        // under any id would show. The order is prot first, then the order of ChildTables.
        QList<int> list { count(QStringLiteral("SELECT count(*) FROM prot")) };
        for (const auto& t : ChildTables)
            list << count(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(t[0])));
        return list;
    }
    QString of(int protocol, const QString& sql) { return value(sql, { { "P", protocol } }); }
};

TEST_P(ProtocolCopyTest, NewProtocolTakesTheDefaultsAndTheNextNumber)
{
    const QDate today = QDate::currentDate();
    // Compared as text, "7/x" would come after "12". The expected next number 13 shows that the
    // numbers are compared by value.
    addProtocol({ { "number_text", "7/x" }, { "print_date", QDateTime(today, QTime(0, 0)) } });
    addProtocol({ { "number_text", "12" }, { "print_date", QDateTime(today, QTime(0, 0)) } });
    // The list is opened first because the checks below expect the new protocol to be its current
    // row.
    ASSERT_TRUE(module->protlist_sql->Open());
    const int id = module->AddNewProtocol(1, -1, -1, QDateTime(QDate(2024, 3, 5), QTime(14, 30)), -1, -1);
    ASSERT_GT(id, 0);
    EXPECT_EQ(module->protlist_sql->FieldByName(QStringLiteral("id")).AsInteger(), id);
    // The new row must not be left in the list as an unsaved change.
    EXPECT_EQ(module->protlist_sql->ChangeCount(), 0);
    const QString columns = QStringLiteral(
        "number_text, kind_id, kind_filter, net_id, voltage_uo, voltage_uff, voltage_ul, voltage_prob,"
        " voltage_probkable, meas_temp, status_id, type_id, node_filter, printed, user_createdby_id,"
        " number_sort");
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT %1, meas_date, next_date, print_date FROM prot WHERE id = %2")
                           .arg(columns)
                           .arg(id)));
    ASSERT_TRUE(q.next());
    QStringList got;
    // The first 16 columns are read as numbers and the three dates follow at 16 to 18, so a column
    // added to the text shifts these indexes. Twelve digits keep number_sort, which has ten, out
    // of exponent form.
    for (int i = 0; i < 16; ++i)
        got << (q.isNull(i) ? QStringLiteral("NULL") : QString::number(q.value(i).toDouble(), 'g', 12));
    // number_sort is the year times 1000000 plus the number: number 13 in 2024 gives 2024000013.
    // Protocols thus sort by year first and by number within it. The creator is NULL because no
    // user has been set as logged in yet.
    EXPECT_EQ(got.join(QLatin1Char(' ')).toStdString(),
        QStringLiteral("13 1 15 2 230 400 50 500 2500 20 1 1 -1 0 NULL %1")
            .arg(13 + today.year() * 1000000)
            .toStdString());
    auto date = [&](int i) { return q.value(i).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")); };
    // The time 14:30 passed in is dropped; only the day is stored.
    EXPECT_EQ(date(16), QStringLiteral("2024-03-05 00:00"));
    // The next date is 1830 days later, five times 366, and so falls on 9 March and not on 5
    // March.
    EXPECT_EQ(date(17), QStringLiteral("2029-03-09 00:00"));
    // The print date is the current day, whatever measurement date was passed.
    EXPECT_EQ(q.value(18).toDateTime().date(), today);

    settings.LoggedUserId = 3;
    const int second = module->AddNewProtocol(22, -1, -1, QDateTime(QDate(2024, 3, 5), QTime()), -1, -1);
    // Kind 22 gets itself as its filter, while kind 1 above got 15, so the filter is not simply a
    // copy of the kind.
    EXPECT_EQ(of(second, QStringLiteral("SELECT kind_filter FROM prot WHERE id = :P")), QStringLiteral("22"));
    EXPECT_EQ(of(second, QStringLiteral("SELECT number_text FROM prot WHERE id = :P")), QStringLiteral("14"));
    EXPECT_EQ(
        of(second, QStringLiteral("SELECT user_createdby_id FROM prot WHERE id = :P")), QStringLiteral("3"));
}

TEST_P(ProtocolCopyTest, CopyKeepsEveryRowWithItsOwnNodes)
{
    const int source = addSource();
    // Number 7 in the year of the copy makes the copy number 8. The source's own 5 belongs to 2023
    // and is not what the copy continues from.
    addProtocol({ { "number_text", "7" }, { "print_date", day(2024, 2, 1) } });
    const int copy = module->CopyProtocol(source, QDate(2024, 5, 10));
    ASSERT_GT(copy, 0);
    EXPECT_EQ(of(copy,
                  QStringLiteral(
                      "SELECT number_text || '|' || printed || '|' || user_createdby_id || '|' ||"
                      " customer_firm || '|' || decision || '|' || number_sort FROM prot WHERE id = :P")),
        QStringLiteral("8|0|4|Zakład|Instalacja sprawna|%1").arg(8 + 2024 * 1000000));
    // Equal counts mean something here because addSource puts at least one row into each of these
    // tables.
    for (const auto& t : ChildTables)
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = :P")
                            .arg(QLatin1String(t[0]), QLatin1String(t[1])),
                      { { "P", copy } }),
            count(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = :P")
                      .arg(QLatin1String(t[0]), QLatin1String(t[1])),
                { { "P", source } }))
            << t[0];

    // Each node of the copy is numbered by its own id and hangs under the copy's parent.
    QSqlQuery q(db);
    // The join looks for the parent within the same protocol. A copied node that still pointed at
    // a node of the source would find none, and its parent's name would come out empty in the tree
    // text. The left join keeps the root, which has no parent.
    ASSERT_TRUE(q.prepare(
        QStringLiteral("SELECT c.description, c.id, c.node_id, p.id, p.description FROM prot_struct c"
                       " LEFT JOIN prot_struct p ON p.id = c.parent_node_id AND p.prot_id = c.prot_id"
                       " WHERE c.prot_id = :P ORDER BY c.id")));
    q.bindValue(QStringLiteral(":P"), copy);
    ASSERT_TRUE(q.exec());
    QStringList tree;
    QHash<QString, int> idOf;
    while (q.next()) {
        // This holds for the floor and its table too, although they had no node_id in the source.
        EXPECT_EQ(q.value(1), q.value(2)) << q.value(0).toString().toStdString();
        tree << q.value(0).toString() + QLatin1Char('<') + q.value(4).toString();
        idOf.insert(q.value(0).toString(), q.value(1).toInt());
    }
    // Sorting by id also fixes the order in which the nodes were written: the same as in the
    // source, parents before children.
    EXPECT_EQ(tree.join(QLatin1Char(' ')),
        QStringLiteral("Wyniki< Budynek<Wyniki SWZ<Budynek Piętro<Wyniki RCD<Piętro"));
    // Result rows sit under the copy's containers; a row under the root stays there.
    EXPECT_EQ(of(copy,
                  QStringLiteral("SELECT count(*) FROM m_values WHERE p_id = :P AND struct_id = %1")
                      .arg(idOf["Budynek"])),
        QStringLiteral("2"));
    // In the source this row named the floor by its row id 124, as the floor had no node_id. It
    // must still land under the copied floor.
    EXPECT_EQ(of(copy,
                  QStringLiteral("SELECT count(*) FROM m_values WHERE p_id = :P AND struct_id = %1")
                      .arg(idOf["Piętro"])),
        QStringLiteral("1"));
    EXPECT_EQ(of(copy, QStringLiteral("SELECT count(*) FROM m_values WHERE p_id = :P AND struct_id IS NULL")),
        QStringLiteral("1"));
    // The next-test dates move with the protocol date: 366 days, time of day kept.
    QSqlQuery dates(db);
    ASSERT_TRUE(dates.exec(
        QStringLiteral("SELECT next_date FROM p_nextdates WHERE p_id = %1 ORDER BY id").arg(copy)));
    ASSERT_TRUE(dates.next());
    // 29 February 2024 lies between the two protocol dates, so the shift is 366 days and
    // 2025-05-10 becomes 2026-05-11, not 2026-05-10.
    EXPECT_EQ(DateTimeOfValue(dates.value(0)), WallClock(QDate(2026, 5, 11), QTime(8, 30)));
    ASSERT_TRUE(dates.next());
    // A missing next date stays missing and is not filled in from the protocol date.
    EXPECT_TRUE(dates.isNull(0));
    // The source is untouched.
    EXPECT_EQ(of(source, QStringLiteral("SELECT count(*) FROM m_values WHERE p_id = :P AND struct_id = 121")),
        QStringLiteral("2"));
}

TEST_P(ProtocolCopyTest, RenumberingMovesEveryRowOnce)
{
    // Imported numbers that swap places with the rows' own ids.
    exec(QStringLiteral("INSERT INTO prot_struct (id, prot_id, node_id, parent_node_id, type) VALUES"
                        " (9, 50, 1, NULL, 1000), (10, 50, 11, 1, 1001), (11, 50, 10, 1, 1001),"
                        " (12, 50, 12, 11, 4), (13, 50, 13, 10, 4)"));
    exec(QStringLiteral(
        "INSERT INTO m_values (id, p_id, struct_id) VALUES (1, 50, 11), (2, 50, 10), (3, 51, 11)"));
    // The map for this protocol is 1 to 9, 11 to 10 and 10 to 11. Done one number after another, a
    // row moved from 11 to 10 would be caught again by the step from 10 to 11, and both result
    // rows would end at 11. Each row must therefore move from its old number exactly once.
    ASSERT_TRUE(module->RemapStructureNodes(50));
    EXPECT_EQ(value(QStringLiteral("SELECT struct_id FROM m_values WHERE id = 1")), QStringLiteral("10"));
    EXPECT_EQ(value(QStringLiteral("SELECT struct_id FROM m_values WHERE id = 2")), QStringLiteral("11"));
    // This row belongs to protocol 51, so its equal node number must stay as it is.
    EXPECT_EQ(value(QStringLiteral("SELECT struct_id FROM m_values WHERE id = 3")), QStringLiteral("11"));
    // Parent links use the same map: row 12 hung under node 11, which is row 10.
    EXPECT_EQ(
        value(QStringLiteral("SELECT parent_node_id FROM prot_struct WHERE id = 12")), QStringLiteral("10"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM prot_struct WHERE prot_id = 50 AND node_id = id")),
        QStringLiteral("5"));
}

TEST_P(ProtocolCopyTest, FailedCopyLeavesTheDatabaseAsItWas)
{
    const int source = addSource();
    const QList<int> before = counts();
    // Set after addSource, which inserts into p_users itself.
    failOn(QStringLiteral("INSERT"), QStringLiteral("p_users"));
    prompt.expectNotice(QStringLiteral("Nie udało się skopiować protokołu."));
    EXPECT_EQ(module->CopyProtocol(source, QDate(2024, 5, 10)), -1);
    // The database's own error text reaches the prompt's log as well, not just the general notice.
    EXPECT_TRUE(prompt.log().join(QLatin1Char('\n')).contains(QStringLiteral("injected")));
    EXPECT_EQ(counts(), before);
}

TEST_P(ProtocolCopyTest, DeletionAsksLocksAndRemovesEveryRow)
{
    const int source = addSource();
    // The second protocol shows later that deletion touches the chosen one alone.
    const int other = module->CopyProtocol(source, QDate(2024, 5, 10));
    ASSERT_TRUE(module->protlist_sql->Open());
    SqlDataSet& list = *module->protlist_sql;
    // Delete works on the list's current row, so the source is made current first.
    ASSERT_TRUE(list.Locate(QStringLiteral("id"), source));
    const QList<int> before = counts();

    // Both questions need a Yes. A No to the second one must leave the rows in place and no lock
    // behind.
    prompt.expectAsk(QStringLiteral("Czy chcesz usunąć protokół nr 5/2023"), Prompt::Yes);
    prompt.expectAsk(QStringLiteral("Jesteś pewien, że chcesz usunąć protokół nr 5/2023!?"), Prompt::No);
    EXPECT_FALSE(list.Delete());
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM login_lockings")), 0);

    // Another copy of the program edits the protocol.
    QSqlDatabase second = secondConnection();
    // The lock belongs to a separate session on a separate connection, so to the module it is
    // somebody else's.
    TSessions editor(dialect() == Dialect::Server, second.connectionName());
    ASSERT_TRUE(editor.OpenSession(QStringLiteral("KOMPUTER-B")));
    ASSERT_EQ(editor.LockRecord(QStringLiteral("prot"), source), 0);
    // With the questions switched off, the other session's lock is what stops this deletion; the
    // same call removes the rows once the lock is gone.
    module->NoConfirm = true;
    EXPECT_FALSE(list.Delete());
    EXPECT_EQ(counts(), before);
    ASSERT_EQ(editor.UnlockRecord(QStringLiteral("prot"), source), 1);

    // The return value is false here too, although the rows are removed, so the outcome is read
    // from the tables and not from this result.
    EXPECT_FALSE(list.Delete());
    EXPECT_EQ(list.FieldByName(QStringLiteral("id")).AsInteger(), source); // until the list is refreshed
    for (const auto& t : ChildTables)
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = :P")
                            .arg(QLatin1String(t[0]), QLatin1String(t[1])),
                      { { "P", source } }),
            0)
            << t[0];
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM prot WHERE id = :P"), { { "P", source } }), 0);
    // The copy keeps its four result rows.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM m_values WHERE p_id = :P"), { { "P", other } }), 4);
    // The lock table is empty again, so a finished deletion keeps no lock on a protocol that no
    // longer exists.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM login_lockings")), 0);
}

TEST_P(ProtocolCopyTest, FailedDeletionLeavesTheDatabaseAsItWas)
{
    const int source = addSource();
    const QList<int> before = counts();
    // The error strikes at one child table, so equal counts afterwards show that the header and
    // the other child rows are still there too.
    failOn(QStringLiteral("DELETE"), QStringLiteral("documents"));
    prompt.expectNotice(QStringLiteral("Nie udało się usunąć protokołu."));
    EXPECT_FALSE(module->DeleteProtocol(source));
    EXPECT_EQ(counts(), before);
}

VORLIX_ON_BOTH_DIALECTS(ProtocolCopyTest);

} // namespace
