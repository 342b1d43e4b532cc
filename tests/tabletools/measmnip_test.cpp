// The table tools on a protocol's real modules: fill templates, numbers and
// choices, copies, cable rows, consolidation, circuit groups stored and
// written back, and result rows through the clipboard between tables.

#include "protocol/rowops.h"
#include "protocoltest.h"
#include "tabletools/measmnip.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

TEST(MeasMnipText, FillTemplatesSpliceTheOldValueAndTheRunningNumber)
{
    const struct {
        const char* templ;
        const char* number;
        const char* out;
    } cases[] = { { "Obwód ", "5", "Obwód 5" }, { "L#/1", "5", "L5/1" }, { "* #", "5", "A 5" },
        { "#-#", "5", "5-#" }, { "* X", "", "A X" }, { "Nr #", "", "Nr " }, { "**", "", "A*" },
        { "", "7", "7" } };
    for (const auto& c : cases)
        EXPECT_EQ(MeasMnip::FillText(
                      QString::fromUtf8(c.templ), QStringLiteral("A"), QString::fromLatin1(c.number)),
            QString::fromUtf8(c.out))
            << c.templ;
}

TEST(MeasMnipText, PastedCellsReadUnitsAndMarkNonNumbers)
{
    const struct {
        const char* text;
        double value;
    } cases[]
        = { { "1,5GΩ", 1500 }, { "1,2GΩ", 1200 }, { "0.35MΩ", 0.35 }, { ">999MΩ", 999 }, { "230V", 230 },
              { "12 ms", 12 }, { "30mA", 30 }, { "n/a", -1 }, { "-3", -3 }, { "?", -1 }, { "", -1 } };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MeasMnip::ParsePastedValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(MeasMnipText, ConductorPairsPerMeasurementKind)
{
    const struct {
        int type;
        int wires;
        QStringList pairs;
    } cases[] = {
        { 0, 4, { "L1-PEN" } },
        { 3, 4, { "L1 - L2,L3", "L2 - L3,L1", "L3 - L1,L2", "L1 - PEN", "L2 - PEN", "L3 - PEN" } },
        { 8, 4, { "nr 1 - 2", "nr 1 - 3", "nr 1 - 4", "nr 2 - 3", "nr 2 - 4", "nr 3 - 4" } },
        { 8, 1, {} },
        { 9, 2, { "nr 1 - N", "nr 2 - N" } },
        { 11, 1, { "nr 1 - 1" } },
        { 11, 5, { "nr 1 - 2", "nr 2 - 3", "nr 3 - 4", "nr 4 - 5", "nr 5 - 1" } },
        { 12, 3, { "nr 1 - pozostałe zwarte", "nr 2 - pozostałe zwarte", "nr 3 - pozostałe zwarte" } },
        { 13, 1, { "nr 1 - pozostałe zwarte i uziemione" } },
        { 14, 3, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeasMnip::CableConductorPairs(c.type, c.wires), c.pairs) << c.type << " " << c.wires;
    EXPECT_EQ(MeasMnip::CableConductorPairs(7, 5).size(), 10);
}

TEST(MeasMnipText, ColumnKindLabelAndDecimals)
{
    GridColumn value;
    value.field = QStringLiteral("value1");
    value.header = QStringLiteral("Izolacja");
    value.caption = QStringLiteral("R [MW]");
    value.titleFont = QStringLiteral("Symbol");
    EXPECT_EQ(MeasMnip::ValueKind(value), FillKind::Number);
    EXPECT_EQ(MeasMnip::FieldLabel(value), QStringLiteral("Izolacja R [MOhm]"));
    value.pickList = QStringList { QStringLiteral("1"), QStringLiteral("2") };
    EXPECT_EQ(MeasMnip::ValueKind(value), FillKind::Choice);
    GridColumn text;
    for (const char* field : { "circuit", "symbol", "string2", "vinteger1", "notes" }) {
        text.field = QString::fromLatin1(field);
        EXPECT_EQ(MeasMnip::ValueKind(text), FillKind::Text) << field;
    }
    text.field = QStringLiteral("result");
    text.menu = GridMenu::Result;
    EXPECT_EQ(MeasMnip::ValueKind(text), FillKind::Choice);
    const struct {
        const char* text;
        int places;
    } cases[] = { { "12,50", 2 }, { "12.125", 3 }, { "12", 0 }, { "abc", -1 }, { "", -1 } };
    for (const auto& c : cases)
        EXPECT_EQ(MeasMnip::DecimalPlaces(QString::fromLatin1(c.text)), c.places) << c.text;
}

// The grid as the tools see it: chosen rows by id, a focused field.
class TestGrid : public MeasGridView
{
public:
    explicit TestGrid(DataSet& rows)
        : m_rows(rows)
    {
    }
    GridColumn CurrentColumn() const override
    {
        GridColumn c;
        c.field = field;
        c.pickList = pickList;
        return c;
    }
    QVariantList WorkingIds() const override
    {
        QVariantList ids;
        const QVariant current = m_rows.IsEmpty() ? QVariant() : m_rows.FieldByName("id").Value();
        for (int row = 0; row < m_rows.RecordCount(); ++row) {
            const QVariant id = m_rows.ValueAt(row, m_rows.FieldByName("id").Index());
            if (selected.contains(id) || id == current)
                ids << id;
        }
        return ids;
    }
    int SelectedCount() const override { return int(selected.size()); }
    QStringList VisibleFields() const override { return visible; }
    void Select(const QVariantList& ids) override { selected = ids; }

    QString field = QStringLiteral("circuit");
    QStringList pickList;
    QStringList visible { "lp_txt", "circuit", "symbol", "value1", "value2", "result" };
    QVariantList selected;

private:
    DataSet& m_rows;
};

class MeasMnipTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        settings.AppendMeas = 1;
        settings.AutoLpCalculate = true;
        data = openProtocol();
        ASSERT_TRUE(data);
        rows = data->m_values_client;
        ASSERT_TRUE(data->prot_struct_client->Locate("id", tableId));
        grid = std::make_unique<TestGrid>(*rows);
        tools = std::make_unique<MeasMnip>(*data, *grid);
    }
    void TearDown() override
    {
        tools.reset();
        grid.reset();
        data.reset();
        ProtocolTest::TearDown();
    }
    void showNewTable(int kind)
    {
        const int node = data->AddStructNode(QStringLiteral("T"), kind, rootId, 1000, 0, 0, 0);
        ASSERT_GT(node, 0);
        ASSERT_TRUE(data->prot_struct_client->Locate("id", node));
        grid->selected.clear();
    }
    void add(const QVariantMap& values)
    {
        MeasRowOps ops(*data);
        rows->Last();
        ASSERT_TRUE(ops.InsertBelow(values.value("isgroup").toInt() == 1));
        for (auto it = values.begin(); it != values.end(); ++it)
            rows->FieldByName(it.key()).SetValue(it.value());
        ASSERT_TRUE(rows->Post());
    }
    QVariant id(int row) const { return rows->ValueAt(row, rows->FieldByName("id").Index()); }
    QStringList column(const char* name) const
    {
        QStringList values;
        for (int r = 0; r < rows->RecordCount(); ++r)
            values << rows->ValueAt(r, rows->FieldByName(name).Index()).toString();
        return values;
    }
    // Current row and selection by row positions.
    void choose(int current, std::initializer_list<int> selected)
    {
        rows->SetRecNo(current + 1);
        grid->selected.clear();
        for (int r : selected)
            grid->selected << id(r);
    }

    std::unique_ptr<TPData> data;
    SqlDataSet* rows = nullptr;
    std::unique_ptr<TestGrid> grid;
    std::unique_ptr<MeasMnip> tools;
};

TEST_P(MeasMnipTest, FillWritesTemplatesNumbersAndChoicesSkippingGroupRows)
{
    ScriptedPrompt prompt;
    rows->SetRecNo(2);
    ASSERT_TRUE(rows->Edit());
    rows->FieldByName("isgroup").SetValue(1);
    ASSERT_TRUE(rows->Post());
    choose(0, { 1, 2 });
    FillOptions o;
    o.range = FillOptions::SelectedRows;
    o.value = QStringLiteral("* #");
    o.autoNum = true;
    o.autoNumStart = QStringLiteral("5");
    ASSERT_TRUE(tools->FillValues(o));
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 1 5", "Obwód 2", "Obwód 3 6" }));
    EXPECT_EQ(grid->selected.size(), 3);

    // Numbers: the base with its spread, rounded; no number clears the column.
    grid->field = QStringLiteral("value1");
    struct Case {
        const char* value;
        int spread;
        double low;
        double high;
    };
    for (const Case& c :
        { Case { "230", 0, 230, 230 }, Case { "230", 10, 207, 253 }, Case { "", 0, -1, -1 } }) {
        o = FillOptions {};
        o.value = QString::fromLatin1(c.value);
        o.spread = c.spread;
        o.range = FillOptions::AllRows;
        ASSERT_TRUE(tools->FillValues(o));
        for (int r : { 0, 2 }) {
            const QVariant v = rows->ValueAt(r, rows->FieldByName("value1").Index());
            if (c.low < 0) {
                EXPECT_TRUE(v.isNull()) << c.value;
                continue;
            }
            EXPECT_GE(v.toDouble(), c.low);
            EXPECT_LE(v.toDouble(), c.high);
            EXPECT_EQ(v.toDouble(), std::round(v.toDouble()));
        }
    }
    EXPECT_TRUE(rows->ValueAt(1, rows->FieldByName("value1").Index()).isNull())
        << "the group row keeps no value";

    // New rows at the end: filled, selected, asked nothing; many old rows ask first.
    grid->field = QStringLiteral("circuit");
    o = FillOptions {};
    o.range = FillOptions::NewRows;
    o.newCount = 12;
    o.value = QStringLiteral("Nowy");
    ASSERT_TRUE(tools->FillValues(o));
    ASSERT_EQ(rows->RecordCount(), 15);
    EXPECT_EQ(column("circuit").mid(3), QStringList(12, QStringLiteral("Nowy")));
    EXPECT_EQ(column("lp_txt").last(), QStringLiteral("14"));
    EXPECT_EQ(grid->selected.size(), 12);
    o.range = FillOptions::AllRows;
    o.value = QStringLiteral("Inny");
    prompt.expectAsk(QStringLiteral("Modyfikujesz większą ilość"), Prompt::No);
    EXPECT_FALSE(tools->FillValues(o));
    EXPECT_EQ(column("circuit").last(), QStringLiteral("Nowy"));
    prompt.expectAsk(QStringLiteral("Modyfikujesz większą ilość"), Prompt::Yes);
    EXPECT_TRUE(tools->FillValues(o));
    EXPECT_EQ(column("circuit").last(), QStringLiteral("Inny"));
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(MeasMnipTest, CopiesFollowTheCurrentRowOrTheEndAndStaySelected)
{
    ScriptedPrompt prompt;
    choose(0, { 1 });
    tools->CopyRows(2, false);
    EXPECT_EQ(column("circuit"),
        (QStringList { "Obwód 1", "Obwód 1", "Obwód 2", "Obwód 1", "Obwód 2", "Obwód 2", "Obwód 3" }));
    EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2", "3", "4", "5", "6", "7" }));
    EXPECT_EQ(column("result")[1], QStringLiteral("Brak")) << "a copy keeps its verdict";
    EXPECT_EQ(grid->selected, (QVariantList { id(1), id(2), id(3), id(4) }));
    choose(0, {});
    tools->CopyRows(1, true);
    EXPECT_EQ(column("circuit").last(), QStringLiteral("Obwód 1"));
    EXPECT_EQ(grid->selected, QVariantList { id(7) });
}

TEST_P(MeasMnipTest, CableRowsCarryTheCableDataOnlyInACableTable)
{
    ScriptedPrompt prompt;
    showNewTable(7);
    CableOptions o;
    o.description = QStringLiteral("Kabel YKY");
    o.isolation = QStringLiteral("Polwinitowa");
    o.resistance = QStringLiteral("500");
    tools->AddCable(o);
    ASSERT_EQ(rows->RecordCount(), 7);
    EXPECT_EQ(column("circuit"),
        (QStringList { "Kabel YKY 4x2,5", "Żyła L1 - L2,L3", "Żyła L2 - L3,L1", "Żyła L3 - L1,L2",
            "Żyła L1 - PEN", "Żyła L2 - PEN", "Żyła L3 - PEN" }));
    EXPECT_EQ(column("isgroup"), (QStringList { "1", "0", "0", "0", "0", "0", "0" }));
    EXPECT_EQ(column("value1")[3], QStringLiteral("100"));
    EXPECT_EQ(column("value2")[3], QStringLiteral("2.5"));
    EXPECT_EQ(column("value3")[6], QStringLiteral("500"));
    EXPECT_EQ(column("string1")[6], QStringLiteral("Tak"));
    EXPECT_EQ(column("string2")[1], QStringLiteral("Polwinitowa"));
    EXPECT_EQ(grid->selected.size(), 7);

    // A resistance that is no number: the cable row alone, no message.
    o.resistance = QStringLiteral("abc");
    o.profile.clear();
    tools->AddCable(o);
    ASSERT_EQ(rows->RecordCount(), 8);
    EXPECT_EQ(column("circuit").last(), QStringLiteral("Kabel YKY"));

    // Another kind: names only, below the current row.
    ASSERT_TRUE(data->prot_struct_client->Locate("id", tableId));
    choose(0, {});
    o = CableOptions {};
    o.description = QStringLiteral("Kabel YDY");
    o.measType = 11;
    o.wires = 2;
    o.profile.clear();
    o.length = 0;
    o.continuity.clear();
    o.atEnd = false;
    tools->AddCable(o);
    EXPECT_EQ(column("circuit"),
        (QStringList { "Obwód 1", "Kabel YDY", "Żyła nr 1 - 2", "Żyła nr 2 - 1", "Obwód 2", "Obwód 3" }));
    EXPECT_EQ(column("string2")[2], QString());
}

TEST_P(MeasMnipTest, ConsolidationMovesEachRunIntoItsFirstRow)
{
    ScriptedPrompt prompt;
    showNewTable(3);
    for (double v : { 500, 600, 700, 510, 610, 710 })
        add({ { "circuit", QStringLiteral("R") }, { "value1", v } });
    choose(0, { 1, 2, 3, 4, 5 });
    grid->field = QStringLiteral("circuit"); // no value column: value1 is consolidated
    tools->ConsolidateValues(MeasMnip::MergeRules()[0].section(QLatin1Char(';'), 3).split(QLatin1Char(',')));
    EXPECT_EQ(column("value1"), (QStringList { "", "600", "700", "", "610", "710" }));
    EXPECT_EQ(column("value4"), (QStringList { "500", "", "", "510", "", "" }));
    EXPECT_EQ(column("value7"), (QStringList { "600", "", "", "610", "", "" }));
    EXPECT_EQ(column("value10"), (QStringList { "700", "", "", "710", "", "" }));
    EXPECT_EQ(grid->selected, (QVariantList { id(1), id(2), id(4), id(5) }));

    choose(1, { 2 });
    tools->ConsolidateValues({ QStringLiteral("value5") });
    EXPECT_EQ(column("value5"), (QStringList { "", "600", "700", "", "", "" }));
    EXPECT_EQ(column("value1"), (QStringList { "", "", "", "", "610", "710" }));
    EXPECT_TRUE(grid->selected.isEmpty());
}

TEST_P(MeasMnipTest, GroupsAreStoredFromRowsAndWrittenBackAsNewRowsOrOverSelectedOnes)
{
    ScriptedPrompt prompt;
    TDataProt& db = *module;
    // A catalogue circuit of another kind is reused by name.
    sql(QStringLiteral("INSERT INTO circuts (kind_id, description, value1) VALUES (5, 'Obwód 2', 9)"));
    rows->First();
    ASSERT_TRUE(rows->Edit());
    rows->FieldByName("isgroup").SetValue(1);
    rows->FieldByName("circuit").SetValue(QStringLiteral("Rozdzielnia 1"));
    ASSERT_TRUE(rows->Post());
    add({ { "circuit", QStringLiteral("Obwód 4") } });
    choose(0, { 1, 2, 3 });
    const QString name = tools->CreateCircuitGroup();
    EXPECT_EQ(name, QStringLiteral("Rozdzielnia 1"));
    EXPECT_EQ(
        one(QStringLiteral("SELECT COUNT(*) FROM circuts_groups_circuts g JOIN circuts_groups cg ON "
                           "cg.id = g.group_id WHERE cg.description = 'Rozdzielnia 1' AND cg.type_id = 4")),
        QStringLiteral("3"));
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM circuts WHERE description = 'Obwód 2'")),
        QStringLiteral("1"));
    EXPECT_EQ(one(QStringLiteral("SELECT kind_id FROM circuts WHERE description = 'Obwód 4'")),
        QStringLiteral("4"));
    ASSERT_EQ(db.circuts_groups_circuts_sql->RecordCount(), 3);

    // Two copies at the end of an empty table: title and members twice.
    showNewTable(4);
    GroupOptions o;
    o.copies = 2;
    tools->InsertCircuitGroup(o);
    const QStringList once { "Rozdzielnia 1", "Obwód 2", "Obwód 3", "Obwód 4" };
    EXPECT_EQ(column("circuit"), once + once);
    EXPECT_EQ(column("isgroup"), (QStringList { "1", "0", "0", "0", "1", "0", "0", "0" }));
    EXPECT_EQ(grid->selected.size(), 8);
    // Values come only from circuits of the table's kind.
    EXPECT_EQ(column("value1")[1], QString());

    // Overwrite: six rows, no title, two copies over them in table order.
    ASSERT_TRUE(db.circuts_groups_sql->Edit());
    db.circuts_groups_sql->FieldByName("use_desc").SetValue(1);
    ASSERT_TRUE(db.circuts_groups_sql->Post() && db.circuts_groups_sql->ApplyUpdates());
    choose(1, { 2, 3, 5, 6, 7 });
    const QVariant kept = rows->ValueAt(0, rows->FieldByName("id").Index());
    o.overwrite = true;
    o.copies = 1;
    tools->InsertCircuitGroup(o);
    EXPECT_EQ(column("circuit"),
        (QStringList { "Rozdzielnia 1", "Obwód 2", "Obwód 3", "Obwód 4", "Obwód 2", "Obwód 3", "Obwód 4",
            "Rozdzielnia 1" }));
    EXPECT_EQ(rows->ValueAt(0, rows->FieldByName("id").Index()), kept);
    EXPECT_EQ(grid->selected.size(), 6);
}

TEST_P(MeasMnipTest, RowsTravelThroughTheClipboardBetweenTablesAndKinds)
{
    ScriptedPrompt prompt;
    rows->First();
    ASSERT_TRUE(rows->Edit());
    rows->FieldByName("circuit").SetValue(QStringLiteral("Rozdz. \"A\"\tB"));
    rows->FieldByName("description").SetValue(QStringLiteral("linia 1\r\nlinia 2"));
    rows->FieldByName("value3").SetValue(7.25);
    ASSERT_TRUE(rows->Post());
    choose(0, { 2 });
    std::unique_ptr<QMimeData> copied(tools->CopyToClipboard());
    ASSERT_TRUE(copied);
    const QString format = QString::fromUtf8(copied->data(MeasMnip::TableFormat()));
    EXPECT_TRUE(format.startsWith(QStringLiteral("VORLIX+\n4\r\nid\t")));
    EXPECT_TRUE(format.contains(QStringLiteral("\"Rozdz. ##A##\tB\"")));
    EXPECT_EQ(copied->text().count(QStringLiteral("\r\n")), 2);
    EXPECT_TRUE(copied->text().startsWith(QStringLiteral("\"Rozdz. ##A##\tB\"\t\"L1\"\t\"0")));

    struct Case {
        int kind;
        bool allFields;
        const char* value7;
    };
    for (const Case& c : { Case { 4, true, "" }, Case { 16, false, "" }, Case { 12, false, "7.25" } }) {
        SCOPED_TRACE(c.kind);
        showNewTable(c.kind);
        tools->Paste(copied.get(), PastePlace::FillSelected);
        ASSERT_EQ(rows->RecordCount(), 2);
        EXPECT_EQ(column("circuit"), (QStringList { "Rozdz. \"A\"\tB", "Obwód 3" }));
        EXPECT_EQ(column("symbol"), (QStringList { "L1", "L3" }));
        EXPECT_EQ(column("description")[0], c.allFields ? QStringLiteral("linia 1\r\nlinia 2") : QString());
        EXPECT_EQ(column("value1")[1], c.allFields ? QStringLiteral("1.5") : QString());
        EXPECT_EQ(column("value7")[0], QString::fromLatin1(c.value7));
        EXPECT_EQ(column("type_id"), QStringList(2, QString::number(c.kind)));
        EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2" }));
        EXPECT_EQ(grid->selected, (QVariantList { id(0), id(1) }));
    }

    // Rows of an insulation kind go whole into another insulation kind.
    showNewTable(3);
    add({ { "circuit", QStringLiteral("Izolacja") }, { "value4", 300.0 } });
    choose(0, {});
    copied.reset(tools->CopyToClipboard());
    showNewTable(16); // shown with the rows of the kind 16 table above: same kind, same place
    tools->Paste(copied.get(), PastePlace::BelowCurrent);
    ASSERT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(column("value4").count(QStringLiteral("300")), 1);

    // Plain text fills the selected rows in turn from the focused column on.
    ASSERT_TRUE(data->prot_struct_client->Locate("id", tableId));
    for (int i = 0; i < 2; ++i)
        add({ { "circuit", QStringLiteral("Dodatkowy") } });
    QMimeData text;
    text.setText(
        QStringLiteral("\"Nowy 1\"\tS1\t1,2GΩ\r\nNowy 2\tS2\tn/a\r\nNowy 3\tS3\t-3\tx\ty\tz\tw\r\n"));
    grid->field = QStringLiteral("circuit");
    choose(0, { 1, 2, 3, 4 });
    tools->Paste(&text, PastePlace::FillSelected);
    EXPECT_EQ(column("circuit"), (QStringList { "Nowy 1", "Nowy 2", "Nowy 3", "Dodatkowy", "Dodatkowy" }));
    EXPECT_EQ(column("symbol").mid(0, 3), (QStringList { "S1", "S2", "S3" }));
    EXPECT_EQ(column("value1").mid(0, 3), (QStringList { "1200", "1", "1.5" }));
    EXPECT_EQ(grid->selected.size(), 3);
    // Below the current row: every line a new row.
    choose(4, {});
    tools->Paste(&text, PastePlace::BelowCurrent);
    EXPECT_EQ(column("circuit").mid(5), (QStringList { "Nowy 1", "Nowy 2", "Nowy 3" }));
    EXPECT_EQ(column("lp_txt").last(), QStringLiteral("8"));
}

VORLIX_ON_BOTH_DIALECTS(MeasMnipTest);

} // namespace
