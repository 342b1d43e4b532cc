// The template printout's views on real databases of both dialects.

#include "printouttestsupport.h"

#include "reports/datareport.h"

using namespace vorlix;
using namespace vorlix::reports;

namespace
{

// Opens protocols from the fixture database through TDataReport and checks what its views and
// fields then hold. The tests cover the rows shown for the chosen kinds and the current structure
// node, the codes and number of a protocol, the conditions text, and the state left by an opening
// that fails. Number and conditions text are compared with the form that makeForm gives, so both
// printouts must agree. Reading a view walks its own cursor: Column leaves it past the last row
// and turns nulls into empty strings, while moveTo stops on the match.
QStringList Column(report::ReportDataset& ds, const char* field)
{
    QStringList values;
    for (ds.first(); !ds.eof(); ds.next())
        values << ds.value(QLatin1String(field)).value_or(QVariant()).toString();
    return values;
}

class DataReportTest : public test::PrintoutTest
{
protected:
    // Moves the structure view to the node with that description.
    void moveTo(TDataReport& data, const QString& description)
    {
        // Returning in mid-walk is what selects the node: the cursor stays on the match, and the
        // dependent views show that node's rows. Without a match the cursor ends past the last row
        // and the test fails but goes on.
        for (data.prot_view_struct.first(); !data.prot_view_struct.eof(); data.prot_view_struct.next())
            if (data.prot_view_struct.value(QStringLiteral("description")).value_or(QVariant()).toString()
                == description)
                return;
        ADD_FAILURE() << "no node " << description.toStdString();
    }
};

TEST_P(DataReportTest, KindViewsFollowTheChosenKindsAndTheStructureNode)
{
    const int a = addProtocolA();
    TDataReport data(*module, settings);
    ASSERT_TRUE(data.OpenReportData(a, test::TemplateKinds()));
    EXPECT_EQ(data.ViewKinds().size(), 36u);
    EXPECT_EQ(data.Views().size(), 51u); // prot_view_values is never opened
    // The reference is kept over the two reopenings below, so OpenReportData has to refill the
    // same dataset objects and not replace them.
    report::SqlDataset& insp = *data.KindView(15);
    // Opened on the root: the rows without a node and the root's own.
    EXPECT_EQ(Column(insp, "circuit"),
        QStringList({ "Stan osprzętu", "Ochrona przed dotykiem bezpośrednim", "Oznaczenia przewodów" }));
    EXPECT_EQ(Column(data.prot_view_struct_descritpion, "node_id"), QStringList({ "2" }));
    // Only the structure cursor moves here; the views read next must follow by themselves, from
    // node 2 to node 4.
    moveTo(data, QStringLiteral("Pomieszczenie 101"));
    EXPECT_EQ(Column(insp, "circuit"), QStringList({ "Gniazda wtykowe", "Oprawy oświetleniowe" }));
    EXPECT_EQ(Column(data.prot_view_struct_descritpion, "node_id"), QStringList({ "4" }));
    EXPECT_TRUE(data.KindView(2)->isEmpty());

    // Kinds not chosen open empty; the choice of nothing empties every kind view.
    ASSERT_TRUE(data.OpenReportData(a, { QStringLiteral("2"), QStringLiteral("16") }));
    EXPECT_TRUE(insp.isEmpty());
    ASSERT_TRUE(data.OpenReportData(a, { QStringLiteral("15") }));
    // Three rows as on the root at the start, not the two of room 101.
    EXPECT_EQ(insp.recordCount(), 3); // the filter of the room went with the reopening
    EXPECT_EQ(data.KindsPresent, QList<int>({ 15 }));
}

TEST_P(DataReportTest, CodesAndNumberOfTheProtocolAndOfOneWithoutCustomerOrObject)
{
    // For protocol C this format gives "14/2024//": the number, the year, then two empty codes
    // whose slashes stay.
    settings.ProtNoFormat = QStringLiteral("#/rrrr/$z/$o");
    // There is no WHERE, so every object row changes; it must run before the opening that reads
    // these values.
    exec(QStringLiteral("UPDATE objects SET test_stadard = 'VDE 0701-0702', type = 1"));
    const int a = addProtocolA();
    const int c = addProtocolC();
    TDataReport data(*module, settings);
    ASSERT_TRUE(data.OpenReportData(a, test::TemplateKinds()));
    EXPECT_EQ(data.ProtNo, a);
    EXPECT_EQ(data.CustomerId, customerId);
    EXPECT_EQ(data.ObjectId, objectId);
    EXPECT_EQ(data.ObjectType, 1);
    EXPECT_EQ(data.TestStandard, QStringLiteral("VDE 0701-0702"));
    EXPECT_EQ(data.CustomerCode, QStringLiteral("Z000001"));
    EXPECT_EQ(data.ObjectCode, QStringLiteral("E000001"));
    auto builder = makeForm();
    ASSERT_TRUE(builder->OpenReportData(a));
    EXPECT_EQ(data.prot_view.value(QStringLiteral("number_calc")).value_or(QVariant()).toString(),
        builder->ProtocolNumber());
    EXPECT_EQ(data.Users.size(), 1u);
    EXPECT_EQ(data.NextDates.size(), 2u);
    EXPECT_EQ(data.prot_view_meters.recordCount(), 2);

    // The next protocol keeps nothing of A.
    ASSERT_TRUE(data.OpenReportData(c, test::TemplateKinds()));
    // -1 stands for no object at all, while an object with a NULL type reads 0, as checked at the
    // end.
    EXPECT_EQ(data.ObjectType, -1);
    EXPECT_TRUE(data.ObjectCode.isEmpty());
    EXPECT_TRUE(data.CustomerCode.isEmpty());
    EXPECT_TRUE(data.TestStandard.isEmpty());
    EXPECT_TRUE(data.prot_view_obiect.isEmpty());
    EXPECT_TRUE(data.prot_view_users.isEmpty());
    EXPECT_EQ(data.prot_view.value(QStringLiteral("number_calc")).value_or(QVariant()).toString(),
        QStringLiteral("14/2024//"));

    // An object whose type is empty reads 0.
    exec(QStringLiteral("UPDATE objects SET type = NULL"));
    ASSERT_TRUE(data.OpenReportData(a, test::TemplateKinds()));
    EXPECT_EQ(data.ObjectType, 0);
}

TEST_P(DataReportTest, ConditionsTextIsTheBuildersText)
{
    settings.ODGRUseCondition = true;
    const int a = addProtocolA();
    const int earthing = addKindsProtocol(QStringLiteral("20"),
        { { 4, QStringLiteral("Obwód 1"), QString(), {} }, { 6, QStringLiteral("Zwód"), QString(), {} },
            { 7, QStringLiteral("Kabel"), QString(), {} } },
        { { "net_id", 4 }, { "wspwk", 0.8 }, { "voltage_uo", 230 }, { "voltage_probkable", 500 },
            { "meas_temp", 20 }, { "earth_kr", 1.2 }, { "add_conditions", "Sucho." } });
    const int general = addKindsProtocol(QStringLiteral("21"), { { 16, QStringLiteral("Silnik"), QString(), {} } });
    for (const int id : { a, earthing, general }) {
        SCOPED_TRACE(id);
        TDataReport data(*module, settings);
        ASSERT_TRUE(data.OpenReportData(id, test::TemplateKinds()));
        auto builder = makeForm();
        ASSERT_TRUE(builder->OpenReportData(id));
        EXPECT_EQ(data.BuildConditionsText(), builder->BuildConditionsText());
    }
    TDataReport data(*module, settings);
    ASSERT_TRUE(data.OpenReportData(earthing, test::TemplateKinds()));
    // Agreement alone would pass if both texts were wrong alike, so the first three lines are
    // fixed here: net_id 4 prints as TT, voltage_uo as 230, and wspwk 0.8 with a decimal comma.
    EXPECT_EQ(data.BuildConditionsText().section(QLatin1Char('\n'), 0, 2),
        QStringLiteral("Układ sieci: TT\nNapięcie względem ziemi Uo = 230 [V]\n"
                       "Współczynnik korekcyjny dla pętli zwarcia wk = 0,8"));
}

TEST_P(DataReportTest, AFailedViewEmptiesEveryViewAndIsToldOnce)
{
    const int a = addProtocolA();
    TDataReport data(*module, settings);
    ASSERT_TRUE(data.OpenReportData(a, test::TemplateKinds()));
    // The first opening filled the views, so rows left over from it would show below once the
    // missing table makes the second one fail.
    exec(QStringLiteral("DROP TABLE p_nextdates"));
    prompt.expectNotice(QString());
    EXPECT_FALSE(data.OpenReportData(a, test::TemplateKinds()));
    EXPECT_TRUE(prompt.allConsumed());
    for (report::ReportDataset* view : data.Views())
        EXPECT_TRUE(view->isEmpty()) << view->name().toStdString();
    EXPECT_TRUE(data.Users.empty());

    QStringList collected;
    // With a list passed, the message goes into it, once, and no further notice is queued for the
    // prompt.
    EXPECT_FALSE(data.OpenReportData(a, test::TemplateKinds(), &collected));
    EXPECT_EQ(collected.size(), 1);
}

VORLIX_ON_BOTH_DIALECTS(DataReportTest);

} // namespace
