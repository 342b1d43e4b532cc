// The table tools on a protocol's real modules: fill templates, numbers and
// choices, copies, cable rows, consolidation, circuit groups stored and
// written back, and result rows through the clipboard between tables.

#include "tablerowstest.h"

#include <QMimeData>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// The first "*" takes the old value "A" and the first "#" the number; a second mark of the same
// sort stays as text, so "#-#" gives "5-#" and "**" gives "A*". A template without "#" gets the
// number at its end, which is how "Obwód " becomes "Obwód 5" and an empty template becomes "7". An
// empty number just removes the "#".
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

// Results are in megaohms where the unit is an ohm one: "1,5GΩ" is 1.5 * 1000 = 1500, while
// "0.35MΩ" stays 0.35. Comma and point both separate decimals, and a leading ">" is dropped. Text
// that holds no number gives -1, but "-3" is still read as -3; whether a column accepts such a
// number is decided at the paste.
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

// The kind decides how the wires are combined. Kind 8 takes each pair once, so 4 wires give 4 * 3
// / 2 = 6 pairs and one wire gives none. Kind 11 is a ring in which the last wire goes back to the
// first, so a single wire is paired with itself. Kinds 9, 12 and 13 give one entry per wire, and
// kind 14 gives none.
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
    // Ten entries for five wires, against the six that the cable rows further down get for four
    // wires of this kind.
    EXPECT_EQ(MeasMnip::CableConductorPairs(7, 5).size(), 10);
}

TEST(MeasMnipText, ColumnKindLabelAndDecimals)
{
    // The same column is changed step by step: its field alone makes it a number column, and the
    // pick list added later outweighs the field name.
    GridColumn value;
    value.field = QStringLiteral("value1");
    value.header = QStringLiteral("Izolacja");
    value.caption = QStringLiteral("R [MW]");
    value.titleFont = QStringLiteral("Symbol");
    EXPECT_EQ(MeasMnip::ValueKind(value), FillKind::Number);
    // In the Symbol font the letter W is drawn as an omega, so the label has to spell "MW" out as
    // "MOhm" to stay readable in another font.
    EXPECT_EQ(MeasMnip::FieldLabel(value), QStringLiteral("Izolacja R [MOhm]"));
    value.pickList = QStringList { QStringLiteral("1"), QStringLiteral("2") };
    EXPECT_EQ(MeasMnip::ValueKind(value), FillKind::Choice);
    GridColumn text;
    // A digit in the name does not make a number column: "string2" and "vinteger1" are filled as
    // text, unlike "value1".
    for (const char* field : { "circuit", "symbol", "string2", "vinteger1", "notes" }) {
        text.field = QString::fromLatin1(field);
        EXPECT_EQ(MeasMnip::ValueKind(text), FillKind::Text) << field;
    }
    text.field = QStringLiteral("result");
    text.menu = GridMenu::Result;
    EXPECT_EQ(MeasMnip::ValueKind(text), FillKind::Choice);
    // Zero places and no number are different answers: "12" gives 0, while "abc" and empty text
    // give -1.
    const struct {
        const char* text;
        int places;
    } cases[] = { { "12,50", 2 }, { "12.125", 3 }, { "12", 0 }, { "abc", -1 }, { "", -1 } };
    for (const auto& c : cases)
        EXPECT_EQ(MeasMnip::DecimalPlaces(QString::fromLatin1(c.text)), c.places) << c.text;
}

TEST_P(MeasMnipTest, FillWritesTemplatesNumbersAndChoicesSkippingGroupRows)
{
    ScriptedPrompt prompt;
    // SetRecNo() counts from 1 but ValueAt(), choose() and column() count from 0, so record 2 is
    // the row at index 1 in the checks below.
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
    // The group row is passed over without using up a number: the rows at index 0 and 2 get 5 and
    // 6, not 5 and 7.
    EXPECT_EQ(column("circuit"), (QStringList { "Obwód 1 5", "Obwód 2", "Obwód 3 6" }));
    EXPECT_EQ(grid->selected.size(), 3);

    // Numbers: the base with its spread, rounded; no number clears the column.
    grid->field = QStringLiteral("value1");
    // A low of -1 marks the case where the column must end up null. For the others low and high
    // bound the random result: 10 percent of 230 is 23, hence 207 to 253, and a spread of 0 must
    // give exactly 230.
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
        // Just the two measurement rows; the group row at index 1 is checked after the loop.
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
    // Three seeded rows and twelve new ones. The last number is 14, not 15, because the group row
    // has none.
    ASSERT_EQ(rows->RecordCount(), 15);
    EXPECT_EQ(column("circuit").mid(3), QStringList(12, QStringLiteral("Nowy")));
    EXPECT_EQ(column("lp_txt").last(), QStringLiteral("14"));
    EXPECT_EQ(grid->selected.size(), 12);
    // The same tools object now has 15 old rows to overwrite. After the answer No the call returns
    // false and the last row still reads "Nowy"; after Yes the fill goes through.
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
    // Rows 0 and 1 are copied as a block, twice. The four copies go in right below the current row
    // at index 0, not below the last selected one, so the old "Obwód 2" moves from index 1 to
    // index 5. The selection passes from the originals to the copies at index 1 to 4.
    tools->CopyRows(2, false);
    EXPECT_EQ(column("circuit"),
        (QStringList { "Obwód 1", "Obwód 1", "Obwód 2", "Obwód 1", "Obwód 2", "Obwód 2", "Obwód 3" }));
    EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2", "3", "4", "5", "6", "7" }));
    EXPECT_EQ(column("result")[1], QStringLiteral("Brak")) << "a copy keeps its verdict";
    EXPECT_EQ(grid->selected, (QVariantList { id(1), id(2), id(3), id(4) }));
    choose(0, {});
    // With true the copy goes to the end instead: seven rows are there, so it gets index 7.
    tools->CopyRows(1, true);
    EXPECT_EQ(column("circuit").last(), QStringLiteral("Obwód 1"));
    EXPECT_EQ(grid->selected, QVariantList { id(7) });
}

TEST_P(MeasMnipTest, CopiesKeepTheirOrderThroughAReloadWithoutRenumbering)
{
    ScriptedPrompt prompt;
    // Without renumbering, the keys in "lp" given at the insertion are the ones that get stored. A
    // wrong or doubled key would show up as a changed order after the reload.
    settings.AutoLpCalculate = false;
    // Keys 10000 apart (the seeded table), and keys with no room between them.
    for (const bool crowded : { false, true }) {
        SCOPED_TRACE(crowded);
        if (crowded) {
            showNewTable(21);
            for (int r = 0; r < 3; ++r)
                add({ { "circuit", QStringLiteral("Obwód %1").arg(r + 1) } });
            for (int r = 0; r < 3; ++r) {
                rows->SetRecNo(r + 1);
                ASSERT_TRUE(rows->Edit());
                // The keys become 1, 2 and 3. Four copies must then fit between 1 and 2, where no
                // whole number is free, so later rows have to make room.
                rows->FieldByName("lp").SetValue(r + 1);
                ASSERT_TRUE(rows->Post());
            }
        }
        choose(0, { 1 });
        tools->CopyRows(2, false);
        for (int r = 0; r < rows->RecordCount(); ++r) {
            rows->SetRecNo(r + 1);
            ASSERT_TRUE(rows->Edit());
            // Each row gets its present position as a mark. The circuit names repeat and could not
            // tell two swapped copies apart; the marks "0" to "6" can.
            rows->FieldByName("symbol").SetValue(QString::number(r));
            ASSERT_TRUE(rows->Post());
        }
        EXPECT_EQ(column("circuit"),
            (QStringList { "Obwód 1", "Obwód 1", "Obwód 2", "Obwód 1", "Obwód 2", "Obwód 2", "Obwód 3" }));
        QList<int> keys;
        for (const QString& k : column("lp"))
            keys << k.toInt();
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
        EXPECT_EQ(QSet<int>(keys.begin(), keys.end()).size(), keys.size()) << "each row its own key";
        const QStringList shown = column("symbol");
        ASSERT_TRUE(data->SaveProtocol());
        // The tools hold references to the protocol and the grid, so they go first, before the
        // protocol is replaced. Afterwards rows must be fetched again and the grid and tools built
        // anew on the new objects, in that order, because the tools take the grid.
        tools.reset();
        data = openProtocol();
        ASSERT_TRUE(data);
        rows = data->m_values_client;
        // The crowded table was made in this pass and is found by its type 21; the seeded one is
        // found by the id kept in tableId.
        ASSERT_TRUE(crowded ? data->prot_struct_client->Locate("type", 21)
                            : data->prot_struct_client->Locate("id", tableId));
        EXPECT_EQ(column("symbol"), shown);
        grid = std::make_unique<TestGrid>(*rows);
        tools = std::make_unique<MeasMnip>(*data, *grid);
    }
}

TEST_P(MeasMnipTest, CableRowsCarryTheCableDataOnlyInACableTable)
{
    ScriptedPrompt prompt;
    showNewTable(7);
    CableOptions o;
    o.description = QStringLiteral("Kabel YKY");
    o.isolation = QStringLiteral("Polwinitowa");
    o.resistance = QStringLiteral("500");
    // Options not set here keep their defaults, which is where the "4x2,5" of the title comes
    // from. The title goes into a group row, followed by one row for each of the six conductor
    // pairs of four wires: seven rows in all.
    tools->AddCable(o);
    ASSERT_EQ(rows->RecordCount(), 7);
    EXPECT_EQ(column("circuit"),
        (QStringList { "Kabel YKY 4x2,5", "Żyła L1 - L2,L3", "Żyła L2 - L3,L1", "Żyła L3 - L1,L2",
            "Żyła L1 - PEN", "Żyła L2 - PEN", "Żyła L3 - PEN" }));
    EXPECT_EQ(column("isgroup"), (QStringList { "1", "0", "0", "0", "0", "0", "0" }));
    EXPECT_EQ(column("value1")[3], QStringLiteral("100"));
    // The cross-section is written "2,5" in the title but stored as a number in value2.
    EXPECT_EQ(column("value2")[3], QStringLiteral("2.5"));
    EXPECT_EQ(column("value3")[6], QStringLiteral("500"));
    EXPECT_EQ(column("string1")[6], QStringLiteral("Tak"));
    EXPECT_EQ(column("string2")[1], QStringLiteral("Polwinitowa"));
    EXPECT_EQ(grid->selected.size(), 7);

    // A cross-section or resistance that is no number: told, nothing written.
    const struct {
        const char* profile;
        const char* resistance;
    } bad[] = { { "2,5", "abc" }, { "2,x", "500" }, { "", "5 00" }, { "1.5.1", "" } };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.resistance);
        o.profile = QString::fromUtf8(b.profile);
        o.resistance = QString::fromUtf8(b.resistance);
        prompt.expectNotice(QStringLiteral("Błędna wartość!"));
        tools->AddCable(o);
        EXPECT_EQ(rows->RecordCount(), 7);
        EXPECT_EQ(grid->selected.size(), 7);
    }
    EXPECT_TRUE(prompt.allConsumed());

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
    // Two wires of type 11 form a ring, so the pairs are 1 - 2 and 2 - 1. The title carries no
    // cross-section because the profile was cleared, and the three rows go in below the current
    // row at index 0.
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
    // The part of the rule from its fourth field on is the comma list of target columns: value4,
    // value7 and value10. Three targets make runs of three rows, so six rows form two runs.
    tools->ConsolidateValues(MeasMnip::MergeRules()[0].section(QLatin1Char(';'), 3).split(QLatin1Char(',')));
    // Only the first row of a run gives up its value1. The other two keep theirs: 600 is now in
    // value7 of the first row and still in value1 of the second.
    EXPECT_EQ(column("value1"), (QStringList { "", "600", "700", "", "610", "710" }));
    EXPECT_EQ(column("value4"), (QStringList { "500", "", "", "510", "", "" }));
    EXPECT_EQ(column("value7"), (QStringList { "600", "", "", "610", "", "" }));
    EXPECT_EQ(column("value10"), (QStringList { "700", "", "", "710", "", "" }));
    // The rows whose values have been taken over stay selected, here index 1, 2, 4 and 5; the
    // first row of each run drops out of the selection.
    EXPECT_EQ(grid->selected, (QVariantList { id(1), id(2), id(4), id(5) }));

    choose(1, { 2 });
    // With a single target a run is one row long: each selected row moves its own value1 into
    // value5. No row is left over, so nothing stays selected.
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
    // All four rows are taken: the group row gives the name and the other three become the
    // members.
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
    // The member set must already stand on the new group, since InsertCircuitGroup() below is
    // given no name or id of a group.
    ASSERT_EQ(db.circuts_groups_circuts_sql->RecordCount(), 3);

    // Two copies at the end of an empty table: title and members twice.
    showNewTable(4);
    GroupOptions o;
    o.copies = 2;
    tools->InsertCircuitGroup(o);
    const QStringList once { "Rozdzielnia 1", "Obwód 2", "Obwód 3", "Obwód 4" };
    // Two copies of a title and three members make eight rows.
    EXPECT_EQ(column("circuit"), once + once);
    EXPECT_EQ(column("isgroup"), (QStringList { "1", "0", "0", "0", "1", "0", "0", "0" }));
    EXPECT_EQ(grid->selected.size(), 8);
    // Values come only from circuits of the table's kind.
    EXPECT_EQ(column("value1")[1], QString());

    // Overwrite: six rows, no title, two copies over them in table order.
    ASSERT_TRUE(db.circuts_groups_sql->Edit());
    db.circuts_groups_sql->FieldByName("use_desc").SetValue(1);
    ASSERT_TRUE(db.circuts_groups_sql->Post() && db.circuts_groups_sql->ApplyUpdates());
    // Six rows are chosen, leaving out the two titles at index 0 and 4. Three members go into six
    // rows twice, although copies is 1: in this mode the selection sets the number.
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

TEST_P(MeasMnipTest, AnyTextComesBackFromTheClipboardAsItWent)
{
    ScriptedPrompt prompt;
    // The texts hold what the formats themselves use as marks: quotes, tabs and line breaks, alone
    // and mixed, next to letters outside Latin-1 and an empty cell.
    const char* texts[] = { "Rozdz. \"A\"", "##", "a##b\"", "\"", "L1\tL2", "linia 1\r\nlinia 2", "\r\n",
        "Łódź żółć ĘŚĄ", "\"\"\t\"", "" };
    for (const char* t : texts) {
        const QString text = QString::fromUtf8(t);
        SCOPED_TRACE(t);
        for (const bool ownFormat : { true, false }) {
            // The pass before left the new table as the current one, so the seeded table has to be
            // chosen again before its first row is edited.
            ASSERT_TRUE(data->prot_struct_client->Locate("id", tableId));
            rows->First();
            ASSERT_TRUE(rows->Edit());
            rows->FieldByName("circuit").SetValue(text);
            ASSERT_TRUE(rows->Post());
            choose(0, {});
            // CopyToClipboard() hands the object over to the caller, who must delete it.
            std::unique_ptr<QMimeData> copied(tools->CopyToClipboard());
            ASSERT_TRUE(copied);
            // Carries just one of the two formats. With the copied object itself, Paste() could
            // choose between them and one of the two paths would go untried.
            QMimeData pasted;
            if (ownFormat)
                pasted.setData(MeasMnip::TableFormat(), copied->data(MeasMnip::TableFormat()));
            else
                pasted.setText(copied->text());
            showNewTable(4);
            grid->field = QStringLiteral("circuit");
            add({ { "circuit", QStringLiteral("stary") } });
            choose(0, {});
            tools->Paste(&pasted, PastePlace::FillSelected);
            // The program's format adds the row below; text fills the current one, trimmed as typed cells are.
            if (ownFormat)
                EXPECT_EQ(column("circuit").value(1), text) << "format";
            else
                EXPECT_EQ(column("circuit").value(0), text.trimmed()) << "text";
        }
    }
}

TEST_P(MeasMnipTest, OnlyATitledGroupRowNamesANewGroup)
{
    ScriptedPrompt prompt;
    struct Case {
        int firstIsGroup;
        const char* firstCircuit;
        bool named;
        QStringList members;
    };
    // A first row that is a group row with a name gives that name and is no member. An ordinary
    // first row is a member, and the group gets a made-up name. A group row without a name is
    // neither: the name is made up and two members remain.
    const Case cases[] = {
        { 1, "Rozdzielnia 2", true, { "Obwód 2", "Obwód 3" } },
        { 0, "Obwód 1", false, { "Obwód 1", "Obwód 2", "Obwód 3" } },
        { 1, "", false, { "Obwód 2", "Obwód 3" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstCircuit);
        rows->First();
        ASSERT_TRUE(rows->Edit());
        rows->FieldByName("isgroup").SetValue(c.firstIsGroup);
        rows->FieldByName("circuit").SetValue(QString::fromUtf8(c.firstCircuit));
        ASSERT_TRUE(rows->Post());
        choose(0, { 1, 2 });
        const QString name = tools->CreateCircuitGroup();
        if (c.named)
            EXPECT_EQ(name, QString::fromUtf8(c.firstCircuit));
        else
            EXPECT_TRUE(name.startsWith(QStringLiteral("Grupa pomiarów"))) << name.toStdString();
        QStringList members;
        SqlDataSet& stored = *module->circuts_groups_circuts_sql;
        for (stored.First(); !stored.Eof(); stored.Next())
            members << stored.FieldByName("description").AsString();
        // Sorted, so that the comparison does not depend on the order in which the members are
        // stored.
        members.sort();
        EXPECT_EQ(members, c.members);
    }
}

TEST_P(MeasMnipTest, GeneratorsWriteAndClearTheirColumnsPerKind)
{
    ScriptedPrompt prompt;
    // r = 0.25 always: every value is base - base * 2 * percent / 100 / 4.
    tools->Uniform = [] { return 0.25; };
    settings.RandValueValue = 100;
    settings.RandValuePercent = 5;
    settings.RandValueDecimals = 1;
    settings.UseFirstColValue = false;
    using G = RndGenerator;
    struct Case {
        G generator;
        int kind;
        int phase; // before the run
        QList<int> written; // 97.5
        QList<int> cleared; // the rest keep 1
        bool accepted = true;
    };
    const QList<int> all { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    // The phase moves the written column: for kind 3, phase 0 writes value4 and value7, phase 2
    // writes value6 and value9, and value10 is written in both. Kind 2 uses value1 to value6, so a
    // one-phase run there writes a single column. The last two cases are kinds the generator
    // refuses; it must return false and leave the row alone.
    const Case cases[] = {
        { G::OnePhase, 3, 0, { 4, 7, 10 }, all },
        { G::OnePhase, 3, 2, { 6, 9, 10 }, all },
        { G::OnePhase, 2, 1, { 5 }, all },
        { G::OnePhaseFromThree, 2, 2, { 4 }, all },
        { G::TwoPhase, 2, 0, { 1, 4, 5 }, all },
        { G::TwoPhase, 3, 0, { 1, 4, 5, 7, 8, 10 }, all },
        { G::ThreePhase, 2, 0, { 1, 2, 3, 4, 5, 6 }, {} },
        { G::ThreePhase, 3, 0, all, {} },
        { G::ThreePhase, 16, 0, all, {} },
        { G::ThreePhaseWithoutN, 16, 0, { 1, 2, 3, 4, 5, 6 }, { 7, 8, 9, 10 } },
        { G::ThreePhaseWithoutN, 2, 0, { 1, 2, 3, 4, 5, 6 }, { 7, 8, 9, 10 } },
        { G::OnePhase, 16, 0, {}, {}, false },
        { G::TwoPhase, 4, 0, {}, {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("generator %1, kind %2").arg(int(c.generator)).arg(c.kind).toStdString());
        // Tables of one kind at one place share their rows: ours are the last two.
        showNewTable(c.kind);
        // value11 lies outside the ten generated columns and has to keep its 7 through each run,
        // refused or not.
        QVariantMap ones { { "circuit", QStringLiteral("Obwód") }, { "value11", 7 } };
        for (int v : all)
            ones.insert(QStringLiteral("value%1").arg(v), 1);
        add(ones);
        add({ { "circuit", QStringLiteral("Tablica") }, { "isgroup", 1 } });
        const int row = rows->RecordCount() - 2;
        auto value = [&](int r, int v) { return column(qPrintable(QStringLiteral("value%1").arg(v)))[r]; };
        // Read before the run, for the columns that a case names neither as written nor as
        // cleared, such as value7 to value10 of a three-phase run on kind 2. Column v is at index
        // v - 1 because the list starts with value1.
        QStringList before;
        for (int v : all)
            before << value(row, v);
        choose(row, { row + 1 });
        settings.RandValueColumn = c.phase;
        EXPECT_EQ(tools->GenerateValues(c.generator), c.accepted);
        for (int v : all) {
            // Written is asked first, so a case may give the whole range as cleared and still
            // expect 97.5 in its own columns.
            const QString expected = c.written.contains(v) ? QStringLiteral("97.5")
                : c.cleared.contains(v)                    ? QString()
                                                           : before[v - 1];
            EXPECT_EQ(value(row, v), expected) << "value" << v;
            EXPECT_EQ(value(row + 1, v), QString()) << "group row";
        }
        EXPECT_EQ(column("value11")[row], QStringLiteral("7"));
    }
}

TEST_P(MeasMnipTest, OnePhaseRunsTurnThePhaseAndTheFirstColumnCanBeTheBase)
{
    ScriptedPrompt prompt;
    tools->Uniform = [] { return 0.5; }; // u = 0.5: base + base * percent / 100
    settings.RandValueValue = 100;
    settings.RandValuePercent = 10;
    settings.RandValueDecimals = 0;
    settings.UseFirstColValue = true;
    settings.RandValueColumn = 0;
    showNewTable(3);
    // Only 200 can serve as a base. The missing value, the zero and the negative number fall back
    // to RandValueValue, so with 10 percent added the results are 220 and three times 110.
    for (const QVariant& first : { QVariant(200), QVariant(), QVariant(0), QVariant(-5) })
        add({ { "circuit", QStringLiteral("Obwód") }, { "value1", first } });
    add({ { "circuit", QStringLiteral("Opis") }, { "isgroup", 1 } });
    add({ { "circuit", QStringLiteral("Obwód") } });
    // Which phase column (value4-value6) each measurement row got.
    auto phases = [&] {
        QStringList p;
        for (int r = 0; r < rows->RecordCount(); ++r) {
            QString phase = QStringLiteral("-");
            for (int k = 0; k < 3; ++k)
                if (!column(qPrintable(QStringLiteral("value%1").arg(4 + k)))[r].isEmpty())
                    phase = QStringLiteral("L%1").arg(k + 1);
            p << phase;
        }
        return p;
    };
    // The first column is the base when it holds a positive number.
    choose(0, { 1, 2, 3, 4, 5 });
    ASSERT_TRUE(tools->GenerateValues(RndGenerator::ThreePhase));
    EXPECT_EQ(column("value1"), (QStringList { "220", "110", "110", "110", "", "110" }));
    EXPECT_EQ(column("value4"), (QStringList { "220", "110", "110", "110", "", "110" }));
    // The phase is the same for the whole selection in one run and moves on by one after it,
    // wrapping from L3 back to L1 in the fourth run.
    const QStringList expected[] = { { "L1", "L1", "L1", "L1", "-", "L1" }, { "L2", "L2", "L2", "L2", "-", "L2" },
        { "L3", "L3", "L3", "L3", "-", "L3" }, { "L1", "L1", "L1", "L1", "-", "L1" } };
    for (const QStringList& e : expected) {
        choose(0, { 1, 2, 3, 4, 5 });
        ASSERT_TRUE(tools->GenerateValues(RndGenerator::OnePhase));
        EXPECT_EQ(phases(), e);
    }
    // The four runs have moved the phase on, so it is set back to L1. The extra run then leaves it
    // at L2, so that the next generator starts from a phase other than L1.
    settings.RandValueColumn = 0;
    ASSERT_TRUE(tools->GenerateValues(RndGenerator::OnePhase)); // L1, then on to L2
    // From three phases: the rows in turn, description rows taking none.
    choose(0, { 1, 2, 3, 4, 5 });
    ASSERT_TRUE(tools->GenerateValues(RndGenerator::OnePhaseFromThree));
    // This generator begins at L1 whatever phase is stored and turns it row by row. The
    // description row takes no turn, so the row after it gets L2, the one that follows L1.
    EXPECT_EQ(phases(), (QStringList { "L1", "L2", "L3", "L1", "-", "L2" }));
    // The last row got L2, so the phase left behind is 2, and the next one-phase run goes on with
    // L3.
    EXPECT_EQ(settings.RandValueColumn, 2);
    choose(0, { 1, 2, 3, 4, 5 });
    ASSERT_TRUE(tools->GenerateValues(RndGenerator::OnePhase));
    EXPECT_EQ(phases()[0], QStringLiteral("L3"));
}

TEST_P(MeasMnipTest, RowsTravelThroughTheClipboardBetweenTablesAndKinds)
{
    ScriptedPrompt prompt;
    rows->First();
    ASSERT_TRUE(rows->Edit());
    // The cell holds quotes and a tab, and the description a line break, so a format that split on
    // these characters without quoting would break the rows apart.
    rows->FieldByName("circuit").SetValue(QStringLiteral("Rozdz. \"A\"\tB"));
    rows->FieldByName("description").SetValue(QStringLiteral("linia 1\r\nlinia 2"));
    rows->FieldByName("value3").SetValue(7.25);
    ASSERT_TRUE(rows->Post());
    choose(0, { 2 });
    std::unique_ptr<QMimeData> copied(tools->CopyToClipboard());
    ASSERT_TRUE(copied);
    const QString format = QString::fromUtf8(copied->data(MeasMnip::TableFormat()));
    EXPECT_TRUE(format.startsWith(QStringLiteral("VORLIX+\n4\r\nid\t")));
    EXPECT_TRUE(format.contains(QStringLiteral("\"Rozdz. \"\"A\"\"\tB\"")));
    // One line end for each of the two rows. A third would mean that the line break inside the
    // description had got into the plain text.
    EXPECT_EQ(copied->text().count(QStringLiteral("\r\n")), 2);
    // Numbers in the plain text as the language writes them.
    EXPECT_TRUE(copied->text().startsWith(QStringLiteral("\"Rozdz. \"\"A\"\"\tB\"\t\"L1\"\t\"0,5\"")))
        << copied->text().toStdString();

    struct Case {
        int kind;
        bool allFields;
        const char* value7;
    };
    // Into the same kind the rows go with their fields. Kind 16 takes the names and symbols but
    // neither description nor value1. Kind 12 also finds a place for value3: the 7.25 arrives in
    // value7.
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
        // The pasted rows take the kind of the table they land in, and their numbers start anew:
        // the source rows were the first and third, here they are 1 and 2.
        EXPECT_EQ(column("type_id"), QStringList(2, QString::number(c.kind)));
        EXPECT_EQ(column("lp_txt"), (QStringList { "1", "2" }));
        EXPECT_EQ(grid->selected, (QVariantList { id(0), id(1) }));
    }

    // Rows of an insulation kind go whole into another insulation kind.
    showNewTable(3);
    // value4 is the column to watch: between kinds 3 and 16 it must arrive, whereas the paste from
    // kind 4 into 16 above carried names and symbols over.
    add({ { "circuit", QStringLiteral("Izolacja") }, { "value4", 300.0 } });
    choose(0, {});
    copied.reset(tools->CopyToClipboard());
    showNewTable(16); // shown with the rows of the kind 16 table above: same kind, same place
    tools->Paste(copied.get(), PastePlace::BelowCurrent);
    // Two rows from the paste into kind 16 above and the new one.
    ASSERT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(column("value4").count(QStringLiteral("300")), 1);

    // Plain text fills the selected rows in turn from the focused column on.
    ASSERT_TRUE(data->prot_struct_client->Locate("id", tableId));
    // Brings the table to five rows, two more than the text has lines, to see what happens to
    // selected rows without a line.
    for (int i = 0; i < 2; ++i)
        add({ { "circuit", QStringLiteral("Dodatkowy") } });
    QMimeData text;
    text.setText(
        QStringLiteral("\"Nowy 1\"\tS1\t1,2GΩ\r\nNowy 2\tS2\tn/a\r\nNowy 3\tS3\t-3\tx\ty\tz\tw\r\n"));
    grid->field = QStringLiteral("circuit");
    choose(0, { 1, 2, 3, 4 });
    // What no reading can be stays out of its column, all of it named in one message.
    const QString leftOut
        = QStringLiteral("Nie wklejono wartości, które nie są liczbami przyjmowanymi przez ich "
                         "kolumnę:\nwiersz 2, kolumna „value1”: „n/a”\nwiersz 3, kolumna "
                         "„value1”: „-3”");
    // One notice is expected for both refused cells, and it has to be scripted before the paste
    // that raises it.
    prompt.expectNotice(leftOut);
    tools->Paste(&text, PastePlace::FillSelected);
    EXPECT_EQ(column("circuit"), (QStringList { "Nowy 1", "Nowy 2", "Nowy 3", "Dodatkowy", "Dodatkowy" }));
    EXPECT_EQ(column("symbol").mid(0, 3), (QStringList { "S1", "S2", "S3" }));
    // The line is not dropped with its bad cell: the rows 2 and 3 get the new name and symbol but
    // keep their old values 1 and 1.5. "1,2GΩ" is stored as 1200.
    EXPECT_EQ(column("value1").mid(0, 3), (QStringList { "1200", "1", "1.5" }));
    // Three lines fill three of the five selected rows; the other two keep their text and leave
    // the selection.
    EXPECT_EQ(grid->selected.size(), 3);
    // Below the current row: every line a new row.
    choose(4, {});
    // The same message again although the rows now land at the end of the table: it counts the
    // lines of the pasted text, not the rows of the table.
    prompt.expectNotice(leftOut);
    tools->Paste(&text, PastePlace::BelowCurrent);
    EXPECT_EQ(column("circuit").mid(5), (QStringList { "Nowy 1", "Nowy 2", "Nowy 3" }));
    EXPECT_EQ(column("lp_txt").last(), QStringLiteral("8"));
}

VORLIX_ON_BOTH_DIALECTS(MeasMnipTest);

} // namespace
