/*
 * Checks that the values view gives the same result whether its rows are joined in the program or
 * selected by its SQL statement, first as rows and then as printed pages. The fixture's helpers
 * fill protocols in the test database and walk a joined and a selected dataset side by side. One
 * test expects the join to succeed, the next expects it to decline so that the statement takes
 * over, and the last compares page dumps. The last two change stored rows in place, so later
 * passes of their loops see the earlier changes too.
 */
#include "printouttestsupport.h"

#include "reportengine/engine.h"
#include "reportengine/layoutdump.h"

using namespace vorlix;
using namespace vorlix::printout;
using namespace vorlix::report;

namespace
{

// The file database's result rows joined in the program against the rows of
// the view's own statement.
class ValuesView : public test::PrintoutTest
{
protected:
    void openByStatement(SqlDataset& ds, int prot)
    {
        // The statement takes the protocol under two parameter names, and both must be bound to
        // the same number.
        ASSERT_TRUE(ds.open(db, ValuesNewViewSql(false),
            { { QStringLiteral("ProtNo"), prot }, { QStringLiteral("ProtNo2"), prot } }))
            << ds.lastError().toStdString();
    }

    // The same fields, and row by row the same values of the same types.
    static void expectSameRows(SqlDataset& joined, SqlDataset& expected)
    {
        ASSERT_EQ(joined.fieldNames(), expected.fieldNames());
        // Equal counts let the loop below test only the end of the expected rows; the equal field
        // names above let it dereference both values.
        ASSERT_EQ(joined.recordCount(), expected.recordCount());
        for (joined.first(), expected.first(); !expected.eof(); joined.next(), expected.next())
            for (const QString& f : expected.fieldNames()) {
                const QVariant a = *joined.value(f), b = *expected.value(f);
                // QVariant's own comparison finds an int 1 equal to a double 1.0, so the types and
                // the null state are compared as well.
                EXPECT_TRUE(a.metaType() == b.metaType() && a.isNull() == b.isNull() && a == b)
                    << "row " << expected.recNo() << ", " << f.toStdString() << ": "
                    << a.toString().toStdString() << " (" << a.typeName() << ") against "
                    << b.toString().toStdString() << " (" << b.typeName() << ")";
            }
    }

    void expectJoinedAsByStatement(int prot)
    {
        SqlDataset joined(QStringLiteral("joined")), expected(QStringLiteral("expected"));
        ASSERT_TRUE(JoinValuesView(db, prot, joined));
        openByStatement(expected, prot);
        expectSameRows(joined, expected);
    }

    void addRow(int prot, const QVariantMap& values)
    {
        // The running number makes each row's circuit distinct, so rows that change places show up
        // as a difference. The caller's values go in last and replace a default of the same name.
        QVariantMap v { { "p_id", prot }, { "circuit", QStringLiteral("Obwód %1").arg(++m_rows) } };
        v.insert(values);
        insert(QStringLiteral("m_values"), v);
    }

    // Nodes and rows in every way they can meet: rows at the root and under
    // the root's table, numbers missing and repeated, two tables of one kind
    // under one room, nodes without rows or without a sort, group flags,
    // rows of no kind or of another protocol.
    int addMixedProtocol()
    {
        const int prot = insert(QStringLiteral("prot"), { { "number_text", "7" }, { "printformat", 0 } });
        const int other = insert(QStringLiteral("prot"), { { "number_text", "8" }, { "printformat", 0 } });
        addNode(prot, 1, 1000, 0, 0, 0, QStringLiteral("Budynek"));
        addNode(prot, 6, 22, 1, 1000, 0, QStringLiteral("Bez sortu"), { { "sort", QVariant() } });
        addNode(prot, 3, 1004, 1, 1000, 2, QStringLiteral("Pomieszczenie"));
        // These two tables differ only in node number and name, so a row with type_id 4 and
        // struct_id 3 carries nothing that tells them apart.
        addNode(prot, 4, 4, 3, 1004, 3, QStringLiteral("Tabela A"));
        addNode(prot, 5, 4, 3, 1004, 3, QStringLiteral("Tabela B"));
        addNode(prot, 2, 15, 1, 1000, 5, QStringLiteral("INSP - Oględziny"));
        addNode(prot, 7, 1004, 1, 1000, 1, QStringLiteral("Pusty"), { { "location", "piętro 1" } });
        addNode(other, 3, 1004, 1, 1000, 1, QStringLiteral("Obcy"));
        // The numbers come out of order, once missing and once repeated, and without a struct_id.
        for (const QVariant& lp : { QVariant(2), QVariant(1), QVariant(), QVariant(1) })
            addRow(prot, { { "type_id", 15 }, { "lp", lp }, { "isgroup", 0 } });
        addRow(prot, { { "type_id", 15 }, { "struct_id", 1 }, { "lp", 1 } });
        addRow(
            prot, { { "type_id", 4 }, { "struct_id", 3 }, { "lp", 2 }, { "value1", 2.0 }, { "isgroup", 1 } });
        addRow(prot,
            { { "type_id", 4 }, { "struct_id", 3 }, { "lp", 1 }, { "value1", 0.5 }, { "value2", 7 },
                { "string1", "" } });
        addRow(prot, { { "type_id", 1000 }, { "struct_id", 0 }, { "lp", 1 }, { "isgroup", 1 } });
        addRow(prot, { { "struct_id", 3 }, { "lp", 3 } });
        // Kind, container and lp repeat those of a row above; only the protocol number keeps this
        // row out of the other's result.
        addRow(other, { { "type_id", 4 }, { "struct_id", 3 }, { "lp", 1 } });
        return prot;
    }

    // Counts across all protocols of one test; each test gets a new fixture and starts again at 1.
    int m_rows = 0;
};

TEST_P(ValuesView, JoinedRowsAreTheRowsOfTheStatement)
{
    const int mixed = addMixedProtocol();
    // The whole list is built before the first pass, so each protocol is joined while the others'
    // rows are stored as well.
    for (const int prot : { addProtocolA(), addProtocolB(), addProtocolC(), addAllKindsProtocol(), mixed }) {
        SCOPED_TRACE(prot);
        expectJoinedAsByStatement(prot);
    }
    SqlDataset joined(QStringLiteral("joined"));
    ASSERT_TRUE(JoinValuesView(db, mixed, joined));
    EXPECT_EQ(joined.recordCount(), 14) << "the table without a sort has an empty row from both selects";
}

// A key that is not a whole number is ordered and joined as the database
// does it: the view's statement runs.
TEST_P(ValuesView, KeysOtherThanWholeNumbersLeaveTheRowsToTheStatement)
{
    const int prot = addProtocolA();
    // SQLite stores the text 'x' and the fraction 2.5 even in integer columns. The changes add up:
    // the second pass still has the 'x' of the first.
    for (const char* change : { "UPDATE m_values SET lp = 'x' WHERE lp = 2 AND struct_id IS NULL",
             "UPDATE prot_struct SET sort = 2.5 WHERE node_id = 3" }) {
        SCOPED_TRACE(change);
        exec(QString::fromLatin1(change));
        SqlDataset joined(QStringLiteral("joined")), opened(QStringLiteral("opened")),
            expected(QStringLiteral("expected"));
        EXPECT_FALSE(JoinValuesView(db, prot, joined));
        // The same protocol that the join has just declined must still open here, with the
        // statement's rows.
        ASSERT_TRUE(OpenValuesView(db, false, prot, opened));
        openByStatement(expected, prot);
        expectSameRows(opened, expected);
    }
}

// The printout reads only the rows' columns its tables print. A protocol of
// each kind alone, with every cell of its rows filled, and then half the
// rows group rows of every lighting class, prints what it prints from the
// rows read whole.
TEST_P(ValuesView, ThePrintoutOfTheColumnsItReadsIsThatOfTheWholeRows)
{
    // Gathers the rows of one kind from all three sections, so that each kind gets a single
    // protocol of its own.
    std::map<int, std::vector<test::KindRow>> byKind;
    for (const auto& part : { test::SectionsARows(), test::SectionsBRows(), test::SectionsB2Rows() })
        for (const test::KindRow& row : part)
            byKind[row.kind].push_back(row);
    std::vector<std::pair<std::string, int>> protocols { { "mixed", addMixedProtocol() } };
    for (const auto& [kind, rows] : byKind)
        protocols.emplace_back("kind " + std::to_string(kind), addKindsProtocol(QString::number(kind), rows));
    const int inspection = addProtocolA();
    protocols.emplace_back("A", inspection);
    auto pages = [this](int prot, bool whole) {
        auto form = makeForm();
        form->CollectErrors = true;
        EXPECT_TRUE(form->OpenReportData(prot));
        // Must stand between the two calls: it replaces the rows OpenReportData has read, before
        // PrepareReport builds the pages from them.
        if (whole) {
            EXPECT_TRUE(JoinValuesView(db, prot, form->values_new_view));
        }
        const auto engine = form->PrepareReport();
        EXPECT_TRUE(engine->errors().isEmpty()) << engine->errors().join('\n').toStdString();
        return std::pair(form->values_new_view.fieldNames().size(), report::dumpPages(engine->prepared()));
    };
    QStringList fill;
    // COALESCE fills only empty cells and keeps stored values; for n = 3 the text is "value3 =
    // COALESCE(value3, 3.25)".
    for (int n = 1; n <= 16; ++n)
        fill << QStringLiteral("value%1 = COALESCE(value%1, %1.25)").arg(n);
    for (int n = 1; n <= 4; ++n)
        fill << QStringLiteral("string%1 = COALESCE(string%1, 'Tekst %1')").arg(n);
    fill << "vinteger1 = COALESCE(vinteger1, id % 2)"
         << "vinteger2 = COALESCE(vinteger2, 1)"
         << "ref1 = COALESCE(ref1, id % 9)"
         << "symbol = COALESCE(symbol, 'S' || id)"
         << "description = COALESCE(description, 'Opis ' || id)"
         << "notes = COALESCE(notes, 'Uwagi')"
         << "lp_txt = COALESCE(lp_txt, lp)"
         << "result = COALESCE(result, 'pozytywna')";
    // Step 0 prints the rows as added, step 1 runs the fill list built above, and step 2 works on
    // the rows already filled. Even ids still reach every remainder of 9: 2 to 8 give 2, 4, 6, 8,
    // then 10 to 18 give 1, 3, 5, 7, 0.
    const char* changes[]
        = { nullptr, nullptr, "UPDATE m_values SET isgroup = 1, ref1 = id % 9 WHERE id % 2 = 0" };
    for (int step = 0; step < 3; ++step) {
        if (step == 1)
            exec(QStringLiteral("UPDATE m_values SET ") + fill.join(QStringLiteral(", ")));
        else if (changes[step])
            exec(QString::fromLatin1(changes[step]));
        for (const auto& [name, prot] : protocols) {
            SCOPED_TRACE(testing::Message() << "step " << step << ", protocol " << name);
            const auto [narrowFields, narrow] = pages(prot, false);
            const auto [wholeFields, whole] = pages(prot, true);
            EXPECT_EQ(narrow, whole);
            // Equal pages alone would also result if both runs read the same columns; the smaller
            // field count shows that the first run really read fewer.
            if (prot == inspection) {
                EXPECT_LT(narrowFields, wholeFields) << "an inspection table prints a few of the row's cells";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(File, ValuesView, ::testing::Values(Dialect::File), test::DialectName);

} // namespace
