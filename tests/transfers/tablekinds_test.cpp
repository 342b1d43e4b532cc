/*
 * Checks the rule that gives an imported reading its kind, stored as a number in type_id and a
 * symbol in type_id_symbol. The fixture keeps the readings in an in-memory dataset: a test appends
 * rows, runs one of the store's three assigning calls and reads the pair back as one text. The
 * calls differ in which rows they touch and in how they treat a reading without a deciding
 * quantity.
 */
#include "database/database.h"
#include "scriptedprompt.h"
#include "shell/settings.h"
#include "transfers/datatransfers.h"

#include <gtest/gtest.h>

namespace vorlix
{
namespace
{

    const char* const Quantities[] = { "Value_Riso", "Value_Uiso", "Value_Zs", "Value_Rs", "Value_Ik",
        "Value_Ul", "Value_Idn", "Value_Id", "Value_td", "Value_Ud", "Value_Re", "Value_R", "Value_E" };

    // Readings in memory with the columns the kind rule reads and writes.
    class KindRule : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            values.AddField(QStringLiteral("id"), FieldType::Integer);
            values.AddField(QStringLiteral("type_id"), FieldType::Integer);
            values.AddField(QStringLiteral("type_id_symbol"), FieldType::Text, 8);
            for (const char* q : Quantities)
                values.AddField(QLatin1String(q), FieldType::Float);
            values.CreateDataSet();
        }
        // Quantities not listed are left unset. Ids count from 1 in step with the record numbers,
        // so row 2 has id 2.
        void add(std::initializer_list<std::pair<const char*, double>> quantities)
        {
            values.Append();
            values.FieldByName(QStringLiteral("id")).SetValue(++lastId);
            for (const auto& [name, value] : quantities)
                values.FieldByName(QLatin1String(name)).SetValue(value);
            values.Post();
        }
        // Moves the current row as a side effect, so a check on the current row has to come before
        // this call. A row without a kind gives a single space.
        QString kindOfRow(int recNo)
        {
            values.SetRecNo(recNo);
            return values.FieldByName(QStringLiteral("type_id")).AsString() + QLatin1Char(' ')
                + values.FieldByName(QStringLiteral("type_id_symbol")).AsString();
        }

        // Declaration order is construction order: the module takes the settings, and the store
        // takes the module.
        TSettings settings;
        TDataProt module { settings };
        TDataTransfers store { module };
        DataSet values;
        int lastId = 0;
        test::ScriptedPrompt prompt;
    };

    // Riso is asked before Zs: 250 with Zs 1.2 gives kind 3, while a Riso of 0 or -1 counts as not
    // measured and lets Zs decide. Ul alone decides nothing, so that row ends as -1 "BRAK".
    TEST_F(KindRule, FirstMatchingQuantityDecides)
    {
        struct Case {
            std::initializer_list<std::pair<const char*, double>> quantities;
            const char* expected;
        };
        const Case cases[] = {
            { { { "Value_Uiso", 500 } }, "3 RI-TNS" },
            { { { "Value_Zs", 0.8 }, { "Value_Ik", 287 } }, "4 SWZ" },
            { { { "Value_td", 23 } }, "5 RCD" },
            { { { "Value_Re", 4.5 } }, "14 UZIOM" },
            { { { "Value_E", 320 } }, "8 OSW" },
            { { { "Value_R", 0.12 } }, "11 POCHR" },
            { { { "Value_Riso", 250 }, { "Value_Zs", 1.2 } }, "3 RI-TNS" },
            { { { "Value_Riso", 0 }, { "Value_Zs", 1.2 } }, "4 SWZ" },
            { { { "Value_Riso", -1 }, { "Value_Ul", 50 } }, "-1 BRAK" },
            { {}, "-1 BRAK" },
        };
        for (const Case& c : cases)
            add(c.quantities);
        // No key list means the whole dataset, and 1 asks for the automatic choice.
        store.AssignTableTypeToRows(values, nullptr, 1, QString());
        for (int i = 0; i < int(std::size(cases)); ++i)
            EXPECT_EQ(kindOfRow(i + 1), QLatin1String(cases[i].expected)) << "row " << i + 1;
    }

    TEST_F(KindRule, ThreeOperationsDifferInAbsentQuantities)
    {
        add({ { "Value_Riso", 250 } });
        add({});
        add({ { "Value_Re", 4.5 } });
        // The walk of a download: the fallback belongs to each row alone.
        store.AssignTableTypes(values, -1, QStringLiteral("0"));
        EXPECT_EQ(kindOfRow(1), "3 RI-TNS");
        EXPECT_EQ(kindOfRow(2), "-1 0");
        EXPECT_EQ(kindOfRow(3), "14 UZIOM");
        // A kind of 1 or more is given to every row as it is.
        store.AssignTableTypes(values, 22, QStringLiteral("PAT"));
        EXPECT_EQ(kindOfRow(1), "22 PAT");
        EXPECT_EQ(kindOfRow(3), "22 PAT");
        // The current row in automatic mode: no quantity gives -1 "BRAK".
        values.SetRecNo(2);
        store.AssignTableType(values, 1, QString());
        EXPECT_EQ(kindOfRow(2), "-1 BRAK");
        // Any other kind is written with the given symbol.
        values.SetRecNo(3);
        store.AssignTableType(values, 16, QStringLiteral("RIURZ"));
        EXPECT_EQ(kindOfRow(3), "16 RIURZ");
    }

    TEST_F(KindRule, ListedRowsOnlyAndCurrentRowKept)
    {
        for (int i = 0; i < 4; ++i)
            add({ { "Value_Re", 1.0 + i } });
        values.SetRecNo(4);
        // Key 99 matches no row and must not stop the walk before key 3.
        const QStringList keys { QStringLiteral("2"), QStringLiteral("99"), QStringLiteral("3") };
        store.AssignTableTypeToRows(values, &keys, 16, QStringLiteral("RIURZ"));
        // The assigning call walks through the rows and has to return to the row it started on.
        EXPECT_EQ(values.FieldByName(QStringLiteral("id")).AsInteger(), 4);
        EXPECT_EQ(kindOfRow(1), " ");
        EXPECT_EQ(kindOfRow(2), "16 RIURZ");
        EXPECT_EQ(kindOfRow(3), "16 RIURZ");
        EXPECT_EQ(kindOfRow(4), " ");
    }

} // namespace
} // namespace vorlix
