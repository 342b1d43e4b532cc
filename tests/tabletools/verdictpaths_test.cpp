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
    int kind;
    QVariantMap values;
};

const QString Device = QStringLiteral("S301 B16");

std::vector<KindReadings> readings(int device)
{
    const auto m = [](std::initializer_list<std::pair<const char*, QVariant>> list) {
        QVariantMap out;
        for (const auto& [k, v] : list)
            out.insert(QString::fromLatin1(k), v);
        return out;
    };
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
    return v.typeId() == QMetaType::Double ? TypedNumberText(v.toDouble()) : v.toString();
}

class VerdictPathsTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        device = sql(QStringLiteral("INSERT INTO protections (description, type, \"in\") VALUES (:d, 0, 16) "
                                    "RETURNING id"),
            { { "d", Device } })
                     .toInt();
        sql(QStringLiteral(
                "INSERT INTO protections_ia (protection_id, \"in\", t_02, t_04, t_5) VALUES (:p, 16, "
                "80, 80, 80)"),
            { { "p", device } });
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
            const int node
                = data->AddStructNode(QStringLiteral("T%1").arg(k.kind), k.kind, rootId, 1000, 0, 0, 0);
            ASSERT_GT(node, 0);
            nodes.insert(k.kind, node);
            // The lighting tables' rooms, whose points the paths add.
            if (k.kind == 8 || k.kind == 25) {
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
        ops.reset();
        tools.reset();
        grid.reset();
        data.reset();
        ProtocolTest::TearDown();
    }
    void show(int kind) { ASSERT_TRUE(data->prot_struct_client->Locate("id", nodes.value(kind))); }
    // A new row at the end of the table shown, current, its inputs untouched.
    void newRow(const QString& circuit)
    {
        rows->Last();
        ASSERT_TRUE(ops->InsertBelow(false));
        rows->FieldByName("circuit").SetValue(circuit);
        ASSERT_TRUE(rows->Post());
        grid->selected.clear();
    }
    // As the grid types: one cell, its post, the next cell.
    void type(const QVariantMap& values)
    {
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            ASSERT_TRUE(rows->Edit());
            rows->FieldByName(it.key()).SetValue(it.value());
            ASSERT_TRUE(rows->Post());
        }
    }
    void setHeader(const char* field, const QVariant& v)
    {
        ASSERT_TRUE(data->BeginProtocolEdit());
        data->prot_client->FieldByName(QString::fromLatin1(field)).SetValue(v);
    }
    // The program's own rows, as a copy of other tables writes them.
    static QString block(int kind, const QVariantMap& values, const QString& circuit, const QString& result)
    {
        QStringList names { "circuit", "result" };
        QStringList cells { circuit, result };
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            names << it.key();
            cells << (it.value().typeId() == QMetaType::Double
                    ? QString::number(it.value().toDouble(), 'g', 15)
                    : it.value().toString());
        }
        for (QString& c : cells)
            c = QLatin1Char('"') + c + QLatin1Char('"');
        return QStringLiteral("VORLIX+\n%1\r\n").arg(kind) + names.join(QLatin1Char('\t'))
            + QStringLiteral("\r\n") + cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    void expectStoredAsTheRulesGive(const char* path)
    {
        ASSERT_TRUE(data->SaveProtocol()) << path;
        EXPECT_EQ(RowsNotJudged(*module, settings, protId), QStringList()) << path;
    }

    int device = -1;
    int rcd = -1;
    QHash<int, int> nodes;
    std::unique_ptr<TPData> data;
    SqlDataSet* rows = nullptr;
    std::unique_ptr<TestGrid> grid;
    std::unique_ptr<MeasMnip> tools;
    std::unique_ptr<MeasRowOps> ops;
};

TEST_P(VerdictPathsTest, EveryPathLeavesEveryKindsRowsAsTheirRulesJudgeThem)
{
    ScriptedPrompt prompt;
    const std::vector<KindReadings> kinds = readings(device);
    struct Path {
        const char* name;
        std::function<void(const KindReadings&)> enter;
    };
    const Path paths[] = {
        { "typed",
            [&](const KindReadings& k) {
                newRow(QStringLiteral("wpisany"));
                type(k.values);
            } },
        { "fill",
            [&](const KindReadings& k) {
                newRow(QStringLiteral("wypełniony"));
                for (auto it = k.values.cbegin(); it != k.values.cend(); ++it) {
                    grid->field = it.key();
                    FillOptions o;
                    o.value = cellText(it.value());
                    o.decimals = std::max(0, MeasMnip::DecimalPlaces(o.value));
                    o.range = FillOptions::SelectedRows;
                    ASSERT_TRUE(tools->FillValues(o)) << it.key().toStdString();
                }
            } },
        { "spreadsheet text with a verdict the values do not give",
            [&](const KindReadings& k) {
                rows->Last();
                grid->field = QStringLiteral("circuit");
                grid->visible = QStringList { "circuit" } + k.values.keys() + QStringList { "result" };
                QStringList cells { QStringLiteral("z arkusza") };
                for (const QVariant& v : k.values)
                    cells << cellText(v);
                cells << QStringLiteral("Tak");
                QMimeData text;
                text.setText(cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n"));
                tools->Paste(&text, PastePlace::BelowCurrent);
            } },
        { "own rows with a verdict the values do not give",
            [&](const KindReadings& k) {
                rows->Last();
                QMimeData own;
                own.setData(MeasMnip::TableFormat(),
                    block(k.kind, k.values, QStringLiteral("ze schowka"), "Tak").toUtf8());
                tools->Paste(&own, PastePlace::BelowCurrent);
            } },
        { "own rows copied under another header",
            [&](const KindReadings& k) {
                newRow(QStringLiteral("skopiowany"));
                type(k.values);
                std::unique_ptr<QMimeData> copied(tools->CopyToClipboard());
                setHeader("wspwk", k.kind == 39 ? 1.0 : 0.8); // the last kind puts it back
                rows->Last();
                tools->Paste(copied.get(), PastePlace::BelowCurrent);
            } },
        { "copied rows",
            [&](const KindReadings& k) {
                newRow(QStringLiteral("kopiowany"));
                type(k.values);
                tools->CopyRows(2, true);
            } },
        { "undo after the header changed",
            [&](const KindReadings& k) {
                newRow(QStringLiteral("cofnięty"));
                type(k.values);
                ASSERT_TRUE(rows->Edit());
                rows->FieldByName("circuit").SetValue(QStringLiteral("cofnięty 2"));
                ASSERT_TRUE(rows->Post());
                setHeader("wspwk", 0.8);
                ASSERT_TRUE(ops->Undo());
                setHeader("wspwk", 1.0);
                ASSERT_TRUE(ops->Undo());
            } },
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        for (const KindReadings& k : kinds) {
            SCOPED_TRACE(k.kind);
            show(k.kind);
            path.enter(k);
            rows->CheckBrowseMode();
        }
        expectStoredAsTheRulesGive(path.name);
    }
}

VORLIX_ON_BOTH_DIALECTS(VerdictPathsTest);

} // namespace
