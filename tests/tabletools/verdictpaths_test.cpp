// Every way values enter a result row, in a table of every kind, on both
// dialects: after each, the protocol as stored must be what its rules give
// for the stored values (the rows judged again by their kinds' rules, the
// lighting groups by their tables' calculation, change nothing).

#include "catalogues/protectionchoice.h"
#include "protocol/rowops.h"
#include "protocol/xmlimport.h"
#include "tablerowstest.h"
#include "tabletools/wizard.h"
#include "verdictcheck.h"

#include "base/decimaltext.h"

#include <QMimeData>

#include <functional>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Readings of one row per kind that its rule judges negative, with the
// values it derives: a verdict the clipboard or a default brought would show.
struct KindReadings {
    // Also the key under which the fixture keeps the table made for this kind.
    int kind;
    // Keyed by field name and walked in key order, which is text order: for kind 2 that is value1,
    // value11, value4. Every path that enters these values follows this order, not the order they
    // are written in below.
    QVariantMap values;
};

// Must match the description stored in SetUp's protections row: the kind 4 readings name the
// device by this text alone, without an id.
const QString Device = QStringLiteral("S301 B16");

// The id of the stored device goes into ref1 for kinds 11 and 31, so the list can be built only
// after that row is inserted.
std::vector<KindReadings> readings(int device)
{
    const auto m = [](std::initializer_list<std::pair<const char*, QVariant>> list) {
        QVariantMap out;
        for (const auto& [k, v] : list)
            out.insert(QString::fromLatin1(k), v);
        return out;
    };
    // Two rows worked through: in kind 4 the limit is 230 / 80 = 2.88 with a header factor of 1,
    // and the reading 5 is above it; in kind 26 the ratio is 1100 / 1000 = 1.1, below the required
    // 1.2. Kind 15 has no readings, so the paths that type values type nothing there.
    return {
        { 2, m({ { "value1", 500.0 }, { "value4", 0.5 }, { "value11", 1.0 } }) },
        { 3, m({ { "value1", 500.0 }, { "value5", 0.4 }, { "value11", 1.0 } }) },
        { 4,
            m({ { "string1", Device }, { "value1", 16.0 }, { "value3", 5.0 }, { "value5", 230.0 },
                { "value6", 0.4 } }) },
        { 5, m({ { "value1", 30.0 }, { "value2", 40.0 }, { "value3", 25.0 } }) },
        { 6, m({ { "value1", 12.0 }, { "value2", 1.4 }, { "value4", 10.0 } }) },
        { 7, m({ { "value1", 250.0 }, { "value3", 10.0 } }) },
        { 8, m({ { "value1", 300.0 } }) },
        { 9, m({ { "value1", 1.5 }, { "value2", 2.0 } }) },
        { 10, m({ { "value1", 120.0 }, { "value2", 100.0 } }) },
        { 11,
            m({ { "string1", Device }, { "ref1", device }, { "vinteger1", 0 }, { "vinteger2", 0 },
                { "value1", 16.0 }, { "value3", 50.0 }, { "value4", 0.8 }, { "value6", 5.0 } }) },
        { 12, m({ { "value7", 12.0 }, { "value4", 10.0 } }) },
        { 13, m({ { "value1", 5.0 } }) },
        { 14, m({ { "value1", 12.0 }, { "value4", 10.0 } }) },
        { 15, m({}) },
        { 16, m({ { "value1", 100.0 } }) },
        { 17, m({ { "value1", 2000000.0 }, { "value2", 1000000.0 } }) },
        { 18, m({ { "value5", 1.5 } }) },
        { 19, m({ { "value5", 1.5 } }) },
        { 20, m({ { "value1", 0.5 }, { "value11", 1.0 } }) },
        { 21, m({ { "value1", 1.5 } }) },
        { 22, m({ { "string2", QStringLiteral("<") }, { "value1", 5.0 }, { "value2", 1.0 } }) },
        { 23, m({ { "value3", 5.0 }, { "value4", 3.0 } }) },
        { 24, m({ { "value1", 30.0 }, { "value2", 60.0 } }) },
        { 25, m({ { "value1", 1.0 } }) },
        { 26, m({ { "value2", 1000.0 }, { "value3", 1100.0 }, { "value5", 1.2 } }) },
        { 27, m({ { "value3", 150.0 } }) },
        { 28, m({ { "value1", 80.0 } }) },
        { 29, m({ { "value1", 30.0 } }) },
        { 30, m({ { "value1", 20.0 } }) },
        { 31,
            m({ { "string1", Device }, { "ref1", device }, { "vinteger1", 0 }, { "value1", 16.0 },
                { "value5", 400.0 }, { "value6", 0.4 }, { "value7", 6.0 } }) },
        { 32, m({ { "value1", 2.0 }, { "value2", 1.0 } }) },
        { 33, m({ { "value3", 5.0 }, { "value4", 3.0 } }) },
        { 34, m({ { "value3", 2.0 }, { "value4", 1.0 } }) },
        { 35, m({ { "value1", 20.0 } }) },
        { 36, m({ { "value2", 1000.0 } }) },
        { 37, m({ { "value1", 5.0 }, { "value2", 3.0 } }) },
        { 39, m({ { "value4", 0.2 } }) },
    };
}

// A value as a cell shows it to the user: numbers in the language's notation.
QString cellText(const QVariant& v)
{
    // Only doubles change with the language; integers and texts go through toString. The own-rows
    // block does not use this, as it writes its numbers with a point.
    return v.typeId() == QMetaType::Double ? TypedNumberText(v.toDouble()) : v.toString();
}

class VerdictPathsTest : public ProtocolTest
{
protected:
    // The devices and the header factor are written by SQL before the protocol is opened, so the
    // opened data already includes them. After that comes one table per kind, and the tests only
    // switch between these tables.
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        device = sql(QStringLiteral("INSERT INTO protections (description, type, \"in\") VALUES (:d, 0, 16) "
                                    "RETURNING id"),
            { { "d", Device } })
                     .toInt();
        // All three time columns hold 80, so the trip current is 80 whichever of them a row's
        // disconnection time selects.
        sql(QStringLiteral(
                "INSERT INTO protections_ia (protection_id, \"in\", t_02, t_04, t_5) VALUES (:p, 16, "
                "80, 80, 80)"),
            { { "p", device } });
        // Used only by the device picker for kind 5; the other kinds pick the device above.
        rcd = sql(
            QStringLiteral("INSERT INTO protections (description, type, \"in\") VALUES ('P304 40/0,03', 1, "
                           "40) RETURNING id"))
                  .toInt();
        sql(QStringLiteral("UPDATE prot SET wspwk = 1 WHERE id = :p"), { { "p", protId } });
        // Only the rows the paths make.
        sql(QStringLiteral("DELETE FROM m_values"));
        settings.AppendMeas = 1;
        settings.AutoLpCalculate = true;
        data = openProtocol();
        ASSERT_TRUE(data);
        rows = data->m_values_client;
        grid = std::make_unique<TestGrid>(*rows);
        tools = std::make_unique<MeasMnip>(*data, *grid);
        ops = std::make_unique<MeasRowOps>(*data);
        for (const KindReadings& k : readings(device)) {
            // Each kind gets its own node under the root, and show() later finds it through nodes.
            const int node
                = data->AddStructNode(QStringLiteral("T%1").arg(k.kind), k.kind, rootId, 1000, 0, 0, 0);
            ASSERT_GT(node, 0);
            nodes.insert(k.kind, node);
            // The lighting tables' rooms, whose points the paths add.
            if (k.kind == 8 || k.kind == 25) {
                // Rows are inserted into the table shown, so the node must be current first. The
                // room has to exist before any path runs: newRow() then adds its rows below it,
                // which makes them the room's points. Its required value is 500 for kind 8 and 1.5
                // for kind 25.
                show(k.kind);
                ASSERT_TRUE(ops->InsertBelow(true));
                rows->FieldByName("circuit").SetValue(QStringLiteral("Pokój"));
                rows->FieldByName("ref1").SetValue(1);
                rows->FieldByName("value2").SetValue(k.kind == 8 ? 500.0 : 1.5);
                rows->FieldByName("value8").SetValue(0.4);
                ASSERT_TRUE(rows->Post());
            }
        }
    }
    void TearDown() override
    {
        // Reverse order of construction: the row operations, the tools and the grid were all built
        // on references into data, so data goes after them.
        ops.reset();
        tools.reset();
        grid.reset();
        data.reset();
        ProtocolTest::TearDown();
    }
    // Moving to the node makes rows show that node's table. A kind without a table gives id 0 and
    // fails the assertion, but an assertion in a helper ends only the helper, not the test that
    // called it.
    void show(int kind) { ASSERT_TRUE(data->prot_struct_client->Locate("id", nodes.value(kind))); }
    // A new row at the end of the table shown, current, its inputs untouched.
    void newRow(const QString& circuit)
    {
        // Going to the last row first puts the new row at the end of the table, and in the
        // lighting tables under the room.
        rows->Last();
        ASSERT_TRUE(ops->InsertBelow(false));
        rows->FieldByName("circuit").SetValue(circuit);
        ASSERT_TRUE(rows->Post());
        // With nothing selected, WorkingIds() gives the current row alone, so a tool called next
        // works on just this row.
        grid->selected.clear();
    }
    // As the grid types: one cell, its post, the next cell.
    void type(const QVariantMap& values)
    {
        // Each cell has its own edit and post, so the row is calculated again after every value
        // and passes through half-filled states, as it does under a user's hands. Posting all
        // values at once would test only the final state.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            ASSERT_TRUE(rows->Edit());
            rows->FieldByName(it.key()).SetValue(it.value());
            ASSERT_TRUE(rows->Post());
        }
    }
    void setHeader(const char* field, const QVariant& v)
    {
        // The header is changed without a post of its own; the rows of the open table follow the
        // new value at once, and SaveProtocol() stores it later.
        ASSERT_TRUE(data->BeginProtocolEdit());
        data->prot_client->FieldByName(QString::fromLatin1(field)).SetValue(v);
    }
    // The program's own rows, as a copy of other tables writes them.
    static QString block(int kind, const QVariantMap& values, const QString& circuit, const QString& result)
    {
        // Names and cells grow in pairs, because a row whose cell count differs from the number of
        // names is refused on paste. For kind 13 with value1 = 5 the block is the marker line, 13,
        // the names circuit, result, value1, and one row with "ze schowka", "Tak", "5".
        QStringList names { "circuit", "result" };
        QStringList cells { circuit, result };
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            names << it.key();
            cells << (it.value().typeId() == QMetaType::Double
                    ? QString::number(it.value().toDouble(), 'g', 15)
                    : it.value().toString());
        }
        // Cells are quoted, field names are not.
        for (QString& c : cells)
            c = QLatin1Char('"') + c + QLatin1Char('"');
        return QStringLiteral("VORLIX+\n%1\r\n").arg(kind) + names.join(QLatin1Char('\t'))
            + QStringLiteral("\r\n") + cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    void expectStoredAsTheRulesGive(const char* path)
    {
        // The check reads the stored protocol, so pending changes must be saved first. The path's
        // name is added to the failure message, as one check covers the tables of all kinds.
        ASSERT_TRUE(data->SaveProtocol()) << path;
        EXPECT_EQ(RowsNotJudged(*module, settings, protId), QStringList()) << path;
    }

    int device = -1;
    int rcd = -1;
    // Table node id by kind.
    QHash<int, int> nodes;
    std::unique_ptr<TPData> data;
    // Belongs to data and must not be used after data.reset().
    SqlDataSet* rows = nullptr;
    std::unique_ptr<TestGrid> grid;
    std::unique_ptr<MeasMnip> tools;
    std::unique_ptr<MeasRowOps> ops;
};

// Each path enters a row in the table of every kind it serves, then the protocol is saved and
// judged as a whole. Rows pile up from path to path, so a later check also covers the rows of
// earlier paths under whatever header is then in force.
TEST_P(VerdictPathsTest, EveryPathLeavesEveryKindsRowsAsTheirRulesJudgeThem)
{
    ScriptedPrompt prompt;
    const std::vector<KindReadings> kinds = readings(device);
    struct Path {
        const char* name;
        // False when the path does not serve the kind.
        std::function<bool(const KindReadings&)> enter;
    };
    const Path paths[] = {
        { "typed",
            [&](const KindReadings& k) -> bool {
                newRow(QStringLiteral("wpisany"));
                type(k.values);
                return true;
            } },
        { "fill",
            [&](const KindReadings& k) -> bool {
                // The row is created empty and each value arrives through the fill tool, one
                // focused field at a time. The selection is empty, so "selected rows" means the
                // new row only.
                newRow(QStringLiteral("wypełniony"));
                for (auto it = k.values.cbegin(); it != k.values.cend(); ++it) {
                    grid->field = it.key();
                    FillOptions o;
                    o.value = cellText(it.value());
                    // DecimalPlaces() can return a negative number, which is raised to 0 before it
                    // becomes the number of decimals.
                    o.decimals = std::max(0, MeasMnip::DecimalPlaces(o.value));
                    o.range = FillOptions::SelectedRows;
                    EXPECT_TRUE(tools->FillValues(o)) << it.key().toStdString();
                }
                return true;
            } },
        { "spreadsheet text with a verdict the values do not give",
            [&](const KindReadings& k) -> bool {
                rows->Last();
                grid->field = QStringLiteral("circuit");
                // Pasted cells go into the visible columns from the focused one on, so the columns
                // must stand in the same order as the cells: circuit, the readings in key order,
                // the verdict. For kind 13 the text is "z arkusza", 5, Tak under circuit, value1,
                // result.
                grid->visible = QStringList { "circuit" } + k.values.keys() + QStringList { "result" };
                QStringList cells { QStringLiteral("z arkusza") };
                for (const QVariant& v : k.values)
                    cells << cellText(v);
                cells << QStringLiteral("Tak");
                QMimeData text;
                text.setText(cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n"));
                tools->Paste(&text, PastePlace::BelowCurrent);
                return true;
            } },
        { "own rows with a verdict the values do not give",
            [&](const KindReadings& k) -> bool {
                rows->Last();
                QMimeData own;
                // The visible columns are left as the previous path set them, since the program's
                // own format places cells by the field names in the block.
                own.setData(MeasMnip::TableFormat(),
                    block(k.kind, k.values, QStringLiteral("ze schowka"), "Tak").toUtf8());
                tools->Paste(&own, PastePlace::BelowCurrent);
                return true;
            } },
        { "own rows copied under another header",
            [&](const KindReadings& k) -> bool {
                newRow(QStringLiteral("skopiowany"));
                type(k.values);
                // The caller owns the returned clipboard data. It is taken before the header
                // changes, so it holds the values and the verdict of the old header.
                std::unique_ptr<QMimeData> copied(tools->CopyToClipboard());
                // The factor returns to 1 only at kind 39, so that kind must stay last in the
                // list; otherwise the paths after this one would start from 0.8.
                setHeader("wspwk", k.kind == 39 ? 1.0 : 0.8); // the last kind puts it back
                rows->Last();
                tools->Paste(copied.get(), PastePlace::BelowCurrent);
                return true;
            } },
        { "copied rows",
            [&](const KindReadings& k) -> bool {
                newRow(QStringLiteral("kopiowany"));
                type(k.values);
                // Two copies of the current row, since nothing is selected.
                tools->CopyRows(2, true);
                return true;
            } },
        { "undo after the header changed",
            [&](const KindReadings& k) -> bool {
                newRow(QStringLiteral("cofnięty"));
                type(k.values);
                // The rename gives the first undo a step that touches no reading. It is taken back
                // while the factor is 0.8, the step before it after the factor is 1 again, so each
                // restored row comes back under a header other than the one it was last changed
                // under.
                EXPECT_TRUE(rows->Edit());
                rows->FieldByName("circuit").SetValue(QStringLiteral("cofnięty 2"));
                EXPECT_TRUE(rows->Post());
                setHeader("wspwk", 0.8);
                EXPECT_TRUE(ops->Undo());
                setHeader("wspwk", 1.0);
                EXPECT_TRUE(ops->Undo());
                return true;
            } },
        { "device picker",
            [&](const KindReadings& k) -> bool {
                if (k.kind != 4 && k.kind != 5 && k.kind != 11 && k.kind != 31 && k.kind != 34)
                    return false;
                // The readings first, then the device chosen: the device's fields start no calculation.
                newRow(QStringLiteral("z wyboru zabezpieczenia"));
                // What the picker will write is taken out, leaving the measured values: value3 = 5
                // for kind 4, value7 = 6 for kind 31, value3 and value4 for kind 11. Inside the
                // loop, device is a field name and hides the fixture's id; the id is visible again
                // after it.
                QVariantMap measured = k.values;
                for (const char* device :
                    { "string1", "ref1", "vinteger1", "vinteger2", "value1", "value5", "value6" })
                    measured.remove(QString::fromLatin1(device));
                // Kind 5 leaves out value1, its 30, because the choice below brings it as the
                // rated current.
                if (k.kind == 5)
                    measured = { { "value2", 40.0 }, { "value3", 25.0 } };
                else if (k.kind == 34)
                    measured = { { "value3", 2.0 }, { "value4", 1.0 } };
                type(measured);
                ProtectionChoice choice;
                // The order matters: the choice starts from the row as it stands, takes over what
                // the controls hold, and only then writes itself back to the row.
                EXPECT_TRUE(choice.LoadFromMeasRow(data->prot_client, *rows));
                ProtectionControls c;
                c.protectionId = k.kind == 5 ? rcd : device;
                c.description = k.kind == 5 ? QStringLiteral("P304 40/0,03") : Device;
                c.tab = k.kind == 5 ? 1 : 0;
                c.ratedCurrent = k.kind == 5 ? 30 : 16;
                c.ta = 0.4;
                c.iaMultiple = 1;
                choice.ReadChoice(c);
                EXPECT_TRUE(choice.SaveToMeasRow(data->prot_client, *rows));
                return true;
            } },
        { "own rows pasted into another kind",
            [&](const KindReadings& k) -> bool {
                // Maps the kind pasted into to the kind copied from: 12 and 5 take rows of kind 4,
                // 16 takes rows of kind 3, and so on.
                static const QHash<int, int> sources { { 12, 4 }, { 5, 4 }, { 16, 3 }, { 3, 2 }, { 2, 16 } };
                if (!sources.contains(k.kind))
                    return false;
                const int source = sources.value(k.kind);
                // The source row is typed into its own table, which therefore grows too. The
                // target must be shown again before pasting, or the rows would land back in the
                // source.
                show(source);
                newRow(QStringLiteral("z tabeli %1").arg(source));
                for (const KindReadings& s : readings(device))
                    if (s.kind == source)
                        type(s.values);
                std::unique_ptr<QMimeData> copied(tools->CopyToClipboard());
                show(k.kind);
                rows->Last();
                tools->Paste(copied.get(), PastePlace::BelowCurrent);
                return true;
            } },
        { "circuit group with stored values",
            [&](const KindReadings& k) -> bool {
                // Column names and placeholders are built side by side from the same keys. For
                // kind 13 the statement inserts kind_id, description, value1 with :k, :d, :value1.
                QStringList columns { "kind_id", "description" };
                QStringList marks { ":k", ":d" };
                QVariantMap values { { "k", k.kind }, { "d", QStringLiteral("Obwód z grupy") } };
                for (auto it = k.values.cbegin(); it != k.values.cend(); ++it) {
                    columns << it.key();
                    marks << QLatin1Char(':') + it.key();
                    values.insert(it.key(), it.value());
                }
                const QVariant circuit
                    = sql(QStringLiteral("INSERT INTO circuts (%1) VALUES (%2) RETURNING id")
                              .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                        values);
                const QVariant group
                    = sql(QStringLiteral(
                              "INSERT INTO circuts_groups (description, use_desc, type_id) VALUES (:n, 1, "
                              ":k) RETURNING id"),
                        { { "n", QStringLiteral("Grupa %1").arg(k.kind) }, { "k", k.kind } });
                sql(QStringLiteral(
                        "INSERT INTO circuts_groups_circuts (group_id, circuit_id) VALUES (:g, :c)"),
                    { { "g", group }, { "c", circuit } });
                SqlDataSet& groups = *module->circuts_groups_sql;
                SqlDataSet& members = *module->circuts_groups_circuts_sql;
                // The group was inserted by plain SQL, so a data set that is already open has to
                // be refreshed before it can find it.
                EXPECT_TRUE(groups.Active() ? groups.Refresh() : groups.Open());
                // A filter left on could hide the new group from Locate().
                groups.SetFiltered(false);
                EXPECT_TRUE(groups.Locate(QStringLiteral("id"), group));
                // InsertCircuitGroup() is given only options, so the group must be current and its
                // members loaded beforehand. The parameter is set before the reopening so that the
                // query runs for this group.
                members.SetParam(QStringLiteral("GROUPID"), group);
                module->ReopenAndLocate(members, QStringLiteral("circuts_groups_circuts_id"));
                rows->Last();
                grid->selected.clear();
                tools->InsertCircuitGroup(GroupOptions {});
                return true;
            } },
        { "generators and consolidation",
            [&](const KindReadings& k) -> bool {
                if (k.kind != 2 && k.kind != 3 && k.kind != 16)
                    return false;
                // A constant in place of random numbers makes the generated readings the same on
                // every run.
                tools->Uniform = [] { return 0.5; };
                newRow(QStringLiteral("wygenerowany"));
                EXPECT_TRUE(
                    tools->GenerateValues(k.kind == 16 ? RndGenerator::ThreePhase : RndGenerator::OnePhase));
                if (k.kind != 3)
                    return true;
                QVariantList run;
                // Three rows form the run to consolidate: one reading of 0.4 and two of 300. Their
                // ids are collected here and selected only after the loop, because newRow() clears
                // the selection each time.
                for (const double r : { 0.4, 300.0, 300.0 }) {
                    newRow(QStringLiteral("zbiorczy"));
                    type({ { "value1", r } });
                    run << rows->FieldByName("id").Value();
                }
                grid->field = QStringLiteral("value1");
                grid->selected = run;
                tools->ConsolidateValues({ "value4", "value7", "value10" });
                return true;
            } },
        { "wizards",
            [&](const KindReadings& k) -> bool {
                // Maps a kind to the number of the wizard that fills its table; other kinds are
                // not served.
                static const QHash<int, int> wizards { { 15, 0 }, { 20, 13 }, { 22, 9 }, { 26, 15 },
                    { 27, 16 }, { 36, 17 } };
                if (!wizards.contains(k.kind))
                    return false;
                TWizard wizard(*data);
                // Answers the wizard's title question with Yes and leaves its box unticked, so no
                // dialog waits for a user.
                wizard.TitleQuestion = [](const QString&, bool* ticked) {
                    *ticked = false;
                    return int(Prompt::Yes);
                };
                // The expected input is queued only for kind 27, just before its wizard runs.
                if (k.kind == 27)
                    prompt.expectInput(QStringLiteral("2"));
                grid->selected.clear();
                wizard.RunWizard(wizards.value(k.kind), *grid, {});
                // The readings of its first row come later, typed.
                rows->Last();
                // Typing goes to the current row, which is the last row of the table after the
                // wizard's run.
                type(k.values);
                return true;
            } },
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        for (const KindReadings& k : kinds) {
            SCOPED_TRACE(k.kind);
            show(k.kind);
            // Counted with the kind's own table shown. The table is shown again after the path, so
            // that both counts refer to the same rows even if the path switched tables.
            const int before = rows->RecordCount();
            const bool served = path.enter(k);
            rows->CheckBrowseMode();
            show(k.kind);
            if (served)
                EXPECT_GT(rows->RecordCount(), before) << "no row came";
        }
        // One save and one check per path, after all kinds, so the tables are judged together.
        expectStoredAsTheRulesGive(path.name);
    }

    // The protocol through its exchange file, its verdicts spoilt in the database first: the file
    // carries them, the import judges what it reads.
    sql(QStringLiteral("UPDATE m_values SET result = 'Tak' WHERE p_id = :p"), { { "p", protId } });
    // The spoilt verdicts exist only in the database, while the open protocol still holds the
    // earlier ones. It is closed and opened afresh for the export, so that the file carries the
    // spoilt values; rows, tools and ops must not be used from here on.
    data.reset();
    const QString file = m_dir.filePath(QStringLiteral("verdicts.xml"));
    ASSERT_TRUE(openProtocol()->ExportToXml(file));
    // The protocol being imported is still in the database, so the import asks about it; the
    // answer has to be queued before the call.
    prompt.expectAsk(QStringLiteral("W bazie jest już protokół nr"), Prompt::Yes);
    QString error;
    const int imported = ImportProtocolXml(*module, settings, file, &error);
    ASSERT_GT(imported, 0) << error.toStdString();
    // Checked under the id the import returned. The rows under protId are still the spoilt ones.
    EXPECT_EQ(RowsNotJudged(*module, settings, imported), QStringList()) << "exchange file";
}

// The device chosen for a protective conductor: its trip current and the admissible resistance come
// with it, and the verdict they give.
TEST_P(VerdictPathsTest, APickedDeviceGivesTheConductorItsLimitAndVerdictAtOnce)
{
    ScriptedPrompt prompt;
    show(11);
    newRow(QStringLiteral("PE"));
    type({ { "value4", 0.8 } });
    EXPECT_EQ(rows->FieldByName("result").AsString(), QStringLiteral("Tak")); // against the new row's Rd 1
    ProtectionChoice choice;
    ASSERT_TRUE(choice.LoadFromMeasRow(data->prot_client, *rows));
    // Only the device, its description and its rated current are set; the other controls keep
    // their defaults.
    ProtectionControls c;
    c.protectionId = device;
    c.description = Device;
    c.ratedCurrent = 16;
    choice.ReadChoice(c);
    ASSERT_TRUE(choice.SaveToMeasRow(data->prot_client, *rows));
    ASSERT_TRUE(data->SaveProtocol());
    nullText = QStringLiteral("-");
    // The device brought 16 and the trip current 80, and the limit in value5 fell to 0.63. The 0.8
    // typed earlier is now above the limit, so the verdict turns from Tak to Nie without the
    // reading being touched.
    EXPECT_EQ(
        ModuleTest::rows(QStringLiteral("SELECT value1, value2, value5, value6, result FROM m_values WHERE "
                                        "type_id = 11")),
        QStringList { "16|80|0.63|5|Nie" });
}

// Wk changed, typed as a user types it, then "Cofnij": the row comes back with the values it had and
// the verdict of the Wk it now stands under.
TEST_P(VerdictPathsTest, AnUndoLeavesTheRowJudgedForTheHeaderItIsUnder)
{
    ScriptedPrompt prompt;
    show(4);
    newRow(QStringLiteral("Gniazda"));
    // Although value3 is written last here, the map hands it over before value5 and value6, so the
    // reading is in the row before its limit can be worked out.
    type({ { "string1", Device }, { "value1", 16.0 }, { "value5", 230.0 }, { "value6", 0.4 },
        { "value3", 2.5 } });
    // 230 / 80 = 2.875, shown as 2.88; the reading 2.5 is below it.
    ASSERT_EQ(rows->FieldByName("value4").AsString() + rows->FieldByName("result").AsString(),
        QStringLiteral("2.88Tak"));
    // A change that affects no calculation, made last, so that it is the step the undo takes back.
    type({ { "symbol", QStringLiteral("L1") } });
    // Typing "0,8" passes through 0 first, so the rows are calculated for a factor of 0 before the
    // final one.
    for (const double wk : { 0.0, 0.8 })
        setHeader("wspwk", wk);
    // 0.8 * 230 / 80 = 2.3, and 2.5 is now above the limit.
    EXPECT_EQ(rows->FieldByName("value4").AsString() + rows->FieldByName("result").AsString(),
        QStringLiteral("2.3Nie"));
    // The undo reaches past the header's follow-up to the symbol. The limit must stay 2.3:
    // bringing back the 2.88 and Tak the row had before would contradict the header.
    ASSERT_TRUE(ops->Undo());
    EXPECT_EQ(rows->FieldByName("symbol").AsString(), QString());
    ASSERT_TRUE(data->SaveProtocol());
    EXPECT_EQ(ModuleTest::rows(
                  QStringLiteral("SELECT circuit, value3, value4, result FROM m_values WHERE type_id = 4")),
        QStringList { "Gniazda|2.5|2.3|Nie" });
    EXPECT_EQ(RowsNotJudged(*module, settings, protId), QStringList());
    // After the save the header's follow-up is all the log held: nothing is left to take back.
    setHeader("wspwk", 1.0);
    EXPECT_FALSE(ops->Undo());
    EXPECT_EQ(rows->FieldByName("value4").AsString() + rows->FieldByName("result").AsString(),
        QStringLiteral("2.88Tak"));
}

// A room's points typed or filled anew: its mean and verdict follow them at once.
TEST_P(VerdictPathsTest, ALightingRoomFollowsItsPoints)
{
    ScriptedPrompt prompt;
    show(8);
    ASSERT_TRUE(rows->Locate("circuit", QStringLiteral("Pokój")));
    ASSERT_TRUE(rows->Edit());
    // Lowers the room's required value from the fixture's 500 to 100, the limit for all the means
    // below.
    rows->FieldByName("value2").SetValue(100.0);
    ASSERT_TRUE(rows->Post());
    QVariantList points;
    for (const double e : { 100.0, 120.0, 140.0 }) {
        newRow(QStringLiteral("Punkt"));
        type({ { "value1", e } });
        points << rows->FieldByName("id").Value();
    }
    // Reading the room makes it the current row, so a step that works on a point has to locate
    // that point again afterwards.
    const auto room = [&] {
        EXPECT_TRUE(rows->Locate("circuit", QStringLiteral("Pokój")));
        return rows->FieldByName("value1").AsString() + QLatin1Char('|')
            + rows->FieldByName("result").AsString();
    };
    // (100 + 120 + 140) / 3 = 120, above the required 100.
    EXPECT_EQ(room(), QStringLiteral("120|Tak"));
    for (int i = 0; i < 3; ++i) {
        // Found by id, because all three points have the same circuit name.
        ASSERT_TRUE(rows->Locate("id", points[i]));
        type({ { "value1", QList<double> { 150, 120, 10 }[i] } });
    }
    // (150 + 120 + 10) / 3 = 93.33, below 100.
    EXPECT_EQ(room(), QStringLiteral("93.33|Nie"));
    // Two copies of the dimmest point count in the room too.
    ASSERT_TRUE(rows->Locate("id", points[2]));
    grid->selected.clear();
    tools->CopyRows(2, true);
    // Five points now: (150 + 120 + 3 * 10) / 5 = 60.
    EXPECT_EQ(room(), QStringLiteral("60|Nie"));
    // CopyRows() leaves the copies selected, so their ids are read before the selection is
    // replaced. The copies come first, which makes points[0] one of them, and the fill reaches all
    // five points.
    points = grid->selected + points;
    grid->field = QStringLiteral("value1");
    grid->selected = points;
    FillOptions o;
    o.value = QStringLiteral("150");
    o.range = FillOptions::SelectedRows;
    ASSERT_TRUE(tools->FillValues(o));
    EXPECT_EQ(room(), QStringLiteral("150|Tak"));
    o.value = QStringLiteral("50");
    ASSERT_TRUE(tools->FillValues(o));
    EXPECT_EQ(room(), QStringLiteral("50|Nie"));
    // A point deleted, and its undo.
    ASSERT_EQ(ops->DeleteRows({ points[0] }), 1);
    EXPECT_EQ(room(), QStringLiteral("50|Nie"));
    ASSERT_TRUE(ops->Undo());
    ASSERT_TRUE(data->SaveProtocol());
    EXPECT_EQ(RowsNotJudged(*module, settings, protId), QStringList());
}

// "Dodaj pomiary rezystancji izolacji transformatora": rows without readings print no pass.
TEST_P(VerdictPathsTest, WizardRowsWithoutReadingsKeepANewRowsVerdict)
{
    ScriptedPrompt prompt;
    show(26);
    TWizard wizard(*data);
    // The same wizard that the path test runs for kind 26; here its rows are checked before any
    // reading is typed.
    wizard.RunWizard(15, *grid, {});
    ASSERT_TRUE(data->SaveProtocol());
    nullText = QStringLiteral("-");
    const QString rowsOf26
        = QStringLiteral("SELECT circuit, value2, value3, value4, value5, result FROM m_values "
                         "WHERE type_id = 26 ORDER BY lp");
    // The wizard sets the required 1.2, but without readings there is no ratio in value4, so the
    // verdict stays Brak and not Tak.
    EXPECT_EQ(ModuleTest::rows(rowsOf26),
        (QStringList { "G-Dz|-|-|-|1.2|Brak", "D-Gz|-|-|-|1.2|Brak", "G-D-E|-|-|-|1.2|Brak" }));
    ASSERT_TRUE(rows->Locate("circuit", QStringLiteral("G-Dz")));
    // The ratio in value4 is derived: 1300 / 1000 = 1.3, above the required 1.2, so only this row
    // gets a verdict.
    type({ { "value2", 1000.0 }, { "value3", 1300.0 } });
    ASSERT_TRUE(data->SaveProtocol());
    EXPECT_EQ(ModuleTest::rows(rowsOf26).first(), QStringLiteral("G-Dz|1000|1300|1.3|1.2|Tak"));
}

// Parameterised tests run only once instantiated; this line does so for both database dialects.
VORLIX_ON_BOTH_DIALECTS(VerdictPathsTest);

} // namespace
