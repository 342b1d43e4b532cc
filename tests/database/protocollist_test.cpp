// The protocol list query: search, filters, archive, sort order and the
// current row across a rebuild.

#include "database/protlistfilter.h"
#include "protocoltestsupport.h"

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// These checks work on texts alone, so the test needs no database and is not repeated for each
// dialect.
TEST(ProtListFilterText, StoredFormsAreReadStrictly)
{
    using namespace ProtListFilter;
    // One stored text carries both ids. The term uses named parameters, so the numbers never
    // become part of the SQL text.
    const auto term = TermOf(Slot::Customer, CustomerText(7, 3));
    ASSERT_TRUE(term);
    EXPECT_EQ(term->sql, QStringLiteral("(prot.customer_id = :FCUSTOMER AND prot.object_id = :FOBJECT)"));
    EXPECT_EQ(term->params.value("FOBJECT").toInt(), 3);
    EXPECT_TRUE(TermOf(Slot::Kinds, KindsText({ 4, 9 })));
    EXPECT_TRUE(TermOf(Slot::Date, DateText(QDate(2023, 12, 31), QDate(2024, 12, 31))));
    // Each entry comes close to a readable form: a foreign prefix, a trailing sign, an empty list,
    // a value out of range, a day that does not exist, a missing end date. A partly readable text
    // is refused whole; "kinds:4,x" does not shrink to kind 4.
    const std::pair<Slot, const char*> unreadable[] = {
        { Slot::Status, "status_id=2" },
        { Slot::Status, "status:2 OR 1=1" },
        { Slot::Customer, "customer:7;" },
        { Slot::Customer, "type:7" },
        { Slot::Kinds, "kinds:" },
        { Slot::Kinds, "kinds:4,x" },
        { Slot::Printed, "printed:2" },
        { Slot::Date, "date:2024-02-30;2024-03-01" },
        { Slot::Date, "date:2024-01-01" },
        { Slot::Type, "" },
    };
    for (const auto& [slot, text] : unreadable)
        EXPECT_FALSE(TermOf(slot, QString::fromUtf8(text))) << text;

    // Sorting by print date adds number_sort as a second key, so protocols of one day keep a
    // definite order. The address order below has no second key.
    EXPECT_EQ(SortOrder(SortText(QStringLiteral("print_date"), true)),
        QStringLiteral("print_date DESC, number_sort DESC"));
    EXPECT_EQ(SortOrder(QStringLiteral("object_address ASC")), QStringLiteral("object_address ASC"));
    EXPECT_EQ(SortOrder(QStringLiteral("id; DROP TABLE prot")), QStringLiteral("number_sort DESC"));
    // A harmless word is refused as well if it is not a column the list can be sorted by, and the
    // default order takes its place.
    EXPECT_EQ(SortOrder(QStringLiteral("notes ASC")), QStringLiteral("number_sort DESC"));
    EXPECT_EQ(SortText(QStringLiteral("notes"), false), QString());
}

class ProtocolListTest : public ProtocolTest
{
protected:
    // The rows differ on purpose: a leaves deleted unset, b has 0 and c has 1, and d carries the
    // values the filters look for. number_sort runs from 1 to 4, so the default order is d, c, b,
    // a.
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        exec(QStringLiteral("INSERT INTO customers (id, firm, id_txt) VALUES (7, 'Zakład', 'Z000007')"));
        exec(QStringLiteral(
            "INSERT INTO objects (id, customer_id, description, id_txt) VALUES (3, 7, 'Hala', 'E3')"));
        a = addProtocol({ { "number_text", "1" }, { "customer_firm", "Firma O'Brien" },
            { "print_date", day(2024, 1, 10) }, { "number_sort", 1 } });
        b = addProtocol({ { "number_text", "2" }, { "object_description", "Hala 50%" }, { "deleted", 0 },
            { "print_date", day(2024, 2, 10) }, { "number_sort", 2 } });
        c = addProtocol({ { "number_text", "3" }, { "object_address", "Kraków" }, { "deleted", 1 },
            { "print_date", day(2024, 3, 1) }, { "number_sort", 3 } });
        d = addProtocol({ { "number_text", "4" }, { "customer_id", 7 }, { "object_id", 3 }, { "printed", 1 },
            { "kind_id", 4 }, { "type_id", 2 }, { "status_id", 2 }, { "print_date", day(2024, 3, 5) },
            { "number_sort", 4 }, { "object_description", "Hala 500" } });
        // The list has to be open before a test refreshes it, because a refresh leaves a closed
        // list closed.
        ASSERT_TRUE(module->protlist_sql->Open());
    }
    QList<int> ids()
    {
        QList<int> list;
        SqlDataSet& ds = *module->protlist_sql;
        EXPECT_TRUE(ds.Active()) << ds.LastError().toStdString();
        // The walk moves the current row to the end, so a test about the current row must call
        // Locate after ids().
        for (ds.First(); !ds.Eof(); ds.Next())
            list << ds.FieldByName(QStringLiteral("id")).AsInteger();
        return list;
    }
    int a = 0, b = 0, c = 0, d = 0;
};

TEST_P(ProtocolListTest, SearchAndArchive)
{
    module->RefreshProtocolList(QString(), false, false);
    // Both an unset and a zero deleted column count as not archived; only c is hidden.
    EXPECT_EQ(ids(), (QList<int> { d, b, a }));
    settings.ShowArchived = true;
    module->RefreshProtocolList(QString(), true, false);
    EXPECT_EQ(ids(), (QList<int> { d, c, b, a }));
    settings.ShowArchived = false;
    module->RefreshProtocolList(QStringLiteral("o'brien"), true, false);
    EXPECT_EQ(ids(), (QList<int> { a }));
    // Wildcards in the searched text are plain letters.
    module->RefreshProtocolList(QStringLiteral("50%"), true, false);
    // As a wildcard the percent sign would also match "Hala 500" in d.
    EXPECT_EQ(ids(), (QList<int> { b }));
    module->RefreshProtocolList(QStringLiteral("Kraków"), true, false);
    // The one protocol with this address is archived, and a search does not bring archived rows
    // back.
    EXPECT_EQ(ids(), QList<int>());
    // Letters match in either case, Polish ones too; signs of either pattern language are plain.
    const int e = addProtocol({ { "number_text", "5" }, { "object_description", "Łąka [Ś*?] (^$.\\) Ż" },
        { "print_date", day(2024, 4, 1) }, { "number_sort", 5 } });
    // Letter case is ignored but accents are not, so "laka" misses "Łąka". With ? as a wildcard
    // "ś?" would match "Ś*"; taken literally it finds nothing.
    const struct {
        const char* text;
        QList<int> found;
    } searches[] = {
        { "łąka", { e } },
        { "ŁĄKA", { e } },
        { "[ś*?]", { e } },
        { "(^$.\\) ż", { e } },
        { "hala 5", { d, b } },
        { "laka", {} },
        { "ś?", {} },
    };
    for (const auto& search : searches) {
        SCOPED_TRACE(search.text);
        module->RefreshProtocolList(QString::fromUtf8(search.text), true, false);
        EXPECT_EQ(ids(), search.found);
    }

    // The calculated number and the joined codes.
    settings.ProtNoFormat = QStringLiteral("$z/#/rrrr");
    module->RefreshProtocolList(QString(), false, false);
    ASSERT_TRUE(module->protlist_sql->Locate(QStringLiteral("id"), d));
    // In this format $z gives the customer's id_txt, # the number and rrrr the year of the print
    // date, which makes Z000007/4/2024 for d.
    EXPECT_EQ(module->protlist_sql->FieldByName(QStringLiteral("number_calc")).AsString(),
        QStringLiteral("Z000007/4/2024"));
    // What the program's questions name (the attachment question, the page caption).
    EXPECT_EQ(module->CurrentProtocolText(QStringLiteral("number_calc")), QStringLiteral("Z000007/4/2024"));
}

TEST_P(ProtocolListTest, FiltersOrderAndCurrentRow)
{
    using namespace ProtListFilter;
    settings.FilterIsActive = true;
    settings.FilterCustomer = CustomerText(7, 3);
    // FilterType holds the list of kinds and FilterKind the type. They select d by its kind_id 4
    // and type_id 2, so swapping the two texts would make both unreadable.
    settings.FilterType = KindsText({ 9, 4 });
    settings.FilterKind = TypeText(2);
    settings.FilterPrinted = PrintedText(1);
    settings.FilterStatus = QStringLiteral("status_id=2) OR (1=1"); // unreadable: off
    settings.FilterDate = DateText(QDate(2024, 3, 4), QDate(2024, 3, 5));
    module->RefreshProtocolList(QString(), false, true);
    EXPECT_EQ(ids(), (QList<int> { d }));
    // The start day is excluded and the end day included. The range from the 4th to the 5th holds
    // d, dated the 5th, while a range starting on the 5th does not.
    settings.FilterDate = DateText(QDate(2024, 3, 5), QDate(2024, 12, 31)); // after the 5th
    module->RefreshProtocolList(QString(), false, true);
    EXPECT_EQ(ids(), QList<int>());

    // Filters apply only while the filter mode is on.
    settings.FilterIsActive = false;
    settings.ProtListSortFilter = SortText(QStringLiteral("print_date"), false);
    module->RefreshProtocolList(QString(), false, true);
    // The filter texts are still stored, yet a and b are back, ordered by print date from the
    // oldest. The archived c stays hidden.
    EXPECT_EQ(ids(), (QList<int> { a, b, d }));

    // The current protocol stays current; a vanished one leaves the first row current.
    ASSERT_TRUE(module->protlist_sql->Locate(QStringLiteral("id"), b));
    // This sort text is not readable, so the list falls back to its default order; the count at
    // the end shows that no row was deleted.
    settings.ProtListSortFilter = QStringLiteral("customer_firm; DELETE FROM prot");
    module->RefreshProtocolList(QString(), false, false);
    EXPECT_EQ(module->protlist_sql->FieldByName(QStringLiteral("id")).AsInteger(), b);
    module->RefreshProtocolList(QStringLiteral("Hala 500"), true, false);
    // The search leaves out b, which was current, so the first remaining row takes its place.
    EXPECT_EQ(module->protlist_sql->FieldByName(QStringLiteral("id")).AsInteger(), d);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM prot")), 4);
}

TEST_P(ProtocolListTest, FailedOpenDropsTheFiltersAndAClosedListStaysClosed)
{
    settings.FilterIsActive = true;
    settings.FilterStatus = ProtListFilter::StatusText(2);
    settings.FilterStatusText = QStringLiteral("Status: zamknięty");
    // The list query reads the users table, so renaming it makes the query fail while the
    // connection stays usable.
    exec(QStringLiteral("ALTER TABLE users RENAME TO users_gone"));
    module->RefreshProtocolList(QString(), false, true);
    EXPECT_FALSE(module->protlist_sql->Active());
    // A failed open clears the stored filter and its caption, so the same filter is not tried
    // again next time. The filter mode itself stays on.
    EXPECT_TRUE(settings.FilterStatus.isEmpty());
    EXPECT_EQ(settings.FilterStatusText, QStringLiteral("Status: brak filtru"));
    EXPECT_TRUE(settings.FilterIsActive);
    exec(QStringLiteral("ALTER TABLE users_gone RENAME TO users"));
    module->RefreshProtocolList(QString(), false, true);
    // The table is back, but a refresh does not open a list that is closed.
    EXPECT_FALSE(module->protlist_sql->Active());

    EXPECT_EQ(module->GetKindDescription(15, QStringLiteral("?")),
        QStringLiteral("Oględziny instalacji elektrycznej"));
    // An unknown kind returns the text passed in by the caller.
    EXPECT_EQ(module->GetKindDescription(999, QStringLiteral("?")), QStringLiteral("?"));
}

VORLIX_ON_BOTH_DIALECTS(ProtocolListTest);

using ServerProtocolListTest = ProtocolListTest;

// The server went away and came back (its connection ended): the list reads
// itself again on a new connection, as a save does, without a word to the user.
TEST_P(ServerProtocolListTest, TheListReconnectsByItselfAfterTheServerCameBack)
{
    // No answers are queued, and the log is checked to be empty at the end, so a reconnection that
    // showed a message would fail the test.
    ScriptedPrompt prompt;
    ASSERT_TRUE(module->StartSession());
    const int formerSession = module->Sessions->SessionId;
    // The process id has to be read while the module's connection is alive. A second connection
    // then ends it, as the server's side would.
    const QString backend = value(QStringLiteral("SELECT pg_backend_pid()"));
    QSqlDatabase other = secondConnection();
    ASSERT_TRUE(ExecSql(other, QStringLiteral("SELECT pg_terminate_backend(%1)").arg(backend)));

    module->RefreshProtocolList(QString(), false, false);
    EXPECT_EQ(ids(), QList<int>({ d, b, a }));
    EXPECT_TRUE(module->Connected());
    // The new connection comes with a new session, so a session id remembered from before is no
    // longer valid.
    EXPECT_NE(module->Sessions->SessionId, formerSession);
    // The list's other way of reading itself again, after a change of a row; a connection the
    // program closed itself stays closed.
    EXPECT_FALSE(module->ServerConnectionLost());
    // The process id is asked for again because the reconnection was given another server process.
    ASSERT_TRUE(ExecSql(other,
        QStringLiteral("SELECT pg_terminate_backend(%1)")
            .arg(value(QStringLiteral("SELECT pg_backend_pid()")))));
    EXPECT_TRUE(module->ReopenAndLocate(*module->protlist_sql, QStringLiteral("id")));
    EXPECT_EQ(ids(), QList<int>({ d, b, a }));
    EXPECT_TRUE(prompt.log().isEmpty()) << prompt.log().join('\n').toStdString();
    module->CloseConnection();
    // A connection closed by the program does not count as lost, which is why the refresh below
    // does not reconnect.
    EXPECT_FALSE(module->ServerConnectionLost());
    module->RefreshProtocolList(QString(), false, false);
    EXPECT_FALSE(module->Connected());
}

// pg_terminate_backend exists only in PostgreSQL, so this suite runs on the server dialect alone.
// The alias gives it a suite name of its own, which keeps its test out of the run on both
// dialects.
INSTANTIATE_TEST_SUITE_P(Server, ServerProtocolListTest, ::testing::Values(Dialect::Server), DialectName);

} // namespace
