/*
 * Opens a protocol's report datasets through the form and checks the rows, their order and the
 * calculated fields against the fixture protocols. A failed open has to leave the datasets empty
 * even after a good one, while a protocol that does not exist opens as an empty report. The last
 * tests need no database: they feed in-memory datasets to the form's static text builders.
 */
#include "printouttestsupport.h"

using namespace vorlix;
using namespace vorlix::printout;
using namespace vorlix::report;

namespace
{

class ReportData : public test::PrintoutTest
{
protected:
    // "prot_struct_id/type/id" of every row of the result view, in order.
    QStringList rowKeys(ReportDataset& ds)
    {
        // Walks the dataset with its own cursor and rewinds it at the end. A row without a circuit
        // gives a key that ends in the colon.
        QStringList keys;
        for (ds.first(); !ds.eof(); ds.next())
            keys << QStringLiteral("%1:%2").arg(
                ds.value(QStringLiteral("prot_struct_description"))->toString(),
                ds.value(QStringLiteral("circuit"))->toString());
        ds.first();
        return keys;
    }
};

TEST_P(ReportData, OpensTheProtocolsDatasetsWithCalculatedFields)
{
    const int a = addProtocolA();
    // C shares A's node ids, so a join on the node id alone would bring its rows into A's result.
    addProtocolC();
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(a));
    EXPECT_EQ(form->ProtId(), a);

    EXPECT_EQ(form->prot_new_view.recordCount(), 1);
    EXPECT_EQ(
        form->prot_new_view.value(QStringLiteral("number_calc"))->toString(), QStringLiteral("12/2024"));
    EXPECT_EQ(form->prot_parse.value(QStringLiteral("Numer"))->toString(), QStringLiteral("12/2024"));
    EXPECT_EQ(form->prot_parse.value(QString::fromUtf8("Zleceniodawca_Nazwa"))->toString(),
        QStringLiteral("Zakład Energetyczny Sp. z o.o."));
    EXPECT_EQ(form->prot_new_view.value(QStringLiteral("p_status_description"))->toString(),
        QStringLiteral("Zatwierdzony"));
    EXPECT_EQ(
        form->prot_new_view.value(QStringLiteral("customers_id_txt"))->toString(), QStringLiteral("Z000001"));

    // The root first, then nodes by sort; a table's empty node row before its rows; nothing of C.
    const QString insp = QStringLiteral("INSP - Oględziny instalacji elektrycznej");
    // Eight rows: the root node, A's root table with its empty row and three results, then the
    // room and its two results.
    EXPECT_EQ(rowKeys(form->values_new_view),
        (QStringList { QStringLiteral("Budynek biurowy:"), insp + QStringLiteral(":"),
            insp + QStringLiteral(":Stan osprzętu"),
            insp + QStringLiteral(":Ochrona przed dotykiem bezpośrednim"),
            insp + QStringLiteral(":Oznaczenia przewodów"), QStringLiteral("Pomieszczenie 101:"),
            insp + QStringLiteral(":Gniazda wtykowe"), insp + QStringLiteral(":Oprawy oświetleniowe") }))
        << "the empty row of the root-level table comes from the third select";
    form->values_new_view.first();
    // The root sorts as -1, which puts it ahead of nodes numbered from 0.
    EXPECT_EQ(form->values_new_view.value(QStringLiteral("prot_struct_sort"))->toInt(), -1);
    EXPECT_EQ(form->values_new_view.value(QStringLiteral("m_values_isgroup"))->toInt(), 0);

    QStringList meters;
    for (form->fastview_meters.first(); !form->fastview_meters.eof(); form->fastview_meters.next())
        meters << form->fastview_meters.value(QStringLiteral("meter_description"))->toString();
    EXPECT_EQ(meters,
        (QStringList {
            QStringLiteral("1. MPI-530, Miernik instalacji, AB1234"), QStringLiteral("2. SN-77") }));

    // The dataset must not carry the password column along with the performer's fields.
    EXPECT_FALSE(form->fastview_users.hasField(QStringLiteral("password")));
    EXPECT_EQ(form->fastview_users.value(QStringLiteral("user_description"))->toString(),
        QStringLiteral("Kierownik: <B>Jan Kowalski</B>\nE 1234\nD 777"));
    // The fixture gives A two next dates, and no documents for the first pages.
    EXPECT_EQ(form->prot_view_nextdates.recordCount(), 2);
    EXPECT_TRUE(form->prot_view_docs_first.isEmpty());
}

TEST_P(ReportData, CollidingNodeIdsOfAnotherProtocolNeverJoin)
{
    const int a = addProtocolA();
    const int c = addProtocolC();
    auto form = makeForm();
    // Each tuple holds the protocol opened, a text it must show and a text of the other one. Both
    // directions are tried, since a wrong join could leak in just one of them.
    for (const auto& [id, own, other] : { std::tuple { a, "Stan osprzętu", "Obwód C" },
             std::tuple { c, "Obwód C w pomieszczeniu", "Gniazda" } }) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(form->OpenReportData(id));
        const QString rows = rowKeys(form->values_new_view).join(QLatin1Char('|'));
        EXPECT_TRUE(rows.contains(QString::fromUtf8(own))) << rows.toStdString();
        EXPECT_FALSE(rows.contains(QString::fromUtf8(other))) << rows.toStdString();
    }
}

TEST_P(ReportData, AFailedOpenClosesEverythingAndTellsOnce)
{
    const int a = addProtocolA();
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(a));
    // The first open filled the datasets, so the checks below prove that the failed one cleared
    // them and did not merely leave them unopened.
    exec(QStringLiteral("DROP TABLE p_nextdates"));
    prompt.expectNotice(QStringLiteral("p_nextdates"));
    EXPECT_FALSE(form->OpenReportData(a));
    // The one expected notice has to be used up.
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_TRUE(form->prot_new_view.isEmpty());
    EXPECT_TRUE(form->values_new_view.isEmpty());
    EXPECT_TRUE(form->fastview_meters.isEmpty());
    EXPECT_TRUE(form->prot_parse.isEmpty());
}

TEST_P(ReportData, ADeletedProtocolOpensEmpty)
{
    auto form = makeForm();
    // No protocol has this id. The open still succeeds, so a caller has to look at the dataset to
    // learn that there is nothing to print.
    EXPECT_TRUE(form->OpenReportData(999));
    EXPECT_TRUE(form->prot_new_view.isEmpty());
    EXPECT_TRUE(form->values_new_view.isEmpty());
}

VORLIX_ON_BOTH_DIALECTS(ReportData);

TEST(ReportDataFields, MeterAndPerformerTexts)
{
    MemoryDataset meters(QStringLiteral("m"), { "p_type", "p_description", "p_serial" });
    // A row with no texts gives an empty description but still uses up its number: the second row
    // reads "2. Opis", not "1. Opis".
    meters.appendRow({ QVariant(), QVariant(), QVariant() });
    meters.appendRow({ QString(), QStringLiteral("Opis"), QVariant() });
    meters.appendRow({ QVariant(), QVariant(), QStringLiteral("S1") });
    QStringList texts;
    for (meters.first(); !meters.eof(); meters.next())
        texts << TFastForm::MeterDescription(meters);
    EXPECT_EQ(texts, (QStringList { QString(), QStringLiteral("2. Opis"), QStringLiteral("3. S1") }));

    MemoryDataset users(QStringLiteral("u"), { "user_func", "p_lastname", "p_leg_name", "p_leg_name2" });
    // Without a function there is no "Kierownik: " style prefix, and the empty first licence field
    // leaves no blank line before "D 1".
    users.appendRow({ QVariant(), QStringLiteral("Nowak"), QString(), QStringLiteral("D 1") });
    struct Case {
        bool stamp;
        QString expected;
    };
    // The stamp place adds five line breaks, a line of 66 dots and the caption below the same
    // text.
    for (const Case& c : { Case { false, QStringLiteral("<B>Nowak</B>\nD 1") },
             Case { true,
                 QStringLiteral("<B>Nowak</B>\nD 1\n\n\n\n\n") + QString(66, QLatin1Char('.'))
                     + QStringLiteral("\n<i>podpis i pieczątka</i>") } }) {
        users.first();
        EXPECT_EQ(TFastForm::UserDescription(users, c.stamp), c.expected);
    }
}

TEST(ReportDataFields, DocumentRowsAreNumberedAcrossForms)
{
    MemoryDataset a(QStringLiteral("a"), DocumentListFields());
    MemoryDataset b(QStringLiteral("b"), DocumentListFields());
    // The id comes from one counter shared by all the datasets, so the three rows get n, n + 1 and
    // n + 2 in the order of these calls. The checks are relative to the first id because earlier
    // calls in the same process may have moved the counter.
    TFastForm::AppendDocumentRow(a, 1, QStringLiteral("T"), {}, {}, 0, 0);
    TFastForm::AppendDocumentRow(b, 1, QStringLiteral("T"), {}, {}, 0, 0);
    TFastForm::AppendDocumentRow(a, 2, QStringLiteral("T"), {}, {}, 0, 0);
    a.first();
    const int first = a.value(QStringLiteral("id"))->toInt();
    b.first();
    EXPECT_EQ(b.value(QStringLiteral("id"))->toInt(), first + 1);
    a.next();
    EXPECT_EQ(a.value(QStringLiteral("id"))->toInt(), first + 2);
}

} // namespace
