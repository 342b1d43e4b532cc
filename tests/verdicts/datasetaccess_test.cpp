// The calculation bound to datasets the way the protocol module binds it:
// OnChange of the value fields, ref1 and string2 runs it on the current row.

#include "base/dataset/dataset.h"
#include "verdictcases.h"
#include "verdicts/datasetaccess.h"

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::verdicts;
using namespace vorlix::verdicts::test;

namespace
{

// Holds one measurement row and one header row in real datasets. The handlers can nest: when the
// calculation itself writes a bound field through the normal path, OnChange runs the calculation
// again inside the first run.
class BoundRows : public ::testing::Test
{
protected:
    // A failed ASSERT leaves SetUp at once and GoogleTest then skips the test body, so no test
    // runs with row or header still null.
    void SetUp() override
    {
        values.AddField(QStringLiteral("id"), FieldType::Integer);
        values.AddField(QStringLiteral("type_id"), FieldType::Integer);
        values.AddField(QStringLiteral("isgroup"), FieldType::Integer);
        values.AddField(QStringLiteral("result"), FieldType::Text, 32);
        for (int n = 1; n <= 16; ++n)
            values.AddField(QStringLiteral("value%1").arg(n), FieldType::Float);
        for (int n = 1; n <= 4; ++n)
            values.AddField(QStringLiteral("string%1").arg(n), FieldType::Text, 128);
        for (const char* name : { "ref1", "vinteger1", "vinteger2" })
            values.AddField(QString::fromLatin1(name), FieldType::Integer);
        values.CreateDataSet();

        // Walks the enum up to Count, so the header gets a column for each HeaderField, and a
        // newly added enumerator needs no change here.
        for (int f = 0; f < int(HeaderField::Count); ++f)
            prot.AddField(headerFieldName(HeaderField(f)), FieldType::Float);
        prot.CreateDataSet();
        ASSERT_TRUE(prot.Append());
        prot.FieldByName(QStringLiteral("net_id")).SetValue(2);
        prot.FieldByName(QStringLiteral("wspwk")).SetValue(1);
        prot.FieldByName(QStringLiteral("voltage_uo")).SetValue(230);
        ASSERT_TRUE(prot.Post());

        ASSERT_TRUE(values.Append());
        values.FieldByName(QStringLiteral("type_id")).SetValue(4);
        values.FieldByName(QStringLiteral("isgroup")).SetValue(0);
        values.FieldByName(QStringLiteral("result")).SetValue(QStringLiteral("Brak"));
        ASSERT_TRUE(values.Post());

        row = std::make_unique<DataSetMeasRow>(values);
        header = std::make_unique<DataSetProtHeader>(prot);
        // string1 is left out, so typing a description runs nothing until a bound field changes
        // next.
        QStringList bound { QStringLiteral("ref1"), QStringLiteral("string2") };
        for (int n = 1; n <= 16; ++n)
            bound << QStringLiteral("value%1").arg(n);
        for (const QString& name : bound)
            values.FieldByName(name).OnChange = [this](Field&) {
                // Counted before the call, so a nested run started by the calculation's own write
                // is counted too.
                ++calculations;
                engine.CalculateMeasLine(*row, *header);
            };
    }

    void type(const char* field, const QVariant& value)
    {
        values.FieldByName(QString::fromLatin1(field)).SetValue(value);
    }
    QVariant at(const char* field) const { return values.FieldByName(QString::fromLatin1(field)).Value(); }

    DataSet values;
    DataSet prot;
    // The engine is given the address of this member, so it must stay declared before the engine
    // and be destroyed after it.
    MemoryCatalogue catalogue = standardCatalogue();
    VerdictEngine engine { VerdictSettings {}, &catalogue };
    std::unique_ptr<DataSetMeasRow> row;
    std::unique_ptr<DataSetProtHeader> header;
    int calculations = 0;
};

} // namespace

TEST_F(BoundRows, TypingValuesCalculatesTheRowAndLeavesItUnposted)
{
    ASSERT_TRUE(values.Edit());
    type("string1", QStringLiteral("S301 B16")); // no handler on string1
    type("value1", 16);
    type("value6", 0.4); // value10 is filled in and runs the row once more
    type("value5", 230);
    type("value3", 2.5);
    // Four typed fields are bound (value1, value6, value5, value3) and the filled-in value10 adds
    // the fifth run. ref1, value2 and value4 are bound as well, so a calculation that fired
    // OnChange when storing them would raise this count.
    EXPECT_EQ(calculations, 5);
    EXPECT_EQ(at("ref1"), QVariant(7));
    EXPECT_EQ(at("value10").toDouble(), 1.0);
    EXPECT_EQ(at("value2").toDouble(), 80);
    // 230 / 80 = 2.875, kept to two places as 2.88. The typed 2.5 lies below it, while 2.9 further
    // down lies above it and turns the verdict.
    EXPECT_EQ(at("value4").toDouble(), 2.88);
    EXPECT_EQ(at("result").toString(), "Tak");
    EXPECT_EQ(values.State(), DataSetState::Edit);

    type("value3", 2.9);
    EXPECT_EQ(at("result").toString(), "Nie");
}

TEST_F(BoundRows, EmptyEarthCoefficientOfTheHeaderBecomesOne)
{
    ASSERT_TRUE(prot.Edit());
    prot.FieldByName(QStringLiteral("net_id")).SetValue(4);
    ASSERT_TRUE(prot.Post());
    ASSERT_TRUE(values.Edit());
    // value3 comes last, so the final run sees the complete row.
    for (auto [field, value] :
        { std::pair { "string1", QVariant("S301 B16") }, std::pair { "value10", QVariant(1) },
            std::pair { "value1", QVariant(16) }, std::pair { "value6", QVariant(0.4) },
            std::pair { "value5", QVariant(50) }, std::pair { "value3", QVariant(0.5) } })
        type(field, value);
    // No test code sets earth_kr, so the 1.0 was written into the header by the calculation. With
    // it, value7 equals the typed value3.
    EXPECT_EQ(prot.FieldByName(QStringLiteral("earth_kr")).Value().toDouble(), 1.0);
    EXPECT_EQ(at("value7").toDouble(), 0.5);
    EXPECT_EQ(at("result").toString(), "Tak");
}

TEST_F(BoundRows, RefusedEditEndsTheCalculation)
{
    // The row is in Browse, so the calculation has to open it for editing and is refused. The
    // abort must not escape CalculateMeasLine, as an exception would fail the test.
    values.BeforeEdit = [](DataSet&) { DataSet::Abort(); };
    engine.CalculateMeasLine(*row, *header);
    EXPECT_EQ(values.State(), DataSetState::Browse);
    EXPECT_EQ(at("result").toString(), "Brak");
}

TEST_F(BoundRows, DescriptionsLinkAsTheRowHoldsThemAndAnUnknownOneKeepsItsMark)
{
    struct Case {
        const char* typed;
        const char* kept;
        QVariant device;
    };
    const Case cases[] = {
        { "S301 B16", "S301 B16", 7 },
        { "S301 B16?", "S301 B16", 7 },
        { "XYZ 10", "XYZ 10?", QVariant() },
        { "XYZ 10?", "XYZ 10?", QVariant() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(values.Edit());
        // Without this the 7 found by the second case would still be there for the third, which
        // expects null. ref1 is bound, so an ordinary SetValue could start a calculation on the
        // previous description.
        values.FieldByName(QStringLiteral("ref1")).SetQuietly(QVariant());
        type("string1", QString::fromUtf8(c.typed));
        // Judged twice, as a recalculation of the table does: the second leaves the row as it was.
        for (int pass = 0; pass < 2; ++pass) {
            // Called directly because string1 has no handler.
            engine.CalculateMeasLine(*row, *header);
            ASSERT_TRUE(values.Post());
            if (pass == 1)
                EXPECT_EQ(values.ChangeCount(), 0);
            // Empties the log after each pass, so the count checked in the second pass holds only
            // that pass's own changes.
            values.MergeChangeLog();
        }
        EXPECT_EQ(at("string1").toString(), QString::fromUtf8(c.kept));
        EXPECT_EQ(at("ref1"), c.device);
    }
}
